/*
 * Shows one achievement: its icon, texts and ribbon, the amount the next goal asks for, and the
 * awards it pays. The row arrives as the view's parameter, and `Draw` works out the progress
 * afresh on each `Show`, so nothing about the achievement is kept between openings. What does stay
 * is the pool of award entries, which grows when a goal pays more kinds of award than before and
 * is otherwise reused.
 */
#include <fmt/format.h>

#include <map>

#include "data/rules/achi_progress.h"
#include "data/rules/common_tools.h"
#include "data/tables/records.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "ui/core/ui_view.h"

namespace vorn {
namespace {

std::string_view RibbonOf(std::string_view achiId) {
    // The views point at string literals, which live as long as the program, so the returned name
    // stays valid. Keys compare as text: "1" is found, "01" is not.
    static const std::map<std::string_view, std::string_view> kRibbons{
        {"1", "chengjiu_bg4"}, {"2", "chengjiu_bg2"}, {"3", "chengjiu_bg5"},
        {"4", "chengjiu_bg4"}, {"5", "chengjiu_bg3"}, {"6", "chengjiu_bg6"},
    };
    const auto found = kRibbons.find(achiId);
    return found == kRibbons.end() ? "" : found->second;
}

}  // namespace

/// What an achievement asks for next, and what that pays.
class UIAchiDetailPanel : public UIView {
public:
    void Show() override {
        UIView::Show();
        // The parameter is itself a pointer to a row, hence the double dereference. Without a
        // parameter the panel keeps what it last drew.
        if (const auto* row = Param<const Record_Achi*>()) Draw(**row);
    }

    void Read(Fields& fields) override {
        fields.Require("m_Grid", m_Grid);
        fields.Require("m_AwardItemDemo", m_AwardItemDemo);
        fields.Require("m_Button", m_Button);
        fields.Require("m_Icon", m_Icon);
        fields.Require("m_Title", m_Title);
        fields.Require("m_Flag", m_Flag);
        fields.Require("m_Progress", m_Progress);
        fields.Require("m_Info", m_Info);
        fields.Require("m_Com", m_Com);
        fields.Require("mFlagBg", mFlagBg);
    }

private:
    void OnCreate() override {
        // The template doubles as the first entry, so a single award needs no copy.
        m_AwardList = {m_AwardItemDemo};
        AddButtonEvent(*m_Button, {this, &UIAchiDetailPanel::Close});
    }

    void Draw(const Record_Achi& row) {
        m_Icon->SetTexturePath("UI/UITexture/" + row.Icon);
        m_Title->languagetext(row.Flag);
        m_Flag->languagetext(row.Flag);
        m_Info->languagetext(row.Info);
        mFlagBg->SetSprite(RibbonOf(row.ID));

        const AchiProgress progress = AchiProgress::Of(row);
        m_Com->SetActive(progress.isComplete);
        m_Grid->GetNode().SetActive(progress.goal && !progress.isComplete);
        // Without a goal there is no amount or award to write, and the grid has already been
        // hidden above.
        if (!progress.goal) return;

        // While steps remain, the figure is the stretch between the goal's two bounds; once
        // complete, it is the whole goal. With `GoalNum` 50 and `DifNum` 20 that is 30 under way
        // and 50 when complete.
        const int target = progress.goal->GoalNum - (progress.isComplete ? 0 : progress.goal->DifNum);
        m_Progress->SetText(fmt::format("{}: {}", CommonTools::FormatLan("UI_Achievement_Text3"), target));
        if (!progress.isComplete) DrawAwards(CommonTools::AnalysisAward(progress.goal->Award));
    }

    void DrawAwards(const std::vector<AwardItem>& awards) {
        while (m_AwardList.size() < awards.size()) m_AwardList.push_back(Copy(m_Grid->GetNode(), *m_AwardItemDemo));
        // Walks the whole pool, not just the awards, so that entries left from a longer list are
        // hidden: after three awards, a list of one turns off the second and third.
        for (size_t i = 0; i < m_AwardList.size(); ++i) {
            Node& entry = *m_AwardList[i];
            entry.SetActive(i < awards.size());
            if (i >= awards.size()) continue;
            entry.Find("Icon")->Get<Sprite>()->SetSprite(CommonTools::PropIcon(awards[i].propId));
            // Pads to two characters, so 5 becomes " 5" and 12 stays as it is.
            entry.Find("Count")->Get<Label>()->SetText(fmt::format("{:2}", awards[i].propNum));
        }
        // Comes last, once it is settled which entries are active.
        m_Grid->Reposition();
    }

    GridLayout* m_Grid = nullptr;
    /// Has the children "Icon" and "Count".
    Node* m_AwardItemDemo = nullptr;
    Node* m_Button = nullptr;
    Picture* m_Icon = nullptr;
    Label* m_Title = nullptr;
    Label* m_Flag = nullptr;
    Label* m_Progress = nullptr;
    Label* m_Info = nullptr;
    Node* m_Com = nullptr;
    Sprite* mFlagBg = nullptr;
    std::vector<Node*> m_AwardList;
};
VORN_COMPONENT(UIAchiDetailPanel);

}  // namespace vorn
