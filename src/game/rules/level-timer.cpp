/*
 * Counts seconds through a chain of single timers, each tick booking the next before it calls the
 * observer, which `init` must have set.
 */
#include "game/rules/level-timer.hpp"

#include "game/rules/mode-managers.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {

void TimerManager::init(int timeLimit, Observer& observer) {
    observer_ = &observer;
    time_ = remainingTime_ = timeLimit;
}

void TimerManager::reset() {
    stop();
    unFreeze();
    remainingTime_ = time_;
}

void TimerManager::restart() {
    reset();
    start();
}

int TimerManager::getRemainingPercentage() const {
    return percentOf(remainingTime_, time_);
}

void TimerManager::tick(bool counts) {
    constexpr double TICK_SECONDS = 1;
    // Booking comes before the callbacks, so a `stop()` made inside one cancels the next tick. A
    // start during a freeze uses up one frozen tick at once.
    stop();
    zbt::ZBTTimer::startTimer(scope_, TICK_SECONDS, [this] { tick(true); });
    if (freezeTime_ && *freezeTime_ > 0) {
        --*freezeTime_;
    } else if (freezeTime_) {
        observer_->unFreezeLevelTimer();
        unFreeze();
    } else if (counts) {
        remainingTime_ = std::max(remainingTime_ - 1, 0);
        observer_->timerTick(getRemainingPercentage());
        if (remainingTime_ > 0) return;
        stop();
        observer_->timerElapsed();
    }
}

}  // namespace game
