#include "ui/core/ui_view.h"

namespace vorn {

/// Covers everything while the session logs in.
class UINetWaitPanel : public UIView {};
VORN_COMPONENT(UINetWaitPanel);

}  // namespace vorn
