/*
 * Starts the game with settings that name a country where consent is asked for, and checks that
 * nothing is reported before the player agrees.
 */
#include "app/game_test.h"
#include "support/reports.h"

namespace vorn {
namespace {

using testing::IsEmpty;
using ConsentTest = GameTest;

constexpr char kInGermany[] = R"({"country": "DE"})";

TEST_F(ConsentTest, StartUpWaitsForItOnceAndReportsNothingBefore) {
    Launch(kInGermany);
    mDriver->Seconds(10);
    EXPECT_THAT(Driver::Views(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path() / "profile" / "reports"));

    Tap("Agree");
    mDriver->Wait("UIMainPanel");
    EXPECT_THAT(TrackedEvents(), testing::Not(IsEmpty()));

    LaunchToHome(kInGermany);
    // The same profile remembers the consent, so the button no longer exists and the tap throws.
    EXPECT_THROW(Tap("Agree"), DriveError);
}

// Both runs share one profile, so the second shows that declining was not stored as an answer.
TEST_F(ConsentTest, DecliningQuitsAndIsAskedAgain) {
    for (int run = 0; run < 2; ++run) {
        Launch(kInGermany);
        mDriver->Seconds(1);
        mDriver->Tap("Decline");
        EXPECT_TRUE(Device::Instance().quitRequested);
        EXPECT_THAT(TrackedEvents(), IsEmpty());
    }
}

}  // namespace
}  // namespace vorn
