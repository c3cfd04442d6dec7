/*
 * Gives a cell its prefab, its behaviours and its place. The data picks the behaviours, events
 * reach them through Notify and NotifyChild, and movement is left to the transport among them.
 * Load leaves the cell hidden; Show turns it on, and EnterScene and MoveDown hand the target slot
 * to the transport.
 */
#include "gameplay/cells/cell.h"

#include "gameplay/cells/behaviour_table.h"
#include "gameplay/cells/transports.h"
#include "gameplay/game_scene.h"

namespace vorn {

Cell::Cell(GameScene& scene, const BlockData& block, Coord coord) : Cell(scene, CellData::From(block), coord) {
    // LevelRows::Rewind rebuilds the cell from this copy.
    mBlockData = block;
}

Cell::Cell(GameScene& scene, const CellData& data, Coord coord) : CollectEntity(scene), mData(data), mCoord(coord) {}

bool Cell::Load() {
    if (!LoadPrefab("Game/Brick")) return false;
    Init();
    Show(false);
    return true;
}

bool Cell::Reload(const CellData& data) {
    Destroy();
    // Set before Load, so that the new behaviours are chosen from the new data.
    mData = data;
    return Load();
}

void Cell::Init() {
    CollectEntity::Init();
    collider()->SetUserData(this);
    mIsDie = false;
}

void Cell::Fini() {
    // The collider must not keep pointing to a cell that is no longer loaded.
    collider()->SetUserData(nullptr);
    ResetEngineObject();
    CollectEntity::Fini();
}

Node& Cell::rootTrans() const {
    return *scene().area().cellRoot;
}

void Cell::CreateAction() {
    for (auto& behaviour : MakeBehaviours(*this)) {
        if (behaviour) AddAction(std::move(behaviour));
    }
    mTransObj = GetAction<TransBase>();
}

void Cell::ResetEngineObject() const {
    if (!comp()) return;
    for (const auto& part : comp()->baseObj->Children()) part->SetActive(false);
}

void Cell::Show(bool isShow) {
    if (comp()) comp()->baseObj->SetActive(isShow);
    collider()->SetEnabled(isShow);
    if (isShow) Notify(SceneEvt::Refresh);
}

void Cell::OnEnterGrid(Grid& grid) {
    mGrid = &grid;
    PlaceOn(grid);
}

void Cell::PlaceOn(const Grid& grid) {
    trans().SetWorldPosition(grid.trans().WorldPosition());
}

void Cell::EnterScene(Grid& desGrid) {
    // A cell without a transport stays where it is, here and in MoveDown.
    if (mTransObj) mTransObj->EnterSink(desGrid);
}

void Cell::MoveDown(Grid& desGrid) {
    if (mTransObj) mTransObj->ActionSink(desGrid);
}

void Cell::AddEffect(std::string_view path) const {
    scene().effects().ShowEffect(trans().WorldPosition(), path);
}

void Cell::Notify(SceneEvt evt) {
    if (evt == SceneEvt::CellDie) OnCellDie();
    SceneObject::Notify(evt);
}

void Cell::NotifyChild(SceneEvt evt) {
    // The dead still hear the round end, because extra-ball marks taken during it pay out only
    // then.
    if (!mIsDie || evt == SceneEvt::RoundEnd) SceneObject::NotifyChild(evt);
}

void Cell::NotifyChild(SceneEvt evt, const EvtArgs& args) {
    if (!mIsDie) SceneObject::NotifyChild(evt, args);
}

}  // namespace vorn
