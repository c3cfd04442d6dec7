#include "data/player/game_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "data/player/player_key.h"
#include "data/rules/common_tools.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace vorn {
namespace {

constexpr int kMostInt = std::numeric_limits<int>::max();
constexpr int kLeastInt = std::numeric_limits<int>::min();
/// Of a bad value, this much is shown.
constexpr size_t kShownLength = 24;

std::string Shown(const Field& value) {
    return Shortened(value.Value().dump(), kShownLength);
}

/// The nearest whole number from `least` to `most`, and whether that is the number itself: 12.0 is 12, 2.5 is 3.
std::pair<int64_t, bool> Nearest(const Json& number, int64_t least, int64_t most) {
    if (number.is_number_unsigned() && !std::in_range<int64_t>(number.get<uint64_t>())) return {most, false};
    if (number.is_number_integer()) {
        const int64_t read = number.get<int64_t>();
        const int64_t kept = std::clamp(read, least, most);
        return {kept, kept == read};
    }
    // Bounded as a double first: turning one beyond the range of int64_t into one is undefined. Halves go away from
    // zero, as people round.
    const double read = number.get<double>();
    const int64_t kept = read >= static_cast<double>(most)    ? most
                         : read <= static_cast<double>(least) ? least
                                                              : std::llround(read);
    return {kept, static_cast<double>(kept) == read};
}

/// Reads a stored record value by value. What cannot stand is set right, and named in the repairs.
class Salvage {
public:
    /// `withBadText`: some strings read with U+FFFD in place of what could not be read.
    Salvage(const Field& root, Repairs& repairs, bool withBadText)
        : mRoot(root), mFields(root), mRepairs(repairs), mWithBadText(withBadText) {}

    std::optional<Field> Find(std::string_view key) { return mFields.Find(key); }

    /// A whole number from `least` to `most`: any number is taken to the nearest one. Absent, it stays as it is;
    /// what is no number takes `fallback`.
    template <class Int>
    void Number(const std::optional<Field>& field, const std::string& what, Int& value, int64_t least, int64_t most,
                Int fallback = {}) {
        if (!field) return;
        if (!field->IsNumber()) return SetRight(what, *field, value, fallback);
        const auto [kept, exact] = Nearest(field->Value(), least, most);
        if (!exact) return SetRight(what, *field, value, static_cast<Int>(kept));
        value = static_cast<Int>(kept);
    }

    void Count(std::string_view key, const std::string& what, int& value) {
        Number(Find(key), what, value, 0, kMostInt);
    }

    /// False for what is no text, or is empty: nothing in the game has that id. Nor has it one that could not be
    /// read whole, which reads with U+FFFD.
    bool Id(const Field& field, std::string& id) const {
        if (!field.IsString()) return false;
        const auto& text = field.Value().get_ref<const std::string&>();
        if (text.empty() || (mWithBadText && text.find(kReplacementCharacter) != std::string::npos)) return false;
        id = text;
        return true;
    }

    /// The fields of a list entry that is an object with an id under `idKey`; none for any other entry.
    std::optional<Fields> Entry(const Field& entry, std::string_view idKey, std::string& id) {
        if (!entry.IsObject()) return std::nullopt;
        Fields fields(entry);
        const auto idField = fields.Find(idKey);
        if (!idField || !Id(*idField, id)) return std::nullopt;
        NoteDamagedNames(entry, "entry " + id);
        return fields;
    }

    /// A value whose name reads with U+FFFD is found under no name that the game asks for, and so is lost: there is
    /// no telling what it was. Its part can no longer say which it was either.
    void NoteDamagedNamesAtTop() {
        Part("a part whose name was damaged");
        NoteDamagedNames(mRoot, "the record");
    }

    /// The list under `key`, each element read by `read(element, index, entry)`, which may refuse it. Null is empty.
    template <class T, class Read>
    void List(std::string_view key, std::string_view what, std::vector<T>& list, Read read) {
        const auto field = Find(key);
        if (!field || field->IsNull()) return;
        if (!field->IsArray()) return Note(fmt::format("the list of {} ({}, now empty)", what, Shown(*field)));
        for (size_t index = 0; index < field->Size(); ++index) {
            const Field element = field->At(index);
            T entry{};
            if (read(element, index, entry)) {
                list.push_back(std::move(entry));
            } else {
                Note(fmt::format("entry {} of the {} ({}, dropped)", index + 1, what, Shown(element)));
            }
        }
    }

    /// Adds the count of each later entry of an id to the first one. A prop is spent from any of its entries, so
    /// every one of them is owned; the game shows the first.
    template <class T>
    void MergeEach(std::vector<T>& list, std::string_view what, std::string T::*idOf, int T::*countOf) {
        std::map<std::string, size_t> first;
        std::vector<T> kept;
        for (T& entry : list) {
            const auto [at, isNew] = first.try_emplace(entry.*idOf, kept.size());
            if (isNew) {
                kept.push_back(std::move(entry));
                continue;
            }
            int& count = kept[at->second].*countOf;
            count = static_cast<int>(std::min<int64_t>(int64_t{count} + entry.*countOf, kMostInt));
            Note(fmt::format("a second entry of {} {} ({}, added to the first)", what, entry.*idOf, entry.*countOf));
        }
        list = std::move(kept);
    }

    /// Keeps the first entry of each id.
    template <class T, class Id>
    void KeepFirstOfEach(std::vector<T>& list, std::string_view what, Id idOf) {
        std::set<std::string> seen;
        std::erase_if(list, [&](const T& entry) {
            const std::string& id = std::invoke(idOf, entry);
            if (seen.insert(id).second) return false;
            Note(fmt::format("a second entry of {} {} (dropped)", what, id));
            return true;
        });
    }

    /// The part of the record that the next repairs belong to, as the player is told of it.
    void Part(std::string_view textId) { mPart = std::string(textId); }
    /// The next repairs belong to no part that the player is told of.
    void Untold() { mPart.reset(); }
    void Note(std::string detail) { mRepairs.push_back({mPart, std::move(detail)}); }

private:
    void NoteDamagedNames(const Field& object, std::string_view where) {
        if (!mWithBadText) return;
        object.ForEachMember([&](const std::string& key, const Field& value) {
            if (key.find(kReplacementCharacter) == std::string::npos) return;
            Note(fmt::format("a value of {} whose name was damaged ({}: {}, lost)", where, Shortened(Json(key).dump()),
                             Shown(value)));
        });
    }

    template <class Int>
    void SetRight(const std::string& what, const Field& field, Int& value, Int now) {
        value = now;
        Note(fmt::format("{} ({}, now {})", what, Shown(field), now));
    }

    Field mRoot;
    Fields mFields;
    Repairs& mRepairs;
    bool mWithBadText;
    std::optional<std::string> mPart;
};

/// What levels `first` to `last` hold: "the score of level 4", "the scores of levels 4 to 9".
std::string OfLevels(std::string_view ofOne, std::string_view ofMany, size_t first, size_t last) {
    return first == last ? fmt::format("the {} of level {}", ofOne, first)
                         : fmt::format("the {} of levels {} to {}", ofMany, first, last);
}

std::string ScoresOf(size_t first, size_t last) {
    return OfLevels("score", "scores", first, last);
}

/// Each level is a pair of stars and score, and the stars make the level: a score without stars is dropped.
void PairStarsWithScores(GameRecord& record, Salvage& salvage) {
    salvage.Part("the scores of your levels");
    const size_t levels = record.starData.size(), scores = record.scoreData.size();
    if (scores < levels) salvage.Note(ScoresOf(scores + 1, levels) + " (missing, now 0)");
    if (scores > levels) salvage.Note(ScoresOf(levels + 1, scores) + " (no stars, dropped)");
    record.scoreData.resize(levels);
}

/// A level past the last one would be offered on the map, and could never be played.
void DropLevelsPast(size_t last, GameRecord& record, Salvage& salvage) {
    if (last == 0) return;
    if (record.starData.size() > last) {
        salvage.Part("the stars of your levels");
        salvage.Note(OfLevels("stars", "stars", last + 1, record.starData.size()) + " (past the last level, dropped)");
        record.starData.resize(last);
    }
    if (record.scoreData.size() > last) {
        salvage.Part("the scores of your levels");
        salvage.Note(ScoresOf(last + 1, record.scoreData.size()) + " (past the last level, dropped)");
        record.scoreData.resize(last);
    }
}

void ReadLevels(GameRecord& record, Salvage& salvage, size_t lastLevel) {
    salvage.Part("the stars of your levels");
    salvage.List("starData", "stars", record.starData, [&](const Field& stars, size_t index, int& entry) {
        salvage.Number(stars, fmt::format("the stars of level {}", index + 1), entry, 0, kMaxStars);
        return true;
    });
    salvage.Part("the scores of your levels");
    salvage.List("scoreData", "scores", record.scoreData, [&](const Field& score, size_t index, int& entry) {
        salvage.Number(score, fmt::format("the score of level {}", index + 1), entry, kLeastInt, kMostInt);
        return true;
    });
    DropLevelsPast(lastLevel, record, salvage);
    PairStarsWithScores(record, salvage);
}

void ReadProps(GameRecord& record, Salvage& salvage) {
    salvage.Part("your power-ups");
    salvage.List("propData", "props", record.propData, [&](const Field& entry, size_t, PropItem& prop) {
        auto fields = salvage.Entry(entry, "propId", prop.propId);
        if (!fields) return false;
        salvage.Number(fields->Find("ownNum"), "the count of prop " + prop.propId, prop.ownNum, 0, kMostInt);
        return true;
    });
    salvage.MergeEach(record.propData, "prop", &PropItem::propId, &PropItem::ownNum);
}

void ReadPurchases(GameRecord& record, Salvage& salvage) {
    salvage.Part("your shop purchases");
    salvage.List("buyData", "purchases", record.buyData, [&](const Field& entry, size_t, BuyItem& buy) {
        auto fields = salvage.Entry(entry, "itemId", buy.itemId);
        if (!fields) return false;
        const std::string what = "the purchases of shop entry " + buy.itemId;
        salvage.Number(fields->Find("buyTimes"), what, buy.buyTimes, 0, kMostInt);
        salvage.Number(fields->Find("lastBuyTime"), "the time of " + what, buy.lastBuyTime,
                       std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
        return true;
    });
    salvage.KeepFirstOfEach(record.buyData, "shop entry", &BuyItem::itemId);
}

void ReadBalls(GameRecord& record, Salvage& salvage) {
    salvage.Part("your ball skins");
    salvage.List("ballData", "balls", record.ballData,
                 [&](const Field& entry, size_t, std::string& ball) { return salvage.Id(entry, ball); });
    salvage.KeepFirstOfEach(record.ballData, "ball", std::identity());
}

void ReadGoals(GameRecord& record, Salvage& salvage) {
    salvage.Part("your goals");
    salvage.List("achiData", "achievements", record.achiData, [&](const Field& entry, size_t, AchiItem& achi) {
        auto fields = salvage.Entry(entry, "achiId", achi.achiId);
        if (!fields) return false;
        salvage.Number(fields->Find("step"), "the step of achievement " + achi.achiId, achi.step, kLeastInt, kMostInt);
        return true;
    });
}

/// Steps count from 1; the one past the last chest means that all are opened.
void ReadStarChest(GameRecord& record, Salvage& salvage, size_t chests) {
    salvage.Part("your next star chest");
    const int64_t last = chests > 0 ? std::min(static_cast<int64_t>(chests) + 1, int64_t{kMostInt}) : kMostInt;
    salvage.Number(salvage.Find("StarAwardStep"), "the star reward step", record.StarAwardStep, 1, last,
                   GameRecord{}.StarAwardStep);
}

/// What the goals count.
void ReadTallies(GameRecord& record, Salvage& salvage) {
    salvage.Part("the count of bricks broken");
    salvage.Count("BrickNum", "the bricks destroyed", record.BrickNum);
    salvage.Part("the count of power-ups used");
    salvage.Count("UsePropNum", "the props used", record.UsePropNum);
    salvage.Part("the count of shots taken");
    salvage.Count("BallShootNum", "the shots fired", record.BallShootNum);
    salvage.Part("the count of levels cleared on the first try");
    salvage.Count("FirstPassNum", "the levels passed with a star at first", record.FirstPassNum);
}

}  // namespace

void PropItem::Write(JsonWriter& out) const {
    out("propId", propId);
    out("ownNum", ownNum);
}

void BuyItem::Write(JsonWriter& out) const {
    out("itemId", itemId);
    out("buyTimes", buyTimes);
    out("lastBuyTime", lastBuyTime);
}

void AchiItem::Write(JsonWriter& out) const {
    out("achiId", achiId);
    out("step", step);
}

GameRecord GameRecord::FromJson(std::string_view json, Repairs* repairs, const RecordBounds& bounds) {
    // A stored record is read past its damage, so that a bad value costs that value alone.
    const Document document(PlayerKey::Record, json, Comments::Allowed, Damage::ReadPast);
    Repairs unused;
    Salvage salvage(document.Root(), repairs ? *repairs : unused, document.Damaged().badTexts > 0);
    GameRecord record;
    salvage.Part("your coins");
    salvage.Count("coin", "the coins", record.coin);
    ReadLevels(record, salvage, bounds.levels);
    ReadProps(record, salvage);
    ReadPurchases(record, salvage);
    ReadBalls(record, salvage);
    ReadGoals(record, salvage);
    ReadTallies(record, salvage);
    ReadStarChest(record, salvage, bounds.starChests);
    salvage.NoteDamagedNamesAtTop();
    // Named even where it lay only in what the game does not read, so that the record is stored again without it.
    if (const auto& [tooDeep, badTexts] = document.Damaged(); tooDeep + badTexts > 0) {
        salvage.Untold();
        salvage.Note(fmt::format("values nested too deeply: {}, pieces of text that are no UTF-8: {} (read past)",
                                 tooDeep, badTexts));
    }
    return record;
}

std::string GameRecord::ToJson() const {
    return CommonTools::Serialize(*this);
}

void GameRecord::Write(JsonWriter& out) const {
    out("coin", coin);
    out("starData", starData);
    out("scoreData", scoreData);
    out("propData", propData);
    out("buyData", buyData);
    out("ballData", ballData);
    out("achiData", achiData);
    out("BrickNum", BrickNum);
    out("UsePropNum", UsePropNum);
    out("BallShootNum", BallShootNum);
    out("FirstPassNum", FirstPassNum);
    out("StarAwardStep", StarAwardStep);
}

}  // namespace vorn
