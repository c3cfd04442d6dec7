#pragma once
#include <string>

#include "ui/core/ui_view_son.h"

namespace vorn {

class Label;
class Sprite;

/// One award of the star chest: its icon and number, and its flight to where it is kept.
class UIAwardShowType : public UIViewSon {
public:
    void SetData(const std::string& id, int num, const Node& target);
    void Double(const std::string& id, int num, const Node& target);
    /// Flies to the target; coins burst apart first.
    void Play();

    void Read(Fields& fields) override;

private:
    Routine BurstCoins();

    Sprite* m_Icon = nullptr;
    Label* m_Num = nullptr;
    Node* m_BgEff = nullptr;

    std::string propId;
    const Node* endPos = nullptr;
};

}  // namespace vorn
