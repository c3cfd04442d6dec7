#pragma once
#include "gameplay/cells/cell_action.h"

namespace vorn {

/// The reward that a cell stands for.
class PackRelBase : public CellAction {
public:
    using CellAction::CellAction;

protected:
    void OnLastBlow() override { mCell.Show(false); }
};

/// Tells the views where it was destroyed. It grants nothing by itself.
class PackRelGold final : public PackRelBase {
public:
    using PackRelBase::PackRelBase;

private:
    std::string_view imgName() const override { return "B_Coin"; }
    void OnLastBlow() override;
};

}  // namespace vorn
