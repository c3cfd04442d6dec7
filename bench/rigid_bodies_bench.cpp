/*
 * Times one Box2D step with every ball in flight among bricks that nothing removes, to set against
 * the game's own frames. The constructor builds static borders and bricks, then adds one ball per
 * step, so the shot is already strung out when timing starts.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "bench_board.h"
#include "engine/core/device.h"
#include "engine/engine.h"
#include "framework/config/game_config.h"
#include "framework/helpers/helper.h"
#include "gameplay/board/kq.h"

namespace vorn {
namespace {

/// The yardstick: the same board and shot as rigid bodies. A cell is one metre, the size that Box2D is tuned for.
class RigidBodyShot {
public:
    explicit RigidBodyShot(int balls) {
        const LevelData level = BenchLevel(balls);
        AddBorders();
        for (int y = 0; y < level.GridY(); ++y) {
            for (int x = 0; x < KQ::COL; ++x) {
                // Rows count down from the top while y grows upwards here: row 0 lies between
                // KQ::ROW - 2 and KQ::ROW - 1, one cell below the top border.
                if (level.mBlockDatas[y][x].mHp > 0) AddBox(Vec2(x, KQ::ROW - 2 - y) + 0.5f, Vec2(1));
            }
        }
        const Vec2 velocity = Helper::Angle2Vec(62) * Speed();
        for (int i = 0; i < balls; ++i) {
            AddBall(velocity);
            Step();
        }
    }

    void Step() { mWorld.Step(static_cast<float>(Engine::kFrameSeconds), 8, 3); }

private:
    static constexpr float kBallRadius = 18 / KQ::X;

    /// That of a long shot of many balls.
    static float Speed() {
        const Engine engine;
        GameConfig& config = GameConfig::Instance();
        config.Overlay(Device::Instance().dataFolder / "game.json");
        return config.bulletSpeed * config.speedRatio1 * kWorldUnit / KQ::X;
    }

    void AddBorders() {
        const Vec2 size(KQ::COL, KQ::ROW);
        // Each border is as large as the board and moved a whole board to its side, so its inner
        // face lies on the edge: the right one spans KQ::COL to 2 * KQ::COL.
        for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
            AddBox(size / 2.f + side * size, size);
    }

    void AddBox(Vec2 centre, Vec2 size) {
        b2BodyDef body;
        body.position.Set(centre.x, centre.y);
        b2PolygonShape box;
        box.SetAsBox(size.x / 2, size.y / 2);
        mWorld.CreateBody(&body)->CreateFixture(&box, 0);
    }

    void AddBall(Vec2 velocity) {
        b2BodyDef body;
        body.type = b2_dynamicBody;
        body.fixedRotation = true;
        body.position.Set(KQ::COL / 2.f, 2 * kBallRadius);
        body.linearVelocity.Set(velocity.x, velocity.y);
        b2CircleShape circle;
        circle.m_radius = kBallRadius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1;
        // Box2D mixes friction as a geometric mean and takes the larger restitution, so 0 and 1 on
        // the ball settle every bounce, whatever the boxes have.
        fixture.friction = 0;
        fixture.restitution = 1;
        fixture.restitutionThreshold = 0;
        fixture.filter.groupIndex = -1;  // balls ignore each other
        mWorld.CreateBody(&body)->CreateFixture(&fixture);
    }

    b2World mWorld{b2Vec2(0, 0)};
};

void RigidBodies(benchmark::State& state) {
    RigidBodyShot shot(static_cast<int>(state.range()));
    for ([[maybe_unused]] auto step : state) shot.Step();
}

BENCHMARK(RigidBodies)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorn
