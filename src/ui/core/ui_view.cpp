/*
 * Keeps a view's state and depth in step with its node and ties its HTTP requests to its lifetime.
 * Each key returned by a send is kept, and `Destory` withdraws the kept requests before it
 * destroys the node.
 */
#include "ui/core/ui_view.h"

#include "engine/render/panel.h"
#include "server/network_manager.h"
#include "ui/core/ui_manager.h"

namespace vorn {

void UIView::ResetPanelDepth(int depth) {
    // The argument is an offset, not a target: with 10, panels at 3 and 5 move to 13 and 15 and
    // keep their order.
    for (Panel* panel : GetNode().GetAllInChildren<Panel>(Search::All)) panel->SetDepth(panel->Depth() + depth);
    m_UIDepth += depth;
}

int UIView::GetMaxDepth() const {
    // Starting from 0 means that a view without panels reports 0.
    int depth = 0;
    for (const Panel* panel : GetNode().GetAllInChildren<Panel>(Search::All)) depth = std::max(depth, panel->Depth());
    return depth;
}

void UIView::Show() {
    m_UIState = UIState::Show;
    GetNode().SetActive(true);
}

void UIView::Hide() {
    m_UIState = UIState::Hide;
    GetNode().SetActive(false);
}

void UIView::Fuzzy(bool blurred) {
    GetNode().SetLayer(Layer(blurred ? "Fuzzy" : "UI"));
}

void UIView::Destory() {
    m_UIState = UIState::Destory;
    ClearMessageListener();
    ClearNetWorkListener();
    GetNode().Destroy();
}

void UIView::Close() {
    if (IsAlive()) UIManager::HideUI(m_UIName, true);
}

void UIView::SendHttpRequest(std::string_view name, HttpCallback callback) {
    KeepRequest(NetworkManager::Instance().SendHttpRequest(name, std::move(callback)));
}

void UIView::SendHttpRequest(std::string_view name, const HttpRequestBase& request) {
    KeepRequest(NetworkManager::Instance().SendHttpRequest(name, request));
}

void UIView::KeepRequest(std::string key) {
    if (!key.empty()) mHttpRequest.push_back(std::move(key));
}

void UIView::ClearNetWorkListener() {
    // The list is emptied before the first removal, so a second call finds nothing to remove.
    for (const std::string& key : std::exchange(mHttpRequest, {})) NetworkManager::Instance().RemoveRequest(key);
}

}  // namespace vorn
