/*
 * Parses award texts, grants their items and answers simple questions about props. `DispenseAward`
 * takes the list from `AnalysisAward` and hands each item to the `GlobalData` method for its type.
 */
#include <fmt/core.h>

#include <ranges>

#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "data/rules/type_extend.h"
#include "data/tables/table_manager.h"

namespace vorn::CommonTools {
namespace {

// Splits at the first colon: "1001:200" becomes id "1001" and count 200.
AwardItem ParseItem(std::string_view piece) {
    const size_t colon = piece.find(':');
    if (colon == piece.npos) throw DataError(fmt::format("\"{}\" has no count", piece));
    return {std::string(piece.substr(0, colon)), TypeExtend::ToInt(piece.substr(colon + 1))};
}

// The static row outlives the call, so the reference stays valid; its default members are the
// answers for unknown ids.
const Record_Prop& PropOrDefault(std::string_view id) {
    static const Record_Prop kUnknown;
    const Record_Prop* row = TableManager::GetProp(id);
    return row ? *row : kUnknown;
}

}  // namespace

std::vector<AwardItem> AnalysisAward(std::string_view award) {
    std::vector<AwardItem> items;
    try {
        for (const auto piece : std::views::split(award, ',')) items.push_back(ParseItem({piece.begin(), piece.end()}));
    } catch (const DataError& error) {
        // Thrown anew so that the message shows the whole award as well as the faulty piece.
        throw DataError(fmt::format("bad award \"{}\": {}", award, error.what()));
    }
    return items;
}

void DispenseAward(std::string_view award, bool bmsg) {
    // The whole text is parsed before the first grant, so a malformed last item cannot leave the
    // award half given.
    for (const auto& [id, num] : AnalysisAward(award)) {
        const Record_Prop* row = TableManager::GetProp(id);
        if (!row) continue;
        switch (row->Type) {
            case PropType::Ball:
                // The count plays no part: a skin is either owned or not.
                GlobalData::AddBall(id, bmsg);
                break;
            case PropType::Prop:
                // `bmsg` has no effect here, as `AddProp` sends no report.
                GlobalData::AddProp(id, num);
                break;
            case PropType::Coin:
                GlobalData::AddCoin(num, bmsg);
                break;
            case PropType::ThreeLine:
                break;  // only ever bought with coins, on the spot
        }
    }
}

std::string PropIcon(std::string_view id) {
    return PropOrDefault(id).Icon;
}

std::string PropRewardIcon(std::string_view id) {
    return PropOrDefault(id).AwardIcon;
}

PropType Proptype(std::string_view id) {
    return PropOrDefault(id).Type;
}

int PropCost(std::string_view id) {
    return PropOrDefault(id).BuyCost;
}

}  // namespace vorn::CommonTools
