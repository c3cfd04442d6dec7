#pragma once
#include <algorithm>
#include <string_view>
#include <vector>

#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "data/rules/type_extend.h"
#include "engine/core/log.h"

namespace vorn {

/// The periods in which the server runs one activity, each with its steps. A `Step` has an `ID` and an `openLevel`.
template <class Step>
class Schedule {
public:
    struct Round {
        int64_t openTime = 0;
        int64_t closeTime = 0;
        std::vector<Step> steps;

        bool IsInTime() const { return CommonTools::CheckInTime(openTime, closeTime); }

        const Step* FirstReached() const {
            const int level = GlobalData::CurrentLevel();
            return Find([level](const Step& step) { return level >= step.openLevel; });
        }

        /// The step that the player's data names; "-1" stands for the first one that the player has reached.
        const Step* Named(std::string_view id) const {
            return id == "-1" ? FirstReached() : Find([id](const Step& step) { return step.ID == id; });
        }

    private:
        const Step* Find(const auto& matches) const {
            const auto found = std::ranges::find_if(steps, matches);
            return found == steps.end() ? nullptr : &*found;
        }
    };

    /// Takes the server's entries anew. One that is malformed is logged and left out.
    void Read(std::string_view activityId) {
        mRounds.clear();
        const std::vector<ActivityData>* entries = GlobalData::GetActivityData(activityId);
        if (!entries) return;
        for (const ActivityData& entry : *entries) {
            try {
                // The server writes the steps itself, so no comment belongs in them.
                auto steps =
                    CommonTools::Deserialization<std::vector<Step>>(entry.confige, "confige", Comments::Refused);
                mRounds.push_back(
                    {TypeExtend::ToInt64(entry.openTime), TypeExtend::ToInt64(entry.closeTime), std::move(steps)});
            } catch (const DataError& failure) {
                Log::Error("The activity \"{}\" is malformed: {}", activityId, failure.what());
            }
        }
    }

    bool IsAnyInTime() const { return std::ranges::any_of(mRounds, &Round::IsInTime); }

    /// The last round that is in time and has a step that the player has reached, or null.
    const Round* Current() const {
        const auto found = std::find_if(mRounds.rbegin(), mRounds.rend(),
                                        [](const Round& round) { return round.IsInTime() && round.FirstReached(); });
        return found == mRounds.rend() ? nullptr : &*found;
    }

private:
    std::vector<Round> mRounds;
};

}  // namespace vorn
