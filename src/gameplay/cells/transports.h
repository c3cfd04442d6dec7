#pragma once
#include "gameplay/cells/cell_action.h"

namespace vorn {

/// How a cell gets from slot to slot. Moves take no time: rows snap down.
class TransBase : public CellAction {
public:
    using CellAction::CellAction;

    /// Onto the board.
    virtual void EnterSink(Grid& desGrid) = 0;
    /// One row down.
    virtual void ActionSink(Grid& desGrid) = 0;
};

class TransSink : public TransBase {
public:
    using TransBase::TransBase;

    void EnterSink(Grid& desGrid) override;
    void ActionSink(Grid& desGrid) override { EnterSink(desGrid); }
};

/// Stays where it entered, and holds up the cells above it.
class TransNail final : public TransSink {
public:
    using TransSink::TransSink;

    void ActionSink(Grid& /*desGrid*/) override {}
};

}  // namespace vorn
