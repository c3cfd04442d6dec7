/*
 * Runs both built programs as processes of their own with one bad option at a time, and checks the
 * exit code and the single short error line. The data folder in the environment points to a
 * temporary folder meanwhile, so a default profile made by mistake would show up there, and the
 * old setting is put back at the end.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "support/program.h"
#include "support/temp_folder.h"

namespace vorn {
namespace {

using testing::HasSubstr;

TEST(CommandLine, ABadOptionEndsBothProgramsWithOneLineNamingItAndTheCodeTwo) {
    const TempFolder folder;
    // Where the default profile would go.
    const char* const data = std::getenv("XDG_DATA_HOME");
    // Kept apart from the text, since a variable that was unset must be unset again and not left
    // empty.
    const bool hadData = data != nullptr;
    // Copied before `setenv`, which may invalidate the pointer that `getenv` returned.
    const std::string dataBefore = hadData ? data : "";
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    const std::string missing = folder.Path() / "missing.json";
    const std::string file = folder.Path() / "a file";
    std::ofstream(file) << "{}";
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--profile", ""}, "--profile: needs the name of a folder"},
        {{"--profile", file}, "--profile: is a file, not a folder"},
        {{"--config", ""}, "--config: needs the name of a file"},
        {{"--config", folder.Path()}, "is a folder, not a file"},
        {{"--config", missing}, "missing.json: cannot be read: No such file or directory"},
        {{"--size", "10x10"}, "--size: expected WxH"},
        // Refused before anything is read, and quoted in short.
        {{"--config", "/dev/zero"}, "/dev/zero: is no regular file"},
        {{"--config", folder.Fifo("pipe.json")}, "pipe.json: is no regular file"},
        {{"--config", folder.Sparse("huge.json", uintmax_t{3} << 30)}, "huge.json: is larger than 1 MiB"},
        {{"--config", folder.Write("long.json", R"({")" + std::string(1'000'000, 'k') + R"(": 1})")},
         "long.json: kkkk"},
        {{"--profile", folder.Fifo("piped/prefs.db").parent_path()}, "prefs.db: is no regular file"},
    };
    for (const char* program : {"vorn", "vorn-drive"}) {
        for (const auto& [options, message] : cases) {
            std::vector<std::string> command = {BuiltProgram(program)};
            command.insert(command.end(), options.begin(), options.end());
            const Ending ending = RunToEnd(command);
            EXPECT_EQ(ending.code, 2) << program << " " << message;
            EXPECT_THAT(ending.errors, HasSubstr(message)) << program;
            EXPECT_EQ(std::ranges::count(ending.errors, '\n'), 1) << ending.errors.substr(0, 200);
            // Matters most for the file whose key is a million letters long: the message may quote
            // only its beginning.
            EXPECT_LT(ending.errors.size(), 400u) << ending.errors.substr(0, 200);
        }
    }
    // None of the runs may have got as far as making the default profile.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "vorn"));
    if (hadData) {
        setenv("XDG_DATA_HOME", dataBefore.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace vorn
