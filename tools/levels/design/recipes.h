#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "levels/design/sketch.h"

namespace vorn::levels {

/// One file of motifs each.
enum class Family { Picture, Chamber, Corridor, Stairs, Pattern, Funnel, Band, Ironwork };

struct Motif {
    std::string name;
    Sketch sketch;
};

/// What is drawn by hand in assets/levels. The readers throw an error that names the file and the line.
struct Recipes {
    std::map<Family, std::vector<Motif>> motifs;
    std::map<int, Draft> handmade;

    static Recipes Load(const std::filesystem::path& folder);
};

std::vector<Motif> ParseMotifs(const std::string& file, const std::string& text);
std::map<int, Draft> ParseHandmade(const std::string& file, const std::string& text);

}  // namespace vorn::levels
