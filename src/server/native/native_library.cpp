/*
 * Finds the address of a C entry by library and name, opening the library with `dlopen` at need
 * and keeping it in `sLibraries`, with one mutex around the open libraries and the names already
 * logged.
 */
#include "server/native/native_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <set>

#include "engine/core/device.h"
#include "engine/core/log.h"

namespace vorn::Vexl {
namespace {

std::mutex sMutex;
std::map<std::string, void*, std::less<>> sLibraries;
std::set<std::string> sMissingEntries;

void* Open(std::string_view dll) {
    if (const auto open = sLibraries.find(dll); open != sLibraries.end()) return open->second;
    const auto file = Device::Instance().libraryFolder / fmt::format("lib{}.so", dll);
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    // A failed open is not kept, so the next call tries again.
    if (library) sLibraries.emplace(dll, library);
    return library;
}

}  // namespace

void* FindNativeEntry(std::string_view dll, const char* entry) {
    const std::scoped_lock lock(sMutex);
    void* library = Open(dll);
    void* address = library ? dlsym(library, entry) : nullptr;
    // `insert` runs only when there is no address, and its second value is true only the first
    // time for that entry name.
    if (!address && sMissingEntries.insert(entry).second) Log::Error("Cannot call {}: {}", entry, dlerror());
    return address;
}

}  // namespace vorn::Vexl
