#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "support/env_setting.h"

namespace vorn {

/// Damages good texts at random, a few edits at a time, as a bad disk, a bad hand or a bad server would.
/// VORN_MUTATION_SEED and VORN_MUTATIONS make another or a longer run of the tests that use it.
class Mutator {
public:
    Mutator() : mRandom(static_cast<uint64_t>(EnvSetting("VORN_MUTATION_SEED", 1))) {}

    static int Count(int fallback) { return static_cast<int>(EnvSetting("VORN_MUTATIONS", fallback)); }

    /// One of `seeds`, changed by one to four edits.
    std::string Mutate(const std::vector<std::string>& seeds) {
        std::string text = seeds[mRandom.Below(static_cast<int>(seeds.size()))];
        for (int edits = mRandom.Between(1, 4); edits > 0; --edits) Edit(text);
        return text;
    }

private:
    void Edit(std::string& text) {
        static constexpr std::array<std::string_view, 22> kTokens{
            "null", "true", "-1",    "0",           "1e309",    "-2147483649", "4294967296", "9999999999999999999",
            "0.5",  "\"\"", "\"x\"", "[]",          "{}",       "[",           "{",          "}",
            "]",    ",",    ":",     "\"\\u0000\"", "\"\xff\"", "NaN"};
        const size_t at = text.empty() ? 0 : static_cast<size_t>(mRandom.Below(static_cast<int>(text.size())));
        const size_t span = std::min<size_t>(text.size() - at, static_cast<size_t>(mRandom.Between(1, 24)));
        switch (mRandom.Below(6)) {
            case 0:
                text.replace(at, span, kTokens[mRandom.Below(kTokens.size())]);
                break;
            case 1:
                text.insert(at, kTokens[mRandom.Below(kTokens.size())]);
                break;
            case 2:
                text.erase(at, span);
                break;
            case 3:
                text.insert(at, text.substr(at, span));
                break;
            case 4:
                text.resize(at);
                break;
            default:
                if (!text.empty()) text[at] = static_cast<char>(text[at] ^ (1 << mRandom.Below(8)));
                break;
        }
        ReplaceANumber(text);
    }

    /// Numbers are where most of a game's trust lies: now and then one becomes another.
    void ReplaceANumber(std::string& text) {
        if (!mRandom.Chance(0.3f)) return;
        const size_t digit =
            text.find_first_of("0123456789", static_cast<size_t>(mRandom.Below(static_cast<int>(text.size()) + 1)));
        if (digit == std::string::npos) return;
        const size_t end = std::min(text.find_first_not_of("0123456789", digit), text.size());
        static constexpr std::array<std::string_view, 6> kNumbers{"-7", "0", "2147483647", "-2147483648", "99999", "3"};
        text.replace(digit, end - digit, kNumbers[mRandom.Below(kNumbers.size())]);
    }

    Random mRandom;
};

}  // namespace vorn
