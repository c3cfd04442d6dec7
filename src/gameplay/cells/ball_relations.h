#pragma once
#include "gameplay/cells/cell_action.h"

namespace vorn {

/// What a cell does to the balls.
class BallRelBase : public CellAction {
public:
    using CellAction::CellAction;

protected:
    void OnLastBlow() override { mCell.Show(false); }
};

/// Taken by the first ball that reaches it; its balls join every shot from the next round on.
class BallRelAdd final : public BallRelBase {
public:
    using BallRelBase::BallRelBase;

private:
    void DisplayImg() override;
    void OnCollide() override;
    void OnLastBlow() override;
    void OnRoundEnd() override;

    bool isBroken = false;
};

/// A cage's balls are released by its armor.
class BallRelContain final : public BallRelBase {
public:
    using BallRelBase::BallRelBase;
};

/// Sends each ball on in a random direction. It is spent when a round in which it was hit ends.
class BallRelScatte final : public BallRelBase {
public:
    using BallRelBase::BallRelBase;

private:
    void DisplayImg() override { Parts().scatte->SetActive(true); }
    void OnCollide() override;
    void OnRoundEnd() override;

    bool isCollide = false;
};

}  // namespace vorn
