#pragma once
#include <optional>

#include "activities/activity.h"
#include "activities/schedule.h"

namespace vorn {

/// One size of coin bank.
struct Confige_PigRank {
    std::string ID;
    std::string productId;
    int openLevel = 0;
    int oneStarCoin = 0;
    int twoStarCoin = 0;
    int threeStarCoin = 0;
    /// The bank can be broken from `minCoin` on, and pays `maxCoin` at most.
    int minCoin = 0;
    int maxCoin = 1;
    /// Percent.
    int discount = 0;

    int CoinsFor(int stars) const;
    void Read(Fields& fields);
};

/// The coin bank: it collects coins for each level passed for the first time, until the player breaks it.
class Activity_PigRank final : public Activity {
public:
    static constexpr std::string_view kId = "bank";

    Activity_PigRank();

    std::string_view ActivityId() const override { return kId; }
    void Fin() override;
    /// Also queues the bank's panel on the home page while it is open and not asked to keep quiet, and else takes it
    /// out. `Init` leaves the queue alone.
    void DataChange() override;
    void UpdateTime() override;

    int CollectCoins() const { return mIsOpen ? mCollectCoin : 0; }
    /// Null while it is closed.
    const Confige_PigRank* CollectStep() const { return mIsOpen ? &mCurrentConfige : nullptr; }

    /// Pays out and starts an empty bank, if it holds enough.
    void BuyCoins();
    /// Told the coins that `BuyCoins` has paid.
    Callback<int> mBuySuccedCallBack;

    /// Whether passing that level has just added coins. Answers yes only once.
    bool TakeNewCoins(int level) { return std::exchange(mLastPaidLevel, 0) == level; }
    /// After a won level: opens the bank when it is about to reach a mark, and else shows the stars flying in.
    void CheckOpenPanel(int stars) const;

    /// The player can ask the bank not to open by itself for a day.
    static bool IsQuiet();
    static void SetQuiet(bool quiet);

    /// Writes the bank to the user data and the server.
    static void Save(const std::string& step, int coins);

private:
    void Reload() override;
    void AnalysisData();
    void ClearData();
    void OnLevelFirstPass(const EvtArgs& args);

    Schedule<Confige_PigRank> mSchedule;
    Confige_PigRank mCurrentConfige;
    int mCollectCoin = 0;
    int mLastPaidLevel = 0;
};

}  // namespace vorn
