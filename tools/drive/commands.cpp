/*
 * Interprets a small command language, a line at a time. Execute takes the first word as the
 * command's name, answers `state` and `live` from the game's present data, and finds the other
 * names in a table of functions that read their arguments and call the driver. Arguments are
 * consumed from the front of the line, and a missing or unfit one throws. Runtime errors on the
 * way become an answer whose `ok` is false.
 */
#include "drive/commands.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/player/global_data.h"
#include "drive/driver.h"
#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/pools/instance_pool.h"
#include "framework/resources/res_mngr.h"
#include "gameplay/battle_status.h"

namespace vorn {
namespace {

// The carriage return is among them so that lines ending in "\r\n" read the same as others.
constexpr std::string_view kBlanks = " \t\r";
constexpr int kMostFrames = 100'000'000;
constexpr int kLastLevel = 3000;
/// The end of the year 9999.
constexpr int64_t kLatestClock = 253'402'300'799'999;

/// The words of a line, taken from the front.
class Words {
public:
    // Cuts the blanks at the end, so that Rest does not return them. For a line of nothing but
    // blanks the search gives npos, which plus 1 is 0, and nothing is left.
    explicit Words(std::string_view line) : mRest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {}

    std::string_view Next() {
        const std::string_view rest = SkipBlanks();
        return Take(std::min(rest.find_first_of(kBlanks), rest.size()));
    }
    /// All that is left, blanks within it included.
    std::string Rest() { return std::string(Take(SkipBlanks().size())); }

    template <class T>
    T Number(T least, T most) {
        // The whole word must be the number: "12x" fails because parsing stops at the x. The range
        // test is negated as a whole so that "nan", for which both comparisons are false, is
        // refused as well.
        const std::string_view word = Next();
        T value{};
        const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
        if (error != std::errc() || end != word.end() || !(value >= least && value <= most)) {
            throw DriveError(fmt::format("expected a number from {} to {}, not \"{}\"", least, most, word));
        }
        return value;
    }

    Vec2 Point() {
        constexpr float kFar = 100'000;
        const float x = Number(-kFar, kFar);
        return {x, Number(-kFar, kFar)};
    }

private:
    std::string_view SkipBlanks() {
        // When only blanks remain, the search gives npos and `min` turns that into removing them
        // all.
        mRest.remove_prefix(std::min(mRest.find_first_not_of(kBlanks), mRest.size()));
        return mRest;
    }

    // Both callers skip blanks first, so a length of 0 means that the line has run out. The result
    // is a view into the caller's line and must not outlive it.
    std::string_view Take(size_t length) {
        if (length == 0) throw DriveError("the command is incomplete");
        const std::string_view taken = mRest.substr(0, length);
        mRest.remove_prefix(length);
        return taken;
    }

    std::string_view mRest;
};

Json DescribeBattle() {
    const auto battle = BattleStatus::Current();
    // Gives JSON null when there is no battle.
    if (!battle) return nullptr;
    Json cells = Json::array();
    for (const auto& [row, col, kind, hp, ice] : battle->cells) {
        cells.push_back({{"row", row}, {"col", col}, {"kind", kind}, {"hp", hp}, {"ice", ice}});
    }
    return {{"state", battle->state}, {"round", battle->round},   {"score", battle->score},
            {"balls", battle->balls}, {"flying", battle->flying}, {"launchX", battle->launchX},
            {"cells", cells}};
}

void DescribeState(Json& answer) {
    answer["views"] = Driver::Views();
    answer["labels"] = Driver::Labels();
    // Set to an array first, so that a screen without buttons gives [] and not null.
    answer["buttons"] = Json::array();
    for (const auto& [path, point] : Driver::Buttons()) {
        answer["buttons"].push_back({{"path", path}, {"x", std::lround(point.x)}, {"y", std::lround(point.y)}});
    }
    answer["battle"] = DescribeBattle();
    // Parsed again so that the record is nested as JSON instead of being one long string.
    answer["record"] = Json::parse(GlobalData::_GameRecord().ToJson());
    answer["errors"] = Log::Errors();
}

// Counts a node, its components and all below it: a node with two components and one bare child
// makes 4.
size_t CountObjects(const Node& node) {
    size_t count = 1 + node.Components().size();
    for (const auto& child : node.Children()) count += CountObjects(*child);
    return count;
}

/// What the game holds, which playing on must not make grow, but for the pools' stock.
void DescribeLive(Json& answer) {
    // Reported beside the count of live objects, not taken off it, so the reader of the answer
    // does the subtraction.
    size_t pooled = 0;
    for (const auto& child : Scene::Root().Children()) {
        if (child->Name().starts_with(InstancePool::kRootPrefix)) pooled += CountObjects(*child);
    }
    answer["objects"] = Trackable::LiveCount();
    answer["pooled"] = pooled;
    answer["resources"] = ResMngr::CheckAliveResCount();
}

void StartBattle(Driver& driver, Words& words) {
    // Takes the rest of the line, so a file's path may contain blanks. Digits alone are a level
    // number: "12" is level 12, and "3001" is refused for its range and not tried as a file.
    const std::string level = words.Rest();
    if (level.find_first_not_of("0123456789") == std::string::npos)
        return driver.Battle(Words(level).Number(1, kLastLevel));
    const std::string text = ReadFileText(level, FileLimit::kLevel);
    if (text.empty()) throw DriveError(level + ": is empty");
    driver.Battle(LevelData::Parse(level, text));
}

using Command = void (*)(Driver&, Words&);

// `state` and `live` are absent because they write into the answer, which these functions do not
// receive. `clock` names its type because its upper limit does not fit an `int`.
const std::map<std::string_view, Command> kCommands{
    {"frames", [](Driver& driver, Words& words) { driver.Frames(words.Number(0, kMostFrames)); }},
    {"wait", [](Driver& driver, Words& words) { driver.Wait(words.Rest()); }},
    {"tap", [](Driver& driver, Words& words) { driver.Tap(words.Rest()); }},
    {"down", [](Driver& driver, Words& words) { driver.Down(words.Point()); }},
    {"move", [](Driver& driver, Words& words) { driver.Move(words.Point()); }},
    {"up", [](Driver& driver, Words& words) { driver.Up(words.Point()); }},
    {"type", [](Driver& driver, Words& words) { driver.Type(words.Rest()); }},
    {"clock", [](Driver&, Words& words) { Time::SetUnixMs(words.Number<int64_t>(0, kLatestClock)); }},
    {"battle", StartBattle},
    {"shoot", [](Driver& driver, Words& words) { driver.Shoot(words.Number(-360.f, 360.f)); }},
    {"settle", [](Driver& driver, Words&) { driver.Settle(); }},
    {"grant", [](Driver& driver, Words& words) { driver.Grant(words.Rest()); }},
    {"pass", [](Driver& driver, Words& words) { driver.Pass(words.Number(0, kLastLevel)); }},
    {"screenshot", [](Driver& driver, Words& words) { driver.Screenshot(words.Rest()); }},
};

}  // namespace

std::string Execute(Driver& driver, std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Words words(line);
        const std::string_view name = words.Next();
        if (name == "state") {
            DescribeState(answer);
        } else if (name == "live") {
            DescribeLive(answer);
        } else if (const auto command = kCommands.find(name); command != kCommands.end()) {
            command->second(driver, words);
        } else {
            throw DriveError(fmt::format("unknown command \"{}\"", name));
        }
    } catch (const std::runtime_error& failure) {
        // Replaces the whole answer, so a description that failed halfway is not sent in part.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // An indent of -1 keeps the JSON on one line. With `replace`, text that is not valid UTF-8
    // gets a substitute character, where the default would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vorn
