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

/// The bottom shield, which sends back one ball for each hit point. It shows no number and scores nothing.
class ArmorRebound final : public ArmorBase {
public:
    using ArmorBase::ArmorBase;

    /// Only balls wear the shield down, and it has no number to draw: bombs, lasers and props pass it by.
    void Notify(SceneEvt evt) override;
    /// Takes the `Collide` that comes with the point of the hit.
    void Notify(SceneEvt evt, const EvtArgs& args) override;

private:
    void OnRefresh() override {}
    void OnCollide() override {}
};

}  // namespace vorn
