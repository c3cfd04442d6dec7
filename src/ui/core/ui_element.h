#pragma once
#include <memory>
#include <string>

#include "engine/scene/template.h"
#include "framework/events/event_ids.h"
#include "framework/events/observer.h"
#include "framework/resources/res_mngr.h"

namespace vorn {

/// What views and the pages and entries inside them have in common: listening, buttons and effects.
/// All that an element binds, loads or delays ends with it.
class UIElement : public Component {
protected:
    /// `id` is a `DataEvt`, `SceneEvt` or `UIEvt`. A hidden element still hears.
    template <class Evt>
    void AddMessageListener(Evt id, EvtCallBack callback) {
        ObserverOf(id).BindEvt(id, std::move(callback));
    }
    template <class Evt>
    void AddMessageListenerN(Evt id, EvtCallBackN callback) {
        ObserverOf(id).BindEvtN(id, std::move(callback));
    }
    void RemoveMessageListener(DataEvt id, const EvtCallBack& callback);
    /// Ends every binding to the scene, not only this one.
    void RemoveMessageListener(SceneEvt, const EvtCallBack&) { m_SceneMsg.reset(); }
    void ClearMessageListener();

    static void AddButtonEvent(Node& button, Callback<Node&> onClick);
    static void RemoveButtonEvent(Node& button, const Callback<Node&>& onClick);
    static void AddInputEvent(Node& input, Callback<Node&, bool> onSelect);

    /// A new instance of a template, on the layer of `root`. Null when the template is missing.
    static Node* AddEffect(const std::string& path, Node& root, Vec2 position = Vec2(0));
    /// The same once the template has loaded in the background, if `root` is still there.
    void AddEffectAsync(const std::string& path, Node& root, Callback<Node&> onAdded = {});

    /// Posts an event to the battle scene.
    static void NotifyScene(SceneEvt evt);

    Task DelayCall(float seconds, Callback<> call) { return CallAfter(seconds, std::move(call)); }

    template <class T>
    static AssetPtr<T> LoadAsset(const std::string& path) {
        return ResMngr::LoadAsset<T>(path);
    }
    template <class T>
    void LoadAssetAsy(const std::string& path, Callback<AssetPtr<T>> onLoaded) {
        if (!mHolder) mHolder = ResMngr::CreateHolder();
        mHolder->LoadAssetAsync<T>(path, std::move(onLoaded));
    }

    /// An override calls this one.
    void OnDestroy() override;

private:
    Observer<DataEvt>& ObserverOf(DataEvt);
    Observer<SceneEvt>& ObserverOf(SceneEvt);
    Observer<UIEvt>& ObserverOf(UIEvt);

    std::unique_ptr<Observer<DataEvt>> m_DataMsg;
    std::unique_ptr<Observer<SceneEvt>> m_SceneMsg;
    std::unique_ptr<Observer<UIEvt>> m_UIMsg;
    std::unique_ptr<ResHolder> mHolder;
};

}  // namespace vorn
