/// How the game reads JSON: in time linear in the text, no deeper than any of its files, and, where it must, past
/// damage.
#pragma once
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace vorn {

using Json = nlohmann::ordered_json;

/// Whether a text may hold `//` and `/* */` comments. Those that people write do; what a program stores or sends does
/// not.
enum class Comments { Allowed, Refused };

/// What a reader makes of a damaged piece of a text that is otherwise whole.
enum class Damage {
    /// The whole text is refused.
    Refused,
    /// A value nested too deeply is read past, and kept as a discarded value, which is of no kind that a reader asks
    /// for. In strings, bytes that are no UTF-8 and a lone surrogate escape read as U+FFFD.
    ReadPast,
};

/// What `Damage::ReadPast` read past.
struct ReadPastDamage {
    size_t tooDeep = 0;   ///< Values nested too deeply.
    size_t badTexts = 0;  ///< Pieces of strings that read as U+FFFD.
};

/// The value in `text`, which errors call `name`. Throws `DataError`: for text that is no JSON, nested more than 100
/// deep (unless read past), or with more numbers past a double's range than it reads again for.
Json ReadJson(const std::string& name, std::string_view text, Comments comments, Damage damage,
              ReadPastDamage& damaged);

}  // namespace vorn
