#pragma once
#include "ui/core/ui_element.h"

namespace vorn {

/// The base of the pages, list entries and icons inside a view. The view manager does not know them.
class UIViewSon : public UIElement {
public:
    /// A page redraws itself here whenever it is brought into view.
    virtual void Refresh() {}

    /// Also for every node below.
    void SetTag(const std::string& tag) {
        GetNode().ForEachNode(Search::All, [&tag](Node& node) { node.SetTag(tag); });
    }
};

}  // namespace vorn
