/*
 * Holds start-up back until consent is settled. The platform is asked to show its dialog, the
 * bridge's signal brings the answer, and the handler passes it to `SDKManager` and keeps it in the
 * flag that `IsInited` returns.
 */
#include "sdk/consent/gdpr_manager.h"

#include "engine/core/device.h"
#include "sdk/consent/pomvi_gdpr_utils.h"
#include "sdk/sdk_manager.h"

namespace vorn {

bool GDPRManager::Init() {
    InitGDPRSDK();
    RegisterGDPREvents();
    return true;
}

void GDPRManager::Fini() {
    PomviGDPRUtils::onGDPRAgreeEvent->Remove({this, &GDPRManager::HandleOnGDPRAgreeEvent});
}

bool GDPRManager::CheckIsGDPREnforcedCountry() {
    return PomviGDPRUtils::checkIsGDPREnforcedCountry();
}

void GDPRManager::SetGDPRAgreedAdStayInformed(bool agreed) {
    PomviGDPRUtils::setGDPRAgreedAdStayInformed(agreed);
}

void GDPRManager::InitGDPRSDK() {
    PomviGDPRUtils::Initialize();
    // Outside the enforced countries the module is ready at once. The dialog call still follows,
    // and a refusal would set the flag back to false and quit.
    if (!CheckIsGDPREnforcedCountry()) agreeGDPR = true;
    PomviGDPRUtils::showGDPRDialog(PomviGDPRUtils::kObjectName);
}

void GDPRManager::RegisterGDPREvents() {
    PomviGDPRUtils::onGDPRAgreeEvent->Add({this, &GDPRManager::HandleOnGDPRAgreeEvent});
}

void GDPRManager::HandleOnGDPRAgreeEvent(bool agreed) {
    // `SDKManager` gets the answer before the flag changes, so the ads side knows it by the time
    // this answer lets later modules start.
    SDKManager::Instance().GDPRAgreedStatus(agreed);
    agreeGDPR = agreed;
    if (!agreed) Device::Instance().quitRequested = true;
}

}  // namespace vorn
