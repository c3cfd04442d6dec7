/*
 * Puts the settings template into the scene, gives the SDK the raw device id and only then logs
 * in.
 */
#include "sdk/analytics/analytics_wrapper.h"

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/resources/res_mngr.h"
#include "sdk/analytics/analytics_thinkingdata.h"
#include "sdk/sdk_helper.h"

namespace vorn {

bool AnalyticsWrapper::Init() {
    // Without the asset, start-up goes on and still returns true.
    if (const auto settings = ResMngr::LoadAsset<Template>("Game/AnalyticsSettings")) {
        settings->Instantiate(Scene::Root());
    }
    Sdk().Identify(SDKHelper::GetDeviceId(false));
    AnalyticsThinkingdata::Instance().NormalLogin();
    return true;
}

}  // namespace vorn
