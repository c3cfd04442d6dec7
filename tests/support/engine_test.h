#pragma once
#include <gmock/gmock.h>

#include <cmath>
#include <string_view>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace vorn {

/// A test with an empty scene of its own.
class EngineTest : public testing::Test {
protected:
    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) mEngine.RunFrame();
    }

    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / Engine::kFrameSeconds))); }

    /// Instantiates a template given as text.
    static Node& Build(std::string_view json, Node& parent = Scene::Root()) {
        Node* root = Template("Test.prefab", json).Instantiate(parent);
        if (!root) throw DataError(Log::Errors().back());
        return *root;
    }

    Engine mEngine;
};

}  // namespace vorn
