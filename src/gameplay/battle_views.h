#pragma once
#include <functional>

#include "engine/core/math.h"
#include "engine/core/singleton.h"

namespace vorn {

class Camera;

/// The port through which the battle asks the views. Unconnected, no touch is on the interface and no hand aims.
class BattleViews : public Singleton<BattleViews> {
public:
    std::function<Camera*()> uiCamera;
    /// Where the tutorial hand points, in screen pixels.
    std::function<Vec2()> fakeHandPos;

    Camera* UICamera() const { return uiCamera ? uiCamera() : nullptr; }
};

}  // namespace vorn
