#pragma once
#include "data/rules/ids.h"
#include "ui/core/ui_view_son.h"

namespace vorn {

class Sprite;

/// The button of one language, marked when that is the current one.
class UISetLanSelect : public UIViewSon {
public:
    void Read(Fields& fields) override;

    Callback<LanType> m_ClickCallBack;

private:
    void OnCreate() override;

    LanType lanType = LanType::English;
    Sprite* uISprite = nullptr;
    Sprite* uISpriteBg = nullptr;
};

}  // namespace vorn
