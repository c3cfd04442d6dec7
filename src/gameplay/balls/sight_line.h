#pragma once
#include <string_view>
#include <vector>

namespace vorn {

class GameScene;
class Road;
class Sprite;
class Way;

/// Draws the aim line: a row of dots along each road, and a ring at each bounce. Its pieces come from the pool.
class SightLine {
public:
    explicit SightLine(GameScene& scene) : mScene(scene) {}

    /// Takes every piece anew, road by road, so that a bounce's ring lies over the end of its road and under the
    /// start of the next.
    void DrawRoad(const Way& way, bool gold);
    void ClearSprite();

private:
    /// A piece taken from the pool and placed under the ball root, or null.
    Sprite* Take(std::string_view path, std::string_view sprite);
    static void DrawLine(Sprite& line, const Road& road, float lastShare);

    GameScene& mScene;
    /// In the order taken.
    std::vector<Sprite*> mSightLines;
};

}  // namespace vorn
