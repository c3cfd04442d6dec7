/*
 * Keeps the running cameras in one list, sorted from back to front, from which every static query
 * is answered. Enabling a camera adds it, disabling takes it out, and a change of depth sorts the
 * list again. The conversions between screen and scene go through the design units of `Device` and
 * the node's world frame.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/device.h"
#include "engine/scene/node.h"

namespace vorn {
namespace {

PerRun<std::vector<Camera*>> sRunning;

void SortRunning() {
    // Stable, so cameras of equal depth stay in the order in which they were enabled.
    std::ranges::stable_sort(*sRunning, {}, &Camera::Depth);
}

}  // namespace

VORN_COMPONENT(Camera);
VORN_COMPONENT(Blur);

std::span<Camera* const> Camera::All() {
    // This views the live list: enabling, disabling or `SetDepth` during a walk over it moves the
    // elements underneath.
    return *sRunning;
}

Camera* Camera::Main() {
    const auto marked = std::ranges::find(*sRunning, true, &Camera::mMain);
    if (marked != sRunning->end()) return *marked;
    return sRunning->empty() ? nullptr : sRunning->front();
}

Camera* Camera::For(Layer layer) {
    const auto found = std::find_if(sRunning->rbegin(), sRunning->rend(),
                                    [layer](const Camera* camera) { return camera->mLayers.Has(layer); });
    return found == sRunning->rend() ? nullptr : *found;
}

void Camera::SetDepth(int depth) {
    mDepth = depth;
    SortRunning();
}

Affine Camera::View() const {
    return GetNode().World().Inverse();
}

Vec2 Camera::ScreenToWorld(Vec2 pixels) const {
    return GetNode().World().Point(Device::Instance().ScreenToDesign(pixels));
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return Device::Instance().DesignToScreen(View().Point(point));
}

void Camera::Read(Fields& fields) {
    fields("layers", mLayers);
    fields("depth", mDepth);
    fields("main", mMain);
}

void Camera::OnEnable() {
    sRunning->push_back(this);
    SortRunning();
}

void Camera::OnDisable() {
    std::erase(*sRunning, this);
}

}  // namespace vorn
