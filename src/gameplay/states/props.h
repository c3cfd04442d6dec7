#pragma once
#include <array>

#include "data/rules/ids.h"
#include "framework/events/event_ids.h"

namespace vorn {

class GameScene;

/// A prop that the player uses during a battle, and the scene event that uses it.
struct BattleProp {
    const char* id;
    SceneEvt use;
};

/// The five buttons under the board, from left to right.
inline constexpr std::array<BattleProp, 5> kBattleProps{{{PropId::Boom, SceneEvt::PropMissile},
                                                         {PropId::SubOne, SceneEvt::PropClearLine1},
                                                         {PropId::Addball, SceneEvt::PropAddBall},
                                                         {PropId::Shield, SceneEvt::PropRebound},
                                                         {PropId::Rollback, SceneEvt::PropBackRound}}};

/// Pays for the prop that a scene event asks for: with one that the player owns, or else with its price in coins.
/// The continue offer always costs coins. Whoever posts the event has made sure that the player can afford it.
void PayForProp(SceneEvt prop);

/// Pays for a prop while aiming, plays its sound, counts it for analytics, and tells the views that want to know.
void UseProp(SceneEvt prop);

/// Shakes the screen and takes a third of every cell's hit points.
void FireMissile(GameScene& scene);

/// Destroys the cells with hit points in the lowest row that has any, and with three rows in the two above it too.
void ClearLowestRows(GameScene& scene, int rows);

}  // namespace vorn
