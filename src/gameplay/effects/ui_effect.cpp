#include "gameplay/effects/ui_effect.h"

#include "engine/animation/particle_system.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "framework/pools/instance_pool.h"

namespace vorn {
namespace {

/// From the start until the particles born first have lived out. This engine's systems emit over time and never over
/// distance, so the rest of a rate's duration is not waited for: an effect whose particles keep coming for longer
/// gives its length in "mDesDelay".
float LengthOf(const ParticleSystem& system) {
    return system.StartDelay() + system.Lifetime();
}

}  // namespace

VORN_COMPONENT(UIEffect);

void UIEffect::Read(Fields& fields) {
    fields("mAutoDes", mAutoDes);
    fields("mDesDelay", mDesDelay);
    fields("mGiveToPool", mGiveToPool);
    fields("mMaxCount", mMaxCount);
    fields("mShowTimeDif", mShowTimeDif);
}

void UIEffect::OnCreate() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>(Search::All)) {
        mSystems.emplace_back(system);
    }
}

void UIEffect::OnEnable() {
    mPlayTimes = MeasureLength();
    if (mAutoDes) mRemoval = CallAfter(std::max(mPlayTimes, mDesDelay), [this] { DestroyEff(); });
}

float UIEffect::MeasureLength() const {
    float length = 0;
    for (const auto& system : mSystems) {
        if (!system || !system->GetNode().IsActiveInScene() || !system->IsEmitting()) continue;
        if (system->IsLooping()) return kLooping;
        length = std::max(length, LengthOf(*system));
    }
    return length;
}

void UIEffect::Play() {
    GetNode().Restart();
    mPlayBeginTime = Time::Real();
}

bool UIEffect::IsPlayFin() const {
    return mPlayTimes != kLooping && Time::Real() - mPlayBeginTime >= std::max(mPlayTimes, mDesDelay);
}

void UIEffect::SetPool(InstancePool* pool) {
    mPool = pool;
}

void UIEffect::DestroyEff() {
    if (mGiveToPool && mPool) {
        mPool->Release(GetNode());
    } else {
        GetNode().Destroy();
    }
}

}  // namespace vorn
