#pragma once
#include <string_view>
#include <vector>

namespace vorn {

class GameScene;
class Sprite;
class Way;

/// Draws the aim line: a row of dots along each road, and a ring at each bounce. Its pieces come from the pool.
class SightLine {
public:
    explicit SightLine(GameScene& scene) : mScene(scene) {}

    void DrawRoad(const Way& way, bool gold);
    void ClearSprite();

private:
    /// Pieces of one template that are out of the pool.
    struct Pieces {
        std::string_view path;
        std::vector<Sprite*> sprites;
    };

    void Resize(Pieces& pieces, size_t count) const;

    GameScene& mScene;
    Pieces mLines{"Game/SightLine"};
    Pieces mPoints{"Game/SightPoint"};
};

}  // namespace vorn
