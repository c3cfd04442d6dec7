#pragma once
#include <string>

#include "engine/core/signal.h"
#include "platform/java_side.h"
#include "sdk/bridges/named_object.h"

namespace vorn {

/// The bridge to the platform's consent controller, and the object that hears its answer.
class PomviGDPRUtils : public JavaReceiver, public NamedObject<PomviGDPRUtils> {
public:
    static constexpr char kObjectName[] = "PomviGDPRUtils";

    /// Makes the bridge, unless there is one.
    static void Initialize();

    static bool checkIsGDPREnforcedCountry() { return JavaSide::Instance().checkIsGDPREnforcedCountry(); }
    /// Whether the player allows personalised ads.
    static bool checkIfGDPRAgreedAdStayInformed() { return JavaSide::Instance().checkIfGDPRAgreedAdStayInformed(); }
    static void setGDPRAgreedAdStayInformed(bool agreed) { JavaSide::Instance().setGDPRAgreedAdStayInformed(agreed); }
    static void showGDPRDialog(const std::string& objectName) { JavaSide::Instance().showGDPRDialog(objectName); }

    /// Whether the player agreed.
    static inline PerRun<Signal<bool>> onGDPRAgreeEvent;

    void OnJavaMessage(std::string_view method, const std::string& text) override;

private:
    void OnCreate() override;

    static void onGDPRAgree(std::string isAgreed);
    static void doReport(const std::string& jsonData);
};

}  // namespace vorn
