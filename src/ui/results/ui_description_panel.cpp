/*
 * Shows a two-page help list filled from Table_Des. Opening the view or pressing a page button
 * ends in ShowPage, which sets the title, the arrows and the page number, then has ListEntries
 * pick the rows by `Type`. The items are a pool shared by both pages: it starts with the template,
 * grows by copying it, and hides what a page leaves over. OnCreate has to seed that pool before a
 * page is drawn.
 */
#include "data/rules/common_tools.h"
#include "data/tables/table_manager.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"
#include "ui/core/ui_view.h"
#include "ui/core/ui_view_son.h"

namespace vorn {
namespace {

/// A page shows the rows of the help table whose `Type` is its number.
constexpr int kCellsPage = 1;
constexpr int kPropsPage = 2;

/// One entry of the help: a picture and what it means.
class UIDescriptionItem : public UIViewSon {
public:
    void Read(Fields& fields) override {
        fields.Require("m_Icon1", m_Icon1);
        fields.Require("m_Icon2", m_Icon2);
        fields.Require("m_info", m_info);
    }

    // Sets both icons on each call, since an item that showed a cell on one page can be handed a
    // prop on the other. A `Type` other than kCellsPage takes the second icon.
    void SetData(const Record_Des& row) {
        const bool isCell = row.Type == kCellsPage;
        m_Icon1->GetNode().SetActive(isCell);
        m_Icon2->GetNode().SetActive(!isCell);
        (isCell ? m_Icon1 : m_Icon2)->SetSprite(row.Icon);
        m_info->SetText(CommonTools::FormatLan(row.Info));
    }

private:
    Sprite* m_Icon1 = nullptr;
    Sprite* m_Icon2 = nullptr;
    Label* m_info = nullptr;
};
VORN_COMPONENT(UIDescriptionItem);

}  // namespace

/// The help: one page on the kinds of cell, one on the props.
class UIDescriptionPanel : public UIView {
public:
    void Read(Fields& fields) override {
        fields.Require("m_CloseButton", m_CloseButton);
        fields.Require("m_PageLeft", m_PageLeft);
        fields.Require("m_PageRight", m_PageRight);
        fields.Require("m_ItemDemo", m_ItemDemo);
        fields.Require("m_PagePromit", m_PagePromit);
        fields.Require("m_PageNum", m_PageNum);
        fields.Require("m_Grid", m_Grid);
    }

    void Show() override {
        UIView::Show();
        ShowPage(kCellsPage);
    }

private:
    void OnCreate() override {
        AddButtonEvent(*m_CloseButton, {this, &UIDescriptionPanel::Close});
        AddButtonEvent(*m_PageLeft, {this, [this] { ShowPage(kCellsPage); }});
        AddButtonEvent(*m_PageRight, {this, [this] { ShowPage(kPropsPage); }});
        // The template is itself the first entry, so a page with one row needs no copy.
        m_ItemList = {m_ItemDemo};
    }

    void ShowPage(int page) {
        const bool isFirst = page == kCellsPage;
        m_PagePromit->SetText(CommonTools::FormatLan(isFirst ? "UI_Home_Text10" : "UI_Home_Text11"));
        m_PageLeft->SetActive(!isFirst);
        m_PageRight->SetActive(isFirst);
        m_PageNum->SetText(isFirst ? "1/2" : "2/2");
        ListEntries(page);
    }

    // Refills the items in table order and copies the template when they run out. If page one has
    // 5 rows and page two has 3, turning the page refills items 0 to 2 and hides 3 and 4; turning
    // back needs no new copy.
    void ListEntries(int type) {
        size_t count = 0;
        for (const Record_Des& row : TableManager::GetTable<Table_Des>()->m_DataList) {
            if (row.Type != type) continue;
            if (count == m_ItemList.size()) m_ItemList.push_back(Copy(m_Grid->GetNode(), *m_ItemDemo));
            m_ItemList[count++]->SetData(row);
        }
        for (size_t i = 0; i < m_ItemList.size(); ++i) m_ItemList[i]->GetNode().SetActive(i < count);
        m_Grid->Reposition();
    }

    Node* m_CloseButton = nullptr;
    Node* m_PageLeft = nullptr;
    Node* m_PageRight = nullptr;
    UIDescriptionItem* m_ItemDemo = nullptr;
    Label* m_PagePromit = nullptr;
    Label* m_PageNum = nullptr;
    TableLayout* m_Grid = nullptr;
    std::vector<UIDescriptionItem*> m_ItemList;
};
VORN_COMPONENT(UIDescriptionPanel);

}  // namespace vorn
