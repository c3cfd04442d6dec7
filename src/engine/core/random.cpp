/*
 * Holds both streams in one PerRun value, so a reset restores their fixed seeds.
 */
#include "engine/core/random.h"

#include "engine/core/singleton.h"

namespace vorn {
namespace {

struct Streams {
    Random game{1};
    Random cosmetic{2};
};

PerRun<Streams> sStreams;

}  // namespace

Random& Random::Game() {
    return sStreams->game;
}

Random& Random::Cosmetic() {
    return sStreams->cosmetic;
}

void Random::SeedAll(uint64_t seed) {
    // Braces evaluate left to right, so the game stream takes the first draw.
    Random seeds(seed);
    *sStreams = {Random(seeds.Next()), Random(seeds.Next())};
}

}  // namespace vorn
