/*
 * Fills one card from a level group's row and the player's current level, and gives the column the
 * figures it needs to space its cards. SetData picks one of three looks and has the stars counted.
 * A tap changes nothing here: it only calls the owner back, which answers through SetOpenState. A
 * card can be given another group later, so SetData has to set again whatever depends on the
 * group.
 */
#include "ui/map/ui_map_group_item.h"

#include <fmt/format.h>

#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "data/tables/records.h"
#include "engine/animation/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/sprite.h"

namespace vorn {
namespace {

// kLocked leaves the last three names empty; SetData reads them for an unlocked card only.
struct Look {
    float height;
    std::string_view background, iconBackground{}, openButton{}, track{};
};

constexpr Look kNewest{288, "Map_Btn_Now", "Map_Icon_bg", "Map_Btn", "Pb_Now"};
constexpr Look kPast{270, "Map_Btn_Past", "Map_Icon_bg2", "Map_Btn2", "Pb_Past"};
constexpr Look kLocked{290, "Map_Btn_Not unlocked_d"};
/// A locked card is drawn taller than it stands in the column, so that it reaches a little into its neighbours' gaps.
constexpr int kLockedOverlap = 10;

constexpr float kGlideSeconds = 0.22f;
/// Three stars for each of a group's fifteen levels.
constexpr int kGroupStars = 45;

}  // namespace

VORN_COMPONENT(UIMapGroupItem);

void UIMapGroupItem::Read(Fields& fields) {
    fields.Require("m_OpenButton", m_OpenButton);
    fields.Require("m_Icon", m_Icon);
    fields.Require("m_IconBg", m_IconBg);
    fields.Require("m_Bg", m_Bg);
    fields.Require("m_Progress", m_Progress);
    fields.Require("m_Levellock", m_Levellock);
    fields.Require("m_Level", m_Level);
    fields.Require("m_ProgressBar", m_ProgressBar);
    fields.Require("m_ProgressBg", m_ProgressBg);
    fields.Require("m_OpenState", m_OpenState);
    fields.Require("m_LockState", m_LockState);
    fields.Require("m_SaoGuang", m_SaoGuang);
}

void UIMapGroupItem::OnCreate() {
    AddButtonEvent(m_OpenButton->GetNode(), {this, [this] { OpenCallBack(!showDetail, *this); }});
}

void UIMapGroupItem::SetData(const Record_LevelGroup& group, Callback<bool, UIMapGroupItem&> onToggle) {
    record_LevelGroup = &group;
    OpenCallBack = std::move(onToggle);
    GetNode().SetName("Group" + group.ID);

    const auto title = fmt::format("{} {}-{}", CommonTools::FormatLan("UI_Map_Text1"), group.MinLevel, group.MaxLevel);
    m_Level->SetText(title);
    m_Levellock->SetText(title);
    m_Icon->SetSprite(group.IconFlag);

    // With the current level at 20, group 1-15 is past, 16-30 is newest and 31-45 is locked.
    const bool bOpen = group.MinLevel <= GlobalData::CurrentLevel();
    const bool newest = bOpen && GlobalData::CurrentLevel() <= group.MaxLevel;
    mLocked = !bOpen;
    const Look& look = newest ? kNewest : bOpen ? kPast : kLocked;
    m_Bg->SetSprite(look.background);
    m_Bg->SetHeight(look.height);
    if (bOpen) {
        m_IconBg->SetSprite(look.iconBackground);
        m_OpenButton->SetSprite(look.openButton);
        m_ProgressBg->SetSprite(look.track);
    }
    m_OpenState->SetActive(bOpen);
    m_LockState->SetActive(!bOpen);
    m_SaoGuang->SetActive(newest);
    ShowStars();
}

void UIMapGroupItem::ShowStars() {
    int stars = 0;
    for (int level = Group().MinLevel; level <= Group().MaxLevel; ++level) stars += GlobalData::GetLevelStar(level);
    m_Progress->SetText(fmt::format("{}/{}", stars, kGroupStars));
    m_ProgressBar->SetValue(static_cast<float>(stars) / kGroupStars);

    // Created once, at the first full group; afterwards it is only switched, so a card reused for
    // a group with fewer stars hides it.
    if (stars == kGroupStars && !m_PassEff) m_PassEff = AddEffect("UIEffect/Eff_MapFullStar", m_ProgressBar->GetNode());
    if (m_PassEff) m_PassEff->SetActive(stars == kGroupStars);
}

void UIMapGroupItem::SetOpenState(bool state) {
    showDetail = state;
    m_OpenButton->GetNode().SetRotation(state ? 180 : 0);
}

float UIMapGroupItem::GetHeight(bool below) const {
    // Half of a newest card is 144, of a past one 135, and of a locked one 145 - 10 = 135. An open
    // card adds 680 below, so SetOpenState has to come before the column is spaced.
    const int half = static_cast<int>(m_Bg->Height()) / 2 - (mLocked ? kLockedOverlap : 0);
    return static_cast<float>(half) + (below && showDetail ? detailOffset : 0);
}

void UIMapGroupItem::JumpTo(float y) {
    mRestY = y;
    // A glide still under way would otherwise go on moving the node away from y.
    Tween::Stop(GetNode());
    GetNode().SetPosition({0, y});
}

void UIMapGroupItem::GlideTo(float y) {
    // Set to the goal at once, so that spacing worked out in mid-glide uses the place where the
    // card will rest.
    mRestY = y;
    Tween::Position(GetNode(), {0, y}, kGlideSeconds);
}

}  // namespace vorn
