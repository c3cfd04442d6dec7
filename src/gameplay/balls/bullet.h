#pragma once
#include <string_view>

#include "gameplay/objects/entity.h"

namespace vorn {

class NumberDrawerScale;
class Sprite;
class TransRoad;

/// The parts of a ball's template. Fields: "baseImg", and "numDrawer" for a ball that shows a count.
class BulletComp : public Component {
public:
    Sprite* baseImg = nullptr;
    NumberDrawerScale* numDrawer = nullptr;

    void Read(Fields& fields) override;
};

/// One ball, in the player's chosen skin. It takes no part in physics: it runs along roads that were found for it.
class Bullet : public CollectEntity<BulletComp> {
public:
    using CollectEntity::CollectEntity;

    /// Leaves the ball hidden.
    bool Load();
    void Show(bool isShow) override;
    void ShowNumber(bool show) const;
    /// Puts on the chosen skin.
    void RefreshImg() const;

    /// In the scene's frame, from the template's collider.
    float Radius() const;
    /// Only while loaded.
    TransRoad& transRoad() const { return *mTransObj; }

private:
    virtual std::string_view mPrefabPath() const { return "Game/Bullet"; }
    Node& rootTrans() const override;
    void CreateAction() override;
    void DestroyAction() override { mTransObj = nullptr; }

    TransRoad* mTransObj = nullptr;
};

}  // namespace vorn
