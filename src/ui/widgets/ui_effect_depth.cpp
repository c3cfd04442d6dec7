#include "engine/animation/particle_system.h"
#include "engine/scene/node.h"

namespace vorn {
namespace {

/// Draws the particles of its node between the widgets below and above "mDepth".
class UIEffectDepth : public Component {
public:
    void Read(Fields& fields) override { fields("mDepth", mDepth); }

    void OnRenderChange(int depth) {
        if (auto* particles = GetNode().Get<ParticleSystem>()) particles->SetDepth(depth);
    }

private:
    void OnCreate() override { OnRenderChange(mDepth); }

    int mDepth = 0;
};
VORN_COMPONENT(UIEffectDepth);

}  // namespace
}  // namespace vorn
