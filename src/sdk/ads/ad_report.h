#pragma once
#include <cstdint>
#include <string>

#include "sdk/ads/ad_context.h"

namespace vorn {

/// The kinds of ad, as reports number them.
enum class AdScene { Interstitial = 1, RewardVideo = 5, Banner = 6, Native = 7, StaticInterstitial = 8 };

/// The steps of an ad's life, as reports number them.
enum class AdAction {
    Opened = 1,
    Clicked = 2,
    Started = 3,
    Rewarded = 4,
    ButtonUnavailable = 6,
    Closed = 7,
    LoadStarted = 8,
    NothingToShow = 10,
    ButtonAvailable = 11,
    RequestCalled = 101,
    ShowCalled = 102,
    Loaded = 103,
    LoadFailed = 104,
    RefusedLoaded = 105,
    RefusedLoading = 106,
};

/// What an adapter keeps about one kind of ad. Times are those of `AdReport::Now`, and 0 until first set.
struct AdSlot {
    AdScene scene;
    std::string adUnitId;
    bool isLoading = false;
    int retryCount = 0;
    /// When the current load started.
    int64_t requestTime = 0;
    int64_t lastCallRequestTime = 0;
    int64_t lastCallShowTime = 0;
    /// Of the last show call.
    AdContext context;

    /// A fresh request is good for four attempts in all.
    bool MayRetry() const { return retryCount <= 2; }
    void CountAttempt(bool isRetry) { retryCount = isRetry ? retryCount + 1 : 0; }
};

/// Who served an ad.
struct AdSource {
    /// The class name of the mediation adapter; may be empty.
    std::string adapter;
    int code = 0;
    int mediationType = 0;
};

}  // namespace vorn

/// The record that each step of an ad leaves.
namespace vorn::AdReport {

/// Unix time, to the nearest second.
int64_t Now();

/// The serving network's code; 0 for an unknown class.
int SourceCode(const std::string& adapterClassName);

/// "key=value&key=value". Nothing is escaped, because the report service does not unescape.
std::string Text(const AdSlot& slot, AdAction action, const AdSource& source);

}  // namespace vorn::AdReport
