#include "engine/scene/component.h"

namespace vorn {
namespace {

/// The stand-ins' cards have the game's own buttons, whose bounce and click belong to a floor that is not linked here.
class UIButtonEvent : public Component {};
VORN_COMPONENT(UIButtonEvent);

}  // namespace
}  // namespace vorn
