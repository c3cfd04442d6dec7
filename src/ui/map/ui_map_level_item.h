#pragma once
#include <array>

#include "data/rules/ids.h"
#include "ui/core/ui_view_son.h"

namespace vorn {

class Label;
class Sprite;

/// One level on the path under an open card of the map. A tap previews it, unless it is locked.
class UIMapLevelItem : public UIViewSon {
public:
    /// Its place in the grid, which says whether the path turns upward here.
    void SetIndex(int index);
    /// Also names the node "Level" + the number.
    void SetData(int level);

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void ClickLevel();

    Label* m_Level = nullptr;
    Sprite* m_Bg = nullptr;
    std::array<Node*, kMaxStars> m_Stars{};
    Node* m_Lock = nullptr;
    Node* m_StarRoot = nullptr;
    Node* m_Flag = nullptr;
    Node* m_levelBg = nullptr;
    Node* m_Eff = nullptr;
    int m_level = 0;
};

}  // namespace vorn
