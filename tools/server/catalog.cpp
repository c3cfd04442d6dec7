#include "server/catalog.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>

#include "server/json_text.h"
#include "server/protocol.h"
#include "server/regular_file.h"

namespace vorn::server {
namespace {

using nlohmann::json;

constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();
/// Far above the shipped data file, which holds a few kB; a larger one is taken for a mistake.
constexpr uintmax_t kMaxDataBytes = 16 << 20;

/// A value of the data file as its error line quotes it: one line, and short.
std::string Quoted(const json& value) {
    return Excerpt(value.dump());
}

int64_t ReadDate(const json& entry, const char* key, int64_t ifAbsent) {
    if (!entry.contains(key)) return ifAbsent;
    const std::string text = entry.at(key);
    std::tm date{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%d", &date);
    if (!rest || *rest) throw std::runtime_error(fmt::format("{} {} is not a date like 2025-12-31", key, Quoted(text)));
    return int64_t{timegm(&date)} * 1000;
}

Period ReadPeriod(const json& entry) {
    return {ReadDate(entry, "from", 0), ReadDate(entry, "until", kNoLimit)};
}

/// A whole number under `key`, or `ifAbsent` when the key is missing and may be.
template <std::integral T>
T ReadWhole(const json& entry, const char* key, std::optional<T> ifAbsent = std::nullopt) {
    if (ifAbsent && !entry.contains(key)) return *ifAbsent;
    const json& value = entry.at(key);
    const auto number = WholeNumber<T>(value);
    if (!number) throw std::runtime_error(fmt::format("{} {} is not a whole number in range", key, Quoted(value)));
    return *number;
}

json ReadReward(const json& items) {
    json reward = json::array();
    for (const json& item : items) {
        reward.push_back({{"itemid", item.at("itemid").get<std::string>()},
                          {"value", ReadWhole<int>(item, "value")},
                          {"commond", ""}});
    }
    return reward;
}

std::string ReadText(const std::filesystem::path& file) {
    RequireRegularFile(file, "data file");
    std::ifstream input(file, std::ios::binary);
    if (!input) throw std::runtime_error(fmt::format("cannot be read: {}", std::strerror(errno)));
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw std::runtime_error("cannot be read: " + error.message());
    if (size > kMaxDataBytes) throw std::runtime_error(fmt::format("is larger than {} MiB", kMaxDataBytes >> 20));
    // No more than the size looked at, should the file grow meanwhile.
    std::string text(size, '\0');
    input.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<size_t>(input.gcount()));
    return text;
}

}  // namespace

Catalog::Catalog(const std::filesystem::path& file) {
    try {
        Read(ParseJson(ReadText(file), Comments::Allowed));
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

void Catalog::Read(const json& data) {
    for (const auto& [code, entry] : data.at("giftCodes").items()) {
        mGiftCodes[Normalized(code)] = {ReadReward(entry.at("reward")), ReadPeriod(entry),
                                        ReadWhole<int64_t>(entry, "maxUses", kNoLimit)};
    }
    for (const json& entry : data.at("activities")) {
        const Activity& activity = mActivities.emplace_back(
            Activity{entry.at("activityId"), ReadPeriod(entry),
                     ReadWhole<int>(entry, "repeatDays", 0) * kDayMilliseconds, entry.at("steps").dump()});
        if (!entry.at("steps").is_array()) {
            throw std::runtime_error(fmt::format("activity {}: steps is not a list", Quoted(activity.id)));
        }
    }
}

std::string Catalog::Normalized(const std::string& code) {
    const size_t first = code.find_first_not_of(' ');
    if (first == code.npos) return "";
    std::string result = code.substr(first, code.find_last_not_of(' ') - first + 1);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

const GiftCode* Catalog::FindGiftCode(const std::string& normalized) const {
    const auto found = mGiftCodes.find(normalized);
    return found == mGiftCodes.end() ? nullptr : &found->second;
}

json Catalog::Activities(int64_t now) const {
    json list = json::array();
    for (const Activity& activity : mActivities) {
        Period round = activity.firstRound;
        if (activity.repeat > 0 && now >= round.close) {
            const int64_t shift = ((now - round.close) / activity.repeat + 1) * activity.repeat;
            round = {round.open + shift, round.close + shift};
        }
        if (now >= round.close) continue;
        list.push_back({{"id", list.size() + 1},
                        {"activityId", activity.id},
                        {"openTime", std::to_string(round.open)},
                        {"closeTime", std::to_string(round.close)},
                        {"confige", activity.steps}});
    }
    return list;
}

}  // namespace vorn::server
