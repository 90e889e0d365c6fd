#pragma once

#include "drive/harness.hpp"

// What the play screen shows that a saved game keeps, for comparing a continued game with the one that
// was killed.

namespace drive {

/// One number of the mode's goal, such as the gems that a guardian still wants.
struct Count {
    std::string name;
    int value = 0;

    bool operator==(const Count&) const = default;
};

struct Shown {
    int level = 0;
    int score = 0;
    int time = 0;  ///< Seconds left on the clock.
    bool zen = false;
    std::vector<Count> counts;
};

/// What the screen shows now. A piece on its way to a guardian or to the bottle counts as landed if its
/// landing will count, as a saved game counts it; so does its share of the score, which is counted at once.
Shown shownNow(Harness& harness);

/// The counts of the level under way had nothing been done toward its goal yet: no tile cleared, no piece
/// collected, no point toward the monkey's target or the level, no hit on the boss.
std::vector<Count> freshCounts(Harness& harness);

}  // namespace drive
