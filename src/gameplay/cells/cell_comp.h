#pragma once
#include "engine/scene/component.h"

namespace vorn {

class Label;
class NumberDrawerScale;
class Sprite;

/// The parts of the template "Game/Brick", which serves every kind of cell. Each is a field of the template.
class CellComp : public Component {
public:
    /// The parent of all the others, which start inactive.
    Node* baseObj = nullptr;
    Sprite* baseImg = nullptr;

    /// In the middle, the four corners, and above the middle.
    NumberDrawerScale *numDrawer{}, *numTL{}, *numTR{}, *numBL{}, *numBR{}, *numTC{};
    /// The balls in a cage.
    Label* addBallNum = nullptr;

    Node *addBullet1{}, *addBullet2{}, *addBullet3{}, *scatte{};
    /// For a column, a row, a cross, and all around.
    Node *laserV{}, *laserH{}, *laserS{};
    Node *boomV{}, *boomH{}, *boomS{}, *boomA{};
    /// A "ding" is a nailed door.
    Node *doorOpen{}, *doorClose{}, *dingOpen{}, *dingClose{};

    void Read(Fields& fields) override;
};

}  // namespace vorn
