#pragma once
#include <array>

#include "ui/core/ui_view.h"

namespace vorn {

class GridLayout;
class UIButtonTable;
class UIViewSon;
class Widget;

/// The main menu: five pages side by side on a strip, which slides to the one whose tab is chosen.
class UIMainPanel : public UIView {
public:
    /// The size of one page.
    static inline PerRun<int> screenWidth, screenHeight;

    void Read(Fields& fields) override;
    void Show() override;

private:
    static constexpr int kPageCount = 5;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void AddPage(const Template& page);
    void PlaceAnchors();
    void SlideToShownPage();
    void SelectTable(int index);
    void UpdateTableSelectState();
    void CheckBallRedPoint();
    void CheckAchiRedPoint();

    std::array<UIButtonTable*, kPageCount> m_ButtonList{};
    std::array<Node*, kPageCount> m_PointList{};
    Node* m_DragObj = nullptr;
    Node* m_BallRedpoint = nullptr;
    Node* m_AchiRedpoint = nullptr;
    Widget* mCriterion = nullptr;
    GridLayout* mGrid = nullptr;
    /// Null until a page has loaded.
    std::array<UIViewSon*, kPageCount> m_ViewList{};
    int m_ShowIndex = -1;
};

}  // namespace vorn
