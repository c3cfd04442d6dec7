#pragma once

namespace vorn {

/// Ids of the prop table. Ball skins share it, from `kFirstBall` on.
namespace PropId {
inline constexpr char Coin[] = "1001";
inline constexpr char Boom[] = "1003";      ///< the missile
inline constexpr char Rollback[] = "1002";  ///< takes a shot back
inline constexpr char SubOne[] = "1004";    ///< clears one row
inline constexpr char Addball[] = "1005";
inline constexpr char Shield[] = "1006";
inline constexpr char SubThree[] = "1007";  ///< clears three rows
inline constexpr char ADFree[] = "1008";
inline constexpr char GoldenAim[] = "1009";
}  // namespace PropId

/// The skin that every player owns.
inline constexpr char kFirstBall[] = "2001";

inline constexpr int kMaxStars = 3;

enum class PropType { Coin = 1, Prop, Ball, ThreeLine };

/// What an achievement counts. `AllStarNum` is the levels won with three stars.
enum class AchiType { BrickNum = 1, UsePropNum, PassLevelNum, BallShootNum, AllStarNum, FirstPassNum };

/// Stored by number.
enum class LanType {
    Chinese,
    English,
    Deutsch,
    Chinese_Traditional,
    Francais,
    InItaliano,
    Portugues,
    Japanese,
    Elespanol,
    Korean,
    Russian,
    Bahasaindonesia,
};

inline constexpr int kLanguageCount = 12;

constexpr bool IsLanguage(LanType language) {
    return language >= LanType::Chinese && language <= LanType::Bahasaindonesia;
}

/// Features that are switched off in this build.
namespace FunctionSwitch {
inline constexpr bool AdSwitch = false;
/// The rating inside the game, as against the store's page. Only tests turn it on.
inline bool RateSwitch = false;
}  // namespace FunctionSwitch

}  // namespace vorn
