#pragma once
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "server/requests/http_request.h"
#include "ui/core/ui_element.h"

namespace vorn {

struct Record_view;

/// What the view manager knows of a view.
class UI : public UIElement {
public:
    enum class UIState { Show, Loading, Hide, Destory, None };

    const std::string& UIName() const { return m_UIName; }
    /// The greatest depth of its panels.
    int UIDepth() const { return m_UIDepth; }
    UIState State() const { return m_UIState; }

protected:
    std::string m_UIName;
    int m_UIDepth = 0;
    UIState m_UIState = UIState::None;
};

/// The base of every screen and dialog: the component on the root of a template that `UIManager` opens.
/// `OnCreate` binds buttons and events once; `Show` draws for the parameter of each opening.
class UIView : public UI {
public:
    /// Adds to the depth of the view and of all its panels.
    virtual void ResetPanelDepth(int depth);
    /// An override calls this one.
    virtual void Show();
    virtual void ShowAniPlayFinish() {}
    virtual void Hide();
    virtual void HideAniPlayFinish() { UIView::Hide(); }
    /// Moves the view to the layer that stays sharp over the blur, or back.
    virtual void Fuzzy(bool blurred);
    /// For the manager. A view ends itself with `Close`.
    virtual void Destory();

    int GetMaxDepth() const;

protected:
    /// The parameter of the latest opening, if it is a T.
    template <class T>
    const T* Param() const {
        return std::any_cast<T>(&m_Param);
    }

    /// Has the manager destroy this view. The caller may go on using its members.
    void Close();

    /// As `NetworkManager`'s, but the request is forgotten when the view is destroyed.
    void SendHttpRequest(std::string_view name, HttpCallback callback);
    void SendHttpRequest(std::string_view name, const HttpRequestBase& request);
    void ClearNetWorkListener();

private:
    friend class UIManager;

    void KeepRequest(std::string key);

    const Record_view* m_Confige = nullptr;
    std::any m_Param;
    std::vector<std::string> mHttpRequest;
};

}  // namespace vorn
