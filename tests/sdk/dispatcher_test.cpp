/*
 * Checks when and where posted work runs: on the main thread, as frames pass, in the order of
 * posting. Each Post() leaves a letter in mRan, so the string shows the order.
 */
#include "sdk/ads/pomvi_thread_dispatcher.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

class DispatcherTest : public EngineTest {
protected:
    DispatcherTest() { POMVIThreadDispatcher::Initialize(); }

    void Post(char name, float delay = 0) {
        POMVIThreadDispatcher::RunOnMainThread([this, name] { mRan += name; }, delay);
    }

    std::string mRan;
};

// A negative delay counts as due, and a null function is skipped. 'n' is posted while a frame runs
// its work, so it waits for a later one. D and E both fall due on the 31st frame and run as
// posted, although E's delay is shorter.
TEST_F(DispatcherTest, RunsWhatIsDueOldestFirst) {
    Post('D', 0.51f);
    Post('E', 0.505f);
    Post('A');
    POMVIThreadDispatcher::RunOnMainThread([this] { Post('n'); });
    POMVIThreadDispatcher::RunOnMainThread(nullptr);
    Post('B', 0.0004f);
    Post('C', -1);
    RunFrames();
    EXPECT_EQ(mRan, "ABC");
    RunFrames(29);
    EXPECT_EQ(mRan, "ABCn");
    RunFrames();
    EXPECT_EQ(mRan, "ABCnDE");
}

TEST_F(DispatcherTest, PostsFromManyThreadsRunOnceEachOnTheMainOne) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 500;
    const auto mainThread = std::this_thread::get_id();
    std::array<int, kThreads> counts{};
    {
        std::vector<std::jthread> threads;
        for (int& count : counts) {
            threads.emplace_back([&count, mainThread] {
                for (int i = 0; i < kPosts; ++i) {
                    // The counter needs no lock, as it is changed on the main thread alone.
                    // Comparing it with i also proves that a thread's posts keep their order.
                    POMVIThreadDispatcher::RunOnMainThread([&count, mainThread, i] {
                        EXPECT_EQ(std::this_thread::get_id(), mainThread);
                        EXPECT_EQ(count++, i);
                    });
                }
            });
        }
        RunFrames(200);
    }
    // The threads were joined at the end of the block, so this frame runs whatever they posted
    // after the 200 above.
    RunFrames();
    EXPECT_THAT(counts, testing::Each(kPosts));
}

}  // namespace
}  // namespace vorn
