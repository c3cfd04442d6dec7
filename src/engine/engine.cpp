/*
 * Runs a frame in a fixed order: the clocks step first, so that input and scene see this frame's
 * time, and preferences are committed last.
 */
#include "engine/engine.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/ui_input.h"

namespace vorn {

Engine::Engine() {
    Log::Reset();
}

Engine::~Engine() {
    // Goes before the reset, while the other singletons can still be reached.
    Scene::Instance().Clear();
    ResetSingletons();
}

void Engine::RunFrame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    Input::Instance().BeginFrame();
    UiInput::Instance().RunFrame();
    Scene::Instance().RunFrame();
    Prefs::Instance().Commit();
}

}  // namespace vorn
