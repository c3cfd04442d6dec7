#pragma once
#include <cstdint>

namespace vorn {

/// What the caller of a show wants to find in the report records of that ad.
struct AdContext {
    int64_t scene1 = 0;
    /// The level, for an interstitial that the click counters asked for.
    int cid = 0;
    int completion = 0;
    int retry_show = 0;
};

}  // namespace vorn
