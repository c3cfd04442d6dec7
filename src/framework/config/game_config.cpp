/*
 * Fills the settings from a JSON document, one key to one member. `Overlay` parses a file and runs
 * `Read` on this same object, so a key that is absent leaves its value alone and several files can
 * be laid over one another, the last one winning. Values are stored as they are read: when a bad
 * one throws, those read before it have already changed.
 */
#include "framework/config/game_config.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/files.h"

namespace vorn {
namespace {

// Both ends are allowed. `type_identity_t` keeps the bounds out of the deduction of `T`, so whole
// numbers such as 0 and 3600 can bound a float.
template <class T>
void ReadWithin(Fields& fields, std::string_view key, T& value, std::type_identity_t<T> low,
                std::type_identity_t<T> high) {
    const auto field = fields.Find(key);
    if (!field) return;
    value = field->As<T>();
    if (value < low || value > high) field->Fail(fmt::format("expected a number from {} to {}", low, high));
}

}  // namespace

void GameConfig::Overlay(const std::filesystem::path& file) {
    // Strict reading refuses unknown keys, so a new setting must also be read in one of the
    // methods below before a file may name it.
    ReadValue(Document(file.string(), ReadFileText(file, FileLimit::kSettings)).Root({.strict = true}), *this);
}

void GameConfig::Read(Fields& fields) {
    ReadTuning(fields);
    ReadServers(fields);
    ReadServices(fields);
    ReadDevice(fields);
}

void GameConfig::ReadTuning(Fields& fields) {
    ReadWithin(fields, "bulletSpeed", bulletSpeed, 0.1f, 100);
    ReadWithin(fields, "time1", time1, 0, 3600);
    ReadWithin(fields, "time2", time2, 0, 3600);
    ReadWithin(fields, "speedRatio1", speedRatio1, 0.1f, 100);
    ReadWithin(fields, "speedRatio2", speedRatio2, 0.1f, 100);
    ReadWithin(fields, "bulletNum1", bulletNum1, 0, 100000);
    ReadWithin(fields, "bulletNum2", bulletNum2, 0, 100000);
    // The lower bound keeps `emitInterval` above zero: 0.01 gives 0.0001 seconds between balls,
    // and 100 gives one second.
    ReadWithin(fields, "emit100Time", emit100Time, 0.01f, 100);
    ReadWithin(fields, "cellEnterTime", cellEnterTime, 0, 10);
    ReadWithin(fields, "cellGoDownTime", cellGoDownTime, 0, 10);
    ReadWithin(fields, "lightningCount", lightningCount, 0, 99);
    ReadWithin(fields, "fissionRowBeg", fissionRowBeg, 0, 10);
    ReadWithin(fields, "fissionRowEnd", fissionRowEnd, 0, 10);
    ReadWithin(fields, "fissionCount", fissionCount, 0, 99);
    // Read without a range, since -1 stands for no level.
    fields("tryLevelIdx", tryLevelIdx);
    ReadWithin(fields, "aimReflectStep", aimReflectStep, 0, 20);
    ReadWithin(fields, "aimPrecentage", aimPrecentage, 0, 1);
    ReadWithin(fields, "glodReflectStep", glodReflectStep, 0, 20);
    ReadWithin(fields, "glodPrecentage", glodPrecentage, 0, 1);
    fields("ShouldRateLevel", ShouldRateLevel);
}

// All three pairs of addresses are kept, whichever is in use. `Choose` picks one at each call, and
// the publish flag wins when both flags are set.
void GameConfig::ReadServers(Fields& fields) {
    fields("baseLoginUrl", baseLoginUrl);
    fields("baseGameUrl", baseGameUrl);
    fields("QaLoginUrl", QaLoginUrl);
    fields("QaGameUrl", QaGameUrl);
    fields("PublishLoginUrl", PublishLoginUrl);
    fields("PublishGameUrl", PublishGameUrl);
    fields("BUsePublishUrl", BUsePublishUrl);
    fields("BUseQaUrl", BUseQaUrl);
    fields("bUseAccountBook", bUseAccountBook);
    fields("gameId", gameId);
    fields("thirdPartyToken", thirdPartyToken);
    fields("desKey", desKey);
}

void GameConfig::ReadServices(Fields& fields) {
    fields("packageName", packageName);
    fields("attributionKey", attributionKey);
    fields("ADMOB_APP_ID", ADMOB_APP_ID);
    fields("INTERSTITIAL_ID", INTERSTITIAL_ID);
    fields("REWARDED_ID", REWARDED_ID);
    fields("BANNER_ID", BANNER_ID);
    fields("M_BANNER_ID", M_BANNER_ID);
    fields("cloudAdSection", cloudAdSection);
    fields("termsOfServiceUrl", termsOfServiceUrl);
    fields("privacyPolicyUrl", privacyPolicyUrl);
    fields("adChoiceUrl", adChoiceUrl);
    fields("dataOptOutUrl", dataOptOutUrl);
    fields("ratingUrl", ratingUrl);
    // Entries are merged by name: a later file replaces the code of a name it repeats and adds new
    // ones, but cannot remove any.
    if (const auto classes = fields.Find("adSourceClasses")) {
        classes->ForEachMember(
            [this](const std::string& name, const Field& code) { adSourceClasses[name] = code.As<int>(); });
    }
}

void GameConfig::ReadDevice(Fields& fields) {
    fields("developer", developer);
    fields("deviceId", deviceId);
    // The names stand in the order of `ResBackEnd`. `Editor` has none, so a file cannot select it.
    fields.Enum("resources", resources, {"archives", "folder"});
    if (const auto field = fields.Find("country")) {
        country = field->As<std::string>();
        // Capitals come before the check, so "de" is accepted as "DE", while "DEU" and "D1" fail.
        // An empty text passes. The cast to unsigned is needed because `toupper` is undefined for
        // negative values, which a plain char may hold.
        for (char& letter : country) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        const bool letters = std::ranges::all_of(country, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
        if (!country.empty() && (country.size() != 2 || !letters)) field->Fail("expected two letters, such as DE");
    }
}

}  // namespace vorn
