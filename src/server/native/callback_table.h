#pragma once
#include <array>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/log.h"
#include "server/native/object_store.h"

namespace vorn::Vexl {

/// The block of function addresses through which a library calls the game.
class CallbackTable {
public:
    static constexpr int MemorySize = 1024;

    /// Makes the table, with `entries` in its first slots, and returns its address.
    template <class... Entries>
    const void* Fill(Entries*... entries) {
        memory = std::make_unique<Slots>(Slots{reinterpret_cast<void*>(entries)...});
        return memory->data();
    }

    void Free() { memory.reset(); }

private:
    using Slots = std::array<void*, MemorySize / sizeof(void*)>;
    std::unique_ptr<Slots> memory;
};

/// How a library's callbacks find their object: by its handle, and only if it is a `Target`.
template <class Target>
struct CallbackRule {
    std::string_view tag;
    Log::Level unknownHandleLevel = Log::Level::Error;

    /// Returns what `call` returns, or 0. No exception passes back into the library.
    template <class Call>
    int Run(int handle, std::string_view entry, Call call) const noexcept {
        try {
            const ObjectStore::Object object = ObjectStore::Get(handle);
            if (!object) {
                Log::Write(unknownHandleLevel, fmt::format("[{}] invalid handle, in {}.", tag, entry));
            } else if constexpr (std::is_void_v<std::invoke_result_t<Call, Target&>>) {
                call(dynamic_cast<Target&>(*object));
            } else {
                return call(dynamic_cast<Target&>(*object));
            }
        } catch (const std::exception& failure) {
            Log::Error("[{}] {} failed: {}", tag, entry, failure.what());
        }
        return 0;
    }
};

inline std::string FromNative(const char* text) {
    return text ? text : "";
}

}  // namespace vorn::Vexl
