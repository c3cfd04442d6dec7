#include "data/rules/pay_manager.h"

#include "data/player/global_data.h"

namespace vorn::PayManager {

std::vector<AwardItem> AnalysisAward(const Record_Shop* row) {
    return row ? CommonTools::AnalysisAward(row->Award) : std::vector<AwardItem>();
}

void BuySuccessed(const Record_Shop* row) {
    if (!row) return;
    for (const auto& [id, num] : AnalysisAward(row)) {
        if (id == PropId::Coin) {
            GlobalData::AddCoin(num, false);
        } else if (CommonTools::Proptype(id) == PropType::Ball) {
            // "buyItem" carries coins and props but no balls, so a ball needs an action of its own.
            GlobalData::AddBall(id, true);
        } else {
            GlobalData::AddProp(id, num);
        }
    }
    GlobalData::AddBuyData(row->ID, 1);
}

}  // namespace vorn::PayManager
