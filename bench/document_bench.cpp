#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/player/game_record.h"
#include "engine/core/fields.h"

namespace vorn {
namespace {

/// A table of `rows` rows such as the level table's 3000.
std::string LongTable(int64_t rows) {
    std::string text = "[\n";
    for (int64_t row = 1; row <= rows; ++row) {
        text += fmt::format(R"(  {{"ID": "{}", "Dif": {}, "Goal": 45, "Award": "1001:120,1005:1"}}{})", row, row * 45,
                            row == rows ? "\n" : ",\n");
    }
    return text + "]\n";
}

/// Reading a table with the limit on depth, to be held against `TableByParserAlone` at each length.
void TableAsDocument(benchmark::State& state) {
    const std::string text = LongTable(state.range());
    for ([[maybe_unused]] auto step : state) benchmark::DoNotOptimize(Document("table", text));
    state.SetComplexityN(state.range());
}
BENCHMARK(TableAsDocument)->RangeMultiplier(8)->Range(512, 32768)->Complexity();

/// For comparison: the parser alone, with no limit.
void TableByParserAlone(benchmark::State& state) {
    const std::string text = LongTable(state.range());
    for ([[maybe_unused]] auto step : state) {
        benchmark::DoNotOptimize(Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true));
    }
    state.SetComplexityN(state.range());
}
BENCHMARK(TableByParserAlone)->RangeMultiplier(8)->Range(512, 32768)->Complexity();

/// The time of one read over its keys.
void PerKey(benchmark::State& state) {
    state.counters["key"] =
        benchmark::Counter(static_cast<double>(state.range()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// An object of `keys` members, each of its own name, as a hostile record, settings or level file may hold.
std::string ManyKeys(int64_t keys) {
    std::string text = "{";
    for (int64_t key = 0; key < keys; ++key) text += fmt::format(R"({}"k{}": {})", key == 0 ? "" : ", ", key, key);
    return text + "}";
}

/// Reads `text` one way, as each benchmark below names it.
template <class Read>
void ManyKeysRead(benchmark::State& state, Read read) {
    const std::string text = ManyKeys(state.range());
    for ([[maybe_unused]] auto step : state) benchmark::DoNotOptimize(read(text));
    state.SetComplexityN(state.range());
    PerKey(state);
}

/// Reading time per key ("key", the time of a read over its keys) should stay about the same at ten and a hundred times
/// the keys, the fit being linear.
BENCHMARK_CAPTURE(ManyKeysRead, AsDocument, [](const std::string& text) { return Document("keys", text); })
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

/// The same keys read as the player's record, which knows none of them.
BENCHMARK_CAPTURE(ManyKeysRead, AsRecord, [](const std::string& text) { return GameRecord::FromJson(text); })
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

/// For comparison: the ordered object type's own insert, which looks each key up among those before it. Kept to
/// 20,000 keys, for it is quadratic.
BENCHMARK_CAPTURE(ManyKeysRead, ByOrderedParserAlone, [](const std::string& text) { return Json::parse(text); })
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace vorn
