#pragma once
#include "gameplay/cells/cell_action.h"

namespace vorn {

/// Gives a cell the collider that roads end at, for as long as it lives.
class ShapeBase : public CellAction {
public:
    using CellAction::CellAction;

    void Init() override;
    void Fini() override;

private:
    virtual Collider& BuildCollider2D() = 0;
    virtual void DestoryCollider2D(Collider& collider) { collider.Remove(); }
    void OnLastBlow() override { mCollider->SetEnabled(false); }

    Collider* mCollider = nullptr;
};

class ShapeSquare final : public ShapeBase {
public:
    using ShapeBase::ShapeBase;

private:
    Collider& BuildCollider2D() override;
};

/// Half a square, with its right angle in the corner that the cell's direction names. It turns the sprite to match.
class ShapeTriangle final : public ShapeBase {
public:
    using ShapeBase::ShapeBase;

private:
    Collider& BuildCollider2D() override;
    void DestoryCollider2D(Collider& collider) override;
};

class ShapeCircle final : public ShapeBase {
public:
    using ShapeBase::ShapeBase;

private:
    Collider& BuildCollider2D() override;
};

/// Borrows the collider that the node already has.
class ShapePrefab final : public ShapeBase {
public:
    using ShapeBase::ShapeBase;

private:
    Collider& BuildCollider2D() override { return *mCell.trans().Get<Collider>(); }
    void DestoryCollider2D(Collider& collider) override { collider.SetEnabled(false); }
};

}  // namespace vorn
