/*
 * Builds the game's sound effects from notes and sweeps. Each effect is a function without
 * arguments that hands a list of runs to Play, which lays their notes on a fresh Track. Some then
 * add Glide or Air sounds at times of their own, and where Reverberate is used it comes last,
 * after everything is added. The table at the end ties a name to each function, and Effects hands
 * that table out.
 */
#include "effects.h"

#include "instruments.h"
#include "notation.h"

namespace vorn::sound {
namespace {

/// Notes played one after another, `step` seconds apart, travelling a little from left to right.
struct Run {
    Instrument instrument;
    const char* notes;
    // With 0 the notes start together, as a chord.
    double step;
    // Handed to the instrument with each pitch; when the next note starts depends on `step` alone.
    double ring;
    double start = 0;
    // Runs are filled in by position, so one that changes only its gain must still write its
    // start, like the 0 in Bomb's second Thump.
    float gain = 1;
};

Track Play(std::initializer_list<Run> runs) {
    Track track;
    for (const Run& run : runs) {
        const std::vector<double> pitches = Pitches(run.notes);
        // A float, so that the subtraction below can go negative; in size_t it would wrap.
        const float count = pitches.size();
        for (size_t i = 0; i < pitches.size(); ++i) {
            // Spreads the notes evenly about the middle: three get about -0.23, 0 and 0.23, a
            // single one gets 0, and none reaches 0.35.
            const float pan = 0.35f * (2 * i + 1 - count) / count;
            track.Add(run.start + i * run.step, run.instrument(pitches[i], run.ring), run.gain, pan);
        }
    }
    return track;
}

// ---- The battle. What comes many times a second is short and dry, or it would smear into a drone.

Track BrickHit() {
    return Play({{Marimba, "C5", 0, 0.2}});
}

Track BallGained() {
    return Play({{Bubble, "G5 C6", 0.06, 0.25}, {Chime, "E6", 0, 0.4, 0.12, 0.35f}}).Reverberate(0.12f, 0.5);
}

Track CageOpens() {
    return Play({{Thump, "G3", 0, 0.2}, {Bubble, "C5 G5 E5 A5 G5 D6 C6 E6", 0.04, 0.2, 0.03, 0.7f}})
        .Reverberate(0.15f, 0.6);
}

Track Laser() {
    return Play({{Chime, "G5", 0, 0.22, 0.01, 0.5f}})
        .Add(0, Glide(Hz("G6"), Hz("G4"), 0.15, 0.04), 0.6f)
        .Add(0, Air(3200, 900, 0.14, 0.06), 0.22f);
}

Track Bomb() {
    return Play({{Thump, "C2", 0, 0.7}, {Thump, "G3", 0, 0.3, 0, 0.45f}, {Marimba, "A4 E4 C4", 0.06, 0.25, 0.07, 0.2f}})
        .Add(0, Air(1100, 110, 0.55, 0.02), 0.7f)
        .Reverberate(0.15f, 0.8);
}

// One air starts at once on the left. At 0.2 s the first thump and a second air, on the right,
// come in together, so those two times must change together.
Track Missile() {
    return Play({{Thump, "G2 C3 C2", 0.08, 0.55, 0.2, 0.8f}})
        .Add(0, Glide(Hz("E6"), Hz("C5"), 0.3, 0.4), 0.25f)
        .Add(0, Air(2600, 700, 0.3, 0.5), 0.35f, -0.3f)
        .Add(0.2, Air(1300, 130, 0.7, 0.03), 0.55f, 0.2f)
        .Reverberate(0.18f, 0.9);
}

// Nine marimba notes climb until 8 * 0.035 = 0.28 s, and the chime tops them at 0.32. The first
// air is on the left and the second, 0.15 s later, on the right, which carries the sweep across.
Track RowCleared() {
    return Play({{Marimba, "C4 D4 E4 G4 A4 C5 D5 E5 G5", 0.035, 0.4}, {Chime, "C6", 0, 0.8, 0.32, 0.6f}})
        .Add(0, Air(400, 2400, 0.4, 0.5), 0.4f, -0.5f)
        .Add(0.15, Air(900, 3200, 0.4, 0.4), 0.3f, 0.5f)
        .Reverberate(0.2f, 0.9);
}

// Thump and vibes climb together at 0, 0.14 and 0.28 s, and the chime enters at 0.42, where a
// fourth step would fall. A new step means moving that start too.
Track SecondChance() {
    return Play({{Thump, "C3 E3 G3", 0.14, 0.35, 0, 0.6f},
                 {Vibes, "C5 E5 G5", 0.14, 1.0, 0, 0.6f},
                 {Chime, "G5 C6 E6", 0.02, 1.4, 0.42, 0.45f},
                 {Pad, "C4 G4 E5", 0, 0.55, 0.1, 0.3f}})
        .Add(0, Air(300, 2600, 0.7, 0.6), 0.25f)
        .Reverberate(0.25f, 1.3);
}

Track ShieldRaised() {
    return Play({{Pad, "C3 G3 C4 G4", 0, 0.3, 0, 0.5f}, {Chime, "G5 D6", 0.03, 1.1, 0.2, 0.5f}})
        .Add(0, Glide(Hz("C4"), Hz("C5"), 0.28, 0.6), 0.5f)
        .Reverberate(0.25f, 1.0);
}

Track BallsBought() {
    return Play({{Bubble, "C5 E5 G5 A5 C6", 0.07, 0.3}, {Chime, "C6 G6", 0.02, 0.8, 0.35, 0.4f}})
        .Reverberate(0.2f, 0.8);
}

Track BattleBegins() {
    return Play({{Marimba, "G4 C5 D5", 0.11, 0.5}, {Vibes, "C4 E5 G5", 0.01, 1.3, 0.33, 0.55f}})
        .Add(0, Air(300, 1800, 0.5, 0.6), 0.15f)
        .Reverberate(0.22f, 1.1);
}

/// Two heartbeats under a falling call: urgent without being a siren, as it may come round after round.
Track Warning() {
    // The second call, a little softer, starts at 0.5 s to meet the second thump, whose step is
    // also 0.5.
    return Play({{Keys, "A4 E4", 0.17, 0.6},
                 {Keys, "A4 E4", 0.17, 0.8, 0.5, 0.85f},
                 {Thump, "A2 A2", 0.5, 0.4, 0, 0.7f}})
        .Reverberate(0.15f, 0.8);
}

// ---- The screens.

/// Ends on a chord that does not resolve: the question is still open.
Track ContinueOffer() {
    return Play({{Keys, "A4 G4", 0.18, 0.8}, {Keys, "G3 D4 A4 D5", 0.03, 1.8, 0.38, 0.55f}}).Reverberate(0.25f, 1.3);
}

Track Lost() {
    return Play({{Vibes, "E5 D5 C5", 0.24, 1.0, 0, 0.7f},
                 {Keys, "A2 E3 C4 A4", 0.035, 2.4, 0.74, 0.5f},
                 {Pad, "A3 E4", 0, 0.8, 0.6, 0.18f}})
        .Reverberate(0.28f, 1.6);
}

Track Won() {
    // The marimba's last note starts at 0.5 s. Keys and vibes share the start 0.7 for the closing
    // chord, and the chimes run over it from 0.9.
    return Play({{Marimba, "G4 C5 E5 G5 E5 G5", 0.1, 0.5},
                 {Keys, "C3 G3 E4", 0.01, 1.0, 0.1, 0.35f},
                 {Keys, "C3 G3 E4 G4", 0.015, 2.2, 0.7, 0.4f},
                 {Vibes, "E5 G5 C6", 0.01, 2.2, 0.7, 0.5f},
                 {Chime, "E6 G6 A6 C7", 0.07, 1.0, 0.9, 0.2f},
                 {Pad, "C4 G4 E5", 0, 0.9, 0.55, 0.18f}})
        .Reverberate(0.28f, 1.6);
}

Track StarEarned() {
    return Play({{Thump, "C3", 0, 0.2, 0, 0.5f}, {Chime, "G5 C6 G6", 0.025, 0.9, 0, 0.7f}}).Reverberate(0.22f, 1.0);
}

Track Click() {
    return Play({{Bubble, "G5", 0, 0.09}, {Marimba, "G4", 0, 0.09, 0, 0.5f}});
}

Track AwardFlies() {
    return Play({{Chime, "D6", 0, 0.5, 0.14, 0.5f}})
        .Add(0, Glide(Hz("D5"), Hz("D6"), 0.2, 0.5), 0.5f)
        .Add(0, Air(700, 3000, 0.28, 0.45), 0.3f)
        .Reverberate(0.18f, 0.7);
}

Track AwardTaken() {
    return Play({{Marimba, "E5 G5", 0.08, 0.35}, {Chime, "C6 E6", 0.012, 0.9, 0.16, 0.6f}}).Reverberate(0.2f, 0.9);
}

Track BoxOpens() {
    return Play({{Marimba, "G3 C4 G3 C4", 0.06, 0.15, 0, 0.7f},
                 {Thump, "C3", 0, 0.35, 0.28, 0.8f},
                 {Chime, "C5 E5 G5 A5 C6 D6 E6 G6", 0.04, 1.1, 0.3, 0.45f}})
        .Add(0.26, Air(600, 3400, 0.55, 0.25), 0.2f)
        .Reverberate(0.25f, 1.2);
}

Track BoxItem() {
    return Play({{Bubble, "E5", 0, 0.25}, {Vibes, "A5 E6", 0.02, 0.8, 0.06, 0.45f}}).Reverberate(0.2f, 0.8);
}

Track StarAppears() {
    return Play({{Bubble, "A5", 0, 0.15, 0, 0.6f}, {Chime, "E6", 0, 0.6, 0.02}}).Reverberate(0.2f, 0.8);
}

/// The star reaches the chest after 0.4 s.
Track StarFlies() {
    // The marimba's start marks that moment; the last chime before it starts at 4 * 0.06 = 0.24 s.
    return Play({{Chime, "G5 A5 C6 D6 E6", 0.06, 0.25, 0, 0.3f}, {Marimba, "C5 C6", 0, 0.4, 0.4, 0.55f}})
        .Add(0, Air(900, 3200, 0.42, 0.5), 0.2f)
        .Reverberate(0.2f, 0.8);
}

Track NextLevel() {
    return Play({{Vibes, "G4 D5", 0.1, 0.6, 0, 0.8f}, {Vibes, "C5 E5 C6", 0.012, 1.3, 0.2, 0.5f}})
        .Reverberate(0.22f, 1.1);
}

/// A burst, and then eight coins that land in the counter from 0.83 s on.
Track Coins() {
    // The eight coins are 0.1 s apart, so the last one lands at 0.83 + 0.7 = 1.53 s.
    return Play({{Bubble, "C5", 0, 0.2, 0, 0.7f},
                 {Chime, "E6 A6 G6 C7 E6 A6 D7", 0.04, 0.4, 0, 0.55f},
                 {Chime, "G5 A5 C6 D6 E6 G6 A6 C7", 0.1, 0.35, 0.83, 0.5f}})
        .Reverberate(0.18f, 0.8);
}

Track NewSkin() {
    return Play({{Chime, "C6 G5 D6 A5 E6 C6 G6", 0.06, 1.0, 0, 0.6f}, {Pad, "C4 G4 D5", 0, 0.45, 0, 0.3f}})
        .Reverberate(0.3f, 1.3);
}

// The functions above are local to this file, so an effect without a row here cannot be reached
// from outside. The number in a name does not give its position: yxn10 stands at index 8.
constexpr Effect kEffects[] = {
    {"yxn01", BrickHit},      {"yxn02", BallGained},  {"yxn03", CageOpens},    {"yxn04", Laser},
    {"yxn05", Bomb},          {"yxn06", Missile},     {"yxn07", RowCleared},   {"yxn08", SecondChance},
    {"yxn10", ShieldRaised},  {"yxn11", BallsBought}, {"yxn12", BattleBegins}, {"yxn13", Warning},
    {"yxw01", ContinueOffer}, {"yxw02", Lost},        {"yxw03", Won},          {"yxw04", StarEarned},
    {"yxw05", Click},         {"yxw07", AwardFlies},  {"yxw08", AwardTaken},   {"yxw09", BoxOpens},
    {"yxw10", BoxItem},       {"yxw11", StarAppears}, {"yxw12", StarFlies},    {"yxw13", NextLevel},
    {"yxw14", Coins},         {"yxw15", NewSkin},
};

}  // namespace

std::span<const Effect> Effects() {
    // The table has static storage, so the span stays valid as long as the program runs.
    return kEffects;
}

}  // namespace vorn::sound
