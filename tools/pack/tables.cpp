/*
 * Checks data tables and passes them on as compact JSON, and builds the language table from one
 * file of texts per language. English is the reference: it decides which ids exist and which
 * placeholders each text has. Translations are read in parallel, each checked against English, and
 * then merged into one row per id.
 */
#include "pack/tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "pack/files.h"
#include "pack/json_file.h"
#include "pack/pack_error.h"
#include "pack/parallel.h"

namespace vorn::pack {
namespace {

namespace fs = std::filesystem;

struct Language {
    std::string_view file;
    const char* column;
};

constexpr std::string_view kEnglishFile = "en.json";
// The order here is the order of the columns in each row. A file in the folder of texts whose name
// is not listed is refused.
constexpr std::array<Language, 12> kLanguages{{
    {"zh.json", "Chinese"},
    {kEnglishFile, "English"},
    {"zh-Hant.json", "Chinese_Traditional"},
    {"es.json", "Spanish"},
    {"ru.json", "Russian"},
    {"pt.json", "Portuguese"},
    {"de.json", "German"},
    {"ko.json", "Korean"},
    {"ja.json", "Japanese"},
    {"fr.json", "French"},
    {"it.json", "Italian"},
    {"id.json", "Indonesian"},
}};

using Texts = std::map<std::string, std::string>;

Texts ReadTexts(const fs::path& file) {
    const Json source = ReadJsonObject(file);
    Texts texts;
    for (const auto& [id, text] : source.items()) {
        if (!text.is_string()) Fail(file.string(), "{}: must be a text", id);
        texts[id] = text.get<std::string>();
    }
    return texts;
}

/// The `{0}`, `{1}`, ... in a text. A translation may reorder or repeat them.
std::set<std::string_view> Placeholders(std::string_view text) {
    // These are views into `text`, which must outlive the set.
    std::set<std::string_view> found;
    // The search goes on just behind the last brace, so "{{0}" still yields "{0}". In "{0} of {x}"
    // only "{0}" counts, because "{x}" has no digits after its brace.
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find_first_not_of("0123456789", open + 1);
        if (close != text.npos && close > open + 1 && text[close] == '}') {
            found.insert(text.substr(open, close - open + 1));
        }
    }
    return found;
}

Texts ReadTranslation(const fs::path& file, const Texts& english) {
    Texts texts = ReadTexts(file);
    // Problems are gathered rather than thrown one by one, so one run lists all that is wrong with
    // a translation.
    std::vector<std::string> problems;
    const auto report = [&](std::string_view id, std::string_view problem) {
        problems.push_back(fmt::format("{}: {}: {}", file.string(), id, problem));
    };
    for (const auto& [id, text] : english) {
        if (!texts.contains(id)) {
            report(id, "is missing");
        } else if (Placeholders(texts[id]) != Placeholders(text)) {
            report(id, fmt::format("must have the placeholders of \"{}\"", text));
        }
    }
    // The loop above finds ids that the translation lacks; this one finds those that it has beyond
    // English.
    for (const auto& [id, text] : texts) {
        if (!english.contains(id)) report(id, fmt::format("is not in {}", kEnglishFile));
    }
    if (!problems.empty()) throw PackError(fmt::format("{}", fmt::join(problems, "\n")));
    return texts;
}

}  // namespace

std::string PackTable(const fs::path& file) {
    const Json rows = ReadJson(file);
    if (!rows.is_array()) Fail(file.string(), "must hold an array of rows");
    std::set<std::string> ids;
    for (const Json& row : rows) {
        // Each earlier row added exactly one id, so the count of ids gives the row number: with
        // two ids stored, this is row 3.
        const std::string where = fmt::format("{}: row {}: ID", file.string(), ids.size() + 1);
        // A row that is not an object contains no key and fails here too.
        if (!row.contains("ID") || !row["ID"].is_string()) Fail(where, "must be a text");
        if (!ids.insert(row["ID"].get<std::string>()).second) Fail(where, "an earlier row has {}", row["ID"].dump());
    }
    return rows.dump();
}

std::string PackTexts(const fs::path& folder) {
    for (const fs::path& file : ListFiles(folder, ".json")) {
        if (!std::ranges::count(kLanguages, file.filename().string(), &Language::file)) {
            Fail(file.string(), "is not one of the game's languages");
        }
    }

    // Without an English file there are no ids: the table is empty, and each text in a translation
    // is reported as unknown.
    const Texts english = fs::exists(folder / kEnglishFile) ? ReadTexts(folder / kEnglishFile) : Texts();
    std::array<Texts, kLanguages.size()> columns;
    InParallel(columns.size(), [&](std::size_t index) {
        const fs::path file = folder / kLanguages[index].file;
        // Each job writes only its own column, so no lock is needed. English is checked against
        // itself here, which it passes.
        columns[index] = fs::exists(file) ? ReadTranslation(file, english) : english;
    });

    Json rows = Json::array();
    for (const auto& [id, text] : english) {
        Json& row = rows.emplace_back(Json{{"ID", id}});
        // Each column has exactly the ids of English by now, so the lookup finds a text and does
        // not insert an empty one.
        for (std::size_t index = 0; index < columns.size(); ++index) row[kLanguages[index].column] = columns[index][id];
    }
    return rows.dump();
}

}  // namespace vorn::pack
