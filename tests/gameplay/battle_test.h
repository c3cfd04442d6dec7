#pragma once
#include <gmock/gmock.h>

#include "battle/board_text.h"
#include "battle/headless_battle.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "gameplay/cells/cell.h"

namespace vorn {

/// A battle on a board drawn as text. Balls start under column 4, so `Play()` goes up that column and comes back.
/// Whatever the test does, no error may be logged.
class BattleTest : public testing::Test, public HeadlessBattle {
protected:
    void TearDown() override { EXPECT_THAT(Log::Errors(), testing::IsEmpty()); }

    void Begin(const BoardText& rows, int balls = 1, int startRows = 0) {
        Start(LevelFromText(rows, balls, startRows));
    }

    /// A whole round.
    void Play(float degrees = 90) {
        Shoot(degrees);
        ASSERT_TRUE(Settle());
    }

    /// A round in which no ball is launched.
    void Skip(int rounds = 1) {
        for (int i = 0; i < rounds; ++i) {
            Shoot(90);
            Use(SceneEvt::CoverBullet);
        }
    }

    void Use(SceneEvt evt) {
        scene().Notify(evt);
        ASSERT_TRUE(Settle());
    }

    BoardText Cells() const { return TextOf(scene().board()); }
    int Score() const { return scene().gameStatistics()._Score(); }
    Grid& Slot(int row, int column) const { return *scene().board().GetGrid(row, column); }

    /// The sprites and texts that can be seen on and under a node.
    static std::vector<std::string> Shown(Node& node) {
        std::vector<std::string> shown;
        for (const Widget* widget : node.GetAllInChildren<Widget>()) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(widget)) shown.push_back(sprite->SpriteName());
            if (const auto* label = dynamic_cast<const Label*>(widget)) shown.push_back(label->Text());
        }
        return shown;
    }
    std::vector<std::string> Shown(int row, int column) const { return Shown(Slot(row, column).cell()->trans()); }
};

}  // namespace vorn
