#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr int STEPS_PER_SECOND = 60;
inline constexpr double STEP = 1.0 / STEPS_PER_SECOND;

/// The first step at which a span has passed: 0.5 s is exactly 30, and any shorter span than a step is 1.
inline int stepsIn(double seconds) {
    return std::max(1, static_cast<int>(std::ceil(seconds * STEPS_PER_SECOND - 1e-4)));
}

/// Turns the host's real time into fixed steps.
class Loop {
public:
    struct Flags {
        bool allowBoost = false;  ///< Run several steps in one frame to catch up.
        bool longDelay = false;   ///< Write a long stall off instead of catching up on it.
    };

    Flags flags;
    double boostThreshold = 0;  ///< The backlog, in steps, above which boosting starts.
    bool honorsFlags = true;    ///< Some hosts pace the loop themselves until told otherwise.

    /// How many steps to run for a frame that came `elapsed` seconds after the last one.
    int stepsDue(double elapsed);

private:
    double backlog_ = 0;  ///< Steps.
};

}  // namespace engine
