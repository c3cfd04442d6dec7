#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/dev_scenes/dev_scene.h"
#include "engine/scene/template.h"
#include "framework/resources/res_holder.h"

namespace vorn {

/// Exercises the resource manager: buttons that load an effect at once or in the background, and release it.
class PlayerResTest : public DevScene {
public:
    PlayerResTest() : DevScene("Scenes/PlayerResTest") {}

private:
    void RegSubModule() override;
    void OnReady() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void TestLoad();
    void TestLoadAsync();
    void TestUnload() { mHolder.reset(); }
    void MakeCopy(const AssetPtr<Template>& effect);

    std::unique_ptr<ResHolder> mHolder;
    std::vector<Handle<Node>> mActorList;
    std::string m_effPath = "UIEffect/Eff_zhadan";
};

}  // namespace vorn
