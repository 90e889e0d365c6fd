#include "engine/loop.hpp"

namespace engine {

int Loop::stepsDue(double elapsed) {
    constexpr double LONG_DELAY = 10;  // steps
    constexpr double JITTER = 0.08;    // steps

    const Flags active = honorsFlags ? flags : Flags{};
    double steps = elapsed * STEPS_PER_SECOND;
    if (active.longDelay && steps > LONG_DELAY) steps = 1;
    // A 60 Hz display's frames come a little early or late; unrounded they would stutter 0, 2, 0, 2.
    if (steps > 0.5 && std::abs(steps - std::round(steps)) < JITTER) steps = std::round(steps);
    backlog_ += steps;

    const int due = static_cast<int>(backlog_);
    backlog_ -= due;
    return active.allowBoost && due > boostThreshold ? due : std::min(due, 1);
}

}  // namespace engine
