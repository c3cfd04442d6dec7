/*
 * Checks in what order registered modules are started, updated and shut down, and what resolution
 * the start chooses. Each module writes its letter and the call into sCalls, so an expectation is
 * the literal sequence of calls. TakeCalls empties that list, so a check sees only what came since
 * the last one.
 */
#include "engine/core/device.h"
#include "framework/modules/entry_helper.h"
#include "framework/modules/hardware_module.h"
#include "framework/modules/module_mngr.h"
#include "support/engine_test.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

PerRun<std::vector<std::string>> sCalls;

// Each letter makes a type of its own and with it a singleton of its own; 'a' notes "a.init".
template <char kName>
struct Module : SubModule<Module<kName>> {
    bool Init() override {
        Note("init");
        // False does not hold up the start: while IsInited is true, the next module's turn still
        // comes.
        return false;
    }
    bool IsInited() const override { return ready; }
    void Fini() override { Note("fini"); }
    void Update() override { Note("update"); }
    void LogicFrame() override { Note("logic"); }
    void LateUpdate() override { Note("late"); }
    void OnApplicationPause(bool) override { Note("pause"); }

    static void Note(const char* call) { sCalls->push_back(std::string{kName, '.'} + call); }
    bool ready = true;
};

class ModulesTest : public EngineTest {
protected:
    static void Start() {
        ModuleMngr::Register(Module<'a'>::Instance());
        ModuleMngr::Register(Module<'b'>::Instance());
        // Registering a again must not double its calls.
        ModuleMngr::Register(Module<'a'>::Instance());
        EntryHelper::Run();
    }

    static std::vector<std::string> TakeCalls() { return std::exchange(*sCalls, {}); }

    std::vector<std::string> CallsOfAFrame() {
        RunFrames();
        return TakeCalls();
    }
};

TEST_F(ModulesTest, StartOneAFrameAndShutDownInReverse) {
    Start();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    // One Init a frame, while Update and LogicFrame already run for both. LateUpdate waits until
    // the frame after the last Init.
    EXPECT_THAT(CallsOfAFrame(), ElementsAre("a.update", "b.update", "a.init", "a.logic", "b.logic"));
    EXPECT_THAT(CallsOfAFrame(), ElementsAre("a.update", "b.update", "b.init", "a.logic", "b.logic"));
    EXPECT_THAT(CallsOfAFrame(), ElementsAre("a.update", "b.update", "a.logic", "b.logic", "a.late", "b.late"));

    Scene::Instance().SetPaused(true);
    Scene::Instance().Clear();
    // The pause goes in order of registration, Fini in reverse.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.pause", "b.pause", "b.fini", "a.fini"));
}

TEST_F(ModulesTest, OneThatIsNeverReadyHoldsBackTheRest) {
    // Set before the start, so a never counts as ready.
    Module<'a'>::Instance().ready = false;
    Start();
    RunFrames(5);
    TakeCalls();
    // An unready module gets no Update but still its LogicFrame, and LateUpdate is held back for
    // both.
    EXPECT_THAT(CallsOfAFrame(), ElementsAre("b.update", "a.logic", "b.logic"));

    Scene::Instance().SetPaused(true);
    Scene::Instance().Clear();
    // b was never started, so it is not shut down either, and neither hears of the pause.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.fini"));
}

TEST_F(ModulesTest, ATallScreenIsHalved) {
    Device::Instance().resolution = {1080, 2160};
    EntryHelper::Run();
    EXPECT_EQ(Device::Instance().resolution, glm::ivec2(540, 1080));
    EXPECT_EQ(Device::Instance().targetFrameRate, 60);
}

TEST_F(ModulesTest, ADenseScreenIsLoweredToTheDevicesTarget) {
    const struct {
        const char* model;
        int processors;
        float dotsPerInch;
        // The expected height out of 2160; the width is half of it, as the shape is kept. A
        // density of 220 changes nothing, 440 and 480 bring it to 1080, and the named model gets
        // 1620, three quarters.
        int height;
    } cases[] = {{"Any", 8, 480, 1080}, {"Any", 2, 440, 1080}, {"Any", 2, 220, 2160}, {"Xiaomi MI 2S", 2, 480, 1620}};
    Device& device = Device::Instance();
    for (const auto& [model, processors, dotsPerInch, height] : cases) {
        // Set anew for each case, because StandardResolution overwrites it.
        device.resolution = {1080, 2160};
        device.model = model;
        device.processorCount = processors;
        device.dotsPerInch = dotsPerInch;
        HardwareModule::StandardResolution();
        EXPECT_EQ(device.resolution, glm::ivec2(height / 2, height)) << model << " at " << dotsPerInch;
    }
}

}  // namespace
}  // namespace vorn
