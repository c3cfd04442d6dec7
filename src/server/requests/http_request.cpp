#include "server/requests/http_request.h"

#include "data/rules/common_tools.h"
#include "engine/core/log.h"
#include "server/network_manager.h"
#include "server/requests/http_respond.h"

namespace vorn {
namespace {

using Vexl::AbNative::eErrCode;

constexpr int kNoReply = -1;

void LogNetworkError(int code) {
    Log::Error("网络错误 {}", code);
}

/// A server that is away, overloaded or being restarted says so with these; what it refuses for good, with the
/// other statuses of 400 and up.
bool IsWorthRetrying(int status) {
    constexpr int kTimeout = 408;
    constexpr int kTooMany = 429;
    constexpr int kServerError = 500;
    return status == kNoReply || status == kTimeout || status == kTooMany || status >= kServerError;
}

/// 0 for a reply that is not a refusal.
int ErrorCodeOf(const HttpRespondBase& envelope, int transportCode) {
    const eErrCode code{envelope.code};
    if (transportCode == kNoReply && code != eErrCode::Mismatch) return kNoReply;
    return NameOf(code).empty() ? 0 : envelope.code;
}

}  // namespace

void HttpRequestBase::RequestCallback(bool bSuc, const std::string& szUrl, int nResultCode,
                                      const std::string& szBody) const {
    HttpRespondBase envelope;
    if (Judge(bSuc, szUrl, nResultCode, szBody, envelope) != ReplyOutcome::Answered || !callback) return;
    // Without a time the server's clock would be taken to stand at 1970.
    if (envelope.time) *CommonTools::ServerDifTime = *envelope.time - CommonTools::LocalNow();
    callback(true, envelope.data, envelope.time.value_or(CommonTools::ServerNow()));
}

ReplyOutcome HttpRequestBase::Judge(bool bSuc, const std::string& szUrl, int nResultCode, const std::string& szBody,
                                    HttpRespondBase& envelope) {
    if (!bSuc && nResultCode == kNoReply) {
        LogNetworkError(kNoReply);
        return ReplyOutcome::Unanswered;
    }
    const auto read = ReadReply<HttpRespondBase>(szBody, fmt::format("{} (status {})", szUrl, nResultCode));
    // A success that cannot be read may have come from a server that acted, which will answer the same again.
    if (!read) return bSuc || IsWorthRetrying(nResultCode) ? ReplyOutcome::Unanswered : ReplyOutcome::Ended;
    if (const int error = ErrorCodeOf(*read, nResultCode)) {
        LogNetworkError(error);
        ShowError(error);
        const eErrCode code{error};
        return code == eErrCode::UserIdInvalid || code == eErrCode::DbErr ? ReplyOutcome::Unheard : ReplyOutcome::Ended;
    }
    if (!bSuc) return IsWorthRetrying(nResultCode) ? ReplyOutcome::Unanswered : ReplyOutcome::Ended;
    envelope = *read;
    return ReplyOutcome::Answered;
}

void HttpRequestBase::ShowError(int errorCode) {
    NetworkManager::Instance().DataOutSync(eErrCode{errorCode}, "");
}

void HttpRequestSign::Write(JsonWriter& out) const {
    out("signIndex", signIndex);
}

void HttpRequestVideo::Write(JsonWriter& out) const {
    out("key", key);
}

void HttpRequestRate::Write(JsonWriter& out) const {
    out("userId", userId);
    out("starCount", starCount);
    out("text", text);
    out("MAXLevelIndex", MAXLevelIndex);
    out("currentLan", static_cast<int>(currentLan));
}

void HttpRequestIsRate::Write(JsonWriter& out) const {
    out("userId", userId);
}

void HttpRequestGiftKey::Write(JsonWriter& out) const {
    out("GiftKey", GiftKey);
    out("userId", userId);
    out("platform", platform);
}

void HttpRequestGift::Write(JsonWriter& out) const {
    out("curGiftState", curGiftState);
}

void HttpRequestGiftTime::Write(JsonWriter& out) const {
    out("openGiftTime", openGiftTime);
}

void SavePigRankData::Write(JsonWriter& out) const {
    out("pigRankStep", pigRankStep);
    out("pigCollectCoin", pigCollectCoin);
}

}  // namespace vorn
