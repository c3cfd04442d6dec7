#pragma once
#include "app/dev_scenes/dev_scene.h"

namespace vorn {

/// The battle without views, server or SDKs. It plays the level that the setting `tryLevelIdx` names, or the first.
class BrickTest : public DevScene {
public:
    BrickTest() : DevScene("Scenes/BrickTest") {}

private:
    void RegSubModule() override;
    void OnReady() override;
};

}  // namespace vorn
