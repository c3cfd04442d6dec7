#include "gameplay/balls/sight_line.h"

#include "engine/widgets/sprite.h"
#include "framework/config/game_config.h"
#include "framework/helpers/helper.h"
#include "gameplay/game_scene.h"
#include "gameplay/paths/way.h"

namespace vorn {

void SightLine::DrawRoad(const Way& way, bool gold) {
    const auto roads = way.roads();
    Resize(mLines, roads.size());
    Resize(mPoints, roads.empty() ? 0 : roads.size() - 1);

    const GameConfig& config = GameConfig::Instance();
    const float lastShare = gold ? config.glodPrecentage : config.aimPrecentage;
    for (size_t i = 0; i < mLines.sprites.size(); ++i) {
        Sprite& line = *mLines.sprites[i];
        const Road& road = *roads[i];
        const float dot = line.Height();
        float length = road.dist() - dot / 2;
        if (!road.next()) length = std::ceil(lastShare * length);
        line.SetSprite(gold ? "Bullet_Glod" : "Buttle_Little");
        line.SetWidth(dot * std::ceil(length / dot));
        line.GetNode().SetWorldPosition(road.beg());
        line.GetNode().SetRotation(Helper::Vec2Angle(road.dir()));
    }
    for (size_t i = 0; i < mPoints.sprites.size(); ++i) {
        mPoints.sprites[i]->SetSprite(gold ? "Bullet_Glod2" : "Buttle_Little2");
        mPoints.sprites[i]->GetNode().SetWorldPosition(roads[i]->end());
    }
}

void SightLine::ClearSprite() {
    Resize(mLines, 0);
    Resize(mPoints, 0);
}

void SightLine::Resize(Pieces& pieces, size_t count) const {
    std::vector<Sprite*>& sprites = pieces.sprites;
    for (; sprites.size() > count; sprites.pop_back()) mScene.Pool().Release(sprites.back()->GetNode());
    while (sprites.size() < count) {
        Node* node = mScene.Pool().GetObj(pieces.path);
        if (!node) return;
        node->SetParent(*mScene.area().bulletRoot);
        sprites.push_back(&node->GetOrAdd<Sprite>());
    }
}

}  // namespace vorn
