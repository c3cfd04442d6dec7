#pragma once
#include "framework/events/event_ids.h"
#include "framework/events/observer.h"

namespace vorn {

class Entity;
class GameScene;

/// One behaviour of an entity. From `Init` to `Fini` it hears the events that the entity passes down.
class EntityAction : public Observer<SceneEvt> {
public:
    explicit EntityAction(Entity& entity) : mEntity(entity) {}

    virtual void Init();
    virtual void Fini();

protected:
    GameScene& scene() const;
    int iRound() const;

private:
    Entity& mEntity;
};

}  // namespace vorn
