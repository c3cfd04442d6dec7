#pragma once
#include "framework/events/event_ids.h"

namespace vorn {

class GameScene;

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
