#pragma once
#include <optional>

#include "activities/activity.h"
#include "activities/schedule.h"

namespace vorn {

/// One gift pack. Its `ID` is also that of its row in the gift table.
struct ConfiGe_Gift {
    std::string ID;
    std::string ProductID;
    std::string Award;
    float Cost = 0;
    int openLevel = 0;

    void Read(Fields& fields);
};

/// The gift pack: a chain of offers, each shown for two days in six. The first is shown only once; a later one
/// begins a day after the pack before it was obtained.
class Activity_GiftPack final : public Activity {
public:
    static constexpr std::string_view kId = "giftpack";

    Activity_GiftPack();

    std::string_view ActivityId() const override { return kId; }
    void UpdateTime() override { GiftTimeChange(); }

    /// The id of the pack that is on offer, or comes next.
    const std::string& GiftState() const { return step; }
    /// Server time at which the current offer opened.
    int64_t OpenGiftTime() const { return openGiftTime; }
    /// When the offer ends, while one is shown.
    std::optional<int64_t> OfferEnd() const;

private:
    struct Period {
        bool shown = false;
        int64_t end = 0;
    };

    void Reload() override;
    void AnalysisData();
    void OpenFirstOffer();
    void OnGiftObtained();
    void SetState(std::string state, const char* report);
    void SaveOpenGiftTime();
    std::optional<Period> CurrentPeriod() const;
    /// Raises `ShowGift` or `HadBuyGift` with the end of the current period.
    void GiftTimeChange() const;

    Schedule<ConfiGe_Gift> mSchedule;
    std::optional<ConfiGe_Gift> mCurrentConfige;
    std::string step;
    int64_t openGiftTime = 0;
};

}  // namespace vorn
