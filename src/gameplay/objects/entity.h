#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "gameplay/objects/entity_action.h"
#include "gameplay/objects/scene_object.h"

namespace vorn {

/// A scene object with a node from the battle's pool, and behaviours that listen to its events.
/// It can be loaded and destroyed any number of times; whoever owns it calls `Destroy` before letting it go.
class Entity : public SceneObject {
public:
    explicit Entity(GameScene& scene) : mScene(scene) {}

    GameScene& scene() const { return mScene; }
    bool isLoaded() const { return mGo != nullptr; }
    /// Only while loaded.
    Node& trans() const { return *mGo; }

    virtual void Show(bool isShow) { mGo->SetActive(isShow); }
    void Fini() override;
    /// Ends the behaviours and gives the node back. Does nothing when not loaded.
    void Destroy();

    template <class T>
    T* GetAction() const {
        for (const auto& action : mActionList) {
            if (auto* found = dynamic_cast<T*>(action.get())) return found;
        }
        return nullptr;
    }

protected:
    bool LoadPrefab(std::string_view path);
    /// Places the node, then makes and starts the behaviours.
    virtual void Init();
    virtual void Unload();

    /// The parent of the node.
    virtual Node& rootTrans() const = 0;
    virtual void CreateAction() {}
    /// Forgets whatever `CreateAction` kept of the behaviours.
    virtual void DestroyAction() {}

    template <class T>
    T& AddAction(std::unique_ptr<T> action) {
        return static_cast<T&>(*mActionList.emplace_back(std::move(action)));
    }
    void DelAction(const EntityAction& action);

    Node* mGo = nullptr;

private:
    void InitAction();
    void FiniAction();

    GameScene& mScene;
    std::vector<std::unique_ptr<EntityAction>> mActionList;
};

/// An entity whose node has a collider once its behaviours have started.
class ColliderEnity : public Entity {
public:
    using Entity::Entity;

    Collider* collider() const { return mCollider; }

    void Show(bool isShow) override;
    void Fini() override;

protected:
    void Init() override;

private:
    Collider* mCollider = nullptr;
};

/// An entity whose node has a component T that knows its parts.
template <class T>
class CollectEntity : public ColliderEnity {
public:
    using ColliderEnity::ColliderEnity;

    /// Null when not loaded, or when the node has no T.
    T* comp() const { return mComp; }

    void Fini() override {
        ColliderEnity::Fini();
        mComp = nullptr;
    }

protected:
    void Init() override {
        mComp = trans().template Get<T>();
        ColliderEnity::Init();
    }

private:
    T* mComp = nullptr;
};

}  // namespace vorn
