/*
 * Turns the mouse and touches into presses, clicks, selection and scrolling. `RunFrame` treats the
 * mouse as one more finger and routes each touch; a single gesture runs at a time, from `Begin`
 * through `Move` to `End`, and other fingers are ignored meanwhile. The gesture holds its target
 * and its list by handles that are checked again before each use, because any callback may destroy
 * nodes.
 */
#include "engine/widgets/ui_input.h"

#include "engine/core/device.h"
#include "engine/render/draw_order.h"
#include "engine/widgets/hit_box.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/pointer_listener.h"
#include "engine/widgets/scroll_view.h"

namespace vorn {
namespace {

constexpr int kMouseFinger = std::numeric_limits<int>::min();
/// How far a finger may slip, in design units, before it is dragging.
constexpr float kSlip = 24;

Vec2 Travel(Vec2 fromPixels, Vec2 toPixels) {
    // Converts both points before subtracting, so that a fixed offset between screen and design
    // space cancels out.
    return Device::Instance().ScreenToDesign(toPixels) - Device::Instance().ScreenToDesign(fromPixels);
}

std::optional<Touch> MouseAsTouch(const Input& input) {
    // The frame of the release still counts, or the gesture would never see its end.
    if (!input.MouseHeld(0) && !input.MouseReleased(0)) return std::nullopt;
    const TouchPhase held = input.MousePressed(0) ? TouchPhase::Began : TouchPhase::Moved;
    return Touch{kMouseFinger, input.MouseHeld(0) ? held : TouchPhase::Ended, input.MousePosition()};
}

ScrollView* ListAround(const HitBox* hitBox) {
    auto* list = hitBox ? hitBox->GetNode().GetInParents<ScrollView>() : nullptr;
    return list && list->IsRunning() ? list : nullptr;
}

template <class... Args>
void Send(Node* node, Signal<Node&, Args...> PointerListener::*signal, Args... args) {
    if (auto* listener = node ? node->Get<PointerListener>() : nullptr) (listener->*signal)(*node, args...);
}

Node* NodeOf(const Handle<HitBox>& hitBox) {
    return hitBox ? &hitBox->GetNode() : nullptr;
}

}  // namespace

void UiInput::RunFrame() {
    // A node that has been hidden loses the selection, and hears of it.
    if (mSelected && !mSelected->IsActiveInScene()) Select(nullptr);

    const Input& input = Input::Instance();
    if (const auto mouse = MouseAsTouch(input)) Route(*mouse);
    for (const Touch& touch : input.Touches()) Route(touch);

    if (input.Wheel() == 0) return;
    if (ScrollView* list = ListAround(HitTest(input.MousePosition()))) list->TurnWheel(input.Wheel());
}

void UiInput::Select(Node* node) {
    Node* previous = mSelected.Get();
    if (node == previous) return;
    // Set before anyone is told, so that callbacks already see the new selection.
    mSelected = node;
    Send(previous, &PointerListener::onSelect, false);
    // The previous node's callback may have selected something else or destroyed this node, which
    // then must not be told that it is selected.
    if (mSelected.Get() == node) Send(node, &PointerListener::onSelect, true);
}

void UiInput::Route(const Touch& touch) {
    if (!mGesture && touch.phase == TouchPhase::Began) return Begin(touch);
    if (!mGesture || mGesture->fingerId != touch.fingerId) return;

    const bool over = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    // Lifting a finger where it stood is no pause that should take the swing out of a fling.
    if (!over || touch.position != mGesture->last) Move(*mGesture, touch.position);
    // The gesture is cleared before `End` sends signals, so nothing that a callback sets off can
    // find it still running. A cancelled touch ends the press without a click.
    if (over) End(*std::exchange(mGesture, std::nullopt), touch.phase == TouchPhase::Ended);
}

void UiInput::Begin(const Touch& touch) {
    HitBox* target = HitTest(touch.position);
    // A press on nothing still takes the selection away.
    if (!target) return Select(nullptr);

    ScrollView* list = ListAround(target);
    mGesture = {touch.fingerId, touch.position, touch.position, target, list};
    if (list) {
        // Catching a list in full flight presses nothing in it.
        if (list->IsCoastingFast()) mGesture->target = nullptr;
        list->Grab();
    }
    Select(NodeOf(mGesture->target));
    Send(NodeOf(mGesture->target), &PointerListener::onPress, true);
}

void UiInput::Move(Gesture& gesture, Vec2 position) {
    // Recorded even without a list, since `IsClick` needs the final position.
    const Vec2 last = std::exchange(gesture.last, position);
    if (!gesture.list || !gesture.list->IsRunning()) return;
    if (gesture.scrolling) return gesture.list->Drag(Travel(last, position).y);

    // Only vertical travel starts a scroll; a sideways slip is judged at the release.
    const float travel = Travel(gesture.start, position).y;
    if (std::abs(travel) <= kSlip) return;
    gesture.scrolling = true;
    // Leaves out the slip already spent, so the list does not jump: a travel of 30 drags it by 6.
    gesture.list->Drag(travel - std::copysign(kSlip, travel));
    Send(NodeOf(gesture.target), &PointerListener::onDragAway);
}

void UiInput::End(const Gesture& gesture, bool released) {
    if (gesture.list) gesture.list->LetGo();
    // Comes before the click, so a listener sees the press end first. If its callback destroys the
    // node, the target is gone and no click follows.
    Send(NodeOf(gesture.target), &PointerListener::onPress, false);
    if (released && IsClick(gesture)) Send(NodeOf(gesture.target), &PointerListener::onClick);
}

bool UiInput::IsClick(const Gesture& gesture) {
    if (gesture.scrolling || !gesture.target || !gesture.target->IsRunning()) return false;
    const HitBox* under = HitTest(gesture.last);
    // Within the same hit box the finger may have slid any distance, as long as it did not scroll.
    if (under == gesture.target.Get()) return true;

    // A button that has shrunk away from under a still finger is clicked, unless a dialog has opened over it.
    const auto panelDepth = [](const HitBox& hitBox) { return PlacementOf(hitBox.GetNode()).panelDepth; };
    // Only a hit box in a deeper panel covers the target; one beside it in the same panel does
    // not. With nothing under the finger, the distance alone decides.
    const bool covered = under && panelDepth(*under) > panelDepth(*gesture.target);
    return !covered && glm::length(Travel(gesture.start, gesture.last)) <= kSlip;
}

}  // namespace vorn
