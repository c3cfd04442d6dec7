#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "data/player/game_record.h"

namespace vorn {
namespace {

GameRecord FinishedGame() {
    GameRecord record;
    for (int level = 1; level <= 3000; ++level) {
        record.starData.push_back(level % 3 + 1);
        record.scoreData.push_back(2000 + level * 3);
    }
    return record;
}

/// What most frames of a battle pay once every level has been played.
void RecordAsText(benchmark::State& state) {
    const GameRecord record = FinishedGame();
    for (auto _ : state) benchmark::DoNotOptimize(record.ToJson());
}
BENCHMARK(RecordAsText);

/// For comparison: just its two long lists, by way of a JSON document.
void RecordAsDocument(benchmark::State& state) {
    const GameRecord record = FinishedGame();
    for (auto _ : state) {
        const nlohmann::ordered_json json{{"starData", record.starData}, {"scoreData", record.scoreData}};
        benchmark::DoNotOptimize(json.dump());
    }
}
BENCHMARK(RecordAsDocument);

}  // namespace
}  // namespace vorn
