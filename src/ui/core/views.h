#pragma once
#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace vorn {

/// A view's id is the name of its class. Views open each other through these declarations alone.
template <class T>
extern const std::string_view kViewId;

// A class name cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VORN_VIEW(Class) \
    class Class;         \
    template <>          \
    inline constexpr std::string_view kViewId<Class> = #Class
// NOLINTEND(bugprone-macro-parentheses)

// Each with the parameter that it is opened with, if any.
VORN_VIEW(UIMainPanel);         // ePanelType, or none for the home page
VORN_VIEW(UILevelReviewPanel);  // the level (int)
VORN_VIEW(UIGMPanel);
VORN_VIEW(UIBattlePanel);  // the level (int)
VORN_VIEW(UIFakeHandPanel);
VORN_VIEW(UIPausePanel);       // the level (int)
VORN_VIEW(UIPlayResultPanel);  // ResultData
VORN_VIEW(UISubductionPanel);  // ResultData
VORN_VIEW(UIDescriptionPanel);
VORN_VIEW(UIAchiDetailPanel);  // const Record_Achi*
VORN_VIEW(UIBallSelectPanel);
VORN_VIEW(UISetPanel);  // RatingPrompt, or none for the main part
VORN_VIEW(UIStorePanel);
VORN_VIEW(UISignPanel);
VORN_VIEW(UINormalRewardPanel);  // std::vector<AwardItem>
VORN_VIEW(UICoinRewardPanel);    // the coins gained (int)
VORN_VIEW(UIDoubleRewardPanel);  // DoubleAwardData
VORN_VIEW(UIBoxRewardPanel);     // the shop row's id (std::string)
VORN_VIEW(UIStarAwardPanel);
VORN_VIEW(UIGiftPackPanel);       // the gift state (std::string)
VORN_VIEW(UIGiftPackSmallPanel);  // the gift state (std::string)
VORN_VIEW(UICoinBankPanel);
VORN_VIEW(UICoinBankShowPanel);  // the stars won (int)
VORN_VIEW(UICoinBankHelpPanel);
VORN_VIEW(UIConfirmPanel);
VORN_VIEW(UIWarningPanel);
VORN_VIEW(UIPromitPanel);  // the text (std::string)
VORN_VIEW(UINetWaitPanel);

#undef VORN_VIEW

/// The pages of the main menu, from left to right.
enum class ePanelType { shop, Balls, Main, Map, Achi };

/// The outcome of a battle.
struct ResultData {
    bool bSuc = false;
    /// The newest level, as it was before this result was stored.
    int maxLevel = 0;
    int currentLevel = 0;
    int score = 0;
    int star = 0;
};

/// Opens the settings at their rating part, and at nothing else.
struct RatingPrompt {
    /// Called once the player has rated or declined, and the settings are hidden again.
    Callback<> onDone;
};

/// A reward that a video can double.
struct DoubleAwardData {
    std::string awards;
    /// Grants it; told whether it was doubled.
    Callback<bool> getCallback;
};

}  // namespace vorn
