#include "gameplay/balls/bullet_ready.h"

#include "gameplay/effects/number_drawer_scale.h"
#include "gameplay/game_scene.h"
#include "gameplay/objects/ui_extensions.h"

namespace vorn {
namespace {

/// The middle of the count keeps this far from the sides, so that it can be read when the ball is in a corner.
constexpr float kCountMargin = 70;

}  // namespace

void BulletReady::ShowAt(Vec2 worldPos) {
    trans().SetWorldPosition(worldPos);
    const Rect& bound = scene().board().bound();
    const float countX = std::clamp(worldPos.x, bound.min.x + kCountMargin, bound.max.x - kCountMargin);
    UI_Extensions::LocalPositionX(comp()->numDrawer->GetNode(), countX - worldPos.x);
    Show(true);
}

void BulletReady::SetNum(int num) const {
    comp()->numDrawer->SetNumberX(num);
}

void BulletReady::AddEffect(std::string_view path) const {
    scene().effects().ShowEffect(trans().WorldPosition(), path);
}

}  // namespace vorn
