/*
 * Holds the score as text and chord tables and plays it into one looping Track. Music hands the
 * sections in order to a Band, which adds the tune, the answer and then each bar's chord, bass and
 * shaker. mBarStart is the shared clock: When places each beat relative to it, and its final value
 * is the length of the loop. Small random shifts in time and loudness come from one generator.
 */
#include "music.h"

#include <random>

#include "instruments.h"
#include "notation.h"

namespace vorn::sound {
namespace {

// At 80 beats a minute a beat lasts 0.75 s and a bar 3 s.
constexpr double kBeat = 60.0 / 80;
constexpr double kBar = kBeat * kBeatsPerBar;

struct Chord {
    const char* bass;
    /// Four notes, lowest first.
    const char* voicing;
};

constexpr Chord kC{"C2", "G3 C4 E4 G4"};
constexpr Chord kCAdd9{"C2", "G3 D4 E4 G4"};
constexpr Chord kCOverE{"E2", "G3 C4 D4 G4"};
constexpr Chord kDm7{"D2", "A3 C4 F4 A4"};
constexpr Chord kEm7{"E2", "G3 D4 E4 G4"};
constexpr Chord kFMaj7{"F2", "A3 C4 E4 A4"};
constexpr Chord kFAdd9{"F2", "A3 C4 F4 G4"};
constexpr Chord kGSus{"G2", "G3 C4 D4 A4"};
constexpr Chord kAm7{"A2", "G3 C4 E4 A4"};

// Only the chords move time forward, so a tune or an answer needs exactly as many bars as there
// are chords; a longer one would sound over the next section.
struct Section {
    /// One for each bar.
    std::vector<Chord> chords;
    /// The piano's eighth notes in each bar: a digit is a note of the voicing, a dot lets the last one ring.
    std::string_view figure;
    const char* tune = "";
    /// High bells that answer the tune where it rests.
    const char* answer = "";
    /// The bass takes a second step in each bar, and a shaker marks the off-beats.
    bool moving = false;
};

std::vector<Section> Score() {
    const Section opening{
        .chords = {kCAdd9, kFMaj7, kAm7, kGSus},
        .figure = "0.2.3.1.",
        .answer = "-:4 | -:2 G5:.5 A5:.5 E6:1 | -:4 | -:2 A5:.5 G5:.5 D6:1 |",
    };
    const Section theme{
        .chords = {kC, kAm7, kFMaj7, kGSus, kCOverE, kAm7, kDm7, kGSus},
        .figure = "012.3.2.",
        .tune =
            "E5:1.5 G5:.5 E5:1 D5:1 | C5:3 -:.5 G4:.5 | A4:1.5 C5:.5 E5:1 G5:1 | D5:3 -:1 | "
            "E5:1.5 G5:.5 A5:1 G5:1 | E5:2 C5:1.5 D5:.5 | E5:1 D5:1 C5:1 A4:1 | D5:3 -:1 |",
    };
    const Section reply{
        .chords = {kC, kAm7, kFMaj7, kGSus, kFAdd9, kCOverE, kGSus, kC},
        .figure = "0123.21.",
        .tune =
            "E5:1.5 G5:.5 E5:1 D5:1 | C5:2 -:.5 C5:.5 D5:.5 E5:.5 | A5:1.5 G5:.5 E5:1 C5:1 | D5:3 -:.5 E5:.5 | "
            "G5:1.5 A5:.5 C6:1 A5:1 | G5:1.5 E5:.5 C5:2 | D5:1.5 E5:.5 D5:1 A4:1 | C5:4 |",
        .answer = "-:4 | -:1 E6:.5 C6:2.5 | -:4 | -:1.5 G6:.5 D6:2 | -:4 | -:4 | -:4 | -:1.5 G5:.5 C6:.5 D6:.5 E6:1 |",
        .moving = true,
    };
    const Section bridge{
        .chords = {kAm7, kEm7, kFMaj7, kCAdd9, kDm7, kAm7, kFAdd9, kGSus},
        .figure = "02130213",
        .tune =
            "-:1 E5:.5 G5:.5 A5:2 | G5:1.5 E5:.5 D5:2 | -:1 C5:.5 E5:.5 A5:1 C6:1 | G5:4 | "
            "-:1 D5:.5 E5:.5 A5:2 | C6:1.5 A5:.5 E5:2 | G5:1.5 A5:.5 G5:1 C5:1 | D5:2 E5:1 G5:1 |",
        .answer = "-:4 | -:4 | -:4 | -:1 E6:.5 D6:.5 C6:1 G5:1 | -:4 | -:3 A5:.5 C6:.5 | D6:4 | -:4 |",
        .moving = true,
    };
    const Section close{
        .chords = {kFMaj7, kCOverE, kDm7, kGSus},
        .figure = "0.12.3..",
        .tune = "E5:1.5 G5:.5 E5:1 D5:1 | C5:4 | -:1 A4:1 C5:1 E5:1 | D5:4 |",
    };
    // These sections make 32 bars, or 96 s. The last chord, kGSus, leads into the opening's kCAdd9
    // when the loop comes round.
    return {opening, theme, reply, bridge, close};
}

/// Plays sections one after another onto a track.
class Band {
public:
    // Melody counts beats from the start of the section, so the tune and the answer must be added
    // before the loop over the chords moves mBarStart.
    void Play(const Section& section) {
        for (const Note& note : Melody(section.tune)) {
            mTrack.Add(When(note.start), Vibes(note.hz, 2.2 + note.length * kBeat), Touch(0.42f), 0.1f);
        }
        for (const Note& note : Melody(section.answer)) {
            mTrack.Add(When(note.start), Chime(note.hz, 2.6), Touch(0.15f), 0.5f);
            // A fainter echo, 0.75 beats or about 0.56 s later, on the other side.
            mTrack.Add(When(note.start + 0.75), Chime(note.hz, 2.2), 0.05f, -0.6f);
        }
        for (const Chord& chord : section.chords) {
            PlayChord(Pitches(chord.voicing), section.figure);
            PlayBass(Hz(chord.bass), section.moving);
            if (section.moving) PlayShaker();
            mBarStart += kBar;
        }
    }

    // The echo must be added before the loop is folded, or its tail would not carry over into the
    // beginning. This changes mTrack itself, so it is to be called once, after the last section.
    Track Finish() { return mTrack.Reverberate(0.3f, 2.8).Loop(mBarStart); }

private:
    void PlayChord(const std::vector<double>& voicing, std::string_view figure) {
        for (size_t i = 0; i < voicing.size(); ++i) {
            // Pads start exactly on the bar, without When's delay, so that each one's fade-out
            // matches the next one's rise.
            mTrack.Add(mBarStart, Pad(voicing[i], kBar), 0.07f, i % 2 ? 0.6f : -0.6f);
        }
        for (size_t eighth = 0; eighth < figure.size(); ++eighth) {
            if (figure[eighth] == '.') continue;
            // The digit indexes the voicing unchecked, so with four notes it must be 0 to 3.
            // Higher notes sit further right, from -0.45 to 0.15.
            const int note = figure[eighth] - '0';
            const float accent = eighth % 2 ? 0.14f : 0.18f;
            mTrack.Add(When(eighth / 2.0), Keys(voicing[note], 2.8), Touch(accent), -0.45f + 0.2f * note);
        }
    }

    void PlayBass(double hz, bool moving) {
        // A moving bass lets go after 2.3 beats; with its release it ends at about 2.46, just
        // before the second step at 2.5.
        mTrack.Add(When(0), Bass(hz, (moving ? 2.3 : 3.8) * kBeat), 0.3f);
        if (moving) mTrack.Add(When(2.5), Bass(hz, 1.3 * kBeat), 0.21f);
    }

    void PlayShaker() {
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            mTrack.Add(When(beat + 0.5), Air(4200, 5200, 0.11, 0.2), Touch(beat % 2 ? 0.035f : 0.022f), 0.35f);
        }
    }

    // A player is never quite on time, and never strikes twice alike.
    double When(double beat) { return mBarStart + (beat * kBeat) + 0.012 * Chance(); }
    float Touch(float gain) { return gain * (0.88f + 0.24f * Chance()); }
    // From 0 to 0.999. The generator keeps its default seed, so the draws repeat from run to run,
    // and an added draw shifts those after it.
    float Chance() { return static_cast<float>(mRandom() % 1000) / 1000; }

    Track mTrack;
    double mBarStart = 0;
    std::minstd_rand mRandom;
};

}  // namespace

Track Music() {
    Band band;
    for (const Section& section : Score()) band.Play(section);
    return band.Finish();
}

}  // namespace vorn::sound
