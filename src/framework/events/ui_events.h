#pragma once
#include "engine/core/singleton.h"
#include "framework/events/event_ids.h"
#include "framework/events/subject.h"

namespace vorn {

/// The subject that the view manager hands out. It lives down here so that the battle can raise its events.
class UIEvents : public Subject<UIEvt>, public Singleton<UIEvents> {};

}  // namespace vorn
