#pragma once

#include "engine/engine.hpp"

namespace game {

/// The level's countdown, in whole seconds.
class TimerManager {
public:
    class Observer {
    public:
        virtual ~Observer() = default;

        virtual void timerTick(int remainingTimePercent) = 0;
        virtual void timerElapsed() = 0;
        /// A freeze is ending by itself.
        virtual void unFreezeLevelTimer() = 0;
    };

    explicit TimerManager(engine::Engine& engine) : scope_(engine.actions) {}

    /// Neither stops a running countdown nor touches the freeze.
    void init(int timeLimit, Observer& observer);
    /// The first second is counted a second later.
    void start() { tick(false); }
    void stop() { scope_.clear(); }
    void pause() { stop(); }
    /// Stopped, unfrozen and with the whole limit left.
    void reset();
    void restart();

    /// Holds the countdown for this many ticks, and one more that ends the freeze.
    void freeze(int duration) { freezeTime_ = duration; }
    void unFreeze() { freezeTime_.reset(); }
    bool isFrozen() const { return freezeTime_.has_value(); }

    void setRemainingTime(int seconds) { remainingTime_ = seconds; }
    int getRemainingTime() const { return remainingTime_; }
    int getRemainingPercentage() const;
    int getElapsedTime() const { return time_ - remainingTime_; }

private:
    void tick(bool counts);

    Observer* observer_ = nullptr;
    int time_ = 0;
    int remainingTime_ = 0;
    std::optional<int> freezeTime_;
    engine::Scope scope_;  ///< Holds the one pending tick.
};

}  // namespace game
