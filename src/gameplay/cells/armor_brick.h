#pragma once
#include "gameplay/cells/armor_base.h"

namespace vorn {

/// The common brick, square or triangle, coloured by where its hit points lie among those on the board.
class ArmorBrick : public ArmorBase {
public:
    using ArmorBase::ArmorBase;

protected:
    std::string_view imgName() const override;
    NumberDrawerScale& numDrawer() const override;

    void OnRefreshImg() override { DisplayImg(); }
    void OnEnterScene() override;
    void OnCollide() override;
    void OnMissile() override;
    void OnLastBlow() override;

    virtual std::string_view DieEffect() const;

private:
    /// From 0 to 3.
    size_t ColourStep() const;
};

/// A brick under ice: balls do nothing until the ice, one layer a round, is gone.
/// Bombs, lasers and props reach the brick all the same.
class ArmorIce final : public ArmorBrick {
public:
    using ArmorBrick::ArmorBrick;

private:
    std::string_view imgName() const override { return IsFrozen() ? "B_Frost" : ArmorBrick::imgName(); }
    int numVal() const override { return IsFrozen() ? mCell.Ice() : mCell.HP(); }
    /// Ice keeps its number in the centre, whatever corner the brick would use.
    NumberDrawerScale& numDrawer() const override {
        return ArmorBase::numDrawer();  // NOLINT(bugprone-parent-virtual-call): past the brick's corner, on purpose
    }
    void OnCollide() override;
    void OnRoundEnd() override;
    bool IsFrozen() const { return mCell.Ice() > 0; }
};

/// A brick that is shut every other round. Shut, it gives way only to props.
class ArmorDoor final : public ArmorBrick {
public:
    using ArmorBrick::ArmorBrick;

private:
    bool isOpen() const { return (iRound() % 2 == 0) == mCell.isOpen(); }
    bool showNum() const override { return isOpen(); }
    void DisplayImg() override;
    std::string_view DieEffect() const override;

    void OnRefresh() override;
    void OnRoundBeg() override { OnRefresh(); }
    void OnEnterScene() override {}
    void OnCollide() override;
    void OnBombed() override;
    void OnLaser() override;
};

}  // namespace vorn
