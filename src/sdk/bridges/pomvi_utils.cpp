/*
 * Makes one scene component and turns its life-cycle callbacks into named events for the Java
 * side. Creation starts the promotion SDK and then reports "onResume", and a pause change reports
 * "onPause" or "onResume". Destruction reports "onGameExit" first and shuts the SDK down after it.
 */
#include "sdk/bridges/pomvi_utils.h"

#include "engine/core/log.h"
#include "platform/java_side.h"

namespace vorn {

void PomviUtils::Initialize() {
    // Without this check, a second call would add another component to the same node.
    if (Instance()) return;
    Log::Info("Initialize POMVIPlaySDK");
    MakeInstance();
}

void PomviUtils::DataEvent(std::string_view eventName) {
    Log::Info("data______ {}", eventName);
    JavaSide::Instance().dataEvent(eventName);
}

void PomviUtils::OnCreate() {
    Log::Info("PomviUtils.Init()");
    Log::Info("PomviUtils Init()");
    InitPOMVIPlaySDK();
    DataEvent("onResume");
}

void PomviUtils::InitPOMVIPlaySDK() {
    JavaSide::Instance().initPromotionSdk();
    JavaSide::Instance().setPromotionReady(true);
}

void PomviUtils::OnApplicationPause(bool pause) {
    Log::Info("data______ OnApplicationPause {}", pause ? "True" : "False");
    DataEvent(pause ? "onPause" : "onResume");
}

void PomviUtils::OnDestroy() {
    Log::Info("data______ OnApplicationQuit ");
    DataEvent("onGameExit");
    JavaSide::Instance().unInitPromotionSdk();
}

}  // namespace vorn
