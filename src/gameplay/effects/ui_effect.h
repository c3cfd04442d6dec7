#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace vorn {

class InstancePool;
class ParticleSystem;

/// On the root of an effect: knows how long it plays, and what becomes of it afterwards.
///
///     "mAutoDes"      removes itself when it has played (false)
///     "mDesDelay"     the least that it lasts, in seconds (0); give an `Animation`'s length here, for only particle
///                     systems are measured, each from its delay through the lifetime of its first particles: a
///                     rate that goes on for longer needs it too
///     "mGiveToPool"   when removed, it goes back to its pool if it has one (true)
/// For an effect of the battle that does not remove itself:
///     "mMaxCount"     the most copies at one place; 0 for no limit (0)
///     "mShowTimeDif"  the least time between two shows at one place, in seconds (0)
class UIEffect : public Component {
public:
    /// Starts from the beginning.
    void Play();
    /// Never true for an effect that loops.
    bool IsPlayFin() const;
    void DestroyEff();

    /// In seconds, as measured when it last became active; -1 for an effect that loops.
    float PlayTimes() const { return mPlayTimes; }
    float DesDelay() const { return mDesDelay; }
    void SetPool(InstancePool* pool);
    bool IsAutoDes() const { return mAutoDes; }
    int MaxCount() const { return mMaxCount; }
    float ShowTimeDif() const { return mShowTimeDif; }

    void Read(Fields& fields) override;

private:
    static constexpr float kLooping = -1;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { mRemoval.Stop(); }

    float MeasureLength() const;

    bool mAutoDes = false;
    float mDesDelay = 0;
    bool mGiveToPool = true;
    int mMaxCount = 0;
    float mShowTimeDif = 0;

    std::vector<Handle<ParticleSystem>> mSystems;
    float mPlayTimes = 0;
    double mPlayBeginTime = 0;
    Handle<InstancePool> mPool;
    Task mRemoval;
};

}  // namespace vorn
