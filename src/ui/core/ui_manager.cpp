/*
 * Keeps the existing views in a queue ordered by their last opening, newest at the end. OpenUI
 * finds or builds a view, moves it to the end, applies its table row (depth, hiding others, blur)
 * and shows it; HideUI takes those effects back before it hides or destroys the view. Views are
 * looked up by walking the queue, so one that has left it is built anew next time.
 */
#include "ui/core/ui_manager.h"

#include "data/tables/table_manager.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/events/message_dispatcher.h"

namespace vorn {
namespace {

// Still true for a view whose node SetViewsBelowActive switched off, since its state stays Show.
// That is how such views are found again when they are to come back.
bool IsShownInTheStack(const Handle<UIView>& view) {
    return view && view->UIDepth() <= UIManager::PANEL_DEPTH_MAX && view->State() == UI::UIState::Show;
}

}  // namespace

bool UIManager::Init() {
    // Emptied even when the root is already known, so a repeated Init starts with no views.
    m_UIShowQueue.clear();
    if (m_Root) return true;
    m_Root = Scene::Root().Find("UIRoot");
    if (!m_Root) return false;

    mWorkbench = &m_Root->AddChild("#Workbench#");
    mWorkbench->SetActive(false);
    mWorkbench->SetLayer(Layer("UI"));
    if (const Node* camera = m_Root->Find("CameraUI")) {
        m_UICamera = camera->Get<Camera>();
        mBlur = camera->Get<Blur>();
    }
    return true;
}

void UIManager::Update() {
    const Input& input = Input::Instance();
    if (input.KeyReleased(Key::F9)) OpenUI<UICoinBankShowPanel>(3);
    if (input.KeyReleased(Key::F10)) HideUI<UINetWaitPanel>(true);
    if (input.KeyReleased(Key::F7))
        MessageDispatcher::Instance().UnRegisterListener("1234", {this, &UIManager::messageTest});
}

void UIManager::messageTest(const Message& message) {
    // This form of any_cast gives null for any other type, so only strings are logged.
    if (const auto* text = std::any_cast<std::string>(&message.Data)) Log::Info("{}", *text);
}

Camera* UIManager::UICamera() {
    return Instance().m_UICamera.Get();
}

void UIManager::OpenUI(std::string_view panelId, std::any param) {
    UIManager& self = Instance();
    UIView* view = GetPanelScript(panelId);
    if (!view) view = self.Build(panelId);
    if (!view) return;

    Log::Info("View : {}", panelId);
    // Set before Show, because a view may read its parameter there, as UIBattlePanel does.
    view->m_Param = std::move(param);
    // Removing the old entry first keeps each view in the queue once and moves a reopened one to
    // the end. SetPanelWithConfige comes after this, as it relies on the view's place in the
    // queue.
    std::erase(self.m_UIShowQueue, Handle<UIView>(view));
    self.m_UIShowQueue.emplace_back(view);
    self.SetPanelWithConfige(*view);
    view->Show();
}

// Returns null after logging when the row, the template or its UIView component is missing. A node
// without a view is destroyed, so nothing is left on the workbench.
UIView* UIManager::Build(std::string_view panelId) {
    const auto* row = TableManager::GetRecord<Record_view>(panelId);
    if (!row) {
        Log::Error("the panel confige not found Id is {}", panelId);
        return nullptr;
    }
    const AssetPtr<Template> layout = ResMngr::LoadAsset<Template>(row->AssetPath);
    Node* node = layout && mWorkbench ? layout->Instantiate(*mWorkbench) : nullptr;
    UIView* view = node ? node->Get<UIView>() : nullptr;
    if (!view) {
        Log::Error("The view {} cannot be built from {}", panelId, row->AssetPath);
        if (node) node->Destroy();
        return nullptr;
    }

    view->m_Confige = row;
    view->m_UIName = panelId;
    // A row without AutoDepth keeps this depth from the layout.
    view->m_UIDepth = view->GetMaxDepth();
    // The qualified call skips any override of Hide. It comes before the move to the active root,
    // so the view does not appear until Show.
    view->UIView::Hide();
    node->SetParent(*m_Root);
    node->ResetLocal();
    return view;
}

void UIManager::SetPanelWithConfige(UIView& view) {
    if (view.m_Confige->AutoDepth) view.ResetPanelDepth(DepthAboveOthers(view));
    if (view.m_Confige->bHideOther) SetViewsBelowActive(view, false);
    if (view.m_Confige->bBlue) {
        SetBlur(true);
        view.Fuzzy(true);
    }
}

// Must run while the view is still in the queue: SetViewsBelowActive stops at its entry and would
// otherwise go through the whole queue.
void UIManager::Revert(const UIView& view) {
    if (view.m_Confige->bHideOther) SetViewsBelowActive(view, true);
    if (view.m_Confige->bBlue) {
        SetBlur(std::ranges::any_of(m_UIShowQueue, [&](const Handle<UIView>& other) {
            // The closing view still counts as shown at this point, so it is left out by hand. The
            // blur stays on if another shown view asks for it.
            return other.Get() != &view && IsShownInTheStack(other) && other->m_Confige->bBlue;
        }));
    }
}

// With others at 10 and 30 the result is 40; one at 12000 is above the limit and ignored. With no
// others it is 10.
int UIManager::DepthAboveOthers(const UIView& view) const {
    int top = 0;
    for (const Handle<UIView>& other : m_UIShowQueue) {
        if (other && other.Get() != &view && other->m_UIDepth <= PANEL_DEPTH_MAX) top = std::max(top, other->m_UIDepth);
    }
    return top + PANEL_DEPTH_STEP;
}

void UIManager::SetViewsBelowActive(const UIView& view, bool active) {
    // Walks a copy, so the loop holds even if switching a node changes the queue.
    for (const Handle<UIView>& other : std::vector(m_UIShowQueue)) {
        if (other.Get() == &view) return;
        if (IsShownInTheStack(other)) other->GetNode().SetActive(active);
    }
}

void UIManager::SetBlur(bool on) {
    if (mBlur) mBlur->SetEnabled(on);
}

void UIManager::HideUI(std::string_view panelId, bool bDestroy) {
    UIView* view = GetPanelScript(panelId);
    if (!view) return;
    Instance().Revert(*view);
    // A view that is only hidden stays in the queue, and the next OpenUI reuses it.
    if (!bDestroy) return view->Hide();
    std::erase(Instance().m_UIShowQueue, Handle<UIView>(view));
    view->Destory();
}

void UIManager::HideAllUI(bool bDestroy) {
    UIManager& self = Instance();
    self.SetBlur(false);
    // Both branches give the loop a vector of its own, so closing a view cannot disturb it. When
    // destroying, the queue is already empty before the first view goes.
    for (const Handle<UIView>& view : bDestroy ? std::exchange(self.m_UIShowQueue, {}) : self.m_UIShowQueue) {
        if (view) bDestroy ? view->Destory() : view->Hide();
    }
}

bool UIManager::IsPanelShow(std::string_view panelId) {
    const UIView* view = GetPanelScript(panelId);
    return view && view->State() == UI::UIState::Show;
}

// Finds hidden views too; handles whose view is gone are skipped.
UIView* UIManager::GetPanelScript(std::string_view panelId) {
    for (const Handle<UIView>& view : Instance().m_UIShowQueue) {
        if (view && view->m_UIName == panelId) return view.Get();
    }
    return nullptr;
}

std::vector<const UIView*> UIManager::VisibleViews() {
    std::vector<const UIView*> views;
    for (const Handle<UIView>& view : Instance().m_UIShowQueue) {
        if (view && view->GetNode().IsActiveInScene()) views.push_back(view.Get());
    }
    // The stable sort leaves views of equal depth in the order of opening.
    std::ranges::stable_sort(views, {}, &UI::UIDepth);
    return views;
}

}  // namespace vorn
