/*
 * Builds emitters from JSON, lets engine time run and inspects the live particles. Two tests
 * compare their number with what delay, burst, rate and lifetime add up to. The third compares one
 * particle's flight with a body stepped by hand.
 */
#include "engine/animation/particle_system.h"

#include "support/engine_test.h"

namespace vorn {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The fixed part ends in a comma, so `fields` must name at least one field.
    static ParticleSystem& Emitter(const std::string& fields) {
        return *Build(R"({"ParticleSystem": {"sprite": "Spark", )" + fields + "}}").Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, IsOverWithinItsLengthAndStartsAfreshWithItsNode) {
    ParticleSystem& system = Emitter(R"("delay": 0.2, "burst": 5, "rate": 10, "duration": 0.5, "lifetime": 0.6)");
    EXPECT_TRUE(system.Particles().empty());
    RunSeconds(0.75);
    // The burst gives 5 at 0.2 s and the rate 10 * 0.5 = 5 more by 0.7 s; the oldest live until
    // 0.2 + 0.6 = 0.8 s.
    EXPECT_EQ(system.Particles().size(), 10u);
    RunSeconds(system.Length() - 0.75);
    EXPECT_TRUE(system.Particles().empty());

    system.GetNode().Restart();
    RunSeconds(0.25);
    EXPECT_EQ(system.Particles().size(), 6u);
}

TEST_F(ParticleSystemTest, APrewarmedLoopIsFullFromTheStartAndStaysSo) {
    ParticleSystem& system = Emitter(R"("loop": true, "prewarm": true, "rate": 10, "lifetime": 2.5)");
    for (int i = 0; i < 20; ++i) {
        // Rate times lifetime is 10 * 2.5 = 25. The first pass checks this before any time has
        // run.
        EXPECT_NEAR(system.Particles().size(), 25, 1);
        RunSeconds(0.37);
    }
}

TEST_F(ParticleSystemTest, FliesAsASteppedBodyWould) {
    for (const float drag : {0.f, 3.f}) {
        ParticleSystem& system = Emitter(R"("burst": 1, "speed": 600, "direction": 0, "gravity": [0, -1000],
            "alignToVelocity": true, "drag": )" +
                                         std::to_string(drag));
        RunSeconds(0.5);

        constexpr float kStep = 1e-4f;
        Vec2 position(0);
        Vec2 velocity(600, 0);
        for (int i = 0; i < 5000; ++i) {
            // Without drag, updating velocity before position leaves an error of about 0.025, far
            // below the allowed 0.5.
            velocity += (Vec2(0, -1000) - drag * velocity) * kStep;
            position += velocity * kStep;
        }
        const ParticleSystem::Particle particle = system.Particles().at(0);
        EXPECT_LT(glm::distance(particle.position, position), 0.5f);
        EXPECT_NEAR(particle.rotation, DegreesOf(velocity), 0.1f);
    }
}

}  // namespace
}  // namespace vorn
