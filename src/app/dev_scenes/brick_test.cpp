/*
 * Runs the battle with just five modules. Once they are up, `OnReady` loads the player's data,
 * settles the level and ties two buttons to `GameCore`: the start button hides when a battle
 * begins, and the back button leaves the battle and shows it again.
 */
#include "app/dev_scenes/brick_test.h"

#include "data/player/global_data.h"
#include "data/tables/table_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "framework/input/input_module.h"
#include "framework/modules/module_mngr.h"
#include "framework/resources/res_mngr.h"
#include "gameplay/battle_views.h"
#include "gameplay/game_core.h"

namespace vorn {

void BrickTest::RegSubModule() {
    ModuleMngr::Register(ResMngr::Instance());
    ModuleMngr::Register(InputModule::Instance());
    ModuleMngr::Register(TableManager::Instance());
    ModuleMngr::Register(GameCore::Instance());
    ModuleMngr::Register(GlobalData::Instance());
}

void BrickTest::OnReady() {
    // Not sooner: a new player's record is made from the tables.
    GlobalData::LoadData();
    if (GameCore::Instance().levelIdx() < 1) GameCore::Instance().SetLevelIdx(1);
    // Without it, a press on a button would also shoot.
    BattleViews::Instance().uiCamera = [] { return Camera::For(Layer("UI")); };

    // Hidden only if `StartGame` succeeds, so a failed start can be tried again. The handle is
    // empty if the template lacks the button, hence the test before it is shown.
    const Handle<Node> start(
        BindButton("BtnStart", {this, [](Node& button) { button.SetActive(!GameCore::Instance().StartGame()); }}));
    BindButton("BtnBack", {this, [start] {
                               GameCore::Instance().LeaveGame();
                               if (start) start->SetActive(true);
                           }});
}

}  // namespace vorn
