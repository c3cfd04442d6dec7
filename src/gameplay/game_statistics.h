#pragma once

namespace vorn {

/// The running tally of a battle.
class GameStatistics {
public:
    int _Score() const { return scores; }
    /// The cells destroyed.
    int _Brick() const { return bricks; }

    void AddScore(int num) { scores += num; }
    void AddBrick(int num) { bricks += num; }
    void Clear() { *this = {}; }

private:
    int scores = 0;
    int bricks = 0;
};

}  // namespace vorn
