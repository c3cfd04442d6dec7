#include "data/player/global_data.h"
#include "data/rules/type_extend.h"
#include "server/network_manager.h"
#include "server/ports.h"
#include "server/requests/http_respond.h"

namespace vorn {
namespace {

void AnnounceActivityData() {
    ServerPorts::Instance().activities.dataChange();
    GlobalData::Instance().subject.Notify(DataEvt::ActivityChange);
}

}  // namespace

void NetworkManager::SignPostCallback(bool dataOk, const std::string& data, int64_t) {
    if (!dataOk) return;
    const auto info = ReadPayload<HttpRespondSignInfo>(data, "signInfo");
    if (!info) return;
    GlobalData::UpdateUserData("Sign", UserData{"lastsigntime", std::to_string(info->lastSignTime)});
    GlobalData::UpdateUserData("Sign", UserData{"signtimes", std::to_string(info->signTimes)});
    // A sign that has not reached the server yet has signed today all the same.
    mPending.ShowAhead();
    GlobalData::Instance().subject.Notify(DataEvt::SignState);
    const auto lastSignTime = TypeExtend::TryInt64(GlobalData::GetUserData("Sign", "lastsigntime").value_or(""));
    if (CommonTools::IsLaterDate(CommonTools::ServerNow(), lastSignTime.value_or(0))) {
        ServerPorts::Instance().screens.queueSignIn();
    }
}

void NetworkManager::LoginPostCallback(bool dataOk, const std::string& data, int64_t serverTime) {
    if (!dataOk) return;
    const auto reply = ReadReply<HttpRespondUserData>(data.empty() ? "{}" : data, "doLogin");
    if (!reply) return;
    *CommonTools::LastLoginTime = serverTime;
    for (const auto& [mainKey, pairs] : reply->userData) GlobalData::UpdateUserData(mainKey, pairs);
    // What the server has not heard of yet stays as the player saw it.
    mPending.ShowAhead();
    AnnounceActivityData();
    // Only now, for an activity that opened without its user data would take the player for a newcomer.
    SendHttpRequest("activityList", {this, &NetworkManager::ActivityPostCallback});
}

void NetworkManager::ActivityPostCallback(bool dataOk, const std::string& data, int64_t) {
    if (!dataOk) return;
    auto entries = ReadPayload<std::vector<ActivityData>>(data, "activityList");
    if (!entries) return;
    GlobalData::SaveActivityData(std::move(*entries));
    AnnounceActivityData();
}

void NetworkManager::VideoPostCallback(bool dataOk, const std::string& data, int64_t) {
    if (!dataOk) return;
    if (!data.empty()) {
        const auto pair = ReadReply<UserData>(data, "doVideo");
        if (!pair) return;
        GlobalData::UpdateUserData("videos", *pair);
        mPending.ShowAhead();
    }
    GlobalData::Instance().subject.Notify(DataEvt::SignState);
}

}  // namespace vorn
