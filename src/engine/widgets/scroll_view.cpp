/*
 * Scrolls a content node by its y position, which is the only record of the offset. While a finger
 * holds the list, `Drag` moves the content and measures a velocity; once let go, `Coast` spends
 * that velocity each frame, pulls the content back from beyond an end, and works off the glide
 * left by the wheel or `Reveal`. Limits are found afresh from the visible widgets whenever they
 * are needed.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/core/time.h"
#include "engine/render/panel.h"
#include "engine/widgets/hit_box.h"
#include "engine/widgets/widget.h"

namespace vorn {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.6f;
constexpr float kBrakePastEnd = 28;
constexpr float kSpring = 14;
constexpr float kGlideRate = 16;
constexpr float kFingerMemory = 30;

constexpr float kWheelStep = 220;
constexpr float kMaxSpeed = 9000;
constexpr float kRestingSpeed = 12;
constexpr float kFastSpeed = 500;
/// How far past an end the content can be pulled.
constexpr float kMaxStretch = 320;

/// The part of a decaying quantity that goes in this frame.
float Decay(float rate) {
    // Exponential, so two short frames take away as much as one long frame of the same total time.
    return 1 - std::exp(-rate * Time::Delta());
}

/// This frame's share of a distance; the last half unit goes at once, so that the list comes to a true rest.
float StepOf(float distance, float rate) {
    return std::abs(distance) < 0.5f ? distance : distance * Decay(rate);
}

}  // namespace

VORN_COMPONENT(ScrollView);

void ScrollView::Read(Fields& fields) {
    fields.Require("content", mContent);
    fields("margin", mMargin);
    fields.Enum("start", mStart, {"top", "bottom"});
    if (!mContent || mContent->Parent() != &GetNode()) fields.Fail("the content must be a child of this node");
    if (!GetNode().Get<Panel>()) fields.Fail("a scroll view needs a Panel on its node");
}

void ScrollView::OnCreate() {
    GetNode().GetOrAdd<HitBox>();
}

void ScrollView::OnDisable() {
    // A list that is hidden in mid-drag must not come back still held or moving.
    mHeld = false;
    mVelocity = mGlide = 0;
}

void ScrollView::ScrollToStart() {
    const Limits limits = FindLimits();
    JumpTo(mStart == End::Top ? limits.low : limits.high);
}

void ScrollView::CentreOn(Vec2 worldPoint) {
    const float height = GetNode().World().Inverse().Point(worldPoint).y;
    // Raises the offset by what the point lacks to the middle: at offset 100, with the middle at 0
    // and the point at -300, it asks for 400.
    JumpTo(FindLimits().Clamp(Offset() + Viewport().Centre().y - height));
}

void ScrollView::Reveal(Node& entry) {
    const auto bounds = WidgetBounds(entry);
    if (!bounds) return;
    const Rect place = (GetNode().World().Inverse() * entry.World()).Bounds(*bounds);
    const Rect view = Viewport();
    mVelocity = 0;
    // The first part lifts an entry whose bottom is too low; the outer minimum keeps its top from
    // leaving the view, so an entry taller than the view shows its top.
    mGlide = std::min(std::max(0.f, view.min.y + mMargin - place.min.y), view.max.y - mMargin - place.max.y);
}

bool ScrollView::Shows(Vec2 worldPoint) const {
    return Viewport().Contains(GetNode().World().Inverse().Point(worldPoint));
}

void ScrollView::JumpTo(float offset) {
    // Keeps the first `LateUpdate` from overriding this jump with the start.
    mPlaced = true;
    mVelocity = mGlide = 0;
    SetOffset(offset);
}

void ScrollView::Grab() {
    mHeld = true;
    mVelocity = mGlide = 0;
}

void ScrollView::Drag(float distance) {
    float step = GetNode().World().Inverse().Vector({0, distance}).y;
    const Limits limits = FindLimits();
    const auto pastEnd = [&](float offset) { return std::abs(offset - limits.Clamp(offset)); };

    // Of a pull past an end, the content follows less and less.
    const float stretch = pastEnd(Offset());
    // Only the part of the step that leads further out is damped; a step back towards the end is
    // followed in full.
    if (const float pull = std::min(pastEnd(Offset() + step) - stretch, std::abs(step)); pull > 0) {
        // At the end itself about half of a small pull is followed: 10 units move the content by
        // about 5. The factor in front is the stretch still left, so the limit is approached but
        // not passed.
        const float followed = std::max(0.f, kMaxStretch - stretch) * (1 - std::exp(-pull / (2 * kMaxStretch)));
        step -= std::copysign(pull - followed, step);
    }
    SetOffset(Offset() + step);

    // A frame without time gives no speed, and would divide by zero below.
    if (Time::Delta() <= 0) return;
    mVelocity += (std::clamp(step / Time::Delta(), -kMaxSpeed, kMaxSpeed) - mVelocity) * Decay(kFingerMemory);
}

void ScrollView::TurnWheel(float notches) {
    mVelocity = 0;
    // Notches add up with a glide still under way.
    mGlide -= notches * kWheelStep;
}

bool ScrollView::IsCoastingFast() const {
    return std::abs(mVelocity) > kFastSpeed;
}

void ScrollView::LateUpdate() {
    if (!mPlaced) ScrollToStart();
    if (!mHeld) Coast(FindLimits());
}

void ScrollView::Coast(const Limits& limits) {
    float offset = Offset() + mVelocity * Time::Delta();
    const float back = limits.Clamp(offset) - offset;
    mVelocity -= mVelocity * Decay(back == 0 ? kFriction : kBrakePastEnd);
    if (std::abs(mVelocity) < kRestingSpeed) mVelocity = 0;

    if (back != 0) {
        offset += StepOf(back, kSpring);
        mGlide = 0;
    } else {
        const float step = StepOf(mGlide, kGlideRate);
        const float wanted = offset + step;
        offset = limits.Clamp(wanted);
        // A glide cut short by an end is dropped, or its remainder would go on pushing there.
        // `Clamp` returns an offset within the limits unchanged, so the exact comparison holds.
        mGlide = offset == wanted ? mGlide - step : 0;
    }
    SetOffset(offset);
}

Rect ScrollView::Viewport() const {
    return GetNode().Get<Panel>()->Clip().value_or(Rect::Around(Vec2(0), kDesignSize));
}

ScrollView::Limits ScrollView::FindLimits() const {
    const auto bounds = WidgetBounds(*mContent);
    // With nothing visible, both limits are the present offset and the content stays put.
    if (!bounds) return {Offset(), Offset()};
    const Rect view = Viewport();
    // With a view from -700 to 700, no margin, and content from -2000 to 0 at scale 1, the offset
    // runs from 700 at the top to 1300 at the bottom.
    const float atTop = view.max.y - mMargin - bounds->max.y * mContent->Scale().y;
    const float atBottom = view.min.y + mMargin - bounds->min.y * mContent->Scale().y;
    if (atTop < atBottom) return {atTop, atBottom};
    // Content that fits has its limits the wrong way round, which `std::clamp` does not allow, so
    // both become one resting place.
    const float rest = mStart == End::Top ? atTop : atBottom;
    return {rest, rest};
}

}  // namespace vorn
