/*
 * Makes platform cards from templates, and gives null both when no loader is set and when the
 * loader returns nothing.
 */
#include "platform/local/host.h"

#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace vorn {

Node* Host::Instantiate(const std::string& name) const {
    const auto source = loadTemplate ? loadTemplate("Platform/" + name) : nullptr;
    return source ? source->Instantiate(Scene::Root()) : nullptr;
}

}  // namespace vorn
