/*
 * Turns text ids, the coin count and a device's language code into what the player sees. The
 * longer FormatLan gets its text from the shorter one and then fills the numbered placeholders.
 */
#include <utility>

#include "data/player/global_data.h"
#include "data/rules/common_tools.h"
#include "data/rules/type_extend.h"

namespace vorn::CommonTools {
namespace {

constexpr int kMostCoinsShown = 9'999'999;

/// "in" is the phone's code for Indonesian.
constexpr std::pair<std::string_view, LanType> kLanguagePrefixes[] = {
    {"zh", LanType::Chinese_Traditional},
    {"en", LanType::English},
    {"de", LanType::Deutsch},
    {"fr", LanType::Francais},
    {"it", LanType::InItaliano},
    {"pt", LanType::Portugues},
    {"ja", LanType::Japanese},
    {"es", LanType::Elespanol},
    {"ko", LanType::Korean},
    {"ru", LanType::Russian},
    {"in", LanType::Bahasaindonesia},
};

}  // namespace

std::string FormatLan(std::string_view textId) {
    return GlobalData::LanguageFormat(textId);
}

std::string FormatLan(std::string_view textId, const std::vector<std::string>& arguments) {
    std::string text = FormatLan(textId);
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        if (close == text.npos) break;
        const auto index = TypeExtend::TryInt64(std::string_view(text).substr(open + 1, close - open - 1));
        if (index && *index >= 0 && *index < std::ssize(arguments)) {
            text.replace(open, close - open + 1, arguments[*index]);
            // Goes on behind the inserted text, so braces inside an argument are not filled in
            // turn. "{0}/{1}" with "3" and "10" becomes "3/{1}", then "3/10".
            open += arguments[*index].size();
        } else {
            // What is no valid index stays as written. Moving on by one character, not to the
            // closing brace, still finds the "{0}" inside "{{0}".
            ++open;
        }
    }
    return text;
}

std::string CoinString() {
    const int coins = GlobalData::Coins();
    // 9999999 is shown in full; 10000000 becomes "9999999+".
    return coins > kMostCoinsShown ? std::to_string(kMostCoinsShown) + "+" : std::to_string(coins);
}

LanType DefaultLan(std::string_view deviceLanguage) {
    for (const auto& [prefix, language] : kLanguagePrefixes) {
        if (deviceLanguage.starts_with(prefix)) return language;
    }
    return LanType::English;
}

}  // namespace vorn::CommonTools
