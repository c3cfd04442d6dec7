#pragma once
#include <cstddef>
#include <functional>

namespace vorn::pack {

/// Runs `job(0)` to `job(count - 1)` on all cores. A job that throws does not stop the others: one `PackError`
/// with all their messages follows at the end, so that a single run shows everything there is to mend.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace vorn::pack
