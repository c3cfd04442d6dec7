/*
 * Instantiates templates and converts between directions and angles in degrees, with both angle
 * readings passing through one wrap of negative values.
 */
#include "framework/helpers/helper.h"

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/resources/res_mngr.h"

namespace vorn::Helper {
namespace {

float PositiveDegrees(float radians) {
    const float degrees = radians / kRadiansPerDegree;
    // A tiny negative angle would round up to 360 itself.
    return degrees < 0 ? std::fmod(degrees + 360, 360.f) : degrees;
}

}  // namespace

Node* InstancePrefab(const std::string& path, Node* root) {
    const AssetPtr<Template> prefab = ResMngr::LoadAsset<Template>(path);
    return prefab ? prefab->Instantiate(root ? *root : Scene::Root()) : nullptr;
}

Vec2 Angle2Vec(float angle) {
    return {std::cos(angle * kRadiansPerDegree), std::sin(angle * kRadiansPerDegree)};
}

float Vec2Angle(Vec2 dir) {
    return PositiveDegrees(std::atan2(dir.y, dir.x));
}

// The raw difference can be negative: from 170 to -170 degrees it is -340, which wraps to 20.
float Vec2Angle(Vec2 dir1, Vec2 dir2) {
    return PositiveDegrees(std::atan2(dir2.y, dir2.x) - std::atan2(dir1.y, dir1.x));
}

// Multiplies as complex numbers, which keeps the length: (1, 0) turned by 90 becomes (0, 1), up to
// rounding.
Vec2 RotVec2(float angle, Vec2 pos) {
    const Vec2 axis = Angle2Vec(angle);
    return {pos.x * axis.x - pos.y * axis.y, pos.x * axis.y + pos.y * axis.x};
}

}  // namespace vorn::Helper
