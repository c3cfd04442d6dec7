/*
 * Draws one prop's button and passes its clicks to whoever called SetData. SetData can be called
 * again at any time to refresh the stock. Separately, DeailUse and Recover decide whether the
 * button can be pressed, the first after a use and the second as a round begins.
 */
#include "ui/battle/ui_battle_prop_item.h"

#include "data/player/global_data.h"
#include "data/tables/table_manager.h"
#include "engine/core/time.h"
#include "engine/widgets/hit_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "gameplay/board/board.h"
#include "gameplay/game_core.h"
#include "gameplay/game_scene.h"
#include "sdk/analytics/analytics_thinkingdata.h"

namespace vorn {
namespace {

constexpr float kDimmedAlpha = 0.4f;

// Props for which DeailUse switches the button off until Recover next runs.
bool WorksOnceARound(const std::string& id) {
    return id == PropId::Addball || id == PropId::Shield;
}

}  // namespace

VORN_COMPONENT(UIBattlePropItem);

void UIBattlePropItem::Read(Fields& fields) {
    fields.Require("m_Icon", m_Icon);
    fields.Require("m_LocFlag", m_LocFlag);
    fields.Require("m_PropNum", m_PropNum);
    fields.Require("m_Cost", m_Cost);
    fields.Require("m_UnHave", m_UnHave);
    fields.Require("m_PropClickEff", m_PropClickEff);
}

void UIBattlePropItem::OnCreate() {
    AddButtonEvent(GetNode(), {this, &UIBattlePropItem::Click});
    AnalyticsThinkingdata::Instance().TrackLevelWithUseItem(false);
}

void UIBattlePropItem::OnEnable() {
    m_PropClickEff->SetActive(false);
}

void UIBattlePropItem::SetData(const std::string& propId, Callback<const std::string&> callback) {
    m_PropId = propId;
    m_CallBack = std::move(callback);
    GetNode().SetName(propId);

    if (const Record_Prop* row = TableManager::GetProp(propId)) {
        m_Icon->SetSprite(row->Icon);
        m_Cost->SetText(std::to_string(row->BuyCost));
    }

    // A stock of 3 shows "x3" in the plain border; a stock of 0 hides the number and shows
    // m_UnHave with the locked border.
    const int owned = GlobalData::PropCount(propId);
    m_LocFlag->SetSprite(owned > 0 ? "btn_border" : "btn_border_lock");
    m_PropNum->SetText("x" + std::to_string(owned));
    m_PropNum->GetNode().Parent()->SetActive(owned > 0);
    m_UnHave->SetActive(owned <= 0);

    // The take-back button shows neither a stock nor a price: it wears its own picture.
    if (propId == PropId::Rollback) {
        // Has to follow the general drawing above, since it overrides what the stock has just set.
        m_Icon->SetSprite("btn6");
        m_PropNum->GetNode().Parent()->SetActive(false);
        m_LocFlag->SetSprite("btn_border_lock");
        m_UnHave->SetActive(false);
    }
}

void UIBattlePropItem::Click() {
    // After a click taken at 10.0 s, one at 10.6 s is dropped and one at 11.0 s passes. Dropped
    // clicks leave lastUse alone, so they do not lengthen the wait.
    if (Time::Real() - lastUse < useDelay) return;
    lastUse = Time::Real();
    m_PropClickEff->Restart();
    AnalyticsThinkingdata::Instance().TrackLevelWithUseItem(true);
    m_CallBack(m_PropId);
}

void UIBattlePropItem::DeailUse(const std::string& id) {
    if (id == m_PropId && WorksOnceARound(id)) SetUsable(false);
}

void UIBattlePropItem::Recover() {
    const GameScene& scene = *GameCore::Instance().scene();
    // A prop that could not act now stays dim, so that no one is sent to the store for it.
    if (m_PropId == PropId::Rollback) return SetUsable(scene.canRollback());
    // The shield is offered only while the board's cellSpecial is not set.
    if (m_PropId == PropId::Shield) return SetUsable(!scene.board().cellSpecial());
    SetUsable(true);
}

// Look and touch change together, so a dimmed button takes no clicks.
void UIBattlePropItem::SetUsable(bool usable) {
    m_Icon->SetAlpha(usable ? 1 : kDimmedAlpha);
    GetNode().Get<HitBox>()->SetEnabled(usable);
}

}  // namespace vorn
