/*
 * Fills the grid with copies of the layout's one slot and draws the owned skins into them from the
 * first on. A tap comes back from a slot as a skin's id, which becomes the current ball before the
 * shelf tells its listeners.
 */
#include "ui/skins/ball_shelf.h"

#include <fmt/format.h>

#include "data/player/global_data.h"
#include "data/tables/table_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "ui/skins/ui_ball_item.h"

namespace vorn {

VORN_COMPONENT(BallShelf);

void BallShelf::Read(Fields& fields) {
    fields.Require("m_BallNum", m_BallNum);
    fields.Require("m_BallDemo", m_BallDemo);
    fields.Require("m_Grid", m_Grid);
}

void BallShelf::OnCreate() {
    m_Balls = {m_BallDemo};
    while (m_Balls.size() < kSlots) m_Balls.push_back(Copy(m_Grid->GetNode(), *m_BallDemo));
    m_Grid->Reposition();
    Draw();
}

void BallShelf::Draw(const std::vector<std::string>& newSkins) {
    const std::vector<std::string>& owned = GlobalData::BallData();
    m_BallNum->SetText(fmt::format("{}/{}", owned.size(), kSlots));
    for (size_t i = 0; i < kSlots; ++i) {
        const Record_Ball* row = i < owned.size() ? TableManager::GetRecord<Record_Ball>(owned[i]) : nullptr;
        const bool isNew = row && std::ranges::find(newSkins, row->ID) != newSkins.end();
        m_Balls[i]->SetData(row, {this, &BallShelf::ChangeUseBall}, isNew);
    }
}

void BallShelf::ChangeUseBall(const std::string& id) {
    GlobalData::SetCurrentBall(id);
    // Comes after the ball is stored, because each slot compares its skin with the current ball as
    // it is drawn.
    Draw();
    onChosen();
}

}  // namespace vorn
