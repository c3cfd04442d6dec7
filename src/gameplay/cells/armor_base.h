#pragma once
#include "gameplay/cells/cell_action.h"

namespace vorn {

/// Owns a cell's hit points: shows them, takes damage, and scores and destroys the cell when none are left.
class ArmorBase : public CellAction {
public:
    using CellAction::CellAction;

    using CellAction::Notify;
    void Notify(SceneEvt evt) override;

protected:
    virtual bool showNum() const { return true; }
    virtual int numVal() const { return mCell.HP(); }
    virtual NumberDrawerScale& numDrawer() const { return *Parts().numDrawer; }
    void DisplayNum() const;
    virtual void ChangeNum(int val) const;

    void SubHP(int val);
    /// A third of what is left, rounded up.
    int MissileDamage() const;

    void OnRefresh() override { DisplayNum(); }
    void OnCollide() override;
    void OnMissile() override;
    void OnLastBlow() override { mCell.Show(false); }
    virtual void OnBombed() { SubHP(mCell.HP()); }
    virtual void OnLaser() { SubHP(1); }
    virtual void OnRefreshImg() {}
    virtual void OnEnterScene() {}

private:
    /// The clear-row props.
    void OnSubOne() { SubHP(mCell.HP()); }
};

}  // namespace vorn
