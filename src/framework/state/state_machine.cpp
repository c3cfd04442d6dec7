/*
 * Switches between states and forwards the frame's calls to the current one; Change enters the new
 * state as its last step, so OnEnter may itself call Change.
 */
#include "framework/state/state_machine.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"

namespace vorn {

void StateMachine::Change(std::shared_ptr<IState> state) {
    if (mCurrent) LeaveCurrent();
    mCurrent = std::move(state);
    ++mSerial;
    if (!mCurrent) return;
    IState& entered = *mCurrent;
    Log::Info("State : {0}", TypeName(typeid(entered)));
    entered.OnEnter();
}

void StateMachine::LeaveCurrent() {
    // Set while OnLeave runs below, so a Change made from there ends here.
    if (_locked) throw std::logic_error("不允许在 OnLeave 方法中进入其它状态.");
    FreeStatesOfEarlierFrames();
    // This second owner keeps the state alive when Change replaces mCurrent while one of the
    // state's own methods is still running.
    mLeft.push_back(mCurrent);
    mLeftInFrame = Time::Frame();
    _locked = true;
    mCurrent->OnLeave();
    _locked = false;
}

void StateMachine::FreeStatesOfEarlierFrames() {
    if (mLeftInFrame != Time::Frame()) mLeft.clear();
}

void StateMachine::LogicFrame() {
    FreeStatesOfEarlierFrames();
    if (mCurrent) mCurrent->LogicFrame();
}

void StateMachine::Update() {
    if (mCurrent) mCurrent->Update();
}

void StateMachine::OnDrawGizmos() {
    if (mCurrent) mCurrent->OnDrawGizmos();
}

void StateMachine::OnApplicationPause(bool pause) {
    if (mCurrent) mCurrent->OnApplicationPause(pause);
}

}  // namespace vorn
