#pragma once
#include "data/rules/common_tools.h"
#include "ui/core/ui_view_son.h"

namespace vorn {

class Label;
struct Record_Shop;

/// Draws one row of the shop table. Each entry template carries one of its kinds.
class UIShopShow : public UIViewSon {
public:
    /// An override calls this one.
    virtual void SetData(const Record_Shop& row);
    /// A row without a tag's text shows none either way.
    virtual void SetTagShow(bool show);
    /// The row's award has been granted.
    virtual void BuySuccessed() {}

    /// An override calls this one.
    void Read(Fields& fields) override;

protected:
    std::vector<AwardItem> Awards() const;

    const Record_Shop* m_Data = nullptr;

private:
    /// The label whose parent is the tag, in the kinds that have one.
    Label* m_Flag = nullptr;
};

}  // namespace vorn
