#pragma once
#include <string_view>

#include "ui/core/ui_view_son.h"

namespace vorn {

class Label;
class Sprite;

/// A prop's icon with a count.
class UIPropEffectItem : public UIViewSon {
public:
    /// A prop that the table lacks changes nothing.
    void SetData(std::string_view propId, int num);

    void Read(Fields& fields) override;

private:
    Sprite* m_Icon = nullptr;
    Label* m_Num = nullptr;
};

}  // namespace vorn
