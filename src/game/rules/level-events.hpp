#pragma once

namespace game {

/// What the level manager and the mode's rules tell the swipe engine, which runs the flow of the game, and
/// the one thing they ask of it. The swipe engine is the only one that hears them.
class LevelEvents {
public:
    /// Whether the board takes touches. A collect flight that lands outside play counts for nothing, and a
    /// level whose board is still shuffling starts its countdown when the shuffle ends.
    virtual bool isStateReady() const = 0;
    /// The level's goal is met. Asking again in the same level does nothing more.
    virtual void prepareLevelUp() = 0;
    /// The board has settled after the goal, and the mode lets the next level come.
    virtual void doLevelUp() = 0;
    /// The countdown has run out.
    virtual void timerElapsed() = 0;
    /// The level has started; a tutorial that is due shows its first step.
    virtual void startTutorial() = 0;
    /// Zen mode has no use for the power-up that freezes the countdown.
    virtual void enableFreezeTimerPiece(bool enable) = 0;

protected:
    ~LevelEvents() = default;
};

}  // namespace game
