#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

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

}  // namespace
}  // namespace vorn
