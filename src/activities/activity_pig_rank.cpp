/*
 * Keeps the coin bank in two user values, the id of its step and the coins collected, and works
 * out from them and the server's rounds whether it is open. `AnalysisData` does this after a
 * reload, after a payout and when a round has run out. Gains and payouts go back through `Save`.
 */
#include "activities/activity_pig_rank.h"

#include "activities/activity_ports.h"
#include "data/player/player_key.h"
#include "engine/storage/prefs.h"
#include "server/network_manager.h"

namespace vorn {
namespace {

constexpr char kStepKey[] = "pigRankStep";
constexpr char kCoinKey[] = "pigCollectCoin";
constexpr int64_t kQuietMs = 24 * 60 * 60 * 1000;
/// Far beyond any real bank, and small enough that no sum of two overflows.
constexpr int kMostCoins = 100'000'000;

}  // namespace

int Confige_PigRank::CoinsFor(int stars) const {
    // The cast makes a negative count huge, so one comparison covers both ends: -1 and 4 give 0,
    // and 3 gives `threeStarCoin`.
    const std::array coins{0, oneStarCoin, twoStarCoin, threeStarCoin};
    return static_cast<size_t>(stars) < coins.size() ? coins[stars] : 0;
}

void Confige_PigRank::Read(Fields& fields) {
    fields("ID", ID);
    fields("productId", productId);
    fields("openLevel", openLevel);
    fields("oneStarCoin", oneStarCoin);
    fields("twoStarCoin", twoStarCoin);
    fields("threeStarCoin", threeStarCoin);
    fields("minCoin", minCoin);
    fields("maxCoin", maxCoin);
    fields("discount", discount);
    const auto [least, most] = std::minmax({oneStarCoin, twoStarCoin, threeStarCoin, minCoin, maxCoin});
    if (least < 0 || most > kMostCoins || maxCoin == 0) fields.Fail("a number of coins is out of range");
}

Activity_PigRank::Activity_PigRank() {
    mObserver.BindEvtN(DataEvt::LevelFirstPass, {this, &Activity_PigRank::OnLevelFirstPass});
}

void Activity_PigRank::Fin() {
    Activity::Fin();
    ActivityPorts::Instance().queueCoinBank(false);
}

void Activity_PigRank::Reload() {
    mSchedule.Read(kId);
    AnalysisData();
}

void Activity_PigRank::DataChange() {
    Reload();
    ActivityPorts::Instance().queueCoinBank(mIsOpen && !IsQuiet());
}

void Activity_PigRank::UpdateTime() {
    const bool wasOpen = mIsOpen;
    if (mSchedule.IsAnyInTime()) {
        // One round may run straight into the next.
        if (RemainTime() <= 0) AnalysisData();
    } else if (mIsOpen) {
        // Coins that were not bought are dropped when no round is left, and the saved step returns
        // to "-1", so a later round begins with an empty bank.
        ClearData();
        mIsOpen = false;
    }

    if (mIsOpen && !wasOpen) OnActivityOpen(kId);
    if (wasOpen && !mIsOpen) {
        Fin();
        OnActivityClose(kId);
    }
}

void Activity_PigRank::AnalysisData() {
    const auto* round = mSchedule.Current();
    const auto stepId = UserValue(kStepKey);
    const auto coins = TypeExtend::TryInt64(UserValue(kCoinKey).value_or(""));
    const Confige_PigRank* step = round && stepId ? round->Named(*stepId) : nullptr;
    // `coins` is tested for holding a number, not for being above zero: a saved "0" opens an empty
    // bank, while a missing value keeps it closed.
    mIsOpen = step && coins;
    if (!mIsOpen) return;
    // A copy, since `step` points into the schedule, which the next `Reload` clears.
    mCurrentConfige = *step;
    mCloseTime = round->closeTime;
    mCollectCoin = static_cast<int>(std::clamp<int64_t>(*coins, 0, kMostCoins));
}

void Activity_PigRank::OnLevelFirstPass(const EvtArgs& args) {
    if (!mIsOpen) return;
    const int gain = mCurrentConfige.CoinsFor(args.Get<int>(1));
    mLastPaidLevel = gain > 0 ? args.Get<int>(0) : 0;
    // At most 200,000,000 before the cut, which an `int` holds.
    mCollectCoin = std::min(mCollectCoin + gain, kMostCoins);
    // This replaces a saved "-1" by the step's own id, so the bank keeps its size even if the
    // player later reaches the level of another step.
    Save(mCurrentConfige.ID, mCollectCoin);
}

void Activity_PigRank::BuyCoins() {
    if (!mIsOpen || mCollectCoin < mCurrentConfige.minCoin) return;
    // With `maxCoin` 1000, a bank of 1200 pays 1000, and the other 200 go when it is emptied.
    const int paid = std::min(mCollectCoin, mCurrentConfige.maxCoin);
    GlobalData::AddCoin(paid, true);
    ClearData();
    // Needs the "-1" that `ClearData` has just saved: it selects the first step that the player
    // has reached by now.
    AnalysisData();
    mBuySuccedCallBack(paid);
}

void Activity_PigRank::ClearData() {
    mCollectCoin = 0;
    Save("-1", 0);
}

void Activity_PigRank::Save(const std::string& step, int coins) {
    SetUserValue(kStepKey, step);
    SetUserValue(kCoinKey, std::to_string(coins));
    SavePigRankData request;
    request.pigRankStep = step;
    request.pigCollectCoin = coins;
    NetworkManager::Instance().SendHttpRequest("savePigRankData", request);
}

void Activity_PigRank::CheckOpenPanel(int stars) const {
    if (!mIsOpen || IsQuiet()) return;
    // The gain must not be in `mCollectCoin` yet, or it would count twice. With `minCoin` 500,
    // going from 480 to 510 opens the bank; going from 500 to 530 does not, as that mark was
    // reached before.
    const int after = mCollectCoin + mCurrentConfige.CoinsFor(stars);
    const auto reaches = [&](int mark) { return mCollectCoin < mark && after >= mark; };
    if (reaches(mCurrentConfige.minCoin) || reaches(mCurrentConfige.maxCoin)) {
        ActivityPorts::Instance().openCoinBank();
    } else {
        ActivityPorts::Instance().openCoinBankShow(stars);
    }
}

bool Activity_PigRank::IsQuiet() {
    // An empty optional compares less than any number, so an entry that is no number means not
    // quiet.
    return TypeExtend::TryInt64(Prefs::Instance().GetString(PlayerKey::PigRankShowDif)) > CommonTools::LocalNow();
}

void Activity_PigRank::SetQuiet(bool quiet) {
    const std::string until = quiet ? std::to_string(CommonTools::LocalNow() + kQuietMs) : "";
    Prefs::Instance().SetString(PlayerKey::PigRankShowDif, until);
    if (quiet) ActivityPorts::Instance().queueCoinBank(false);
}

}  // namespace vorn
