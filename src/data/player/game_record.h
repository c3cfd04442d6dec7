#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class JsonWriter;

/// One value of a stored record that was set right.
struct Repair {
    /// The part of the record it belongs to, as a text id: "your coins". None for damage only where the game reads
    /// nothing, which is no part of the player's progress and is not told.
    std::optional<std::string> part;
    std::string detail;  ///< what it was and what it is now: "the coins (-5, now 0)"
};
using Repairs = std::vector<Repair>;

/// What the game holds, against which a stored record is read. 0 for a table that is not there: it bounds nothing.
struct RecordBounds {
    size_t levels = 0;
    size_t starChests = 0;
};

struct PropItem {
    std::string propId;
    int ownNum = 0;

    void Write(JsonWriter& out) const;
    bool operator==(const PropItem&) const = default;
};

/// How often a shop entry was taken.
struct BuyItem {
    std::string itemId;
    int buyTimes = 0;
    int64_t lastBuyTime = 0;

    void Write(JsonWriter& out) const;
    bool operator==(const BuyItem&) const = default;
};

struct AchiItem {
    std::string achiId;
    int step = 0;  ///< the id of the last step claimed

    void Write(JsonWriter& out) const;
    bool operator==(const AchiItem&) const = default;
};

/// The player's whole progress. Its JSON, with the keys in this order, is a stored format.
struct GameRecord {
    int coin = 0;
    std::vector<int> starData;   ///< level n at index n - 1
    std::vector<int> scoreData;  ///< the score that came with those stars
    std::vector<PropItem> propData;
    std::vector<BuyItem> buyData;
    std::vector<std::string> ballData;
    std::vector<AchiItem> achiData;
    int BrickNum = 0;
    int UsePropNum = 0;
    int BallShootNum = 0;
    int FirstPassNum = 0;  ///< levels whose first result had a star
    int StarAwardStep = 1;

    /// Throws `DataError` for a text that is not a JSON object. In one that is, each value that cannot stand is set
    /// right and named in `repairs`, and all else is kept: a value that is no number takes its default, any other
    /// number the nearest whole one in range; a list entry that cannot be read or has no id, a second shop entry or
    /// ball of one id, a score without stars and the results of levels past the last one are dropped; a second prop
    /// entry of one id adds its count to the first. Unknown keys are ignored.
    static GameRecord FromJson(std::string_view json, Repairs* repairs = nullptr, const RecordBounds& bounds = {});
    std::string ToJson() const;

    void Write(JsonWriter& out) const;
    bool operator==(const GameRecord&) const = default;
};

}  // namespace vorn
