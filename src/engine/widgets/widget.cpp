#include "engine/widgets/widget.h"

#include "engine/render/panel.h"

namespace vorn {
namespace {

/// What "Widget" means in a template. With nothing of its own to fade, it fades its children.
class Group : public Widget {
    void OnCreate() override {
        if (Alpha() < 1) vorn::SetAlpha(GetNode(), Alpha());
    }
};

[[maybe_unused]] const bool kRegisteredGroup =
    RegisterComponent("Widget", []() -> std::unique_ptr<Component> { return std::make_unique<Group>(); });

/// Uses local frames only, so that it also works below a node that is scaled to nothing, as an opening dialog is.
void Enclose(const Node& node, const Affine& frame, std::optional<Rect>& bounds) {
    const auto add = [&](const Rect& box) { bounds = bounds ? bounds->Union(frame.Bounds(box)) : frame.Bounds(box); };
    if (const auto* panel = node.Get<Panel>(); panel && panel->Clip()) return add(*panel->Clip());
    if (const auto* widget = node.Get<Widget>(); widget && widget->IsEnabled()) add(widget->Box());
    for (const auto& child : node.Children()) {
        if (child->IsActive()) Enclose(*child, frame * child->Local(), bounds);
    }
}

}  // namespace

Rect Widget::Box() const {
    const Vec2 size = Size();
    return {-mPivot * size, (1.f - mPivot) * size};
}

void Widget::Read(Fields& fields) {
    Graphic::Read(fields);
    fields("size", mSize);
    ReadPivot(fields, mPivot);
}

std::optional<Rect> WidgetBounds(const Node& node) {
    std::optional<Rect> bounds;
    Enclose(node, {}, bounds);
    return bounds;
}

float AlphaOf(const Node& node) {
    const auto* opacity = node.Get<Opacity>();
    return opacity ? opacity->Alpha() : 1;
}

void SetAlpha(Node& node, float alpha) {
    node.GetOrAdd<Opacity>().SetAlpha(std::clamp(alpha, 0.f, 1.f));
}

void ReadPivot(Fields& fields, Vec2& pivot) {
    const auto field = fields.Find("pivot");
    if (!field) return;
    if (!field->IsString()) return ReadValue(*field, pivot);
    const size_t place =
        field->OneOf({"bottomLeft", "bottom", "bottomRight", "left", "center", "right", "topLeft", "top", "topRight"});
    pivot = Vec2(place % 3, place / 3) / 2.f;
}

}  // namespace vorn
