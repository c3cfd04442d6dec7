#include "sdk/ads/ad_adapter.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace vorn {

// A report tells the time since the call before, so it is written ahead of the new stamp.

void AdAdapter::NoteRequestCall(AdSlot& slot) {
    Report(slot, AdAction::RequestCalled);
    slot.lastCallRequestTime = AdReport::Now();
}

void AdAdapter::NoteShowCall(AdSlot& slot, const AdContext& context) {
    slot.context = context;
    Report(slot, AdAction::ShowCalled);
    slot.lastCallShowTime = AdReport::Now();
}

void AdAdapter::NoteLoadStart(AdSlot& slot, const std::string& adUnitId) {
    slot.adUnitId = adUnitId;
    slot.requestTime = AdReport::Now();
    slot.isLoading = true;
    Report(slot, AdAction::LoadStarted);
}

bool AdAdapter::CheckUnitId(std::string_view operation, const std::string& adUnitId) const {
    if (adUnitId.empty()) Log::Warning("{} {} error: please input correct adUnitId", LogName(), operation);
    return !adUnitId.empty();
}

void AdAdapter::Refuse(const AdSlot& slot, AdAction action, std::string_view reason) {
    // Only information, whatever the text says: every ad that closes is followed by two requests.
    Log::Info("{} {}", LogName(), reason);
    Report(slot, action);
}

std::string AdAdapter::LogName() const {
    return TypeName(typeid(*this));
}

}  // namespace vorn
