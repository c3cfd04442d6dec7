#pragma once
#include <cstdint>
#include <string>

#include "data/rules/ids.h"
#include "engine/core/callback.h"

namespace vorn {

class JsonWriter;
struct HttpRespondBase;

/// What a reply says of its request.
enum class ReplyOutcome {
    /// No answer came, or one that asks to try again later: the server may or may not have acted.
    Unanswered,
    /// A success, whose envelope holds the data.
    Answered,
    /// A refusal.
    Ended,
    /// A refusal that says the request was not looked at: the session is over, or the server's database failed and
    /// undid it. It can be sent again after a login.
    Unheard,
};

/// (dataOk, data, serverTime). Runs for a successful reply only, so `dataOk` is always true.
/// `data` is the payload's text; see `ReadPayload`.
using HttpCallback = Callback<bool, const std::string&, int64_t>;

/// A request to the game server. The fields of a derived record are its body.
struct HttpRequestBase {
    virtual ~HttpRequestBase() = default;
    virtual void Write(JsonWriter& /*out*/) const {}

    /// Judges a reply: a good one goes to `callback`, a refusal to the session's dialog, anything else to the log.
    void RequestCallback(bool bSuc, const std::string& szUrl, int nResultCode, const std::string& szBody) const;
    /// Judges a reply as `RequestCallback` does: logs what failed and takes a refusal to the session's dialog.
    static ReplyOutcome Judge(bool bSuc, const std::string& szUrl, int nResultCode, const std::string& szBody,
                              HttpRespondBase& envelope);
    static void ShowError(int errorCode);

    /// None means that the reply's data is not read.
    HttpCallback callback;
};

/// "doSign", answered by `HttpRespondSignInfo`.
struct HttpRequestSign : HttpRequestBase {
    int signIndex = 0;
    void Write(JsonWriter& out) const override;
};

/// "doVideo", answered by one `UserData`.
struct HttpRequestVideo : HttpRequestBase {
    std::string key;
    void Write(JsonWriter& out) const override;
};

/// "saveEvaluation", answered by the text "true", or "false" if it was not saved.
struct HttpRequestRate : HttpRequestBase {
    std::string userId;
    int starCount = 0;
    std::string text;
    int MAXLevelIndex = 0;
    LanType currentLan = LanType::English;
    void Write(JsonWriter& out) const override;
};

/// "hadSaveEvluation", answered by the text "true" or "false".
struct HttpRequestIsRate : HttpRequestBase {
    std::string userId;
    void Write(JsonWriter& out) const override;
};

/// "activityCode", answered by `HttpRespondGiftData`.
struct HttpRequestGiftKey : HttpRequestBase {
    std::string GiftKey;
    std::string userId;
    std::string platform;
    void Write(JsonWriter& out) const override;
};

/// "giftStateParameter": "curGiftState" when the first offer opens, "buyGiftState" when a pack is obtained.
struct HttpRequestGift : HttpRequestBase {
    std::string curGiftState;
    void Write(JsonWriter& out) const override;
};

/// "saveGiftTimePram". The server notes its own time; the field holds the text "openGiftTime".
struct HttpRequestGiftTime : HttpRequestBase {
    std::string openGiftTime;
    void Write(JsonWriter& out) const override;
};

/// "savePigRankData".
struct SavePigRankData : HttpRequestBase {
    std::string pigRankStep;
    int pigCollectCoin = 0;
    void Write(JsonWriter& out) const override;
};

}  // namespace vorn
