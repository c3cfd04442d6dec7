/*
 * Keeps a record for each pair of position and effect name, so that repeated shows at one spot
 * share instances. ShowEffect restarts a finished instance through Reuse or takes a new one from
 * the pool, and RemoveFinEff later gives finished ones back and drops the records left empty.
 */
#include "gameplay/effects/scene_effect_manager.h"

#include <algorithm>
#include <bit>

#include "engine/core/time.h"
#include "framework/pools/instance_pool.h"
#include "gameplay/effects/ui_effect.h"

namespace vorn {
namespace {

constexpr double kSweepSeconds = 1;

/// Gives the effect back if it has finished, and answers whether it is gone.
bool Retire(const Handle<UIEffect>& effect) {
    // A handle whose effect no longer exists counts as gone, so its entry is dropped without a
    // second release.
    if (effect && !effect->IsPlayFin()) return false;
    if (effect) effect->DestroyEff();
    return true;
}

}  // namespace

size_t SceneEffectManager::PlaceHash::operator()(Vec2 pos) const {
    // Adding zero turns -0 into 0, which it equals.
    return size_t{std::bit_cast<uint32_t>(pos.x + 0.f)} << 32 | std::bit_cast<uint32_t>(pos.y + 0.f);
}

UIEffect* SceneEffectManager::ShowEffect(Vec2 pos, std::string_view effectName) {
    if (!mEnabled) return nullptr;
    UsedEffect* place = FindUsed(pos, effectName);
    UIEffect* effect = place ? Reuse(*place) : CreatEffet(effectName);
    if (!effect) return nullptr;
    // An effect that removes itself is not recorded, so neither the interval nor the cap applies
    // to it.
    if (!place && !effect->IsAutoDes()) mPosDic[pos].push_back({effectName, Time::Real(), {effect}});
    effect->GetNode().SetWorldPosition(pos);
    effect->Play();
    return effect;
}

SceneEffectManager::UsedEffect* SceneEffectManager::FindUsed(Vec2 pos, std::string_view effectName) {
    const auto here = mPosDic.find(pos);
    if (here == mPosDic.end()) return nullptr;
    const auto found = std::ranges::find(here->second, effectName, &UsedEffect::effectName);
    return found == here->second.end() ? nullptr : &*found;
}

UIEffect* SceneEffectManager::Reuse(UsedEffect& place) {
    const UIEffect* settings = place.used.front().Get();
    // The first instance speaks for all copies. With an interval of 0.2, a show at 10.0 turns down
    // a request at 10.1.
    if (!settings || Time::Real() - place.lastUse < settings->ShowTimeDif()) return nullptr;

    const auto finished = std::ranges::find_if(place.used, [](const auto& used) { return used && used->IsPlayFin(); });
    UIEffect* effect = finished == place.used.end() ? nullptr : finished->Get();
    if (!effect) {
        // Reached only when no copy has finished: with a cap of 3, a fourth request during three
        // running copies gets null.
        if (settings->MaxCount() != 0 && std::ssize(place.used) >= settings->MaxCount()) return nullptr;
        effect = CreatEffet(place.effectName);
        place.used.emplace_back(effect);
    }
    place.lastUse = Time::Real();
    return effect;
}

UIEffect* SceneEffectManager::CreatEffet(std::string_view effPath) {
    Node* node = mPool.GetObj(effPath);
    if (!node) return nullptr;
    node->SetActive(false);
    node->SetName(std::string(effPath));
    node->SetParent(mEffRoot);
    node->SetScale(1);
    auto& effect = node->GetOrAdd<UIEffect>();
    effect.SetPool(&mPool);
    return &effect;
}

void SceneEffectManager::RemoveFinEff() {
    if (Time::Real() - mlastCall < kSweepSeconds) return;
    mlastCall = Time::Real();
    for (auto& [pos, effects] : mPosDic) {
        for (UsedEffect& place : effects) std::erase_if(place.used, Retire);
        // Reuse reads the front of the list, so a record must not outlive its last instance.
        std::erase_if(effects, [](const UsedEffect& place) { return place.used.empty(); });
    }
    std::erase_if(mPosDic, [](const auto& here) { return here.second.empty(); });
}

}  // namespace vorn
