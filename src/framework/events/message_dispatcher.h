#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "framework/modules/module.h"

namespace vorn {

namespace MessageDefine {
inline constexpr const char* MSG_COIN_CHANG = "msg_coin_change";
inline constexpr const char* MSG_STAR_CHANG = "msg_star_change";
}  // namespace MessageDefine

struct Message {
    std::string Type;
    std::any Sender;
    /// Empty for everyone.
    std::string Receiver;
    std::any Data;
    bool bSent = false;
    /// Seconds and frames still to wait.
    float Delay = 0;
    int FrameIndex = 0;

    /// Makes the object ready for its next use.
    void Release() { *this = {.Type = Type, .bSent = true}; }
};

using IMessage = Message;
using MessageHandler = Callback<const IMessage&>;

/// Delivers messages by the text of their type, to everyone or to one named receiver, at once or after a delay.
/// It is not a registered module: whoever sends with a delay calls `Update` each frame.
class MessageDispatcher : public SubModule<MessageDispatcher> {
public:
    bool Init() override { return bInit = true; }
    bool IsInited() const override { return bInit; }
    void Update() override;

    void RegisterListener(const std::string& msgType, const MessageHandler& handler) {
        AddListener(msgType, "", handler);
    }
    void UnRegisterListener(const std::string& msgType, const MessageHandler& handler) {
        RemoveListener(msgType, "", handler);
    }
    void RegisterListener(const std::string& msgType, const std::string& receiveName, const MessageHandler& handler) {
        AddListener(msgType, receiveName, handler);
    }
    void UnRegisterListener(const std::string& msgType, const std::string& receiveName, const MessageHandler& handler) {
        RemoveListener(msgType, receiveName, handler);
    }
    void AddListener(const std::string& msgType, const std::string& receiveName, const MessageHandler& handler);
    void RemoveListener(const std::string& msgType, const std::string& receiveName, const MessageHandler& handler);

    void SendMessage(std::string msgType, std::any data = {});
    void SendMessage(std::string msgType, std::any data, float delay, std::any sender, std::string receiver);
    void SendMessage(std::string msgType, std::any data, int frameDelay, std::any sender, std::string receiver);
    void SendMessage(Message message);

private:
    friend Singleton;
    MessageDispatcher() = default;

    void DeliverIfDue(Message& message);

    std::map<std::string, std::map<std::string, Signal<const IMessage&>>> m_MsgListenerDic;
    /// Waiting and released messages alike; the released ones are used again.
    std::vector<std::unique_ptr<Message>> m_SentMsgList;
    bool bInit = false;
};

}  // namespace vorn
