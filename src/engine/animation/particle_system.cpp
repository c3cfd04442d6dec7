/*
 * Reads emitter settings from a template and turns them into drawn sprites by calculation alone,
 * storing no particle between frames. Enabling sets the seed and start time, the two values that
 * change from run to run. Drawing then asks for the living particles: the clock gives the rounds
 * and ages to consider, and each particle's random draws are repeated from its own seed. Its path
 * follows in closed form, so a skipped frame does not alter where it is later.
 */
#include "engine/animation/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/atlas.h"
#include "engine/render/canvas.h"

namespace vorn {
namespace {

struct Flight {
    Vec2 travel;
    Vec2 velocity;
};

/// The solution of dv/dt = gravity - drag * v.
Flight Fly(Vec2 velocity, Vec2 gravity, float drag, float seconds) {
    // With almost no drag the division below would blow up, so this branch uses plain constant
    // acceleration.
    if (drag < 0.01f) return {(velocity + gravity * seconds / 2.f) * seconds, velocity + gravity * seconds};
    const Vec2 terminal = gravity / drag;
    // The part of the gap to terminal velocity that is still left. At drag 3 without gravity, a
    // speed of 300 has after one second 0.05 left, about 15, and has travelled 300 * 0.95 / 3 = 95
    // units.
    const float left = std::exp(-drag * seconds);
    return {terminal * seconds + (velocity - terminal) * (1 - left) / drag, terminal + (velocity - terminal) * left};
}

}  // namespace

VORN_COMPONENT(ParticleSystem);

float ParticleSystem::Range::Pick(Random& random) const {
    return random.Range(least, most);
}

void ParticleSystem::Read(Fields& fields) {
    Graphic::Read(fields);
    ReadEmission(fields);
    ReadMotion(fields);
    ReadLooks(fields);
}

void ParticleSystem::ReadEmission(Fields& fields) {
    fields("delay", mDelay);
    fields("burst", mBurst);
    fields("rate", mRate);
    fields("duration", mDuration);
    fields("loop", mLoop);
    fields("prewarm", mPrewarm);
    fields("lifetime", mLifetime);
    fields.Enum("shape", mShape, {"point", "box", "circle", "ring"});
    fields("area", mArea);
    // Both are divisors later: the duration when rounds are counted, the lifetime when an age
    // becomes a part of life.
    if (mDuration <= 0 || mLifetime.least <= 0) fields.Fail("\"duration\" and \"lifetime\" must be above 0");
    if (mBurst < 0 || mRate < 0) fields.Fail("\"burst\" and \"rate\" must not be below 0");
}

void ParticleSystem::ReadMotion(Fields& fields) {
    fields("speed", mSpeed);
    // A word sets the aim and leaves `mDirection` at the full circle, which `Heading` still falls
    // back on.
    if (const auto direction = fields.Find("direction"); direction && direction->IsString()) {
        fields.Enum("direction", mAim, {"outward", "even"});
    } else {
        fields("direction", mDirection);
    }
    fields("gravity", mGravity);
    fields("drag", mDrag);
    fields("rotation", mRotation);
    fields("spin", mSpin);
    fields("alignToVelocity", mAlignToVelocity);
}

void ParticleSystem::ReadLooks(Fields& fields) {
    if (const auto sprite = fields.Find("sprite"); sprite && sprite->IsString()) {
        fields.Named(Reference::Sprite, "sprite", mSprites.emplace_back());
    } else {
        fields.Named(Reference::Sprite, "sprite", mSprites);
    }
    // `ParticleAt` takes a remainder by the number of sprites, so the list must not be empty.
    if (mSprites.empty()) fields.Fail("\"sprite\" is missing");
    fields("size", mSize);
    fields("scale", mScale);
    fields("colors", mColors);
    fields("sizeOverLife", mSizeOverLife);
    fields("colorOverLife", mColorOverLife);
    fields("alphaOverLife", mAlphaOverLife);
    fields("additive", mAdditive);
}

void ParticleSystem::OnEnable() {
    mSeed = Random::Cosmetic().Next();
    mStartTime = Time::Now();
}

std::vector<ParticleSystem::Particle> ParticleSystem::Particles() const {
    std::vector<Particle> particles;
    const double time = Time::Now() - mStartTime - mDelay;
    if (!IsRunning() || time < 0) return particles;

    const auto roundAt = [&](double when) { return mLoop ? static_cast<int64_t>(std::floor(when / mDuration)) : 0; };
    // Older rounds hold only dead particles. In a loop with duration 1 and lifetime 2, time 3.5
    // needs rounds 1 to 3. Prewarming lets the first round be negative, which fills the screen at
    // time 0 with particles born before it.
    const int64_t firstRound = roundAt(mPrewarm ? time - Lifetime() : std::max(0.0, time - Lifetime()));
    // Rounded up, since the first steady particle is born at 0: a rate of 2.5 over one second
    // gives three, at 0, 0.4 and 0.8.
    const int perRound = mBurst + static_cast<int>(std::ceil(mRate * mDuration));
    for (int64_t round = firstRound; round <= roundAt(time); ++round) {
        const auto inRound = static_cast<float>(time - static_cast<double>(round) * mDuration);
        for (int number = 0; number < perRound; ++number) {
            // The burst numbers come first and share the round's start. With a rate of 0 there are
            // no numbers beyond them, so the division is not reached.
            const float age = inRound - (number < mBurst ? 0 : static_cast<float>(number - mBurst) / mRate);
            // Ages fall as numbers rise, so the rest of the round is unborn too.
            if (age < 0) break;
            if (const auto particle = ParticleAt(round, number, age)) particles.push_back(*particle);
        }
    }
    return particles;
}

std::optional<ParticleSystem::Particle> ParticleSystem::ParticleAt(int64_t round, int number, float age) const {
    // The round fills the upper half of the seed and the number the lower, so each pair has its
    // own. The same seed and the same order of draws give a particle the same traits in every
    // frame; a draw that came and went with age would make the later traits flicker.
    Random random(Random(mSeed + (static_cast<uint64_t>(round) << 32) + static_cast<uint64_t>(number)).Next());
    const float life = age / mLifetime.Pick(random);
    if (life >= 1) return std::nullopt;

    const Vec2 birthplace = Birthplace(random);
    const Vec2 heading = Heading(random, number, birthplace);
    const Flight flight = Fly(heading * mSpeed.Pick(random), mGravity, mDrag, age);

    Particle particle{.position = birthplace + flight.travel, .rotation = mRotation.Pick(random)};
    particle.rotation += mSpin.Pick(random) * age;
    // A velocity of zero has no angle, so the heading stands in for it.
    if (mAlignToVelocity) particle.rotation += DegreesOf(flight.velocity == Vec2(0) ? heading : flight.velocity);
    particle.scale = mScale.Pick(random) * mSizeOverLife.At(life, Vec2(1));
    particle.color = mColorOverLife.At(life) * Color{.a = mAlphaOverLife.At(life, 1)};
    if (!mColors.empty()) particle.color = particle.color * mColors[random.Next() % mColors.size()];
    particle.sprite = random.Next() % mSprites.size();
    return particle;
}

Vec2 ParticleSystem::Birthplace(Random& random) const {
    // `mArea` is the full width and height, so half of it is the radius along each axis.
    const Vec2 onRing = UnitAt(random.Range(0, 360)) * mArea / 2.f;
    switch (mShape) {
        case Shape::Point:
            break;
        case Shape::Box:
            return Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)} * mArea;
        case Shape::Circle:
            // The square root spreads births evenly over the surface: a draw of 0.25 lands at half
            // the radius, which encloses a quarter of the area.
            return onRing * std::sqrt(random.Range(0, 1));
        case Shape::Ring:
            return onRing;
    }
    return Vec2(0);
}

Vec2 ParticleSystem::Heading(Random& random, int number, Vec2 birthplace) const {
    // A birth at the very centre, as with a point, has no outward direction and takes a random
    // angle below.
    if (mAim == Aim::Outward && birthplace != Vec2(0)) return Normalized(birthplace);
    if (mAim == Aim::Even && number < mBurst) {
        // Starts straight up: a burst of 4 goes to 90, 180, 270 and 360 degrees. Particles from
        // the steady rate have no share in this and draw an angle.
        return UnitAt(90 + 360 * static_cast<float>(number) / static_cast<float>(mBurst));
    }
    return UnitAt(mDirection.Pick(random));
}

void ParticleSystem::Draw(Canvas& canvas) {
    for (const Particle& particle : Particles()) {
        const TextureRegion* region = Atlas::Instance().Find(mSprites[particle.sprite]);
        if (!region) continue;
        const Brush brush{.tint = particle.color, .blend = mAdditive ? Blend::Additive : Blend::Normal};
        const Vec2 size = mSize.value_or(region->Size()) * particle.scale;
        canvas.DrawTurned(*region, particle.position, size, particle.rotation, brush);
    }
}

}  // namespace vorn
