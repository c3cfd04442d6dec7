/*
 * Turns a cell's data into behaviour objects. Each table maps the values of one enum to a maker,
 * Build looks one value up, and MakeBehaviours does so for six fields, in an order that Cell keeps
 * when it adds the results. A new kind of behaviour needs its class and a row in the matching
 * table; without the row the cell goes without it and nothing is logged.
 */
#include "gameplay/cells/behaviour_table.h"

#include <map>

#include "gameplay/cells/armor_brick.h"
#include "gameplay/cells/armor_special.h"
#include "gameplay/cells/ball_relations.h"
#include "gameplay/cells/grid_relations.h"
#include "gameplay/cells/pack_relations.h"
#include "gameplay/cells/shapes.h"
#include "gameplay/cells/transports.h"

namespace vorn {
namespace {

template <class Kind>
using Table = std::map<Kind, std::unique_ptr<CellAction> (*)(Cell&)>;

// Captures nothing, so its instances fit the tables' plain function pointers.
template <class T>
std::unique_ptr<CellAction> Make(Cell& cell) {
    return std::make_unique<T>(cell);
}

const Table<ShapeType> kShapes{
    {ShapeType::Square, Make<ShapeSquare>},
    {ShapeType::Triangle, Make<ShapeTriangle>},
    {ShapeType::Circle, Make<ShapeCircle>},
    {ShapeType::Prefab, Make<ShapePrefab>},
};
const Table<ArmorType> kArmors{
    {ArmorType::Brick, Make<ArmorBrick>},
    {ArmorType::Iron, Make<ArmorIron>},
    {ArmorType::Ice, Make<ArmorIce>},
    {ArmorType::Door, Make<ArmorDoor>},
    {ArmorType::Contain, Make<ArmorContainBullet>},
    {ArmorType::Rebound, Make<ArmorRebound>},
};
// ArmorDoor also looks at Nail, to choose between its two pairs of pictures.
const Table<TransType> kTransports{
    {TransType::Nail, Make<TransNail>},
    {TransType::Sink, Make<TransSink>},
};
const Table<GridRelType> kGridRelations{
    {GridRelType::Bomb, Make<GridRelBomb>},
    {GridRelType::Laser, Make<GridRelLaser>},
    {GridRelType::Lightning, Make<GridRelLightning>},
    {GridRelType::AddIce, Make<GridRelAddIce>},
};
const Table<BallRelType> kBallRelations{
    {BallRelType::Add, Make<BallRelAdd>},
    {BallRelType::Contain, Make<BallRelContain>},
    {BallRelType::Scatte, Make<BallRelScatte>},
};
const Table<PackRelType> kPackRelations{
    {PackRelType::Gold, Make<PackRelGold>},
};

template <class Kind>
std::unique_ptr<CellAction> Build(const Table<Kind>& table, Kind kind, Cell& cell) {
    const auto row = table.find(kind);
    // A value without a row, such as GridRelType::None, gives null, which Cell::CreateAction
    // skips.
    return row == table.end() ? nullptr : row->second(cell);
}

}  // namespace

std::array<std::unique_ptr<CellAction>, 6> MakeBehaviours(Cell& cell) {
    const CellData& data = cell.data();
    return {Build(kShapes, data.shape, cell),          Build(kArmors, data.armor, cell),
            Build(kTransports, data.trans, cell),      Build(kGridRelations, data.relGrid, cell),
            Build(kBallRelations, data.relBall, cell), Build(kPackRelations, data.relPack, cell)};
}

}  // namespace vorn
