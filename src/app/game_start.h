#pragma once
#include "engine/scene/component.h"

namespace vorn {

/// The entry component of the game's scene: starts the platform bridges, registers the modules and sets them going.
class GameStart : public Component {
protected:
    virtual void RegSubModule();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;
};

}  // namespace vorn
