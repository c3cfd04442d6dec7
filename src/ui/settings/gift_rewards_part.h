#pragma once
#include <vector>

#include "server/requests/http_respond.h"
#include "ui/core/ui_view_son.h"

namespace vorn {

class GridLayout;
class Label;
class Sprite;

/// The slot of one reward of a gift code.
class UISetGiftItem : public UIViewSon {
public:
    /// A prop that the table lacks shows no picture and no count, only the "x".
    void SetGiftData(const std::string& propId, int count);
    /// Leaves the slot empty.
    void hideAllobj();

    void Read(Fields& fields) override;

private:
    Sprite* m_Icon1 = nullptr;
    /// For the two props that last for ever, which have larger pictures.
    Sprite* m_Icon2 = nullptr;
    Label* m_Num = nullptr;
};

/// Shows what a gift code has brought, as far as there are slots. It grants nothing.
class GiftRewardsPart : public UIViewSon {
public:
    void SetRewards(const std::vector<gift>& rewards);

    void Read(Fields& fields) override;

private:
    GridLayout* grid = nullptr;
};

}  // namespace vorn
