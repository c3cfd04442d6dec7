/*
 * Checks what StateMachine does when a state asks for another change from inside its own
 * callbacks. Scripted lets each test supply those callbacks.
 */
#include "framework/state/state_machine.h"

#include "support/engine_test.h"

namespace vorn {
namespace {

struct Scripted : IState {
    void OnEnter() override { onEnter(); }
    void OnLeave() override { onLeave(); }

    std::function<void()> onEnter = [] {};
    std::function<void()> onLeave = [] {};
};

using StateMachineTest = EngineTest;

TEST_F(StateMachineTest, AStateThatReplacesItselfLivesToTheEndOfTheFrame) {
    StateMachine machine;
    std::string order;
    auto first = std::make_shared<Scripted>();
    const auto second = std::make_shared<Scripted>();
    // Does not keep the state alive: the pointer is moved into the machine, so the handle shows
    // when the machine lets go.
    const Handle<IState> handle(first.get());
    first->onLeave = [&] { order += "leave "; };
    second->onEnter = [&] { order += "enter "; };
    first->onEnter = [&] {
        // The nested change leaves and enters at once, then returns here, so the state must
        // outlive its own replacement.
        machine.Change(second);
        order += "rest";
    };

    machine.Change(std::move(first));
    machine.LogicFrame();
    EXPECT_EQ(order, "leave enter rest");
    EXPECT_EQ(machine.curState(), second.get());
    EXPECT_TRUE(handle);

    // Only in the next frame does LogicFrame free it.
    RunFrames();
    machine.LogicFrame();
    EXPECT_FALSE(handle);
}

TEST_F(StateMachineTest, AChangeFromInsideOnLeaveIsRefused) {
    StateMachine machine;
    const auto state = std::make_shared<Scripted>();
    state->onLeave = [&] { machine.Change(nullptr); };
    machine.Change(state);
    // The inner change throws through the outer one, and the state stays current.
    EXPECT_THROW(machine.Change(nullptr), std::logic_error);
    EXPECT_EQ(machine.curState(), state.get());
}

}  // namespace
}  // namespace vorn
