#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/rules/ids.h"

namespace vorn {

class Fields;

/// A row of a table. Its kind also has `kName`, which is X in "Record_X" and "Table_X", and reads its other columns.
struct RecordBasic {
    std::string ID;
};

/// A view that the view manager can open; `ID` is its class name.
struct Record_view : RecordBasic {
    static constexpr std::string_view kName = "view";

    std::string AssetPath;
    int PanelType = 0;
    bool AutoDepth = false;   ///< placed above the other open views
    bool bHideOther = false;  ///< hides the views below while shown
    bool bBlue = false;       ///< blurs the background
    std::string OpenMusic;
    std::string CloseMusic;

    void Read(Fields& fields);
};

/// Anything that can be granted: coins, a prop or a ball skin.
struct Record_Prop : RecordBasic {
    static constexpr std::string_view kName = "Prop";

    std::string Icon;
    std::string AwardIcon;  ///< for the reward pop-up
    PropType Type = PropType::Prop;
    int BuyCost = 0;  ///< coins for one use in battle

    void Read(Fields& fields);
};

/// One day of the daily sign-in, from "1".
struct Record_Sign : RecordBasic {
    static constexpr std::string_view kName = "Sign";

    std::string Award;
    std::string ExtAward;  ///< for watching a video

    void Read(Fields& fields);
};

/// One level. A score of 0 or less is worked out from the level file.
struct Record_Level : RecordBasic {
    static constexpr std::string_view kName = "Level";

    std::string DataPath;
    int OneStarScore = 0;
    int TwoStarScore = 0;
    int ThreeStarScore = 0;

    void Read(Fields& fields);
};

/// One chapter of the level map.
struct Record_LevelGroup : RecordBasic {
    static constexpr std::string_view kName = "LevelGroup";

    int MinLevel = 0;
    int MaxLevel = 0;
    std::string IconFlag;
    std::string BgColor;

    void Read(Fields& fields);
};

/// One text in every language.
struct Record_Language : RecordBasic {
    static constexpr std::string_view kName = "Language";

    std::string Chinese;
    std::string English;
    std::string Chinese_Traditional;
    std::string Spanish;
    std::string Russian;
    std::string Portuguese;
    std::string German;
    std::string Korean;
    std::string Japanese;
    std::string French;
    std::string Italian;
    std::string Indonesian;

    void Read(Fields& fields);
    /// Null for a value that is no language.
    const std::string* In(LanType language) const;
};

/// A named value.
struct Record_GlobalConfig : RecordBasic {
    static constexpr std::string_view kName = "GlobalConfig";

    std::string Value;

    void Read(Fields& fields);
};

/// One sound effect or piece of music.
struct Record_Sound : RecordBasic {
    static constexpr std::string_view kName = "Sound";

    std::string AssetPath;
    int Type = 0;  ///< 1: an effect; anything else: music
    int volume = 0;
    float delay = 0;  ///< seconds
    bool spatialBlend = false;
    float minDistance = 0;
    bool loop = false;
    int maxPlayingCount = 0;
    float MinTimeBetweenPlay = 0;  ///< seconds

    void Read(Fields& fields);
};

/// One entry of the shop.
struct Record_Shop : RecordBasic {
    static constexpr std::string_view kName = "Shop";

    std::string ProductID;
    int ProductType = 0;
    std::string AssetPath;
    std::string Icon;
    std::string Effect;  ///< on a box; may be empty
    std::string RewardEffect;
    std::string Flag;  ///< text id of the tag; may be empty
    std::string Award;
    float Cost = 0;       ///< shown when the store gives no price
    std::string BuyType;  ///< "a/b", where b is the limit: 0, 1, 7, 30 or 365
    int TrackType = 0;

    void Read(Fields& fields);
};

/// One ball skin; it has a prop row of the same id.
struct Record_Ball : RecordBasic {
    static constexpr std::string_view kName = "Ball";

    std::string Icon;
    std::string MoveEffect;
    std::string CrashEffect;

    void Read(Fields& fields);
};

/// One achievement.
struct Record_Achi : RecordBasic {
    static constexpr std::string_view kName = "Achi";

    std::string Icon;   ///< a texture in "UI/UITexture/"
    std::string Flag;   ///< text id of the title
    std::string Info;   ///< text id of the description
    std::string Goals;  ///< ids of its steps, joined by ","

    void Read(Fields& fields);
};

/// One step of an achievement.
struct Record_AchiGoal : RecordBasic {
    static constexpr std::string_view kName = "AchiGoal";

    AchiType Goal{};
    int DifNum = 0;  ///< where its bar starts
    int GoalNum = 0;
    std::string Award;

    void Read(Fields& fields);
};

/// One step of the star chest, from "1".
struct Record_StarAward : RecordBasic {
    static constexpr std::string_view kName = "StarAward";

    int Dif = 0;   ///< stars counted by the earlier steps
    int Goal = 0;  ///< stars to collect in this one
    std::string Award;

    void Read(Fields& fields);
};

/// One entry of the help.
struct Record_Des : RecordBasic {
    static constexpr std::string_view kName = "Des";

    int Type = 0;  ///< 1: the first picture slot; anything else: the second
    std::string Icon;
    std::string Info;  ///< a text id

    void Read(Fields& fields);
};

/// One step of the gift pack.
struct Record_Gift : RecordBasic {
    static constexpr std::string_view kName = "Gift";

    std::string ProductID;
    int ProductType = 0;
    std::string AssetPath;
    std::string Icon;
    std::string Award;
    float Cost = 0;  ///< shown when the store gives no price
    int TrackType = 0;
    std::string LanText;  ///< text id of the small title

    void Read(Fields& fields);
};

}  // namespace vorn
