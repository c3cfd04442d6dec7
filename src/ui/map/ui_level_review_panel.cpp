/*
 * Previews a level and starts its battle. `Show` reads the level's file, fills the grid with one
 * sprite per cell and starts the routine that slides the frame open. A level that cannot be read
 * closes the dialog and opens a message instead. The start button replaces all open views with the
 * battle and passes the level on to analytics. Sprites are kept between openings, so each drawing
 * must set their whole state.
 */
#include "data/levels/level_data_manager.h"
#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "data/rules/type_extend.h"
#include "data/tables/table_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/panel.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "sdk/ads/statistics_of_clicks.h"
#include "sdk/analytics/analytics_thinkingdata.h"
#include "ui/core/ui_manager.h"

namespace vorn {
namespace {

constexpr float kOpenDelay = 0.3f;
constexpr float kOpenSeconds = 0.5f;

std::optional<LevelData> ReadLevel(int level) {
    const auto* row = TableManager::GetRecord<Record_Level>(std::to_string(level));
    // A level without a row in the table and a file that yields no level both end as none, which
    // `Show` handles in one place.
    return row ? LevelDataManager::ReadLevelFile(row->DataPath) : std::nullopt;
}

/// Empty for the kinds that the miniature leaves as a surprise.
std::string_view MiniatureOf(const BlockData& block) {
    using enum DirctionType;
    switch (block.mBlockType) {
        case BlockType::Normal:
        case BlockType::Door:
        case BlockType::Door_Nail:
        case BlockType::ContainBall:
        case BlockType::Bomb:
            return "Preview_Bricks";
        case BlockType::Triangle: {
            const DirctionType corner = block.mDirType;
            // A triangle facing in any other direction gets no picture.
            return corner == LD || corner == LU || corner == RU || corner == RD ? "Preview_Bricks2" : "";
        }
        default:
            return "";
    }
}

void SetBlockState(Sprite& sprite, const BlockData& block) {
    using enum DirctionType;
    // LU is the picture as drawn. Other kinds count as LU, which also clears a flip left on the
    // sprite by an earlier level.
    const DirctionType corner = block.mBlockType == BlockType::Triangle ? block.mDirType : LU;
    sprite.SetSprite(MiniatureOf(block));
    // The first flag is for the right-hand corners, the second for the lower ones: RU sets the
    // first, LD the second, RD both and LU neither.
    sprite.SetFlip(corner == RU || corner == RD, corner == LD || corner == RD);
}

void Track(int level) {
    AnalyticsThinkingdata& analytics = AnalyticsThinkingdata::Instance();
    const int newest = GlobalData::CurrentLevel();
    analytics.TrackLevelWithLevel(level);
    analytics.TrackUseItemWithLevel(level);
    analytics.TrackBuyWithLevel(level);
    analytics.TrackPayWithLevel(level);
    analytics.TrackLevelWithTopLevel(newest);
    analytics.TrackUseItemWithTopLevel(newest);
    // With newest level 12, playing 12 counts as a first time and replaying 11 does not.
    analytics.TrackLevelWithFirstTime(level >= newest);
    analytics.TrackLevelWithPassed(GlobalData::GetLevelStar(level) > 0);
    // A ball id that is not a number is reported as 0.
    analytics.TractLevelWithBallName(static_cast<int>(TypeExtend::TryInt64(GlobalData::CurrentBall()).value_or(0)));
}

}  // namespace

/// The dialog before a battle: the level's number and a miniature of its bricks, in a frame that slides open.
class UILevelReviewPanel : public UIView {
public:
    void Read(Fields& fields) override;
    void Show() override;

private:
    void OnCreate() override;
    void InitBrik(const LevelData& level);
    Routine OpenFrame();
    void SetHalfHeight(float half);
    void ClickStartButton();
    void ClickCloseButton();

    Node* m_StartButton = nullptr;
    Node* m_CloseButton = nullptr;
    Label* m_Level = nullptr;
    Sprite* m_Item = nullptr;
    GridLayout* m_Grid = nullptr;
    ScrollView* mScroll = nullptr;
    Panel* m_Panel = nullptr;
    Node* m_TopLine = nullptr;
    Node* m_BottomLine = nullptr;
    Sprite* m_Bg = nullptr;

    std::vector<Sprite*> m_BrikList;
    int m_CurrentLevel = 0;
    /// The size of the open frame.
    float areaX = 0;
    float areaY = 0;
};
VORN_COMPONENT(UILevelReviewPanel);

void UILevelReviewPanel::Read(Fields& fields) {
    fields.Require("m_StartButton", m_StartButton);
    fields.Require("m_CloseButton", m_CloseButton);
    fields.Require("m_Level", m_Level);
    fields.Require("m_Item", m_Item);
    fields.Require("m_Grid", m_Grid);
    fields.Require("mScroll", mScroll);
    fields.Require("m_Panel", m_Panel);
    fields.Require("m_TopLine", m_TopLine);
    fields.Require("m_BottomLine", m_BottomLine);
    fields.Require("m_Bg", m_Bg);
}

void UILevelReviewPanel::OnCreate() {
    AddButtonEvent(*m_StartButton, {this, &UILevelReviewPanel::ClickStartButton});
    AddButtonEvent(*m_CloseButton, {this, &UILevelReviewPanel::ClickCloseButton});
    // The template is itself the first brick, and the copies are added after it.
    m_BrikList = {m_Item};
    // Measured here, before `OpenFrame` first collapses the clip and the background; read later,
    // the size could be that of a closed or half-open frame. Without a clip, the background's box
    // is used.
    const Vec2 area = m_Panel->Clip().value_or(m_Bg->Box()).Size();
    areaX = area.x;
    areaY = area.y;
    StatisticsOfClicks& clicks = StatisticsOfClicks::Instance();
    clicks.ShowBottomBannerAD(clicks.GetShowBannerNum());
}

void UILevelReviewPanel::Show() {
    // Without an int the dialog keeps the level it had, or none if it never had one.
    if (const int* number = Param<int>()) {
        const std::optional<LevelData> level = ReadLevel(*number);
        if (!level) {
            const std::string text = CommonTools::FormatLan("UI_Preview_Missing", {std::to_string(*number)});
            // The close handler is used rather than `Close` alone, because it also brings back the
            // main menu if that is not shown. The message opens after it.
            ClickCloseButton();
            return UIManager::OpenUI<UIPromitPanel>(text);
        }
        // Set only once the level has been read, so the start button never gets a level that
        // failed to load.
        m_CurrentLevel = *number;
        m_Level->SetText(std::to_string(*number));
        InitBrik(*level);
    }
    UIView::Show();
    // Stops an opening still under way, so that two routines do not move the same frame.
    StopRoutines(*this);
    StartRoutine(OpenFrame());
}

void UILevelReviewPanel::InitBrik(const LevelData& level) {
    // One sprite per cell, row by row: if a row had 10 columns, 3 rows would need 30 sprites, and
    // index 17 would be row 1, column 7.
    const size_t count = level.mBlockDatas.size() * LevelData::kColumns;
    while (m_BrikList.size() < count) m_BrikList.push_back(Copy(m_Grid->GetNode(), *m_Item));
    for (size_t i = 0; i < m_BrikList.size(); ++i) {
        // Sprites left over from a longer level are hidden, not destroyed, and serve again later.
        m_BrikList[i]->GetNode().SetActive(i < count);
        if (i >= count) continue;
        SetBlockState(*m_BrikList[i], level.mBlockDatas[i / LevelData::kColumns][i % LevelData::kColumns]);
    }
    m_Grid->Reposition();
}

Routine UILevelReviewPanel::OpenFrame() {
    // The frame is closed and the bricks are hidden before the wait, so the full dialog does not
    // flash up first.
    SetHalfHeight(0);
    m_Grid->GetNode().SetActive(false);
    co_await Wait(kOpenDelay);
    m_Grid->GetNode().SetActive(true);
    // A long level shows its lowest rows, which the player meets first.
    mScroll->CentreOn(m_BrikList.back()->GetNode().WorldPosition());
    // The value is half the height, since the frame opens from its middle: for an `areaY` of 600
    // it runs from 0 to 300, which puts the lines at 300 and -300 and the clip at 600.
    Tween::Value(*this, 0, areaY / 2, kOpenSeconds, [this](float half) { SetHalfHeight(half); });
}

void UILevelReviewPanel::SetHalfHeight(float half) {
    m_Panel->SetClip(Rect::Around(Vec2(0), {areaX, 2 * half}));
    m_TopLine->SetPosition({0, half});
    m_BottomLine->SetPosition({0, -half});
    m_Bg->SetHeight(2 * half);
}

void UILevelReviewPanel::ClickStartButton() {
    // 0 means that no level has been loaded yet.
    if (m_CurrentLevel == 0) return;
    // Hiding comes first; after `OpenUI` it would take the new battle view as well.
    UIManager::HideAllUI(true);
    UIManager::OpenUI<UIBattlePanel>(m_CurrentLevel);
    // The hand is shown as long as level 1 has no stars, whichever level is being started.
    if (GlobalData::GetLevelStar(1) == 0) UIManager::OpenUI<UIFakeHandPanel>();
    Track(m_CurrentLevel);
}

void UILevelReviewPanel::ClickCloseButton() {
    Close();
    if (!UIManager::IsPanelShow<UIMainPanel>()) UIManager::OpenUI<UIMainPanel>();
}

}  // namespace vorn
