/*
 * Looks up a node by name from the scene root and hands the message to its JavaReceiver; a missing
 * node and one without that component end in the same warning.
 */
#include "platform/java_side.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace vorn {

void SendToObject(std::string_view objectName, std::string_view method, const std::string& text) {
    const Node* object = Scene::Root().Find(objectName);
    JavaReceiver* receiver = object ? object->Get<JavaReceiver>() : nullptr;
    if (!receiver) return Log::Warning("No object \"{}\" to take the message {}.", objectName, method);
    receiver->OnJavaMessage(method, text);
}

}  // namespace vorn
