#pragma once
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vorn::levels {

/// Shares work among processes, because one process can hold only one game. Shows its progress on standard error.
class Workers {
public:
    /// 0 is one for each core.
    explicit Workers(unsigned count);

    /// `work(level)` for each of the levels, in their order. Throws when a worker fails.
    template <class F>
    auto Map(std::string_view what, std::span<const int> levels, F work) const {
        using Result = decltype(work(0));
        static_assert(std::is_trivially_copyable_v<Result>);
        std::vector<Result> results(levels.size());
        Run(what, levels, std::as_writable_bytes(std::span(results)),
            [&](int level, void* result) { std::construct_at(static_cast<Result*>(result), work(level)); });
        return results;
    }

private:
    using Job = std::function<void(int level, void* result)>;

    void Run(std::string_view what, std::span<const int> levels, std::span<std::byte> results, const Job& job) const;

    unsigned mCount;
};

}  // namespace vorn::levels
