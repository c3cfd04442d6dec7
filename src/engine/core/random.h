#pragma once
#include <cstdint>

namespace vorn {

/// A seeded stream of random numbers (SplitMix64) that is the same on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 0) : mState(seed) {}

    /// The stream for whatever decides the game.
    static Random& Game();
    /// The stream for looks alone, so that particles never change how a level plays.
    static Random& Cosmetic();
    static void SeedAll(uint64_t seed);

    uint64_t Next() {
        uint64_t z = mState += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// From 0 to `count` - 1; 0 when there is nothing to choose from.
    int Below(int count) { return count > 0 ? static_cast<int>(Next() % static_cast<uint64_t>(count)) : 0; }
    /// From `low` to `high`, both included.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    float Range(float low, float high) { return low + (high - low) * static_cast<float>(Next() >> 40) * 0x1p-24f; }
    bool Chance(float probability) { return Range(0, 1) < probability; }

private:
    uint64_t mState;
};

}  // namespace vorn
