/*
 * Proves that event delivery and road finding run without touching the heap once their pools are
 * warm. A counter goes up on allocation, fed by the sanitizer's hooks when that is built in and by
 * the replaced global `operator new` otherwise. `AllocationsOf` runs a piece of work twice and
 * reports the growth of the counter during the second run, so what the first run allocates is left
 * out.
 */
#include <cstdlib>
#include <new>

#include "framework/helpers/helper.h"
#include "gameplay/battle_test.h"
#include "gameplay/states/shoot_state.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

namespace {

// One counter per thread, so what another thread allocates in the meantime is not charged to the
// work being measured.
thread_local size_t sAllocations = 0;

#ifdef __SANITIZE_ADDRESS__
// The sanitizer keeps its own allocator, and with it its checks.
const int kHooked = __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++sAllocations; },
                                                              [](const volatile void*) {});
#endif

}  // namespace

#ifndef __SANITIZE_ADDRESS__
// The library's default `new[]` and nothrow forms end up here too, so they are counted as well.
[[gnu::noinline]] void* operator new(size_t size) {
    ++sAllocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

// The compiler may call either form of delete, so both must hand the memory back to `free`, which
// matches the `malloc` above.
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

namespace vorn {
namespace {

class AllocationTest : public BattleTest {
protected:
    /// Of a second run, after the first has filled the pools.
    static size_t AllocationsOf(const std::function<void()>& work) {
        work();
        const size_t before = sAllocations;
        work();
        return sAllocations - before;
    }
};

TEST_F(AllocationTest, TheCounterSeesAnAllocation) {
    // Without this a counter that never moves would let the tests that expect zero pass.
    EXPECT_GT(AllocationsOf([&] { Cells(); }), 0);
}

TEST_F(AllocationTest, DeliveringEventsAllocatesNothing) {
    Begin({"9000 TL9000 LC F9000/1 O9000 * C9000/5"}, 50);
    Shoot(80);
    Frames(60);
    EXPECT_EQ(AllocationsOf([&] {
                  scene().board().NotifyGrids(SceneEvt::Collide);
                  scene().board().ForeachGrid([](Grid& grid) { grid.Notify(SceneEvt::Collide, {Vec2(1, 2)}); });
                  scene().Notify(SceneEvt::PauseGame);
              }),
              0);
}

TEST_F(AllocationTest, FindingRoadsAllocatesNothing) {
    Begin({"9 9 9 TL9 . TR9 9 9 9", ". +1 . LH . * . I"});
    RoadMngr& roads = scene().roadMngr();
    Way line;
    const auto sweep = [&] {
        for (int degrees = 7; degrees <= 173; ++degrees) {
            roads.Discover(scene().bulletStartPos(), Helper::Angle2Vec(static_cast<float>(degrees)), 18, line, true, 8);
        }
    };
    // Roads take turns, so it takes a while before each has had its longest list.
    for (int i = 0; i < 20; ++i) sweep();
    // `AllocationsOf` sweeps once more before it counts, so the measured sweep is the 22nd.
    EXPECT_EQ(AllocationsOf(sweep), 0);
}

}  // namespace
}  // namespace vorn
