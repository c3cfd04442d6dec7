#include "engine/core/singleton.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace vorn {
namespace {

constinit std::vector<std::pair<void (*)(void*), void*>> sResets;

}  // namespace

void ResetSingletons() {
    // A destructor may make another singleton, which joins the list and goes next.
    while (!sResets.empty()) {
        const auto [reset, subject] = sResets.back();
        sResets.pop_back();
        reset(subject);
    }
}

void detail::AtReset(void (*reset)(void*), void* subject) {
    sResets.emplace_back(reset, subject);
}

void detail::LogSingletonFailure(const std::type_info& type) {
    try {
        throw;
    } catch (const std::exception& failure) {
        Log::Error("游戏内部错误。单例 Singleton<{0}> 创建失败：{1}", TypeName(type), failure.what());
    }
}

}  // namespace vorn
