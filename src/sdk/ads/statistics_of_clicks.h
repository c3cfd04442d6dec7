#pragma once
#include "engine/core/singleton.h"

namespace vorn {

/// Counts the player's clicks on the pause and result views, in the preferences, and decides from them when an
/// interstitial is due and whether banners are asked for at all.
class StatisticsOfClicks : public Singleton<StatisticsOfClicks> {
public:
    void AddClicksNum();
    /// Clicks since the last interstitial or shut-down.
    int GetClickNum() const;
    /// All clicks ever.
    int GetShowBannerNum() const;
    void ClearClickNum();

    /// Shows an interstitial if one is due: `IsNum(level, GetClickNum())`, after `AddClicksNum`.
    void IsNum(int level, int clickCount);
    void ShowAD(int level);
    /// Both take `GetShowBannerNum()`, and ask for their banner once that is high enough.
    void ShowBottomBannerAD(int count);
    void ShowCenterBannerAD(int count);

    /// Raises `UIEvt::StatisticsOfAD`.
    void StatisticsButtonClick();
};

}  // namespace vorn
