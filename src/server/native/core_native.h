#pragma once
#include <cstdint>
#include <string>

#include "server/native/native_library.h"
#include "server/native/object_store.h"

/// The bindings to vexlcore, whose tick delivers the answers of all the native libraries.
namespace vorn::Vexl::CoreNative {

inline constexpr std::string_view Dll = "vexlcore";

class Listener : public virtual NativeTarget {
public:
    virtual void OnReportTolmi(const std::string& table, const std::string& data) = 0;
};

/// Also builds the handle store, with room for `maxStoreCount` objects.
int vexlcore_init(const std::string& gameName, Listener& listener, int maxStoreCount);
int vexlcore_destroy();
int vexlcore_pause();
int vexlcore_resume();
int vexlcore_tick(uint64_t deltaT);

int vexlcore_store(const std::string& text);
int vexlcore_store2(const char* data, int len);

std::string vexlcore_getMainRecvQueue();
int vexlcore_createRecvQueue(const std::string& namedGuid);
int vexlcore_tickRecvQueue(const std::string& namedGuid);
int vexlcore_destroyRecvQueue(const std::string& namedGuid);

}  // namespace vorn::Vexl::CoreNative
