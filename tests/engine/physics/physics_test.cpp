/*
 * Checks circle casts and circle overlaps against boxes, polygons and circles, with expected
 * values worked out by hand from a ball of radius 18. Bodies are placed under one board node in
 * the layer that the queries look at, and Cast and Overlap wrap the calls that fill a caller's
 * buffer. Later tests change nodes between queries and let a ball bounce through a random field.
 */
#include "engine/physics/physics.h"

#include <random>

#include "support/engine_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kBall = 18;
constexpr float kFar = 9600;
constexpr Vec2 kUp{0, 1};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

class PhysicsTest : public EngineTest {
protected:
    template <class T, class Shape>
    T& Place(Vec2 position, Shape shape) {
        Node& node = mBoard.AddChild("Body");
        // Cast and Overlap filter by this layer, so a body outside it would not be met.
        node.SetLayer(Layer("Cell"));
        node.SetPosition(position);
        return node.Add<T>(shape);
    }
    BoxCollider& Brick(Vec2 position) { return Place<BoxCollider>(position, Vec2(120)); }
    /// Its right angle is at the bottom left.
    PolygonCollider& Triangle(Vec2 position) {
        return Place<PolygonCollider>(position, std::vector<Vec2>{{60, -60}, {-60, -60}, {-60, 60}});
    }

    std::vector<CastHit> Cast(Vec2 origin, Vec2 direction, size_t room = 20) {
        std::vector<CastHit> hits(room);
        // The cast writes into the buffer and returns how many entries it used, so the unused tail
        // is cut off. The direction is normalized to make distances come out in world units.
        hits.resize(Physics::Instance().CircleCast({origin, kBall, Normalized(direction), kFar}, mCells, hits));
        return hits;
    }

    std::vector<Collider*> Overlap(Vec2 centre, size_t room = 5) {
        std::vector<Collider*> found(room);
        found.resize(Physics::Instance().OverlapCircle(centre, kBall, mCells, found));
        return found;
    }

    static std::vector<Collider*> Met(std::span<const CastHit> hits) {
        std::vector<Collider*> colliders;
        for (const CastHit& hit : hits) colliders.push_back(hit.collider);
        return colliders;
    }

    Node& mBoard = Scene::Root().AddChild("Board");
    const LayerMask mCells{"Cell"};
};

TEST_F(PhysicsTest, FacesCornersSlopesAndCirclesAreMetWhereGeometrySays) {
    Brick({0, 0});
    Triangle({1000, 0});
    Place<CircleCollider>({2000, 0}, 29.f);
    const float half = std::sqrt(0.5f);
    // A distance is how far the centre travels until the ball touches. Face: the box ends at -60,
    // the centre stops at -78, and from -500 that is 422. Corner: the ball passes 10.8 beside it,
    // so the centre stops sqrt(18² - 10.8²) = 14.4 below it, at -74.4, after 425.6. Circle: the
    // radii add up to 47 and the offset is 28.2, which leaves 37.6 and a distance of 462.4.
    const struct {
        const char* name;
        Vec2 origin, direction, point, normal;
        float distance;
    } cases[] = {
        {"face", {10, -500}, kUp, {10, -60}, {0, -1}, 422},
        {"corner", {70.8f, -500}, kUp, {60, -60}, {0.6f, -0.8f}, 425.6f},
        {"slope", {1000 + kBall * half, 500}, -kUp, {1000, 0}, {half, half}, 500 - kBall * half},
        {"circle", {2028.2f, -500}, kUp, {2017.4f, -23.2f}, {0.6f, -0.8f}, 462.4f},
        {"overlapping, on the way out", {0, -70}, -kUp, {0, -60}, {0, -1}, 0},
        {"touching, on the way in", {0, -78}, kUp, {0, -60}, {0, -1}, 0},
        {"centre inside a box", {50, 10}, kUp, {60, 10}, {1, 0}, 0},
        {"centre inside a triangle", {995, -5}, -kUp, {1000, 0}, {half, half}, 0},
        {"centre on a circle's", {2000, 0}, kUp, {2000, -29}, {0, -1}, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        const std::vector<CastHit> hits = Cast(expected.origin, expected.direction);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_NEAR(hits[0].distance, expected.distance, 0.02f);
        EXPECT_NEAR(hits[0].fraction * kFar, expected.distance, 0.02f);
        EXPECT_LT(glm::distance(hits[0].point, expected.point), 0.3f);
        EXPECT_THAT(hits[0].normal, IsNear(expected.normal));
    }
    // The box ends at 60 and the ball reaches 18 to the side, so 78.5 leaves a gap of half a unit.
    EXPECT_THAT(Cast({78.5f, -500}, kUp), IsEmpty()) << "passes close by";
    EXPECT_THAT(Cast({0, -78}, {1, -1}), IsEmpty()) << "touching, on the way out";
}

TEST_F(PhysicsTest, TheNearestHitsComeFirstAndEqualsInTheOrderOfMaking) {
    Collider& far = Brick({0, 600});
    Collider& right = Brick({60, 300});
    Collider& left = Brick({-60, 300});
    Collider& near = Brick({0, 120});
    // Switching it off and on again must not move it behind `left`: ties go by when the colliders
    // were made. Both lower faces are at 240, so both are met after 222.
    right.SetEnabled(false);
    right.SetEnabled(true);

    EXPECT_THAT(Met(Cast({0, 0}, kUp)), ElementsAre(&near, &right, &left, &far));
    EXPECT_THAT(Met(Cast({0, 0}, kUp, 2)), ElementsAre(&near, &right));
    EXPECT_THAT(Overlap({0, 230}), ElementsAre(&right, &left));
    EXPECT_THAT(Overlap({0, 230}, 1), ElementsAre(&right));
    // The corner at (60, 180) is about 21.2 away, more than the radius of 18, though a square
    // around the ball would reach it.
    EXPECT_THAT(Overlap({75, 195}), IsEmpty()) << "off a corner";
}

TEST_F(PhysicsTest, AShortenedCastEndsAMarginBeyondTheFirstAcceptedHit) {
    Collider& ignored = Brick({0, 120});
    Collider& accepted = Brick({-60, 300});
    Collider& justBehind = Brick({60, 315});
    Place<CircleCollider>({40, 280}, 25.f);  // its bounds are reached early, the circle itself late
    Brick({0, 600});

    std::array<CastHit, 20> hits;
    // The callback decides where the cast may end, not what is reported: `ignored` stays in the
    // result. The first accepted hit is at 222, so with a margin of 18 the cast ends at 240.
    // `justBehind` at 237 is still in; the circle is met only at about 264, although its bounds
    // begin at 237.
    const int count = Physics::Instance().CircleCast({{0, 0}, kBall, kUp, kFar}, mCells, hits, kBall,
                                                     [&](const CastHit& hit) { return hit.collider != &ignored; });
    EXPECT_THAT(Met(std::span(hits).first(count)), ElementsAre(&ignored, &accepted, &justBehind));
}

TEST_F(PhysicsTest, CollidersFollowTheirNodes) {
    Node& wall =
        Build(R"({"layer": "Cell", "pos": [0, 200], "BoxCollider": {"size": [400, 20], "offset": [0, 10]}})", mBoard);
    // Adding the radius turns the travel of the centre into the height of the face that was met;
    // -1 stands for a miss.
    const auto distance = [&] {
        const std::vector<CastHit> hits = Cast({0, 0}, kUp);
        return hits.empty() ? -1 : std::lround(hits[0].distance + kBall);
    };
    EXPECT_EQ(distance(), 200);
    mBoard.SetScale(2);
    EXPECT_EQ(distance(), 400);
    wall.SetRotation(180);
    // The half turn also swings the offset round: the centre goes to 200 - 10 = 190 and the lower
    // face to 180, doubled by the board's scale to 360.
    EXPECT_EQ(distance(), 360);
    wall.Get<BoxCollider>()->SetSize({400, 40});
    EXPECT_EQ(distance(), 340);

    mBoard.SetActive(false);
    EXPECT_EQ(distance(), -1);
    // Moved while inactive, the wall must be met at its new place once the board is active again:
    // (300 - 10 - 20) * 2 = 540.
    wall.SetPosition({0, 300});
    mBoard.SetActive(true);
    EXPECT_EQ(distance(), 540);

    wall.SetLayer(Layer("UI"));
    EXPECT_EQ(distance(), -1);
    wall.SetLayer(Layer("Cell"));
    wall.Get<Collider>()->Remove();
    // A polygon without points is met by nothing.
    wall.Add<PolygonCollider>();
    EXPECT_EQ(distance(), -1);
    wall.Add<CircleCollider>(25.f);
    EXPECT_EQ(distance(), 550);
    wall.Destroy();
    EXPECT_EQ(distance(), -1);
}

TEST_F(PhysicsTest, ABouncingBallNeverEndsUpInsideAnything) {
    // The fixed seed gives the same field on every run, so a failure can be repeated from its
    // degrees and bounce.
    std::minstd_rand random(7);
    for (const float side : {-1.f, 1.f}) {
        Place<BoxCollider>({side * 590, 0}, Vec2(100, 2000));
        Place<BoxCollider>({0, side * 710}, Vec2(2000, 100));
    }
    for (int slot = 0; slot < 81; ++slot) {
        // Slots are 120 apart, the size of a brick, so neighbours meet without a gap. Slot 10 is
        // column 1 of row 1, at (-360, 480).
        const Vec2 position(slot % 9 * 120 - 480, 600 - slot / 9 * 120);
        const int kind = random() % 8;
        if (kind == 0) Brick(position);
        if (kind == 1) Triangle(position).GetNode().SetRotation(90.f * (random() % 4));
        if (kind == 2) Place<CircleCollider>(position, 29.f);
    }
    for (int degrees = 3; degrees < 178; ++degrees) {
        Vec2 ball(0, -600);
        Vec2 direction(std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree));
        for (int bounce = 0; bounce < 50; ++bounce) {
            // From the second bounce on, the cast starts at the surface just met. If that surface
            // counted as a hit on the way out, the ball would be turned back into it.
            const std::vector<CastHit> hits = Cast(ball, direction);
            ASSERT_FALSE(hits.empty()) << degrees << " degrees, bounce " << bounce;
            ball += direction * hits[0].distance;
            direction = Normalized(glm::reflect(direction, hits[0].normal));
            ASSERT_THAT(Overlap(ball), IsEmpty()) << degrees << " degrees, bounce " << bounce;
        }
    }
}

}  // namespace
}  // namespace vorn
