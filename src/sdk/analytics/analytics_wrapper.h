/*
 * Passes every call straight to the one `AnalyticsSdk` instance and keeps no state, so two
 * wrappers would speak to the same SDK.
 */
#pragma once
#include "platform/reporting.h"
#include "sdk/isdk.h"

namespace vorn {

/// Starts the analytics SDK and passes events on to it.
class AnalyticsWrapper : public ISDK {
public:
    bool Init() override;
    // Only flushes; neither the user's login nor the SDK instance is ended here.
    void Fini() override { Sdk().Flush(); }

    void Login(const std::string& user_id) { Sdk().Login(user_id); }
    void Track(const std::string& name, const Properties& properties) { Sdk().Track(name, properties); }
    void UserSet(const Properties& properties) { Sdk().UserSet(properties); }
    void UserSetOnce(const Properties& properties) { Sdk().UserSetOnce(properties); }
    void UserAdd(const Properties& properties) { Sdk().UserAdd(properties); }

private:
    static AnalyticsSdk& Sdk() { return AnalyticsSdk::Instance(); }
};

}  // namespace vorn
