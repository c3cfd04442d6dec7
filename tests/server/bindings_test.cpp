/*
 * Exercises the store that gives shared objects numbered handles, and two kinds of call that may
 * fail: CallbackRule::Run, which finds a typed object by its handle, and CallNative, which finds
 * an entry by library and name. A failed call gives a fixed value and a log entry, while a full
 * store throws.
 */
#include "server/native/callback_table.h"
#include "server/native/native_library.h"
#include "server/native/object_store.h"
#include "support/engine_test.h"

namespace vorn::Vexl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Target : NativeTarget {};

class Bindings : public EngineTest {
protected:
    // Three places, so that a test can fill the store with handles 1 to 3.
    Bindings() { ObjectStore::Init(3); }
    const std::shared_ptr<Target> mFirst = std::make_shared<Target>();
    const std::shared_ptr<Target> mSecond = std::make_shared<Target>();
};

TEST_F(Bindings, HandlesCountFromOneAndTheLastFreedComesNext) {
    EXPECT_EQ(ObjectStore::Store(nullptr), 0);
    EXPECT_EQ(ObjectStore::Store(mFirst), 1);
    EXPECT_EQ(ObjectStore::Store(mFirst), 2);
    // Store gives the same object a new handle each time, but GetHandle adds one only for an
    // object that has none.
    EXPECT_EQ(ObjectStore::GetHandle(mSecond), 3);
    EXPECT_EQ(ObjectStore::GetHandle(mSecond), 3);
    EXPECT_THROW(ObjectStore::Store(mSecond), std::out_of_range);

    EXPECT_EQ(ObjectStore::Remove(1), mFirst);
    EXPECT_EQ(ObjectStore::GetHandle(mFirst), 2);
    ObjectStore::Remove(2);
    // Handles 1 and 2 are both free here, and 2 was freed last.
    EXPECT_EQ(ObjectStore::Store(mSecond), 2);
}

TEST_F(Bindings, AHandleThatIsFreeOrOutOfRangeIsUnknownAndCannotBeFreed) {
    ObjectStore::Store(mFirst);
    for (const int handle : {0, -1, 3, 4, 1 << 30}) {
        EXPECT_EQ(ObjectStore::Get(handle), nullptr) << handle;
        EXPECT_EQ(ObjectStore::Remove(handle), nullptr) << handle;
    }
    // The refused removals must not have added free places: just 2 and 3 are left.
    EXPECT_EQ(ObjectStore::Store(mSecond), 2);
    EXPECT_EQ(ObjectStore::Store(mSecond), 3);
    EXPECT_THROW(ObjectStore::Store(mSecond), std::out_of_range);
}

TEST_F(Bindings, ACallbackThatCannotRunIsLoggedAndGivesZero) {
    const CallbackRule<Target> rule{"ab"};
    const int good = ObjectStore::Store(mFirst);
    // A valid handle, but its object is no Target, so the callback must not run on it.
    const int ofAnotherKind = ObjectStore::Store(std::make_shared<NativeTarget>());
    const auto answer = [](Target&) { return 42; };

    EXPECT_EQ(rule.Run(good, "AsInitAbRecord", answer), 42);
    EXPECT_EQ(rule.Run(99, "AsInitAbRecord", answer), 0);
    EXPECT_EQ(rule.Run(ofAnotherKind, "PauseGame", answer), 0);
    EXPECT_EQ(rule.Run(good, "ResumeGame", [](Target&) -> int { throw std::runtime_error("boom"); }), 0);
    EXPECT_THAT(Log::Errors(),
                ElementsAre("[ab] invalid handle, in AsInitAbRecord.", HasSubstr("PauseGame"), HasSubstr("boom")));
}

TEST_F(Bindings, AMissingLibraryOrEntryFailsTheCallAndIsLoggedOnce) {
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(CallNative("absent", "absent_tick"), kNativeFailure);
        EXPECT_EQ(CallNative("vexlcore", "vexlcore_absent"), kNativeFailure);
    }
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("libabsent.so"), HasSubstr("vexlcore_absent")));
}

}  // namespace
}  // namespace vorn::Vexl
