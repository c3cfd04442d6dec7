#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/json_writer.h"
#include "data/rules/ids.h"
#include "engine/core/fields.h"
#include "engine/core/singleton.h"

namespace vorn {

struct LevelData;
struct Record_StarAward;

struct AwardItem {
    std::string propId;
    int propNum = 0;

    bool operator==(const AwardItem&) const = default;
};

/// A moment on the UTC calendar. Months and days count from 1.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    bool operator==(const DateTime&) const = default;
};

/// The rules that no one screen owns.
namespace CommonTools {

// Awards and props (awards.cpp)

/// The items of an award text such as "1001:200,1003:1"; none for an empty text. Throws `DataError` if malformed.
std::vector<AwardItem> AnalysisAward(std::string_view award);
/// Grants each item by its type, or throws as above and grants nothing. Ids that the prop table lacks are skipped.
/// `bmsg`: coins and balls are reported to the account book.
void DispenseAward(std::string_view award, bool bmsg);

/// Without a row in the prop table these give "", "", `Prop` and 0.
std::string PropIcon(std::string_view id);
std::string PropRewardIcon(std::string_view id);
PropType Proptype(std::string_view id);
int PropCost(std::string_view id);

// Goals and stars (goals.cpp)

/// Whether the counter has reached `goalNum`; `curNum` is set to the counter.
bool CheckAchiGoal(AchiType achiType, int goalNum, int& curNum);
/// The star chest that is to be opened next; null once every one has been taken.
const Record_StarAward* CurrentStarChest();
/// Whether the player has the stars that the current star chest asks for.
bool IsStarChestReady();
/// 0 for a level that the level table lacks.
int StarsOfScore(std::string_view levelId, int curScore, int goalScore);
/// The score of the third star.
int GoalScoreOfLevel(const LevelData& level, std::string_view levelId);
/// The number of cells that have hit points.
int AllHpBrickOfLevel(const LevelData& level);

// Clocks, in milliseconds since 1970-01-01 UTC (clocks.cpp)

/// The server's clock minus the device's, as of the last reply: `*CommonTools::ServerDifTime = ...`.
inline PerRun<int64_t> ServerDifTime;
/// The server time of the last "doLogin" reply.
inline PerRun<int64_t> LastLoginTime;

int64_t LocalNow();
int64_t ServerNow();
/// Whether the server's clock is strictly between the two.
bool CheckInTime(int64_t start, int64_t end);
DateTime FormatTime(int64_t ms);
/// The whole days from 1970-01-01 to the moment, UTC.
int64_t DayNumber(int64_t ms);
/// The day test of the daily requests and the sign-in: whether the UTC date of `ms` is later than that of `thanMs`.
/// A clock set back gives no new day, whatever the day of the month.
bool IsLaterDate(int64_t ms, int64_t thanMs);
/// "0:05:09", "27:00:00". A time that has run out reads "0:00:00".
std::string FormaRemaintTime(int64_t ms);

// Texts (texts.cpp)

/// The text in the current language; the id itself when there is no such text.
std::string FormatLan(std::string_view textId);
/// The same, with "{0}", "{1}", ... replaced: `FormatLan("Level_Title", {std::to_string(level)})`.
std::string FormatLan(std::string_view textId, const std::vector<std::string>& arguments);
/// The balance, capped for display.
std::string CoinString();
LanType DefaultLan(std::string_view deviceLanguage);

/// See `JsonWriter` for what can be written.
template <class T>
std::string Serialize(const T& object) {
    return JsonWriter::Text(object);
}

/// See `Field::As` for what can be read. Throws a `DataError` that calls the text `name`.
template <class T>
T Deserialization(std::string_view json, std::string name = "JSON", Comments comments = Comments::Allowed) {
    return Document(std::move(name), json, comments).Root().As<T>();
}

}  // namespace CommonTools
}  // namespace vorn
