#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vorn::sound {

constexpr int kBeatsPerBar = 4;

/// The frequency of a white key, such as "A4" for 440.
double Hz(std::string_view name);

/// The frequencies of names with spaces between them: "C4 E4 G4".
std::vector<double> Pitches(const std::string& names);

/// `start` and `length` are in beats.
struct Note {
    double hz;
    double start;
    double length;
};

/// Reads "E5:1.5 G5:.5 -:2 | C5:4 |": a name and its beats, "-" for a rest, and a bar line after each full bar.
std::vector<Note> Melody(const std::string& text);

}  // namespace vorn::sound
