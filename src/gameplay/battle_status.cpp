/*
 * Takes a snapshot of the running battle by reading the scene, its current state and the living
 * cells of the board.
 */
#include "gameplay/battle_status.h"

#include "gameplay/cells/cell.h"
#include "gameplay/game_core.h"
#include "gameplay/game_scene.h"
#include "gameplay/states/round_states.h"
#include "gameplay/states/shoot_state.h"

namespace vorn {

std::optional<BattleStatus> BattleStatus::Current() {
    const GameScene* scene = GameCore::Instance().scene();
    const IState* state = scene ? scene->sm().curState() : nullptr;
    // The two leave states count as outside a battle, as does having no scene or no state.
    if (!state || dynamic_cast<const LeaveState*>(state) || dynamic_cast<const TestLeaveState*>(state)) return {};

    // Null in any other state, and the count of flying balls is then 0.
    const auto* shot = dynamic_cast<const ShootState*>(state);
    BattleStatus status{.state = TypeName(typeid(*state)),
                        .round = scene->iRound(),
                        .score = scene->gameStatistics()._Score(),
                        .balls = scene->currentBalls(),
                        .flying = shot ? shot->aliveBulletCount() : 0,
                        .launchX = scene->bulletStartPos().x - scene->board().bound().Centre().x};
    scene->board().ForeachGrid([&](const Grid& grid) {
        const Cell* cell = grid.cell();
        // Dead cells can stay in their grids until Board::ClearDieCell, so they are left out here.
        if (!cell || cell->isDie()) return;
        status.cells.push_back({grid.coord().y, grid.coord().x, cell->blockData().mBlockType, cell->HP(), cell->Ice()});
    });
    return status;
}

}  // namespace vorn
