#pragma once
#include "gameplay/balls/bullet.h"

namespace vorn {

/// A ball that stands on the floor with a count above it: of the balls still to be shot, or of those that have landed.
class BulletReady final : public Bullet {
public:
    using Bullet::Bullet;

    void ShowAt(Vec2 worldPos);
    void SetNum(int num) const;
    void AddEffect(std::string_view path) const;

private:
    std::string_view mPrefabPath() const override { return "Game/BulletReady"; }
};

}  // namespace vorn
