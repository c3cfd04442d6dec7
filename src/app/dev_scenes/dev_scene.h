#pragma once
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace vorn {

/// The entry component of a scene that starts only a part of the game. Its buttons come from a template, which is
/// built once the modules are up.
class DevScene : public Component {
protected:
    explicit DevScene(std::string layoutPath) : mLayoutPath(std::move(layoutPath)) {}

    /// Gives a button of the scene its click action, and returns the button. One that the template lacks is logged.
    Node* BindButton(std::string_view name, Callback<Node&> onClick);

private:
    virtual void RegSubModule() = 0;
    virtual void OnReady() = 0;

    void OnCreate() final;
    Routine BuildWhenModulesAreUp();

    std::string mLayoutPath;
    Handle<Node> mLayout;
};

}  // namespace vorn
