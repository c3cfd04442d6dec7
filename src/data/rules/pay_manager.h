#pragma once
#include <vector>

#include "data/rules/common_tools.h"
#include "data/tables/records.h"

/// Hands over what a shop entry holds. Both accept a null row.
namespace vorn::PayManager {

std::vector<AwardItem> AnalysisAward(const Record_Shop* row);
/// Grants the row's award and counts one buy of it.
void BuySuccessed(const Record_Shop* row);

}  // namespace vorn::PayManager
