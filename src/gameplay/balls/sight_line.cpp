/*
 * Lays out the aim line from pooled sprites, a dotted strip for each road and a ring where one
 * road leads into the next.
 */
#include "gameplay/balls/sight_line.h"

#include "engine/widgets/sprite.h"
#include "framework/config/game_config.h"
#include "framework/helpers/helper.h"
#include "gameplay/game_scene.h"
#include "gameplay/paths/way.h"

namespace vorn {

void SightLine::DrawRoad(const Way& way, bool gold) {
    ClearSprite();
    const GameConfig& config = GameConfig::Instance();
    const float lastShare = gold ? config.glodPrecentage : config.aimPrecentage;
    for (const auto& road : way.roads()) {
        if (Sprite* line = Take("Game/SightLine", gold ? "Bullet_Glod" : "Buttle_Little")) {
            DrawLine(*line, *road, lastShare);
        }
        // The last road has no next one and so gets no ring.
        if (!road->next()) continue;
        if (Sprite* ring = Take("Game/SightPoint", gold ? "Bullet_Glod2" : "Buttle_Little2")) {
            ring->GetNode().SetWorldPosition(road->end());
        }
    }
}

void SightLine::ClearSprite() {
    for (; !mSightLines.empty(); mSightLines.pop_back()) mScene.Pool().Release(mSightLines.back()->GetNode());
}

Sprite* SightLine::Take(std::string_view path, std::string_view sprite) {
    Node* node = mScene.Pool().GetObj(path);
    if (!node) return nullptr;
    node->SetParent(*mScene.area().bulletRoot);
    // A pooled node may still have its sprite from an earlier use.
    Sprite& piece = node->GetOrAdd<Sprite>();
    piece.SetSprite(sprite);
    mSightLines.push_back(&piece);
    return &piece;
}

void SightLine::DrawLine(Sprite& line, const Road& road, float lastShare) {
    const float dot = line.Height();
    // The strip is as wide as a whole number of dots, rounded up. With a road of 100 and dots of
    // 20, the length is 90, which gives 5 dots and a width of 100. On the last road with a share
    // of 0.5 it is 45, which gives 3 dots and 60.
    float length = road.dist() - dot / 2;
    if (!road.next()) length = std::ceil(lastShare * length);
    line.SetWidth(dot * std::ceil(length / dot));
    line.GetNode().SetWorldPosition(road.beg());
    line.GetNode().SetRotation(Helper::Vec2Angle(road.dir()));
}

}  // namespace vorn
