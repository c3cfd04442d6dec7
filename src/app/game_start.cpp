/*
 * Brings the game up in a fixed order when the entry component is created. Bridges and ports are
 * connected first, so that the modules registered after them find their callbacks in place, and
 * then `EntryHelper` is run. The logo does not hold any of this up: a routine of its own waits for
 * the resource module.
 */
#include "app/game_start.h"

#include "activities/activity_manager.h"
#include "app/screen_ports.h"
#include "data/player/global_data.h"
#include "data/tables/table_manager.h"
#include "framework/input/input_module.h"
#include "framework/modules/entry_helper.h"
#include "framework/modules/hardware_module.h"
#include "framework/modules/module_mngr.h"
#include "framework/resources/res_mngr.h"
#include "gameplay/game_core.h"
#include "gameplay/sound/sound_manager.h"
#include "sdk/ads/statistics_of_clicks.h"
#include "sdk/bridges/bugly_manager.h"
#include "sdk/bridges/pomvi_utils.h"
#include "sdk/consent/gdpr_manager.h"
#include "sdk/sdk_manager.h"
#include "sdk/sdk_ports.h"
#include "server/network_manager.h"
#include "server/ports.h"
#include "ui/core/ui_manager.h"
#include "ui/menu/ui_logo.h"

namespace vorn {
namespace {

// Looks once a frame and creates the logo view only when `ResMngr` reports that it is inited,
// however many frames that takes.
Routine ShowLogoOnceReadable() {
    while (!ResMngr::Instance().IsInited()) co_await NextFrame();
    UILogo::Create();
}

}  // namespace

// The virtual `RegSubModule` is called from here and not from a constructor, so an override in a
// derived class is reached.
void GameStart::OnCreate() {
    ConnectSdkPorts();
    PomviUtils::Initialize();
    BuglyManager::InitBugly();
    ConnectScreenPorts();
    // `ConnectScreenPorts` fills the `screens` and `answers` of the same `ServerPorts`; this
    // remaining slot is filled here. The manager is looked up at each call, not now.
    ServerPorts::Instance().activities.dataChange = [] { ActivityManager::Instance().DataChange(); };
    RegSubModule();
    EntryHelper::Run();
    StartRoutine(ShowLogoOnceReadable());
}

void GameStart::OnDestroy() {
    StatisticsOfClicks::Instance().ClearClickNum();
}

void GameStart::RegSubModule() {
    ModuleMngr::Register(HardwareModule::Instance());
    ModuleMngr::Register(ResMngr::Instance());
    ModuleMngr::Register(InputModule::Instance());
    ModuleMngr::Register(TableManager::Instance());
    ModuleMngr::Register(GameCore::Instance());
    ModuleMngr::Register(GlobalData::Instance());
    ModuleMngr::Register(UIManager::Instance());
    ModuleMngr::Register(SoundManager::Instance());
    ModuleMngr::Register(GDPRManager::Instance());
    ModuleMngr::Register(SDKManager::Instance());
    ModuleMngr::Register(NetworkManager::Instance());
    ModuleMngr::Register(ActivityManager::Instance());
}

void GameStart::OnApplicationPause(bool pause) {
    // The session hears of the background even while start-up holds the modules back. Once they run, the module
    // manager tells it, and a second notice would send a new day's requests twice.
    if (!ModuleMngr::Instance().IsInited()) NetworkManager::Instance().OnApplicationPause(pause);
}

}  // namespace vorn
