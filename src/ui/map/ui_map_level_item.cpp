/*
 * Shows one level as locked, newest or past by comparing its number with the player's current
 * level, and opens its preview on a tap. SetIndex sets what depends on the cell, SetData what
 * depends on the level, and SetData can run again for another level.
 */
#include "ui/map/ui_map_level_item.h"

#include "data/player/global_data.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "gameplay/sound/sound_manager.h"
#include "ui/core/ui_manager.h"

namespace vorn {

namespace {

constexpr float kOpenSize = 190;
constexpr float kLockedSize = 158;

}  // namespace

VORN_COMPONENT(UIMapLevelItem);

void UIMapLevelItem::Read(Fields& fields) {
    fields.Require("m_Level", m_Level);
    fields.Require("m_Bg", m_Bg);
    fields.Require("m_Stars", m_Stars);
    fields.Require("m_Lock", m_Lock);
    fields.Require("m_StarRoot", m_StarRoot);
    fields.Require("m_Flag", m_Flag);
    fields.Require("m_levelBg", m_levelBg);
}

void UIMapLevelItem::OnCreate() {
    AddButtonEvent(GetNode(), {this, &UIMapLevelItem::ClickLevel});
}

void UIMapLevelItem::SetIndex(int index) {
    // In rows of five, cell 14 ends the bottom row and cell 5 the middle one, which runs leftward:
    // in group 1-15 they hold levels 5 and 10.
    constexpr int kMiddleRowLeft = 5;
    constexpr int kBottomRowRight = 14;
    m_Flag->SetActive(index == kMiddleRowLeft || index == kBottomRowRight);
}

void UIMapLevelItem::SetData(int level) {
    m_level = level;
    GetNode().SetName("Level" + std::to_string(level));
    const bool newest = level == GlobalData::CurrentLevel();
    const bool locked = level > GlobalData::CurrentLevel();

    m_Level->SetText(std::to_string(level));
    m_Level->GetNode().SetActive(!locked);
    m_StarRoot->SetActive(!locked);
    m_Lock->SetActive(locked);
    m_levelBg->SetActive(newest);
    m_Bg->SetSprite(locked ? "Map_Btn_Small_Not unlocked_d" : newest ? "Map_Btn_Small_Now" : "Map_Btn_Small_Past");
    m_Bg->SetSize(Vec2(locked ? kLockedSize : kOpenSize));
    // Two stars light the first two nodes, i = 0 and 1.
    for (int i = 0; i < kMaxStars; ++i) m_Stars[i]->SetActive(GlobalData::GetLevelStar(level) > i);

    if (newest && !m_Eff) m_Eff = AddEffect("UIEffect/Eff_Guanka", GetNode());
    if (m_Eff) m_Eff->SetActive(newest);
}

void UIMapLevelItem::ClickLevel() {
    // The lock node, switched by SetData, doubles as the record of whether the level is locked.
    if (m_Lock->IsActive()) return;
    SoundManager::Play(SoundManager::kClick);
    UIManager::OpenUI<UILevelReviewPanel>(m_level);
}

}  // namespace vorn
