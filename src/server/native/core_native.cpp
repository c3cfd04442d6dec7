/*
 * Forwards each call to the vexlcore entry named by `__func__`, so a function renamed here looks
 * up another entry. Reports come back by handle: `vexlcore_init` lends the listener to the object
 * store, and `OnReportTolmi` passes the texts on to it. `vexlcore_init` must run before other
 * bindings store their objects.
 */
#include "server/native/core_native.h"

#include "server/native/callback_table.h"

namespace vorn::Vexl::CoreNative {
namespace {

constexpr CallbackRule<Listener> kRule{"core"};
CallbackTable sTable;

void OnReportTolmi(int handle, const char* table, const char* data) {
    kRule.Run(handle, __func__, [&](Listener& to) { to.OnReportTolmi(FromNative(table), FromNative(data)); });
}

}  // namespace

int vexlcore_init(const std::string& gameName, Listener& listener, int maxStoreCount) {
    // Comes before `Lend`, which throws while the store has no handles. A second init drops
    // whatever was stored before it.
    ObjectStore::Init(maxStoreCount);
    return CallNative(Dll, __func__, gameName, ObjectStore::Lend(listener), sTable.Fill(OnReportTolmi),
                      CallbackTable::MemorySize);
}

std::string vexlcore_getMainRecvQueue() {
    // Zero-filled, so a missing entry gives "". There is room for 99 characters and a terminator.
    std::array<char, 100> name{};
    CallNative(Dll, __func__, name.data(), static_cast<int>(name.size()));
    return name.data();
}

int vexlcore_destroy() {
    return CallNative(Dll, __func__);
}

int vexlcore_pause() {
    return CallNative(Dll, __func__);
}

int vexlcore_resume() {
    return CallNative(Dll, __func__);
}

int vexlcore_tick(uint64_t deltaT) {
    return CallNative(Dll, __func__, deltaT);
}

int vexlcore_store(const std::string& text) {
    return CallNative(Dll, __func__, text);
}

int vexlcore_store2(const char* data, int len) {
    return CallNative(Dll, __func__, data, len);
}

int vexlcore_createRecvQueue(const std::string& namedGuid) {
    return CallNative(Dll, __func__, namedGuid);
}

int vexlcore_tickRecvQueue(const std::string& namedGuid) {
    return CallNative(Dll, __func__, namedGuid);
}

int vexlcore_destroyRecvQueue(const std::string& namedGuid) {
    return CallNative(Dll, __func__, namedGuid);
}

}  // namespace vorn::Vexl::CoreNative
