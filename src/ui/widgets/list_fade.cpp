#include "engine/render/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

namespace vorn {

/// Fades a list's entries out at an edge of its clip while there is more of the list beyond it, so that an entry cut by
/// the edge reads as one that scrolls on. On the node of the `ScrollView`:
///
///     "top", "bottom"  children drawn over that edge, as high as the fade; each shows in full once the list reaches
///                      that far beyond its edge, and not at all when the list ends there
class ListFade : public Component {
public:
    void Read(Fields& fields) override {
        fields("top", mTop);
        fields("bottom", mBottom);
        if (!mTop && !mBottom) fields.Fail("a list fade needs a \"top\" or a \"bottom\"");
    }

private:
    void LateUpdate() override {
        const auto* list = GetNode().Get<ScrollView>();
        const auto* panel = GetNode().Get<Panel>();
        if (!list || !panel || !panel->Clip()) return;
        const Node& content = list->Content();
        const auto bounds = WidgetBounds(content);
        const Rect view = *panel->Clip();
        const Rect place = bounds ? (GetNode().World().Inverse() * content.World()).Bounds(*bounds) : view;
        Show(mTop, place.max.y - view.max.y);
        Show(mBottom, view.min.y - place.min.y);
    }

    /// `beyond` is how far the list reaches past the fade's edge.
    static void Show(Node* fade, float beyond) {
        if (!fade) return;
        const auto bounds = WidgetBounds(*fade);
        const float height = bounds ? bounds->Size().y : 0;
        SetAlpha(*fade, height > 0 ? std::clamp(beyond / height, 0.f, 1.f) : 0.f);
    }

    Node* mTop = nullptr;
    Node* mBottom = nullptr;
};
VORN_COMPONENT(ListFade);

}  // namespace vorn
