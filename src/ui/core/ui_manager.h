#pragma once
#include <any>
#include <string_view>
#include <vector>

#include "framework/events/ui_events.h"
#include "framework/modules/module.h"
#include "ui/core/ui_view.h"
#include "ui/core/views.h"

namespace vorn {

class Blur;
class Camera;
struct Message;

/// Builds views from their rows of the view table, layers them in the order of opening, and closes them.
class UIManager : public SubModule<UIManager> {
public:
    static constexpr int PANEL_DEPTH_STEP = 10;
    /// A view above this takes no part in the layering, hiding and blurring of the others.
    static constexpr int PANEL_DEPTH_MAX = 9999;

    bool Init() override;
    bool IsInited() const override { return static_cast<bool>(m_Root); }
    /// The developer keys.
    void Update() override;

    /// Builds the view unless it exists, puts it on top and shows it. views.h says which parameter each takes.
    /// A view without a row or a template logs an error and does not open.
    static void OpenUI(std::string_view panelId, std::any param = {});
    template <class T>
    static void OpenUI(std::any param = {}) {
        OpenUI(kViewId<T>, std::move(param));
    }

    static void HideUI(std::string_view panelId, bool bDestroy);
    template <class T>
    static void HideUI(bool bDestroy) {
        HideUI(kViewId<T>, bDestroy);
    }
    static void HideAllUI(bool bDestroy);

    /// Also true while another view hides it.
    static bool IsPanelShow(std::string_view panelId);
    template <class T>
    static bool IsPanelShow() {
        return IsPanelShow(kViewId<T>);
    }

    static UIView* GetPanelScript(std::string_view panelId);
    template <class T>
    static T* GetPanelScript() {
        return dynamic_cast<T*>(GetPanelScript(kViewId<T>));
    }

    /// The views that are on screen, back to front.
    static std::vector<const UIView*> VisibleViews();

    static Node* UIRoot() { return Instance().m_Root.Get(); }
    static Camera* UICamera();
    static Subject<UIEvt>& subject() { return UIEvents::Instance(); }

private:
    friend Singleton;
    UIManager() = default;

    UIView* Build(std::string_view panelId);
    void SetPanelWithConfige(UIView& view);
    void Revert(const UIView& view);
    int DepthAboveOthers(const UIView& view) const;
    void SetViewsBelowActive(const UIView& view, bool active);
    void SetBlur(bool on);
    void messageTest(const Message& message);

    /// Every view that exists, in the order in which they were last opened.
    std::vector<Handle<UIView>> m_UIShowQueue;
    Handle<Node> m_Root;
    /// An inactive node to build views under, so that they first become active when they are shown.
    Handle<Node> mWorkbench;
    Handle<Camera> m_UICamera;
    Handle<Blur> mBlur;
};

}  // namespace vorn
