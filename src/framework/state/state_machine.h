#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace vorn {

class IState : public Trackable {
public:
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    virtual void LogicFrame() {}
    virtual void Update() {}
    virtual void OnDrawGizmos() {}
    virtual void OnApplicationPause(bool /*pause*/) {}
};

/// Holds one current state and passes the frame on to it. A state may replace itself and go on running:
/// those that were left are kept until the next frame.
class StateMachine {
public:
    /// Leaves the current state, then enters `state`, which may be null.
    /// Allowed from inside `OnEnter`; from inside `OnLeave` it throws `std::logic_error`.
    void Change(std::shared_ptr<IState> state);

    IState* curState() const { return mCurrent.get(); }
    /// Moves on with every change, so that a delayed change can tell whether its state is still the current one.
    uint64_t Serial() const { return mSerial; }

    void LogicFrame();
    void Update();
    void OnDrawGizmos();
    void OnApplicationPause(bool pause);

private:
    void LeaveCurrent();
    void FreeStatesOfEarlierFrames();

    std::shared_ptr<IState> mCurrent;
    std::vector<std::shared_ptr<IState>> mLeft;
    uint64_t mLeftInFrame = 0;
    uint64_t mSerial = 0;
    bool _locked = false;
};

}  // namespace vorn
