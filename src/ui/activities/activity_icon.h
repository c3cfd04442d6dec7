#pragma once
#include <string>

#include "ui/core/ui_view_son.h"

namespace vorn {

/// The icon of a timed activity in one of the home page's columns. It must be active in the template to be found.
class ActivityIcon : public UIViewSon {
public:
    /// Once, when the page is built.
    virtual void Init() {}
    /// After `Init`, and whenever an activity opens, closes or changes.
    virtual void UpdateState() {}
    /// About once a second.
    virtual void UpdateTime() {}

protected:
    std::string ActivityId;
};

}  // namespace vorn
