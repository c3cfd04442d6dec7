/*
 * Pins down when a file is refused, by size with the exact message and by kind with the end of the
 * message. Each test makes its files in a TempFolder, runs the check inside ErrorOf and compares
 * the text that comes back, where an empty string means that the file was accepted.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

constexpr uintmax_t kKiB = uintmax_t{1} << 10;
constexpr uintmax_t kMiB = uintmax_t{1} << 20;

/// The error that `action` throws, or "" when it throws none.
template <class Action>
std::string ErrorOf(Action action) {
    // Catches DataError alone, so an exception of another type escapes and fails the test.
    try {
        action();
    } catch (const DataError& failure) {
        return failure.what();
    }
    return "";
}

TEST(FilesTest, AFilePastItsLimitIsRefusedWithTheLimitInTheLargestUnitThatHoldsItWhole) {
    const TempFolder folder;
    // 1.5 MiB is no whole number of MiB, so it reads 1536 KiB; 1000 is no multiple of 1024, so it
    // stays in bytes.
    const struct {
        uintmax_t most;
        std::string shown;
    } cases[] = {
        {16 * kMiB, "16 MiB"}, {kMiB, "1 MiB"}, {kMiB + kMiB / 2, "1536 KiB"}, {512 * kKiB, "512 KiB"}, {kKiB, "1 KiB"},
        {1000, "1000 bytes"},  {1, "1 byte"},
    };
    for (const auto& [most, shown] : cases) {
        const auto file = folder.Sparse("large", most + 1);
        const std::string expected = file.string() + ": is larger than " + shown;
        EXPECT_EQ(ErrorOf([&] { ReadFileText(file, most); }), expected) << most;
        EXPECT_EQ(ErrorOf([&] { CheckFile(file, most); }), expected) << most;
        // The limit is inclusive: with 1 KiB allowed, 1025 bytes fail and 1024 pass.
        const auto whole = folder.Sparse("whole", most);
        EXPECT_EQ(ErrorOf([&] { ReadFileText(whole, most); }), "") << most;
        EXPECT_EQ(ErrorOf([&] { CheckFile(whole, most); }), "") << most;
    }
}

TEST(FilesTest, AnyRegularFileOrNothingPassesTheCheckForARegularFileAndNothingElseDoes) {
    const TempFolder folder;
    EXPECT_EQ(ErrorOf([&] { CheckRegularFile(folder.Sparse("huge", uintmax_t{3} << 30)); }), "");
    EXPECT_EQ(ErrorOf([&] { CheckRegularFile(folder.Path() / "absent"); }), "");
    EXPECT_THAT(ErrorOf([&] { CheckRegularFile(folder.Fifo("pipe")); }), testing::EndsWith("is no regular file"));
    EXPECT_THAT(ErrorOf([&] { CheckRegularFile(folder.Path()); }), testing::EndsWith("is a folder, not a file"));
}

}  // namespace
}  // namespace vorn
