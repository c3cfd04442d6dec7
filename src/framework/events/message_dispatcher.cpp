/*
 * Routes messages through a two-level map, first by type text and then by receiver name. Each send
 * is parked in a slot of one list and tried at once; whatever still has to wait is counted down
 * and retried by Update. Delivery frees the slot for a later send.
 */
#include "framework/events/message_dispatcher.h"

#include "engine/core/time.h"

namespace vorn {

void MessageDispatcher::AddListener(const std::string& msgType, const std::string& receiveName,
                                    const MessageHandler& handler) {
    if (msgType.empty()) return;
    auto& handlers = m_MsgListenerDic[msgType][receiveName];
    if (!handlers.Contains(handler)) handlers.Add(handler);
}

void MessageDispatcher::RemoveListener(const std::string& msgType, const std::string& receiveName,
                                       const MessageHandler& handler) {
    const auto receivers = m_MsgListenerDic.find(msgType);
    if (receivers == m_MsgListenerDic.end()) return;
    // An unknown name gets an empty signal here, which the check below erases again.
    auto& handlers = receivers->second[receiveName];
    handlers.Remove(handler);
    if (handlers.IsEmpty()) receivers->second.erase(receiveName);
}

void MessageDispatcher::SendMessage(std::string msgType, std::any data) {
    SendMessage(Message{.Type = std::move(msgType), .Data = std::move(data)});
}

void MessageDispatcher::SendMessage(std::string msgType, std::any data, float delay, std::any sender,
                                    std::string receiver) {
    SendMessage(Message{std::move(msgType), std::move(sender), std::move(receiver), std::move(data), false, delay, 0});
}

// The type of the delay picks the overload: 2.f waits two seconds, while 2 waits for the second
// Update.
void MessageDispatcher::SendMessage(std::string msgType, std::any data, int frameDelay, std::any sender,
                                    std::string receiver) {
    SendMessage(
        Message{std::move(msgType), std::move(sender), std::move(receiver), std::move(data), false, 0, frameDelay});
}

void MessageDispatcher::SendMessage(Message message) {
    const auto released = std::ranges::find(m_SentMsgList, true, &Message::bSent);
    // Slots are held by pointer, so this reference stays valid when a handler sends and the list
    // grows.
    Message& kept =
        released != m_SentMsgList.end() ? **released : *m_SentMsgList.emplace_back(std::make_unique<Message>());
    kept = std::move(message);
    DeliverIfDue(kept);
}

void MessageDispatcher::Update() {
    for (size_t i = 0; i < m_SentMsgList.size(); ++i) {
        Message& message = *m_SentMsgList[i];
        if (message.Delay > 0) message.Delay -= Time::Delta();
        if (message.FrameIndex > 0) --message.FrameIndex;
        DeliverIfDue(message);
    }
}

void MessageDispatcher::DeliverIfDue(Message& message) {
    if (message.bSent || message.Delay > 0 || message.FrameIndex > 0) return;
    if (const auto found = m_MsgListenerDic.find(message.Type); found != m_MsgListenerDic.end()) {
        const auto receivers = found->second;  // a handler may change the listeners
        for (const auto& [name, handlers] : receivers) {
            if (message.Receiver.empty() || message.Receiver == name) handlers(message);
        }
    }
    // Released only after the handlers have run, so a message sent by one of them cannot overwrite
    // the one being delivered. A due message without listeners is dropped here too.
    message.Release();
}

}  // namespace vorn
