/*
 * Reads and changes the player's record: stars, coins, props, balls, achievements, purchases and
 * counters. Each change runs inside `SafeModifyValue`; most then raise a `DataEvt` for listeners
 * and send the account book an action built by an `AB...Data` function. `starData` and `scoreData`
 * are parallel lists in which level n sits at index n - 1, so levels can only be appended in
 * order. The queries search these lists afresh and keep nothing of their own.
 */
#include <algorithm>
#include <limits>
#include <numeric>

#include "data/actions/actions.h"
#include "data/player/global_data.h"
#include "data/player/player_key.h"
#include "data/ports.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace vorn {
namespace {

// The pointer leads into the list itself, so it holds only until that list grows or is replaced.
// Null when no item has the id.
template <class Item>
const Item* Find(const std::vector<Item>& list, std::string Item::*key, std::string_view id) {
    const auto found = std::ranges::find(list, id, key);
    return found != list.end() ? &*found : nullptr;
}

// `Item{id}` fills the first member, so `key` has to name the first member of `Item`. The other
// members start at their defaults.
template <class Item>
Item& FindOrAdd(std::vector<Item>& list, std::string Item::*key, const std::string& id) {
    const auto found = std::ranges::find(list, id, key);
    return found != list.end() ? *found : list.emplace_back(Item{id});
}

/// Stops at the ends of the range: a fortune must not wrap round into a debt.
int Sum(int64_t a, int64_t b) {
    return static_cast<int>(
        std::clamp<int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// For events without details; `LevelFirstPass` carries the level and its stars and is notified
// directly.
void Raise(DataEvt event) {
    GlobalData::Instance().subject.Notify(event);
}

/// Tells analytics on the way whether the player had run out of anything.
bool SpendFromStock(std::vector<PropItem>& props, const std::string& id, int num) {
    const auto& notePaidWithCoins = DataPorts::Instance().analytics.propPaidWithCoins;
    for (PropItem& prop : props) {
        // An empty stock is passed over even when its id matches, so a prop that has run out gives
        // false and nothing is deducted.
        if (prop.ownNum <= 0) {
            notePaidWithCoins(true);
        } else if (prop.propId == id) {
            prop.ownNum -= num;
            notePaidWithCoins(false);
            return true;
        }
    }
    return false;
}

}  // namespace

int GlobalData::Stars() {
    const auto& stars = _GameRecord().starData;
    return std::accumulate(stars.begin(), stars.end(), 0);
}

// Counts levels with exactly this many stars: for {3, 1, 3}, `StarsNum(3)` is 2 while `Stars()` is
// 7.
int GlobalData::StarsNum(int stars) {
    return static_cast<int>(std::ranges::count(_GameRecord().starData, stars));
}

// Levels count from 1. A level not yet recorded gives 0, just like one recorded without a star.
int GlobalData::GetLevelStar(int level) {
    const auto& stars = _GameRecord().starData;
    return level >= 1 && level <= std::ssize(stars) ? stars[level - 1] : 0;
}

// The level after the last recorded one, unless that one has no star yet: {3, 2} gives 3, {3, 2,
// 0} also gives 3, and an empty record gives 1.
int GlobalData::CurrentLevel() {
    const auto& stars = _GameRecord().starData;
    const bool mustReplay = !stars.empty() && stars.back() == 0;
    return static_cast<int>(stars.size()) + (mustReplay ? 0 : 1);
}

const PropItem* GlobalData::GetProp(std::string_view id) {
    return Find(AllProps(), &PropItem::propId, id);
}

int GlobalData::PropCount(std::string_view id) {
    const PropItem* prop = GetProp(id);
    return prop ? prop->ownNum : 0;
}

const BuyItem* GlobalData::GetBuyData(std::string_view id) {
    return Find(_GameRecord().buyData, &BuyItem::itemId, id);
}

bool GlobalData::OwnsBall(std::string_view id) {
    return std::ranges::find(BallData(), id) != BallData().end();
}

const AchiItem* GlobalData::GetAchiItem(std::string_view id) {
    return Find(AchiData(), &AchiItem::achiId, id);
}

// Accepts a recorded level or the one right after them: with 5 recorded, 1 to 6. A gap would break
// the link between level number and index.
void GlobalData::UpdateLevel(int level, int star, int score) {
    const auto recorded = std::ssize(_GameRecord().starData);
    if (level < 1 || level > recorded + 1 || star < 0 || star > kMaxStars) {
        Log::Error("Level {} cannot be recorded with {} stars: {} levels are recorded so far.", level, star, recorded);
        return;
    }
    int starGain = 0;
    int scoreGain = 0;
    SafeModifyValue([&](GameRecord& record) {
        if (level > recorded) {
            // Both lists must grow together, or later scores would belong to the wrong level.
            record.starData.push_back(starGain = star);
            record.scoreData.push_back(scoreGain = score);
            if (star >= 1) SetFirstPassNum(Sum(FirstPassNum(), 1));
            // Sent for a first result of 0 stars too, although `FirstPassNum` rises only from one
            // star on.
            Instance().subject.Notify(DataEvt::LevelFirstPass, {level, star});
        } else if (star > record.starData[level - 1]) {
            // The score is replaced only along with a better star result. Going from 1 star and
            // 900 points to 3 stars and 1500 gives gains of 2 and 600.
            starGain = star - std::exchange(record.starData[level - 1], star);
            scoreGain = Sum(score, -int64_t{std::exchange(record.scoreData[level - 1], score)});
        }
    });
    Raise(DataEvt::LevelChange);
    // Built after the change, so it takes the updated record. The level goes out counted from 0,
    // and a replay without improvement is sent with gains of 0.
    SendAction(ABLevelChangeData(level - 1, starGain, scoreGain, _GameRecord()));
}

void GlobalData::AddCoin(int num, bool bmsg) {
    SafeModifyValue([&](GameRecord& record) { record.coin = Sum(record.coin, num); });
    Raise(DataEvt::CoinChange);
    if (bmsg) SendAction(ABAddCoinData(num));
}

// Shares the clamping, event and report of `AddCoin`; the report carries a negative number.
void GlobalData::ReduceCoin(int num, bool bmsg) {
    AddCoin(-num, bmsg);
}

// A negative `num` takes away but stops at 0: 3 owned and -5 added leaves 0. No action is sent
// from here.
void GlobalData::AddProp(const std::string& id, int num) {
    SafeModifyValue([&](GameRecord& record) {
        int& owned = FindOrAdd(record.propData, &PropItem::propId, id).ownNum;
        owned = std::max(Sum(owned, num), 0);
        Raise(DataEvt::PropChange);
    });
}

// The use is counted even when nothing was in stock, but `ABUseItemData` is sent only if the stock
// paid for it.
void GlobalData::ReduceProp(const std::string& id, int num) {
    SafeModifyValue([&](GameRecord& record) {
        const bool spent = SpendFromStock(record.propData, id, num);
        SetUsePropNum(Sum(UsePropNum(), 1));
        Raise(DataEvt::PropChange);
        if (spent) SendAction(ABUseItemData(id, num));
    });
}

void GlobalData::AddBall(const std::string& id, bool bmsg) {
    SafeModifyValue([&](GameRecord& record) {
        if (!OwnsBall(id)) {
            record.ballData.push_back(id);
            if (bmsg) SendAction(ABUnLockBallData(id, record));
        }
        // The empty check keeps a comma from leading the list: "2002" followed by "2003" is stored
        // as "2002,2003".
        const std::string unseen = Prefs::Instance().GetString(PlayerKey::OpenBalls);
        Prefs::Instance().SetString(PlayerKey::OpenBalls, unseen.empty() ? id : unseen + "," + id);
        Raise(DataEvt::BallChange);
    });
}

// `step` replaces the old value and is not added to it. `AchiProgress::Of` looks it up among the
// achievement's goal ids.
void GlobalData::UpdateAchi(const std::string& achiId, int step) {
    SafeModifyValue([&](GameRecord& record) {
        FindOrAdd(record.achiData, &AchiItem::achiId, achiId).step = step;
        Raise(DataEvt::AchiChange);
    });
    SendAction(ABUnLockAchiData(achiId, step, _GameRecord()));
}

void GlobalData::AddBuyData(const std::string& itemId, int times) {
    SafeModifyValue([&](GameRecord& record) {
        // Has to come before `FindOrAdd`, which puts an entry in the list and would make it look
        // as if something had been bought before.
        DataPorts::Instance().analytics.firstPurchase(record.buyData.empty());
        int& bought = FindOrAdd(record.buyData, &BuyItem::itemId, itemId).buyTimes;
        bought = Sum(bought, times);
        Raise(DataEvt::BuyChange);
        SendAction(ABBuyItemData(itemId, record));
    });
}

// Any of the record's int counters can be set through the member pointer. The value is written
// first, then the statistics are sent.
void GlobalData::SetCounter(int GameRecord::*counter, int value) {
    SafeModifyValue([&](GameRecord& record) {
        record.*counter = value;
        SendAchiAction();
    });
}

// The step is also the row id by which `CurrentStarChest` finds the next chest.
void GlobalData::SetStarAwardStep(int value) {
    SafeModifyValue([&](GameRecord& record) {
        record.StarAwardStep = value;
        SendAction(ABStarRewardData(value));
    });
}

void GlobalData::SendSignAction(int day) {
    SendAction(ABSignData(day, _GameRecord()));
}

void GlobalData::SendAchiAction() {
    SendAction(ABAchiStatisticsData(_GameRecord()));
}

}  // namespace vorn
