/*
 * Charges for props and carries out those that strike the board's cells. One table ties a scene
 * event to its prop's id, sound and rules, and both UseProp and PayForProp read it. Paying and
 * acting are separate, so a caller runs the effect itself after UseProp.
 */
#include "gameplay/states/props.h"

#include <array>

#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "engine/render/camera.h"
#include "framework/events/ui_events.h"
#include "gameplay/battle_views.h"
#include "gameplay/cells/cell.h"
#include "gameplay/effects/brick_effect.h"
#include "gameplay/effects/screen_shake.h"
#include "gameplay/game_scene.h"
#include "gameplay/sound/sound_manager.h"
#include "sdk/analytics/analytics_thinkingdata.h"

namespace vorn {
namespace {

struct Prop {
    SceneEvt evt;
    const char* id;
    const char* sound = nullptr;
    /// Raises `UIEvt::PropUseResult`.
    bool announced = false;
    // Coins are taken even when the player owns some of the prop.
    bool coinsOnly = false;
};

constexpr std::array kProps{
    Prop{SceneEvt::PropAddBall, PropId::Addball, "yxn11", true},
    Prop{SceneEvt::PropMissile, PropId::Boom, "yxn06"},
    Prop{SceneEvt::PropClearLine1, PropId::SubOne, "yxn07"},
    Prop{.evt = SceneEvt::PropClearLine3, .id = PropId::SubThree, .coinsOnly = true},
    Prop{SceneEvt::PropRebound, PropId::Shield, "yxn10", true},
    Prop{.evt = SceneEvt::PropBackRound, .id = PropId::Rollback, .announced = true},
};

/// The column whose slot a clear-row effect is shown at.
constexpr int kRowEffectColumn = 5;

const Prop& PropOf(SceneEvt evt) {
    // For an event without an entry the index is one past the end, and at() throws instead of
    // reading beyond the table.
    return kProps.at(std::ranges::find(kProps, evt, &Prop::evt) - kProps.begin());
}

void Shake(const Camera* camera) {
    // A missing camera, or one without a ScreenShake, simply does not shake.
    if (auto* shake = camera ? camera->GetNode().Get<ScreenShake>() : nullptr) shake->ShakePosition();
}

void ClearRow(const Board& board, int y) {
    for (int x = 0; x < KQ::COL; ++x) {
        Grid& grid = *board.GetGrid(y, x);
        // Slots without a hit-point cell get neither event, so whatever else stands in the row is
        // left alone.
        if (!grid.HasHpCell()) continue;
        // Sent for the three-row prop as well, since both props clear row by row through here.
        grid.Notify(SceneEvt::PropClearLine1);
        grid.Notify(SceneEvt::CellDie);
    }
}

}  // namespace

void PayForProp(SceneEvt prop) {
    const Prop& paid = PropOf(prop);
    if (!paid.coinsOnly && GlobalData::PropCount(paid.id) > 0) {
        GlobalData::ReduceProp(paid.id, 1);
    } else {
        GlobalData::ReduceCoin(CommonTools::PropCost(paid.id), true);
    }
}

void UseProp(SceneEvt prop) {
    const Prop& used = PropOf(prop);
    if (used.sound) SoundManager::Play(used.sound);
    PayForProp(prop);
    if (used.announced) UIEvents::Instance().Notify(UIEvt::PropUseResult, {std::string(used.id)});
    AnalyticsThinkingdata::Instance().AnalyticsPropNum(prop);
}

void FireMissile(GameScene& scene) {
    Shake(BattleViews::Instance().UICamera());
    Shake(scene.area().camera);
    scene.effects().ShowEffect(Vec2(0), BrickEffect::Blast_Gl);
    scene.board().NotifyGrids(SceneEvt::PropMissile);
}

void ClearLowestRows(GameScene& scene, int rows) {
    const Board& board = scene.board();
    // Row numbers grow downwards, so the search starts at the bottom and climbs. On a board
    // without such cells it ends at -1, and no effect is shown.
    int lowest = KQ::ROW - 1;
    while (lowest >= 0 && !board.RowHasHpCell(lowest)) --lowest;
    if (lowest < 0) return;

    // With three rows and the lowest at 6, the effect stands at row 5 and rows 6, 5 and 4 are
    // cleared. With the lowest at 0, both the effect and the clearing keep to row 0.
    const Grid& middle = *board.GetGrid(std::max(lowest - rows / 2, 0), kRowEffectColumn);
    scene.effects().ShowEffect(middle.trans().WorldPosition(),
                               rows == 1 ? BrickEffect::Sub_One : BrickEffect::Sub_Three);
    for (int y = lowest; y > lowest - rows && y >= 0; --y) ClearRow(board, y);
}

}  // namespace vorn
