/*
 * Computes sounds as formulas of time, which Record samples into a Wave. Struck voices multiply a
 * short Rise by a decay, either one for the whole tone or, through Ring, one for each mode; held
 * ones also end with a Rise run backwards. Phases are counted in cycles, which Sine turns into
 * radians. Glide and Air keep state between samples, so they rely on Record calling the voice once
 * for each sample, from first to last.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace vorn::sound {
namespace {

constexpr double kPi = std::numbers::pi;

/// Samples `voice`, a function of the time, in order.
template <class Voice>
Wave Record(double seconds, Voice voice) {
    Wave wave(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < wave.size(); ++i) wave[i] = static_cast<float>(voice(static_cast<double>(i) / kRate));
    return wave;
}

double Sine(double cycles) {
    return std::sin(2 * kPi * cycles);
}

/// From 0 to 1 without a corner, for a corner is heard as a click.
double Rise(double t, double seconds) {
    return 0.5 - 0.5 * std::cos(kPi * std::clamp(t / seconds, 0.0, 1.0));
}

// A factor of 0.001 is 60 dB down, reached at `seconds`; halfway there the level is down by 30 dB.
double Decay(double t, double seconds) {
    return std::pow(0.001, t / seconds);
}

// Climbs to 1 at `share` of the length, then falls to 0 at the end. `share` must lie strictly
// between 0 and 1, since each Rise divides by its part of the length.
double Swell(double t, double seconds, double share) {
    const double top = seconds * share;
    return Rise(t, top) * std::pow(Rise(seconds - t, seconds - top), 2);
}

// Equal times give equal ratios, so halfway from 4200 to 5200 Hz lies 4673 Hz, not 4700. Both
// pitches must be above zero.
double Slide(double fromHz, double toHz, double progress) {
    return fromHz * std::pow(toHz / fromHz, progress);
}

/// One way in which a struck body rings. `life` is a share of the note's length.
struct Mode {
    double ratio;
    double level;
    double life;
};

double Ring(double t, double hz, double seconds, std::initializer_list<Mode> modes) {
    constexpr double kHighestHz = 9000;  // anything above only adds sharpness
    double sum = 0;
    for (const Mode& mode : modes) {
        if (hz * mode.ratio < kHighestHz) sum += mode.level * Sine(hz * mode.ratio * t) * Decay(t, seconds * mode.life);
    }
    return sum;
}

/// The cycles, by time `t`, of a tone that starts at `ratio` times `hz` and settles on `hz` within about `settle`.
double Bend(double t, double hz, double ratio, double settle) {
    // This is the integral of the changing frequency. Multiplying the momentary frequency by `t`
    // instead would give the wrong pitch during the bend.
    return hz * (t + (ratio - 1) * settle * (1 - std::exp(-t / settle)));
}

}  // namespace

Wave Marimba(double hz, double seconds) {
    return Record(seconds, [=](double t) {
        return Rise(t, 0.002) * Ring(t, hz, seconds, {{1, 0.85, 1}, {2, 0.06, 0.5}, {4, 0.2, 0.25}, {9.2, 0.04, 0.08}});
    });
}

Wave Vibes(double hz, double seconds) {
    return Record(seconds, [=](double t) {
        const double tremolo = 1 - 0.12 * Sine(4 * t);
        return Rise(t, 0.005) * tremolo * Ring(t, hz, seconds, {{1, 0.85, 1}, {2, 0.1, 0.6}, {4, 0.12, 0.25}});
    });
}

Wave Chime(double hz, double seconds) {
    return Record(seconds, [=](double t) {
        return Rise(t, 0.002) *
               Ring(t, hz, seconds, {{1, 0.7, 1}, {2.003, 0.2, 0.6}, {3, 0.09, 0.35}, {5.4, 0.04, 0.12}});
    });
}

Wave Keys(double hz, double seconds) {
    return Record(seconds, [=](double t) {
        // The tone shifts its own phase, by up to 0.21 cycles at the strike and less and less
        // later, so it starts bright and mellows.
        const double bite = 0.04 + 0.17 * Decay(t, seconds * 0.6);
        return Rise(t, 0.006) * Decay(t, seconds) * Sine(hz * t + bite * Sine(hz * t));
    });
}

Wave Bubble(double hz, double seconds) {
    return Record(seconds,
                  [=](double t) { return Rise(t, 0.004) * Decay(t, seconds) * Sine(Bend(t, hz, 0.55, 0.008)); });
}

Wave Thump(double hz, double seconds) {
    return Record(seconds, [=](double t) {
        const double cycles = Bend(t, hz, 2.6, 0.025);
        return Rise(t, 0.003) * Decay(t, seconds) *
               (0.75 * Sine(cycles) + 0.3 * Sine(2 * cycles) + 0.1 * Sine(3 * cycles));
    });
}

Wave Pad(double hz, double seconds) {
    const double fade = std::min(seconds * 0.6, 1.4);
    return Record(seconds + fade, [=](double t) {
        double sum = 0;
        for (const auto& [detune, level] : {std::pair{1.0, 0.4}, {0.9971, 0.15}, {1.0033, 0.15}}) {
            for (int overtone = 1; overtone <= 5; ++overtone) {
                sum += level * Sine(hz * detune * overtone * t) / std::pow(overtone, 1.9);
            }
        }
        // The fall begins at `seconds` and mirrors the rise, so the envelopes of two pads played
        // back to back sum to 1 where they overlap. A 3 s note gets a 1.4 s fade and lasts 4.4 s.
        return sum * Rise(t, fade) * Rise(seconds + fade - t, fade);
    });
}

Wave Bass(double hz, double seconds) {
    constexpr double kRelease = 0.12;
    return Record(seconds + kRelease, [=](double t) {
        // The release is centred on `seconds`, where it has fallen to half. Ring gets a fixed 9 s,
        // so the decay does not depend on the note's length.
        const double held = Rise(t, 0.02) * Rise(seconds + kRelease - t, kRelease * 2);
        return held * Ring(t, hz, 9, {{1, 0.7, 1}, {2, 0.32, 0.6}, {3, 0.12, 0.3}, {4, 0.04, 0.2}});
    });
}

Wave Glide(double fromHz, double toHz, double seconds, double swell) {
    double cycles = 0;
    return Record(seconds, [&](double t) {
        cycles += Slide(fromHz, toHz, t / seconds) / kRate;
        return Swell(t, seconds, swell) * (0.85 * Sine(cycles) + 0.15 * Sine(2 * cycles));
    });
}

Wave Air(double fromHz, double toHz, double seconds, double swell) {
    constexpr double kDamping = 0.7;
    // One generator serves all calls, so repeated calls get different noise, and an added call
    // changes what later ones draw.
    static std::minstd_rand noise;
    double band = 0;
    double low = 0;
    double smooth = 0;
    return Record(seconds, [&](double t) {
        // A state-variable filter, then one more pole against hiss. A low band lets less through, so it is raised.
        const double step = 2 * std::sin(kPi * Slide(fromHz, toHz, t / seconds) / kRate);
        const double white = 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
        low += step * band;
        band += step * (white - low - kDamping * band);
        // A share above 1 would overshoot the input: at 5200 Hz `step` is 0.72, and 1.5 times that
        // is 1.09, hence the cap.
        smooth += std::min(step * 1.5, 1.0) * (band - smooth);
        return Swell(t, seconds, swell) * smooth * 0.7 / std::sqrt(step);
    });
}

}  // namespace vorn::sound
