/*
 * Tests the flight of balls from single roads up to whole shots. A road is one straight stretch up
 * to a contact, a `Way` chains roads, and `ShotWays` keeps the ways of a shot and prolongs them
 * ahead of the balls. When a cell dies, the road that led to it no longer ends there, so the rest
 * of the way is split off as a way of its own. The early tests cast roads directly and kill cells
 * by events, while the later ones run real shots frame by frame and compare hits, counts and
 * positions.
 */
#include <map>
#include <ranges>
#include <set>

#include "engine/core/time.h"
#include "framework/config/game_config.h"
#include "framework/helpers/helper.h"
#include "gameplay/balls/trans_road.h"
#include "gameplay/battle_test.h"
#include "gameplay/paths/road_mngr.h"
#include "gameplay/paths/shot_ways.h"
#include "gameplay/states/shoot_state.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class FlightTest : public BattleTest {
protected:
    static constexpr float kRadius = 18;

    // The state exists only while a shot is under way; without it no ball is flying.
    int Flying() const { return State<ShootState>() ? State<ShootState>()->aliveBulletCount() : 0; }
    // Needs a shot under way with at least one ball in it, as neither is checked.
    Bullet& FirstBall() const { return *State<ShootState>()->bullets().front(); }

    // Does what a launch does, without a ball: a start road is made at the point, and the first
    // real road is searched from there against the layers that balls collide with.
    RoadPtr Cast(Vec2 from, float degrees) const {
        RoadMngr& roads = scene().roadMngr();
        const Vec2 dir = Helper::Angle2Vec(degrees);
        return roads.Discover(*roads.StartRoad(from, dir, kRadius, nullptr), dir, kRadius, roads.ballLayers());
    }
};

TEST_F(FlightTest, ARoadStopsOneRadiusShortAndNeverLeavesAlongTheNormal) {
    Begin({". . . . 9"});
    const RoadPtr road = Cast({0, 0}, 90);
    // The centre of a touching ball would be `HalfY` plus one radius below the brick's middle. The
    // road ends one radius before that, hence the two radii.
    EXPECT_NEAR(road->end().y, Slot(1, 4).trans().WorldPosition().y - KQ::HalfY - 2 * kRadius, 0.1);
    EXPECT_EQ(road->secondGrid(), &Slot(1, 4));
    EXPECT_TRUE(road->hits().empty());
    // Straight back down would be 270 degrees. The bounce is turned 3 degrees to one side or the
    // other, so a ball can't go up and down on one line forever.
    EXPECT_NEAR(std::abs(Helper::Vec2Angle(RoadMngr::Bounce(*road, kRadius)) - 270), 3, 0.01);
}

TEST_F(FlightTest, ASecondContactTurnsTheNormalATenthOfTheWay) {
    Begin({"9"});
    // Aimed at the upper right corner, where wall and ceiling are met together. Their normals are
    // 90 degrees apart, so a tenth of the way is 9 degrees from the first.
    const RoadPtr road = Cast(scene().board().bound().max - 200.f, 45);
    ASSERT_EQ(road->hits().size(), 2);
    EXPECT_NEAR(glm::dot(road->normal(), road->hits().front().normal), std::cos(9 * kRadiansPerDegree), 0.001);
}

TEST_F(FlightTest, ABallLaunchedInsideOneCellIsNotBouncedIntoTheNext) {
    Begin({"9", "", "", "", "", "", "", "", "", ". P P"});
    const Rect next = Rect::Around(Slot(10, 2).trans().WorldPosition(), KQ::Size);
    RoadPtr road = Cast({-402.576f, scene().bulletStartPos().y}, 33.96f);
    // Follows at most six bounces and stops early once a road leads to the floor.
    for (int i = 0; i < 6 && !scene().roadMngr().IsBottomRoad(*road); ++i) {
        road = scene().roadMngr().DiscoverNextRoad(*road, kRadius);
        EXPECT_FALSE(next.Contains(road->end())) << road->ToString();
    }
}

TEST_F(FlightTest, ADyingCellCutsTheWayAfterItsRoad) {
    Begin({". . . . 9"});
    Way way;
    std::unique_ptr<Way> tail;
    // The callback receives ownership of the cut-off part. It must be kept, or the roads in it,
    // `down` among them, would be destroyed with it.
    way.changeCB = [&](Way&, std::unique_ptr<Way> rest, Road&) { tail = std::move(rest); };
    Road& up = way.Add(Cast({0, 0}, 90));
    const Road& down = way.Add(scene().roadMngr().DiscoverNextRoad(up, kRadius));
    way.Closure(false);
    Slot(1, 4).Notify(SceneEvt::Bombed);
    ASSERT_TRUE(tail);
    // The way is open again after `up`, since the brick that ended that road is gone. `down` is
    // still the same object and only belongs to another way now.
    EXPECT_EQ(std::tuple(way.nRoad(), way.finished(), up.next()), std::tuple(1, false, nullptr));
    EXPECT_EQ(std::tuple(&tail->First(), tail->finished(), down.way()), std::tuple(&down, true, tail.get()));
}

TEST_F(FlightTest, AWayCutOffByAKillIsCutAgainByAKillOnARoadItsBallsHavePassed) {
    // From between the two bricks up to the top one, down to the bottom one and up again.
    Begin({"", "", ". . . . 9", "", "", "", ". . . . 9"});
    ShotWays ways(scene().roadMngr(), scene().board(), kRadius);
    ways.InitFirstWay(Slot(5, 4).trans().WorldPosition(), Helper::Angle2Vec(90));
    SceneObject ball;
    // The road is looked up before the ball is detached, as the ball has no parent road
    // afterwards. `next()` is used unchecked, so the way must already reach beyond the ball's
    // road.
    const auto moveOn = [&] {
        Road& road = *ball.GetParent<Road>();
        road.Detach(ball);
        road.next()->Attach(ball);
        ways.Prolong(Vec2(0));
    };
    const auto wayCount = [&] {
        int count = 0;
        ways.ForEachWay([&](const Way&) { ++count; });
        return count;
    };
    ways.LaunchRoad().Attach(ball);
    ways.Prolong(Vec2(0));
    moveOn();
    ASSERT_EQ(ball.GetParent<Road>()->secondGrid(), &Slot(7, 4));

    // The ball is already on its way down, so the cut falls behind it: `up` stays in the first way
    // and the ball goes on in the new one.
    Slot(3, 4).Notify(SceneEvt::Bombed);
    ASSERT_EQ(wayCount(), 2);
    const Way& tail = *ball.GetParent<Road>()->way();
    moveOn();
    // The same again one road later: the tail keeps only the road down, and the ball is in a third
    // way.
    Slot(7, 4).Notify(SceneEvt::Bombed);
    EXPECT_EQ(wayCount(), 3);
    EXPECT_EQ(tail.nRoad(), 1);
    EXPECT_NE(ball.GetParent<Road>()->way(), &tail);
    ball.Fini();
}

TEST_F(FlightTest, AWalkAlongAWayGoesOnOverThePartThatAKillCutsOff) {
    // Up to the top brick, and down to the bottom one.
    Begin({"", "", ". . . . 9", "", "", "", ". . . . 9"});
    ShotWays ways(scene().roadMngr(), scene().board(), kRadius);
    ways.InitFirstWay(Slot(5, 4).trans().WorldPosition(), Helper::Angle2Vec(90));
    SceneObject ball;
    ways.LaunchRoad().Attach(ball);
    ways.Prolong(Vec2(0));
    const Way& way = *ways.LaunchRoad().way();
    ASSERT_EQ(way.nRoad(), 2);
    // Taken before the walk, because the kill moves this road out of `way`.
    const Road* beyond = way.roads()[1].get();

    std::vector<const Road*> walked;
    way.Walk([&](Road& road) {
        walked.push_back(&road);
        // Kills the top brick in the middle of the walk, from within the callback, so the second
        // road has left the way before the walk gets to it.
        if (walked.size() == 1) Slot(3, 4).Notify(SceneEvt::Bombed);
    });
    EXPECT_EQ(way.nRoad(), 1);
    EXPECT_NE(beyond->way(), &way);
    // The balls on it fly in this way's turn still.
    EXPECT_THAT(walked, ElementsAre(&way.First(), beyond));
    ball.Fini();
}

TEST_F(FlightTest, EveryBallHitsOnceWhateverTheFrameRate) {
    // The brick is so near that a slow frame carries a new ball past the end of its first road.
    for (const double frame : {0.001, 1 / 60.0, 0.05}) {
        // Ten balls take 99 down to 89. A door keeps its row when the round ends, so the same slot
        // can be read after the shot.
        Begin({"", "", "", "", "", "", "", "", ". . . . NO99"}, 10);
        Shoot(90);
        while (State<ShootState>()) Frames(1, frame);
        EXPECT_EQ(Slot(9, 4).cell()->HP(), 89) << frame;
    }
}

TEST_F(FlightTest, TheBallThatKillsBouncesAndThoseBehindItFlyOn) {
    Begin({". . . . 50", "", "", ". . . . 3"}, 10);
    // Three balls use up the 3, and the third still bounces off it. The other seven pass through
    // the empty slot and take 50 to 43.
    Play();
    EXPECT_THAT(Cells(), ElementsAre("", ". . . . 43"));
}

TEST_F(FlightTest, InOneFrameTheBallsFurtherBackAlongAWayHitFirst) {
    // Balls fly up through a gap and zig-zag between two rows; in long frames several of them hit at once.
    Begin({"", "", "", "", "999 999 999 999 999 999 999 999 999", "", "999 999 999 999 . 999 999 999 999"}, 10);
    struct Hits : Observer<SceneEvt> {
        std::vector<std::pair<int, Vec2>> seen;
        int frame = 0;
    } hits;
    // Notes the frame and the point of contact. Events without arguments carry no point and are
    // left out.
    hits.BindEvtN(SceneEvt::Collide, {&hits, [&](const EvtArgs& args) {
                                          if (!args.empty()) hits.seen.emplace_back(hits.frame, args.Get<Vec2>(0));
                                      }});
    scene().board().ForeachGrid([&](const Grid& grid) {
        if (grid.cell()) grid.cell()->Listeners().Register(hits);
    });
    Shoot(86);
    for (; State<ShootState>(); ++hits.frame) Frames(1, 0.05);

    // The points in the order in which the way meets them.
    std::vector<Vec2> along;
    // The leading ball meets each point first, so the order of first sight is the order along the
    // way. Comparing for equality works because balls on the same road report the very same point.
    for (const Vec2 point : std::views::values(hits.seen)) {
        if (std::ranges::find(along, point) == along.end()) along.push_back(point);
    }
    ASSERT_GE(along.size(), 3);
    std::map<int, std::vector<long>> places;
    for (const auto& [frame, point] : hits.seen)
        places[frame].push_back(std::ranges::find(along, point) - along.begin());
    // At least one frame must hold hits at different places, or the check of the order below would
    // prove nothing.
    EXPECT_TRUE(
        std::ranges::any_of(std::views::values(places), [](const auto& at) { return at.front() != at.back(); }));
    // A smaller index is a point nearer the launch, so rising indices within a frame mean that the
    // balls further back were served first.
    for (const auto& [frame, at] : places) EXPECT_TRUE(std::ranges::is_sorted(at)) << frame;
}

TEST_F(FlightTest, BallsLeaveAtTheEmitIntervalAndThePauseHoldsThem) {
    // A hundred balls in 1 s is one every 0.01 s, so the single frame of 0.05 s below launches
    // five.
    GameConfig::Instance().emit100Time = 1;
    Begin({"9"}, 30);
    Shoot(90);
    const int before = Flying();
    Frames(1, 0.05);
    EXPECT_EQ(Flying(), before + 5);

    const Vec2 place = FirstBall().trans().Position();
    scene().Notify(SceneEvt::PauseGame);
    Frames(30);
    EXPECT_EQ(std::pair(Flying(), FirstBall().trans().Position()), std::pair(before + 5, place));
    scene().Notify(SceneEvt::RestorGame);
    Frames(1);
    // After the pause the ball moves by exactly one frame's worth, so the paused time isn't made
    // up for.
    EXPECT_NEAR(glm::distance(FirstBall().trans().Position(), place),
                GameConfig::Instance().bulletSpeed * kWorldUnit / 60, 0.01);
}

TEST_F(FlightTest, TheFirstLandingSetsTheNextLaunchPointAndARecallBeforeItChangesNothing) {
    Begin({"9"}, 3);
    Shoot(80);
    Frames(20);
    Use(SceneEvt::CoverBullet);
    // Recalled balls count as no landing, so the launch point stays where it was.
    EXPECT_EQ(scene().bulletStartPos(), scene().bulletOriPos());
    Play(80);
    // Up to the ceiling and down to the floor, each time one radius short.
    const float slope = std::tan(10 * kRadiansPerDegree);
    // Touching both floor and ceiling would leave `AreaH` less two radii for the ball's centre,
    // and stopping one radius short at each end takes two more. At 80 degrees the ball drifts
    // sideways by tan 10 of the height, once up and once down.
    EXPECT_NEAR(scene().bulletStartPos().x, 2 * (KQ::AreaH - 4 * kRadius) * slope, 1);
    EXPECT_EQ(scene().bulletStartPos().y, scene().bulletOriPos().y);
}

TEST_F(FlightTest, BallsThatLandSpeedUpTheWaysFlownAfterTheirsInTheSameTick) {
    GameConfig& config = GameConfig::Instance();
    config.emit100Time = 40;
    config.time1 = 0;
    config.bulletNum1 = 3;
    Begin({"9"}, 4);
    Shoot(90);
    // The first ball lands; the next comes down after it, to the same place, far ahead of the two behind.
    const auto home = [&] {
        return glm::distance(FirstBall().trans().WorldPosition(), scene().recycleBullet().trans().WorldPosition());
    };
    // Waits until one ball has landed and the next is within 50 of the landing place, but no
    // longer than 600 frames.
    for (int frame = 0; frame < 600 && (Flying() != 3 || home() > 50); ++frame) Frames(1);
    ASSERT_EQ(Flying(), 3);

    // Each ball goes home on a way of its own, the nearest first.
    scene().Notify(SceneEvt::CoverBullet);
    // The first ball is left out, as it lands during the tick that is measured.
    std::vector<std::pair<const Bullet*, Vec2>> behind;
    for (const auto& ball : State<ShootState>()->bullets() | std::views::drop(1)) {
        behind.emplace_back(ball.get(), ball->trans().Position());
    }
    Frames(1, Time::kMaxDelta);
    ASSERT_EQ(Flying(), 2);
    for (const auto& [ball, from] : behind) {
        // The whole tick must be flown at the raised speed, not just the part after the landing.
        EXPECT_NEAR(glm::distance(ball->trans().Position(), from),
                    config.speedRatio1 * config.bulletSpeed * kWorldUnit * Time::kMaxDelta, 0.01);
    }
}

TEST_F(FlightTest, ALongShotSpeedsUpTwice) {
    Begin({"9"});
    // The shield keeps the only ball in play, so the shot can last the 18 seconds needed.
    scene().board().RaiseShield(1000);
    Shoot(60);
    // The seconds add up, so the notices are counted at 3, 5, 9 and 18 s.
    for (const auto& [seconds, notices] : {std::pair(3, 0), std::pair(2, 1), std::pair(4, 1), std::pair(9, 2)}) {
        Frames(seconds * 60);
        EXPECT_EQ(Count(UIEvt::BulletSpeedUp), notices);
    }
}

TEST_F(FlightTest, ACageReleasesBurstsOfTenWhichAllLand) {
    Begin({"999", "", "", "", "", "", "", ". . . . C1/95"});
    Shoot(90);
    std::vector<int> counts;
    // The limit of 60 s ends the loop even if some ball never lands; the check of the round below
    // would then fail.
    while (State<ShootState>() && Time::Now() < 60) {
        if (counts.empty() || Flying() != counts.back()) counts.push_back(Flying());
        for (const auto& ball : State<ShootState>()->bullets()) {
            ASSERT_TRUE(scene().board().bound().Contains(ball->trans().WorldPosition()));
        }
        Frames(1);
    }
    // The opening ball and bursts of ten give 1, 11, 21 and so on; other counts appear as balls
    // land.
    EXPECT_THAT(counts, testing::IsSupersetOf({1, 11, 21, 95}));
    EXPECT_EQ(scene().iRound(), 1);
    // Balls from a cage belong to this shot alone and don't add to the stock.
    EXPECT_EQ(scene().currentBalls(), 1);
}

// The lower cage's burst opens the upper one at once; that cage, having joined the bursts behind the last of them,
// starts counting its time in the next tick.
TEST_F(FlightTest, ACageOpenedByABurstJoinsTheBurstsInTheNextTick) {
    // A cage bursts once its time is over 0.03 s: in the second 1/60 s tick that it counts.
    GameConfig::Instance().emit100Time = 3;
    Begin({"999", "", "", "", "", "", ". . . . C1/10", ". . . . C1/10"});
    Shoot(90);
    std::vector<int> burstFrames;
    for (int frame = 0, before = Flying(); State<ShootState>() && frame < 60; ++frame, before = Flying()) {
        Frames(1);
        // A burst adds ten at once. The limit of 5 still recognises it if a few balls land in the
        // same frame.
        if (Flying() >= before + 5) burstFrames.push_back(frame);
    }
    ASSERT_EQ(burstFrames.size(), 2);
    // The upper cage, opened in tick n, counts 1/60 s in n + 1 and passes 0.03 s in n + 2.
    // Counting already in tick n would make the gap 1.
    EXPECT_EQ(burstFrames[1] - burstFrames[0], 2);
}

TEST_F(FlightTest, AScatterCellFansBallsOutFromItsMiddleAndIsSpentWithTheRound) {
    Begin({"999", "", "", "", ". . . . *"}, 100);
    const Vec2 middle = Slot(5, 4).trans().WorldPosition();
    std::set<long> tenthsOfDegrees;
    for (Shoot(90); State<ShootState>() && Time::Now() < 60; Frames(1)) {
        for (const auto& ball : State<ShootState>()->bullets()) {
            const Road& road = *ball->transRoad().road();
            // Takes just the roads that begin exactly in the cell's middle, and rounds to tenths
            // of a degree so that equal directions fall together.
            if (road.beg() == middle) tenthsOfDegrees.insert(std::lround(10 * Helper::Vec2Angle(road.dir())));
        }
    }
    // Ten directions from 3.0 to 159.6 degrees, 17.4 apart.
    EXPECT_THAT(tenthsOfDegrees, ElementsAre(30, 204, 378, 552, 726, 900, 1074, 1248, 1422, 1596));
    // Only the 999, now in row 2, is left; a remaining scatter cell would make the text longer.
    EXPECT_EQ(Cells().size(), 2);
}

TEST_F(FlightTest, ABallThatGetsNowhereIsSentHome) {
    Begin({"9"});
    // A trap no wider than the ball, around the launch point.
    Node& trap = scene().area().bulletRoot->AddChild("Trap");
    trap.SetLayer(Layer("Grid"));
    for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        // Each wall is 4 thick and 44 long. Its centre lies 20.2 out, so its inner face is at
        // 18.2, just 0.2 beyond the ball's radius.
        trap.Add<BoxCollider>(Vec2(4, 4) + 40.f * glm::abs(Vec2(side.y, side.x))).SetOffset(side * (kRadius + 2.2f));
    }
    Shoot(50);
    EXPECT_TRUE(Settle(2));
}

}  // namespace
}  // namespace vorn
