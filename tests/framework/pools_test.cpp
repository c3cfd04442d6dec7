/*
 * Checks that pools hand back what was released, once and cleaned, and that they leave alone what
 * is not parked with them.
 */
#include "framework/pools/instance_pool.h"
#include "framework/pools/object_pool.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

class PoolsTest : public EngineTest {
protected:
    // The maker needs no asset: it adds an empty node named after the path.
    InstancePool mPool{"test", [](const std::string& path, Node& parent) { return &parent.AddChild(path); }};
};

TEST_F(PoolsTest, AnInstanceReleasedTwiceComesBackOnce) {
    Node& ball = *mPool.GetObj("Ball");
    ball.SetParent(Scene::Root());
    mPool.Release(ball);
    mPool.Release(ball);
    EXPECT_FALSE(ball.IsActiveInScene());
    // Parked instances are kept by path, so a Ball does not serve for a Brick.
    EXPECT_NE(mPool.GetObj("Brick"), &ball);
    EXPECT_EQ(mPool.GetObj("Ball"), &ball);
    // The double release parked the ball once, so this request makes a new one.
    EXPECT_NE(mPool.GetObj("Ball"), &ball);
}

TEST_F(PoolsTest, AStrangerIsRefused) {
    Node& stranger = Scene::Root().AddChild("Stranger");
    mPool.Release(stranger);
    EXPECT_TRUE(stranger.IsActiveInScene());
    EXPECT_THAT(Log::Errors(), testing::ElementsAre("Stranger 并非对象池创建"));
}

TEST_F(PoolsTest, DisposalDestroysOnlyWhatIsParked) {
    // Handles can still be asked after Dispose has destroyed the node.
    const Handle<Node> parked(mPool.GetObj("Ball"));
    const Handle<Node> out(mPool.GetObj("Ball"));
    mPool.Release(*parked);
    mPool.Dispose();
    EXPECT_FALSE(parked);
    EXPECT_TRUE(out);
}

TEST_F(PoolsTest, APlainObjectIsCleanedAndUsedAgain) {
    ObjectPool<std::string> pool([] { return std::make_unique<std::string>("new"); }, {},
                                 [](std::string& text) { text = "cleaned"; });
    pool.Release(pool.Get());
    EXPECT_EQ(*pool.Get(), "cleaned");
    // The first object was not released again, so the pool is empty and creates another.
    EXPECT_EQ(*pool.Get(), "new");
}

}  // namespace
}  // namespace vorn
