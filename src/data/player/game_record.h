#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class Fields;
class JsonWriter;

struct PropItem {
    std::string propId;
    int ownNum = 0;

    void Read(Fields& fields);
    void Write(JsonWriter& out) const;
    bool operator==(const PropItem&) const = default;
};

/// How often a shop entry was taken.
struct BuyItem {
    std::string itemId;
    int buyTimes = 0;
    int64_t lastBuyTime = 0;

    void Read(Fields& fields);
    void Write(JsonWriter& out) const;
    bool operator==(const BuyItem&) const = default;
};

struct AchiItem {
    std::string achiId;
    int step = 0;  ///< the id of the last step claimed

    void Read(Fields& fields);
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

    /// Throws `DataError` for a text that is no record, or one that contradicts itself. Unknown keys are ignored.
    static GameRecord FromJson(std::string_view json);
    std::string ToJson() const;

    void Read(Fields& fields);
    void Write(JsonWriter& out) const;
    bool operator==(const GameRecord&) const = default;
};

}  // namespace vorn
