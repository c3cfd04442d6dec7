/*
 * Answers the game's Java-side calls on a desktop from the host settings, the stored preferences
 * and the user's locale. Ad reports go to a journal and web addresses to `browse`, with a notice
 * to the player when a page cannot be shown. Objects registered for network changes get a message
 * when the network comes back.
 */
#include "platform/local/local_java_side.h"

#include <SDL.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/notice.h"
#include "engine/storage/prefs.h"
#include "platform/local/host.h"
#include "platform/local/system_locale.h"

namespace vorn {
namespace {

constexpr std::string_view kDeviceIdKey = "deviceId";
constexpr int kCloudAdFunction = 2;

}  // namespace

std::unique_ptr<JavaSide> JavaSide::CreateInstance() {
    return std::make_unique<LocalJavaSide>();
}

LocalJavaSide::LocalJavaSide() : browse([](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }) {}

void LocalJavaSide::SetNetworkReachable(bool reachable) {
    // The exchange stores the new state and yields the old one, so only a change from unreachable
    // to reachable sends messages. Losing the network, or hearing twice that it is there, sends
    // none.
    if (std::exchange(mReachable, reachable) || !reachable) return;
    for (const std::string& objectName : mNetworkReceivers) SendToObject(objectName, "onNetWorkAviable", "WIFI");
}

int LocalJavaSide::CountOf(const std::string& dataEvent) const {
    // An event that was never counted has no entry, and `at` would throw for it.
    return mDataEvents.contains(dataEvent) ? mDataEvents.at(dataEvent) : 0;
}

std::string LocalJavaSide::getAndroidId() {
    // The host's id takes precedence and is not stored, so a stored id survives unchanged beneath
    // it.
    if (!Host::Instance().deviceId.empty()) return Host::Instance().deviceId;
    Prefs& prefs = Prefs::Instance();
    if (prefs.GetString(kDeviceIdKey).empty()) {
        // Not from the game's seeded streams: the id is what the player logs in with.
        std::random_device entropy;
        // Two draws, each padded to eight hexadecimal digits, make an id of sixteen. It is drawn
        // only while none is stored, so later calls return the same one.
        prefs.SetString(kDeviceIdKey, fmt::format("{:08x}{:08x}", entropy(), entropy()));
    }
    return prefs.GetString(kDeviceIdKey);
}

std::string LocalJavaSide::getLanguage() {
    const std::string language = SystemLocale::Current().language;
    // Java knows Indonesian by its former code, and so does the game.
    return language == "id" ? "in" : language;
}

std::string LocalJavaSide::getVersionCode() {
    std::istringstream name(getVersionName());
    int code = 0;
    // Each part moves the earlier ones up by two decimal digits: "1.3.5" goes through 1 and 103 to
    // 10305. Parts must be numbers, since std::stoi throws otherwise, and stay below 100 to keep
    // versions in order.
    for (std::string part; std::getline(name, part, '.');) code = code * 100 + std::stoi(part);
    return std::to_string(code);
}

void LocalJavaSide::doRateUsAtGP() {
    OpenURL(Host::Instance().ratingUrl);
}

std::string LocalJavaSide::getData(int function, std::string_view section) {
    return function == kCloudAdFunction && section == "section_ad_new" ? Host::Instance().cloudAdSection : "";
}

void LocalJavaSide::reportData(const std::string& table, const std::string& record) {
    mAdReports.Append({{"table", table}, {"record", record}});
}

void LocalJavaSide::OpenURL(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        // An empty address is not logged, but the player gets the notice in both cases.
        if (!address.empty()) Log::Warning("\"{}\" is not a web address.", address);
        return Notices::Instance().Post("This version of the game has no address for that page.");
    }
    if (!browse(address)) Notices::Instance().Post("The page could not be opened in a browser.");
}

}  // namespace vorn
