/*
 * Keeps the row being drawn and shows its tag; `SetData` must run before `Awards`.
 */
#include "ui/shop/ui_shop_show.h"

#include "engine/widgets/label.h"
#include "sdk/sdk_manager.h"

namespace vorn {

void UIShopShow::Read(Fields& fields) {
    // Read without `Require`, since some kinds have no tag; hence the null checks below.
    fields("m_Flag", m_Flag);
}

void UIShopShow::SetData(const Record_Shop& row) {
    m_Data = &row;
    if (m_Flag) m_Flag->languagetext(row.Flag);
    SetTagShow(true);
}

void UIShopShow::SetTagShow(bool show) {
    // Hides the label's parent, so the tag's background goes with its text.
    if (m_Flag) m_Flag->GetNode().Parent()->SetActive(show && m_Data && !m_Data->Flag.empty());
}

std::vector<AwardItem> UIShopShow::Awards() const {
    return SDKManager::Instance().AnalysisAward(m_Data);
}

}  // namespace vorn
