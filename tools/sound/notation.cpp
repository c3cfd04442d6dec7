/*
 * Turns note names and melody text into frequencies and timed notes. Melody keeps a running beat,
 * uses Hz for each name and throws std::invalid_argument when a bar line comes at the wrong beat.
 */
#include "notation.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace vorn::sound {

double Hz(std::string_view name) {
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    const size_t semitone = name.size() == 2 ? kOctave.find(name[0]) : std::string_view::npos;
    if (semitone == std::string_view::npos) throw std::invalid_argument("not a note: " + std::string(name));
    // A letter's place in kOctave is its semitone above C, and A is at 9. "C5" gives 0 - 9 + 12 =
    // 3, so 523.25 Hz.
    const int aboveA4 = static_cast<int>(semitone) - 9 + (name[1] - '4') * 12;
    return 440 * std::exp2(aboveA4 / 12.0);
}

std::vector<double> Pitches(const std::string& names) {
    std::vector<double> pitches;
    std::istringstream words(names);
    for (std::string word; words >> word;) pitches.push_back(Hz(word));
    return pitches;
}

std::vector<Note> Melody(const std::string& text) {
    std::vector<Note> notes;
    double beat = 0;
    int bars = 0;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") {
            // The exact comparison suits lengths such as 0.5 and 1.5, which binary fractions add
            // up without rounding; thirds could fail it.
            if (beat != ++bars * kBeatsPerBar) throw std::invalid_argument("a bar has the wrong length in: " + text);
            continue;
        }
        const size_t colon = word.find(':');
        const double length = std::stod(word.substr(colon + 1));
        if (word[0] != '-') notes.push_back({Hz(word.substr(0, colon)), beat, length});
        beat += length;
    }
    return notes;
}

}  // namespace vorn::sound
