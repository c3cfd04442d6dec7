#pragma once
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "ui/core/ui_view_son.h"

namespace vorn {

class GridLayout;
class Label;
class UIBallItem;

/// The player's ball skins in the order they were won, and the choice among them. The menu's page and the dialog in
/// battle each have one.
class BallShelf : public UIViewSon {
public:
    /// The skins among `newSkins` are unveiled.
    void Draw(const std::vector<std::string>& newSkins = {});

    void Read(Fields& fields) override;

    /// After the choice has become the current ball.
    Signal<> onChosen;

private:
    static constexpr size_t kSlots = 20;

    void OnCreate() override;
    void ChangeUseBall(const std::string& id);

    Label* m_BallNum = nullptr;
    UIBallItem* m_BallDemo = nullptr;
    GridLayout* m_Grid = nullptr;
    std::vector<UIBallItem*> m_Balls;
};

}  // namespace vorn
