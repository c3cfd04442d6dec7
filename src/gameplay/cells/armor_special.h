#pragma once
#include "gameplay/cells/armor_base.h"

namespace vorn {

/// Balls do nothing to iron. Given hit points, it falls to bombs, lasers and props.
class ArmorIron final : public ArmorBase {
public:
    using ArmorBase::ArmorBase;

private:
    std::string_view imgName() const override { return "B_Iron"; }
    bool showNum() const override { return false; }
    void OnCollide() override {}
};

/// A cage, whose balls join the shot that breaks it.
class ArmorContainBullet final : public ArmorBase {
public:
    using ArmorBase::ArmorBase;

    void Init() override;

private:
    std::string_view imgName() const override { return "B_Cage"; }
    NumberDrawerScale& numDrawer() const override { return *Parts().numTC; }
    void OnCollide() override;
    void OnLastBlow() override;
};

/// The bottom shield, which sends back one ball for each hit point. It shows no number, and the balls that wear it
/// down score nothing.
class ArmorRebound final : public ArmorBase {
public:
    using ArmorBase::ArmorBase;

    using ArmorBase::Notify;
    /// Takes the `Collide` that comes with the point of the hit.
    void Notify(SceneEvt evt, const EvtArgs& args) override;

private:
    void OnRefresh() override {}
    void ChangeNum(int /*val*/) const override {}
    void OnCollide() override {}
};

}  // namespace vorn
