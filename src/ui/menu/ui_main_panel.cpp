/*
 * Builds a strip of five pages and moves it so that the chosen one is in view. OnCreate places an
 * anchor for each page, OnStart loads the pages asynchronously and AddPage hangs each on its
 * anchor, so a page can be chosen before it is there. m_ShowIndex holds the chosen page; the tabs
 * and Show both change it through SelectTable. Update lays out anchors, strip and tabs anew when
 * the size changes. The red dots follow messages and are also checked on Show.
 */
#include "ui/menu/ui_main_panel.h"

#include <algorithm>

#include "data/player/global_data.h"
#include "data/player/player_key.h"
#include "data/rules/achi_progress.h"
#include "data/tables/table_manager.h"
#include "engine/animation/tween.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/layout.h"
#include "gameplay/sound/sound_manager.h"
#include "sdk/ads/statistics_of_clicks.h"
#include "ui/core/views.h"
#include "ui/home/ui_home_panel.h"
#include "ui/menu/ui_button_table.h"

namespace vorn {
namespace {

constexpr int kHomePage = static_cast<int>(ePanelType::Main);
constexpr float kSlideSeconds = 0.2f;

/// In the order of loading.
constexpr const char* kPageTemplates[] = {"UI/UIPrefab/UIHomePanel", "UI/UIPrefab/UIShopPanel",
                                          "UI/UIPrefab/UIBallsPanel", "UI/UIPrefab/UIMapPanel",
                                          "UI/UIPrefab/UIAchiPanel"};
/// In the order of the pages.
constexpr std::string_view kPageNames[] = {"UIShopPanel", "UIBallsPanel", "UIHomePanel", "UIMapPanel", "UIAchiPanel"};

/// A page is known by the name of its object; one of another name takes the first slot.
int SlotOf(const Node& page) {
    const auto* found = std::ranges::find(kPageNames, page.Name());
    return found == std::end(kPageNames) ? 0 : static_cast<int>(found - std::begin(kPageNames));
}

/// The page that the main menu is opened with, as an `ePanelType` or its number; none is the home page.
int PageAsked(const ePanelType* page, const int* index) {
    if (page) return static_cast<int>(*page);
    // An index of -1 or 5 is out of range and gives the home page.
    return index && *index >= 0 && *index < std::ssize(kPageNames) ? *index : kHomePage;
}

bool CanBeClaimed(const Record_Achi& achievement) {
    return AchiProgress::Of(achievement).canClaim;
}

}  // namespace

VORN_COMPONENT(UIMainPanel);

void UIMainPanel::Read(Fields& fields) {
    fields.Require("m_ButtonList", m_ButtonList);
    fields.Require("m_PointList", m_PointList);
    fields.Require("m_DragObj", m_DragObj);
    fields.Require("m_BallRedpoint", m_BallRedpoint);
    fields.Require("m_AchiRedpoint", m_AchiRedpoint);
    fields.Require("mCriterion", mCriterion);
    fields.Require("mGrid", mGrid);
}

void UIMainPanel::OnCreate() {
    UIHomePanel::Lock();  // a quick server can answer before the home page has loaded
    for (int i = 0; i < kPageCount; ++i) m_ButtonList[i]->SetData(i, {this, &UIMainPanel::SelectTable});
    PlaceAnchors();
    mGrid->Reposition();
    AddMessageListener(DataEvt::BallChange, {this, &UIMainPanel::CheckBallRedPoint});
    AddMessageListener(DataEvt::AchiChange, {this, &UIMainPanel::CheckAchiRedPoint});
}

void UIMainPanel::OnStart() {
    for (const char* path : kPageTemplates) {
        LoadAssetAsy<Template>(path, {this, [this](const AssetPtr<Template>& page) {
                                          if (page) AddPage(*page);
                                      }});
    }
}

void UIMainPanel::AddPage(const Template& page) {
    Node* node = page.Instantiate(*m_DragObj);
    if (!node) return;
    const int index = SlotOf(*node);
    node->SetParent(*m_PointList[index]);
    node->ResetLocal();
    m_ViewList[index] = node->Get<UIViewSon>();
    // SelectTable may have skipped this page while its slot was null, so it is refreshed on
    // arrival.
    if (m_ViewList[index]) m_ViewList[index]->Refresh();
}

void UIMainPanel::Show() {
    UIView::Show();
    SelectTable(PageAsked(Param<ePanelType>(), Param<int>()));
    CheckBallRedPoint();
    CheckAchiRedPoint();
    StatisticsOfClicks& clicks = StatisticsOfClicks::Instance();
    clicks.ShowBottomBannerAD(clicks.GetShowBannerNum());
}

void UIMainPanel::Update() {
    // Compared as whole numbers, as PlaceAnchors stores them; a fractional width would otherwise
    // differ in every frame and repeat the layout.
    if (glm::ivec2(mCriterion->Size()) == glm::ivec2(*screenWidth, *screenHeight)) return;
    PlaceAnchors();
    // Reads the anchors' positions, so it has to follow PlaceAnchors.
    SlideToShownPage();
    // With a width of 1080 and buttons 200 wide, a cell is (1080 - 400) / 4 = 170 wide.
    const int tabWidth = (*screenWidth - 2 * static_cast<int>(m_ButtonList[0]->ButtonWidth())) / (kPageCount - 1);
    mGrid->SetCellSize({tabWidth, mGrid->CellSize().y});
    mGrid->Reposition();
}

void UIMainPanel::PlaceAnchors() {
    *screenWidth = static_cast<int>(mCriterion->Width());
    *screenHeight = static_cast<int>(mCriterion->Height());
    for (int i = 0; i < kPageCount; ++i) {
        // The home page's anchor is at x = 0; with pages 1080 wide, the one after it is at 1080
        // and the one before it at -1080.
        m_PointList[i]->SetPosition({(i - kHomePage) * *screenWidth, m_PointList[i]->Position().y});
    }
}

void UIMainPanel::SlideToShownPage() {
    if (m_ShowIndex < 0) return;  // no page shown yet: the first Show places the strip
    // The strip moves opposite to the anchor: to show a page at x = 1080 it goes to -1080.
    Tween::Position(*m_DragObj, -m_PointList[m_ShowIndex]->Position(), kSlideSeconds, {.snap = true});
}

void UIMainPanel::SelectTable(int index) {
    // Asking for the shown page again does nothing: no slide, no refresh and no sound.
    if (index == m_ShowIndex) return;
    m_ShowIndex = index;
    SlideToShownPage();
    if (m_ViewList[index]) m_ViewList[index]->Refresh();
    UpdateTableSelectState();
}

void UIMainPanel::UpdateTableSelectState() {
    for (int i = 0; i < kPageCount; ++i) m_ButtonList[i]->SetSelect(i == m_ShowIndex);
    // Played on the first Show too, since m_ShowIndex starts at -1 and the first page counts as a
    // change.
    SoundManager::Play(SoundManager::kClick);
    CheckBallRedPoint();
}

void UIMainPanel::CheckBallRedPoint() {
    m_BallRedpoint->SetActive(!Prefs::Instance().GetString(PlayerKey::OpenBalls).empty());
}

void UIMainPanel::CheckAchiRedPoint() {
    m_AchiRedpoint->SetActive(std::ranges::any_of(TableManager::GetTable<Table_Achi>()->m_DataList, CanBeClaimed));
}

}  // namespace vorn
