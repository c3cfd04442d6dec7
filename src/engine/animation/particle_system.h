#pragma once
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/graphic.h"

namespace vorn {

class Random;

/// A shower of sprites that starts afresh whenever its node becomes active, and moves with that node. Each particle is
/// worked out from its number and its age when it is drawn, so a system that nobody draws costs nothing.
///
///     "ParticleSystem": {"sprite": "Shard", "burst": 8, "lifetime": [0.3, 0.5], "speed": [300, 700], "drag": 3,
///                        "gravity": [0, -1800], "spin": [-400, 400], "alphaOverLife": [[0.6, 1], [1, 0]]}
///
/// A *range* is one number, or [least, most] for each particle to draw from. Angles are degrees, counter-clockwise.
///
/// Emission:
///     "delay"          seconds before it starts (0)
///     "burst"          particles at the start (0)
///     "rate"           particles a second, for as long as "duration" (0)
///     "duration"       seconds (1)
///     "loop"           starts again after each "duration" (false)
///     "prewarm"        a loop begins as if it had long been running (false)
///     "lifetime"       range of seconds (1)
///     "shape"          where particles start: "point", "box", "circle" (filled) or "ring" ("point")
///     "area"           the shape's [width, height]; a line is a box without height (0)
/// Motion:
///     "speed"          range, in units a second; negative goes backwards (0)
///     "direction"      range of angles, 0 being right ([0, 360]); or "outward" from the shape's centre;
///                      or "even", which shares the full circle out among a burst
///     "gravity"        [x, y], in units a second squared (0)
///     "drag"           how fast speed is lost, per second: a particle goes at most speed / drag (0)
///     "rotation"       range of angles at birth (0)
///     "spin"           range, in degrees a second (0)
///     "alignToVelocity"  turns the sprite's right side the way it is going (false)
/// Looks:
///     "sprite"         a name, or a list for each particle to draw from (required)
///     "size"           [width, height] or one number (the sprite's own)
///     "scale"          range of factors on "size" (1)
///     "colors"         a list for each particle to draw from; it multiplies "color"
///     "sizeOverLife"   a `Curve` of factors, each one number or [x, y]; its time runs from 0 at birth to 1 at death
///     "colorOverLife", "alphaOverLife"  the same
///     "additive"       adds light instead of covering (false)
///     "color", "alpha", "depth"  as for a `Widget`
class ParticleSystem : public Graphic {
public:
    struct Particle {
        Vec2 position{0};
        float rotation = 0;
        /// The factor on its size.
        Vec2 scale{1};
        Color color;
        /// Which of the sprites it shows.
        size_t sprite = 0;
    };

    bool IsEmitting() const { return mBurst > 0 || mRate > 0; }
    bool IsLooping() const { return mLoop; }
    float StartDelay() const { return mDelay; }
    float Duration() const { return mDuration; }
    /// Particles a second; 0 for a mere burst.
    float Rate() const { return mRate; }
    /// The longest that a particle lives.
    float Lifetime() const { return mLifetime.most; }
    /// Seconds from its start until the last particle is gone, if it does not loop.
    float Length() const { return mDelay + (mRate > 0 ? mDuration : 0) + Lifetime(); }

    /// Those alive now, oldest first.
    std::vector<Particle> Particles() const;

    void Read(Fields& fields) override;
    void Draw(Canvas& canvas) override;

private:
    enum class Shape { Point, Box, Circle, Ring };
    enum class Aim { Outward, Even, Range };

    struct Range {
        float least = 0;
        float most = 0;

        float Pick(Random& random) const;
        friend void ReadValue(const Field& field, Range& range) {
            const auto ends = field.As<Vec2>();
            if (ends.x > ends.y) field.Fail("expected [least, most]");
            range = {ends.x, ends.y};
        }
    };

    void OnEnable() override;

    void ReadEmission(Fields& fields);
    void ReadMotion(Fields& fields);
    void ReadLooks(Fields& fields);

    /// The particle of that number in that round of a loop; none when it is dead at that age.
    std::optional<Particle> ParticleAt(int64_t round, int number, float age) const;
    Vec2 Birthplace(Random& random) const;
    Vec2 Heading(Random& random, int number, Vec2 birthplace) const;

    float mDelay = 0;
    int mBurst = 0;
    float mRate = 0;
    float mDuration = 1;
    bool mLoop = false;
    bool mPrewarm = false;
    Range mLifetime{1, 1};
    Shape mShape = Shape::Point;
    Vec2 mArea{0};

    Range mSpeed;
    Aim mAim = Aim::Range;
    Range mDirection{0, 360};
    Vec2 mGravity{0};
    float mDrag = 0;
    Range mRotation;
    Range mSpin;
    bool mAlignToVelocity = false;

    std::vector<std::string> mSprites;
    std::optional<Vec2> mSize;
    Range mScale{1, 1};
    std::vector<Color> mColors;
    Curve<Vec2> mSizeOverLife;
    Curve<Color> mColorOverLife;
    Curve<float> mAlphaOverLife;
    bool mAdditive = false;

    uint64_t mSeed = 0;
    double mStartTime = 0;
};

}  // namespace vorn
