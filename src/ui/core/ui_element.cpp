/*
 * Connects views and their parts to the three event sources, to pointer input and to loaded
 * effects. Each source gets an observer of its own, made at the first binding and dropped together
 * with all its bindings. OnDestroy releases the observers and the holder of background loads.
 */
#include "ui/core/ui_element.h"

#include "data/player/global_data.h"
#include "engine/widgets/pointer_listener.h"
#include "framework/events/ui_events.h"
#include "gameplay/game_core.h"
#include "gameplay/game_scene.h"

namespace vorn {
namespace {

// The subject counts only on the call that makes the observer; later calls return the same
// observer and ignore it. With a null subject the observer is made but registered nowhere.
template <class Evt>
Observer<Evt>& MadeOnFirstUse(std::unique_ptr<Observer<Evt>>& observer, Subject<Evt>* subject) {
    if (!observer) {
        observer = std::make_unique<Observer<Evt>>();
        if (subject) subject->Register(*observer);
    }
    return *observer;
}

// Null if the template is missing or cannot be instantiated, which callers have to check.
Node* Place(const AssetPtr<Template>& effect, Node& root, Vec2 position) {
    Node* node = effect ? effect->Instantiate(root) : nullptr;
    if (!node) return nullptr;
    node->SetPosition(position);
    node->SetLayer(root.GetLayer());
    return node;
}

}  // namespace

Observer<DataEvt>& UIElement::ObserverOf(DataEvt) {
    return MadeOnFirstUse(m_DataMsg, &GlobalData::Instance().subject);
}

Observer<SceneEvt>& UIElement::ObserverOf(SceneEvt) {
    GameScene* scene = GameCore::Instance().scene();
    return MadeOnFirstUse(m_SceneMsg, scene ? &scene->Listeners() : nullptr);
}

Observer<UIEvt>& UIElement::ObserverOf(UIEvt) {
    return MadeOnFirstUse<UIEvt>(m_UIMsg, &UIEvents::Instance());
}

void UIElement::RemoveMessageListener(DataEvt id, const EvtCallBack& callback) {
    // No observer means that nothing was ever bound, so none is made just to unbind from it.
    if (m_DataMsg) m_DataMsg->UnbindEvt(id, callback);
}

// A later AddMessageListener starts again with a new observer.
void UIElement::ClearMessageListener() {
    m_DataMsg.reset();
    m_SceneMsg.reset();
    m_UIMsg.reset();
}

void UIElement::AddButtonEvent(Node& button, Callback<Node&> onClick) {
    PointerListener::Of(button).onClick.Add(std::move(onClick));
}

void UIElement::RemoveButtonEvent(Node& button, const Callback<Node&>& onClick) {
    PointerListener::Of(button).onClick.Remove(onClick);
}

void UIElement::AddInputEvent(Node& input, Callback<Node&, bool> onSelect) {
    PointerListener::Of(input).onSelect.Add(std::move(onSelect));
}

Node* UIElement::AddEffect(const std::string& path, Node& root, Vec2 position) {
    return Place(LoadAsset<Template>(path), root, position);
}

void UIElement::AddEffectAsync(const std::string& path, Node& root, Callback<Node&> onAdded) {
    // The callback is tied to root, which it captures by reference.
    LoadAssetAsy<Template>(path, {&root, [&root, onAdded = std::move(onAdded)](const AssetPtr<Template>& effect) {
                                      // onAdded runs only for a node that was really made; a
                                      // missing template passes silently.
                                      if (Node* node = Place(effect, root, Vec2(0))) onAdded(*node);
                                  }});
}

void UIElement::NotifyScene(SceneEvt evt) {
    // Without a scene the event is dropped, not kept for later.
    if (GameScene* scene = GameCore::Instance().scene()) scene->Notify(evt);
}

void UIElement::OnDestroy() {
    ClearMessageListener();
    // The holder exists only if something was loaded in the background.
    if (mHolder) mHolder->Dispose();
}

}  // namespace vorn
