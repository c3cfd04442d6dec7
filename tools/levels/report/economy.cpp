/*
 * Models a player's progress day by day on top of the game's own global record, then reports what
 * the goods came to. A day signs in once, and each of its sessions watches shop videos, claims
 * what is ready and plays until its minutes are spent. The games themselves come from the
 * `AttemptSource`, and `PlayAttempt` makes such a game by running the casual bot in a real battle.
 * Grants go through `Noting`, which compares the record before and after, so the books follow the
 * game's rules and not a copy of them. The run ends early at the first game that the source lacks.
 */
#include "levels/report/economy.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "data/player/global_data.h"
#include "data/rules/achi_progress.h"
#include "data/rules/common_tools.h"
#include "data/rules/pay_manager.h"
#include "data/rules/type_extend.h"
#include "data/tables/table_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "gameplay/states/props.h"
#include "levels/bot/real_battle.h"

namespace vorn::levels {
namespace {

/// Games that neither the tuning nor the survey has seen.
constexpr uint64_t kFirstGame = 5000;

// A person takes longer than the bot: to aim, and between levels for the preview, the result and the map.
constexpr double kSecondsToAim = 3;
constexpr double kSecondsBetweenLevels = 25;
/// The props beyond this many of a kind are used on the next level, whether it is hard or not.
constexpr int kSpareProps = 5;

/// The sign-in table's last week repeats once it has been signed through.
constexpr int kSignDays = 91;
constexpr int kDaysInWeek = 7;

/// The shop entry that grants its coins for a video.
constexpr std::string_view kVideoEntry = "UI/UIShop/VideoCoins";

// Counts the kinds in `kBattleProps` alone, so a good outside that list never shows in the props
// columns.
int PropsOwned() {
    return std::accumulate(kBattleProps.begin(), kBattleProps.end(), 0,
                           [](int sum, const BattleProp& prop) { return sum + GlobalData::PropCount(prop.id); });
}

// Each kind weighs the same, however often it is used or bought. The cast keeps the fraction that
// integer division would drop.
double AveragePrice() {
    const int sum = std::accumulate(kBattleProps.begin(), kBattleProps.end(), 0, [](int total, const BattleProp& prop) {
        return total + CommonTools::PropCost(prop.id);
    });
    return static_cast<double>(sum) / kBattleProps.size();
}

/// A player's day by day, kept in the game's own record.
class Life {
public:
    Life(const Habits& habits, const AttemptSource& attempts) : mHabits(habits), mAttempts(attempts) {}

    // The month is moved out, so this can run only once on an object. An `unplayedLevel` of 0
    // means none, which is why it can serve as the stop flag in the loops below.
    Month Live() {
        for (int day = 1; day <= mHabits.days && !mMonth.unplayedLevel; ++day) LiveDay(day);
        return std::move(mMonth);
    }

private:
    // Counters such as `earned` and `won` build up in `mToday` during the day, while the record is
    // read once at the end. A day cut short by an unplayed level is still added, with what it had
    // reached.
    void LiveDay(int day) {
        mToday = {.day = day};
        SignIn();
        for (int session = 0; session < mHabits.sessions && !mMonth.unplayedLevel; ++session) {
            // Videos and claims come before play, so that their coins and props can already be
            // used in this session.
            WatchShopVideos(session);
            Claim();
            // Each session starts with its full time; what the last game of the session before
            // overran is not taken off.
            Play(mHabits.minutes * 60.0);
        }
        mToday.level = GlobalData::CurrentLevel();
        mToday.stars = GlobalData::Stars();
        mToday.coins = GlobalData::Coins();
        mToday.propsOwned = PropsOwned();
        mToday.skins = static_cast<int>(GlobalData::BallData().size());
        // `mSeconds` is never reset between days, so this is the time played since the start.
        mToday.minutes = mSeconds / 60;
        mMonth.days.push_back(std::move(mToday));
    }

    /// One a day, as the home page offers it offline.
    void SignIn() {
        // After day 91 the count steps back a week: 91 becomes 84, and one more gives row 85. Rows
        // 85 to 91 then come round again and again.
        const int signed_ = mSignCount >= kSignDays ? mSignCount - kDaysInWeek : mSignCount;
        mSignCount = signed_ + 1;
        // A day without a row grants nothing, but the count has still moved on.
        if (const auto* row = TableManager::GetRecord<Record_Sign>(std::to_string(mSignCount))) {
            Grant("sign-in", row->Award);
        }
    }

    /// The day's videos, shared among its sessions.
    void WatchShopVideos(int session) {
        const auto& rows = TableManager::GetTable<Table_Shop>()->m_DataList;
        const auto entry = std::ranges::find(rows, kVideoEntry, &Record_Shop::AssetPath);
        if (entry == rows.end()) return;
        // The remainder goes to the first sessions, one each, by adding the comparison as 0 or 1:
        // 5 videos in 3 sessions make 2, 2 and 1. The caller's loop runs only with at least one
        // session, so the division is defined.
        const int share = mHabits.videos / mHabits.sessions + (session < mHabits.videos % mHabits.sessions);
        for (int video = 0; video < share; ++video) {
            Noting("shop videos", [&] { PayManager::BuySuccessed(&*entry); });
        }
    }

    /// What the home page and the achievement page have ready.
    void Claim() {
        ClaimStarChests();
        ClaimAchievements();
    }

    void ClaimStarChests() {
        // Several chests may be ready at once. Moving the step on is what takes the loop to the
        // next one.
        while (CommonTools::IsStarChestReady()) {
            const Record_StarAward* chest = CommonTools::CurrentStarChest();
            Grant("star chests", chest->Award);
            // The second grant has the same source, so a doubled chest counts in full under star
            // chests.
            if (mHabits.doubleChests) Grant("star chests", chest->Award);
            GlobalData::SetStarAwardStep(GlobalData::StarAwardStep() + 1);
        }
    }

    void ClaimAchievements() {
        for (const Record_Achi& achievement : TableManager::GetTable<Table_Achi>()->m_DataList) {
            // One achievement can have several goals reached at once, so its progress is read
            // afresh after each claim, until none is left to claim.
            for (auto progress = AchiProgress::Of(achievement); progress.canClaim;
                 progress = AchiProgress::Of(achievement)) {
                Grant("achievements", progress.goal->Award);
                GlobalData::UpdateAchi(achievement.ID, TypeExtend::ToInt(progress.goal->ID));
            }
        }
    }

    // The time is checked only before a game, so the last one may run over. With 10 seconds left,
    // a game of 75 is still played whole.
    void Play(double seconds) {
        while (seconds > 0 && !mMonth.unplayedLevel) {
            const int level = GlobalData::CurrentLevel();
            // Tries are counted for each level over the whole run, not for each session, so a
            // level left unwon yesterday goes on with its next game today. The reference stays
            // good because a `std::map` does not move its elements.
            int& tried = mTried[level];
            const Attempt* attempt = mAttempts(level, tried);
            // The stop comes before any prop is used or any try is counted, so the totals hold
            // only games that were played.
            if (!attempt) {
                mMonth.unplayedLevel = level;
                return;
            }
            // This must come before the count goes up, or the first try would pass for a retry.
            UseProps(tried > 0);
            ++tried;
            ++mToday.attempts;
            // A game of 20 seconds with 10 shots costs 20 + 10 * 3 + 25 = 75 seconds.
            const double spent = attempt->seconds + attempt->shots * kSecondsToAim + kSecondsBetweenLevels;
            seconds -= spent;
            mSeconds += spent;
            // Shots and bricks count in lost games too, so these come before the test for a win.
            GlobalData::SetBallShootNum(GlobalData::BallShootNum() + attempt->shots);
            GlobalData::SetBrickNum(GlobalData::BrickNum() + attempt->bricks);
            // A loss costs time and leaves the level as it was, so the next turn tries it again.
            // Whatever the lost game made ready is claimed after the next win or at the next
            // session.
            if (!attempt->won) continue;
            GlobalData::UpdateLevel(level, attempt->stars, attempt->score);
            ++mToday.won;
            Claim();
        }
    }

    /// Props do not change the bot's game: the model counts what the player can afford, not what props win.
    void UseProps(bool retry) {
        if (retry) UseOne();
        // Sheds at most one of each kind a game, on top of the one that a retry uses.
        for (const BattleProp& prop : kBattleProps) {
            if (GlobalData::PropCount(prop.id) > kSpareProps) Use(prop);
        }
    }

    /// The prop the player has most of; else the cheapest one the coins pay for.
    void UseOne() {
        // When counts are equal, the first in `kBattleProps` is taken. If even the largest count
        // is 0, the player owns none and has to buy.
        const auto most = std::ranges::max_element(
            kBattleProps, {}, [](const BattleProp& prop) { return GlobalData::PropCount(prop.id); });
        if (GlobalData::PropCount(most->id) > 0) return Use(*most);
        const auto cheapest = std::ranges::min_element(
            kBattleProps, {}, [](const BattleProp& prop) { return CommonTools::PropCost(prop.id); });
        // Too few coins even for the cheapest: the retry goes ahead without a prop.
        if (GlobalData::Coins() < CommonTools::PropCost(cheapest->id)) return;
        const int before = GlobalData::Coins();
        Use(*cheapest);
        ++mMonth.boughtProps;
        // `Use` also adds this price to the day's `spent`; here it is kept apart for the closing
        // line of the report.
        mMonth.coinsForProps += before - GlobalData::Coins();
    }

    // The price is measured as the change in coins, so it is whatever `PayForProp` really took.
    void Use(const BattleProp& prop) {
        const int before = GlobalData::Coins();
        PayForProp(prop.use);
        mToday.spent += before - GlobalData::Coins();
        ++mToday.propsUsed;
    }

    void Grant(const std::string& source, const std::string& award) {
        Noting(source, [&] { CommonTools::DispenseAward(award, false); });
    }

    /// Runs a grant and books what it brought under its source.
    template <class F>
    void Noting(const std::string& source, F grant) {
        const int coins = GlobalData::Coins();
        const int props = PropsOwned();
        const auto balls = GlobalData::BallData().size();
        // The state of both lasting goods is noted first, so that the news tells only of the grant
        // that first brought them.
        const bool aim = GlobalData::PropCount(PropId::GoldenAim) > 0;
        const bool adFree = GlobalData::PropCount(PropId::ADFree) > 0;
        grant();
        Income& income = mMonth.bySource[source];
        income.coins += GlobalData::Coins() - coins;
        income.props += PropsOwned() - props;
        mToday.earned += GlobalData::Coins() - coins;
        mToday.propsGot += PropsOwned() - props;
        const auto when = [&] {
            return fmt::format("from the {} after {:.0f} minutes of play, at level {}", source, mSeconds / 60,
                               GlobalData::CurrentLevel());
        };
        if (!aim && GlobalData::PropCount(PropId::GoldenAim) > 0) mToday.news.push_back("gold aim line " + when());
        if (!adFree && GlobalData::PropCount(PropId::ADFree) > 0) mToday.news.push_back("no ads " + when());
        // New skins are taken to be appended to the list, so those past the old size came from
        // this grant.
        for (auto ball = balls; ball < GlobalData::BallData().size(); ++ball) {
            mToday.news.push_back(fmt::format("skin {} from the {}", GlobalData::BallData()[ball], source));
        }
    }

    // Both are references to the caller's objects, which must outlive this one.
    const Habits& mHabits;
    const AttemptSource& mAttempts;
    Month mMonth;
    DayOfPlay mToday;
    std::map<int, int> mTried;
    int mSignCount = 0;
    double mSeconds = 0;
};

}  // namespace

Attempt PlayAttempt(const ShippedLevel& level, int attempt) {
    // The level takes the bits from 16 up and the game number those below, so no two pairs share a
    // starting value: level 3, attempt 2 gives 3 * 65536 + 5002 = 201610. This holds while 5000 +
    // attempt stays below 65536.
    const uint64_t seed = Random(static_cast<uint64_t>(level.data.mLevel) << 16 | (kFirstGame + attempt)).Next();
    RealBattle battle(level.data, seed);
    // The clock starts after the battle is set up, so the setup is not counted as play.
    const double start = Time::Now();
    const Outcome outcome = Play(battle, Skill::Casual, seed);
    return {.won = outcome.won,
            .stars = outcome.won ? level.StarsOf(outcome.score) : 0,
            .score = outcome.score,
            .shots = outcome.shots,
            .bricks = GlobalData::BrickNum(),
            .seconds = static_cast<float>(Time::Now() - start)};
}

Month LiveMonth(const Habits& habits, const AttemptSource& attempts) {
    return Life(habits, attempts).Live();
}

std::string MonthReport(const Habits& habits, const Month& month) {
    std::string report = fmt::format(
        "{} sessions of {} minutes a day, {} shop videos a day, star chests {}\n\n"
        "day  won tries level stars earned spent  coins got used props skins  hours\n",
        habits.sessions, habits.minutes, habits.videos, habits.doubleChests ? "doubled by video" : "taken once");
    for (const DayOfPlay& day : month.days) {
        report += fmt::format("{:3} {:4} {:5} {:5} {:5} {:6} {:5} {:6} {:3} {:4} {:5} {:5} {:6.1f}\n", day.day, day.won,
                              day.attempts, day.level, day.stars, day.earned, day.spent, day.coins, day.propsGot,
                              day.propsUsed, day.propsOwned, day.skins, day.minutes / 60);
        for (const std::string& news : day.news) report += fmt::format("      {}\n", news);
    }
    if (month.days.empty()) return report;

    // Taking a pointer to a member lets one lambda sum any of the whole-number columns.
    const auto total = [&](int DayOfPlay::*field) {
        return std::accumulate(month.days.begin(), month.days.end(), 0,
                               [&](int sum, const DayOfPlay& day) { return sum + day.*field; });
    };
    // At least 1, since the averages below divide by it.
    const int won = std::max(total(&DayOfPlay::won), 1);
    report += "\nwhere the goods came from:\n";
    for (const auto& [source, income] : month.bySource) {
        report += fmt::format("  {:13} {:6} coins {:4} props\n", source, income.coins, income.props);
    }
    const double price = AveragePrice();
    const double coinsPerLevel = static_cast<double>(total(&DayOfPlay::earned)) / won;
    // Coins are turned into the props they would buy. With 0.4 props and 60 coins a level at a
    // price of 100, that is 0.4 + 0.6 = 1 prop for each level won.
    const double propsPerLevel = static_cast<double>(total(&DayOfPlay::propsGot)) / won + coinsPerLevel / price;
    report += fmt::format(
        "\n{} levels won in {} tries; {} coins earned, {:.1f} a level won. A prop costs {:.0f} on average, so the "
        "coins of {:.1f} levels buy one;\nwith the props given as well, there is a prop for every {:.1f} levels. "
        "{} props used, {} of them bought for {} coins.\n",
        won, total(&DayOfPlay::attempts), total(&DayOfPlay::earned), coinsPerLevel, price, price / coinsPerLevel,
        1 / propsPerLevel, total(&DayOfPlay::propsUsed), month.boughtProps, month.coinsForProps);
    return report;
}

}  // namespace vorn::levels
