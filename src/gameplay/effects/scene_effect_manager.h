#pragma once
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace vorn {

class InstancePool;
class Node;
class UIEffect;

/// Plays pooled effects at places in the scene. An effect that is asked for again and again at one place, such as the
/// flash of a hit, is throttled and restarted there, as its `UIEffect` says.
class SceneEffectManager {
public:
    SceneEffectManager(InstancePool& pool, Node& effRoot) : mPool(pool), mEffRoot(effRoot) {}

    /// Null when the effect is throttled, capped or missing. `effectName` must last, as those of `BrickEffect` do.
    UIEffect* ShowEffect(Vec2 pos, std::string_view effectName);
    /// Gives finished effects back to the pool, at most once a second.
    void RemoveFinEff();

    /// For play that nobody watches.
    void SetEnabled(bool enabled) { mEnabled = enabled; }

private:
    /// The instances of one effect at one place.
    struct UsedEffect {
        std::string_view effectName;
        double lastUse = 0;
        std::vector<Handle<UIEffect>> used;
    };

    struct PlaceHash {
        size_t operator()(Vec2 pos) const;
    };

    UsedEffect* FindUsed(Vec2 pos, std::string_view effectName);
    UIEffect* Reuse(UsedEffect& place);
    UIEffect* CreatEffet(std::string_view effPath);

    InstancePool& mPool;
    Node& mEffRoot;
    std::unordered_map<Vec2, std::vector<UsedEffect>, PlaceHash> mPosDic;
    double mlastCall = 0;
    bool mEnabled = true;
};

}  // namespace vorn
