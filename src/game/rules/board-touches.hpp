#pragma once

#include "game/board/core-swipe.hpp"
#include "game/hud/game-board.hpp"
#include "game/rules/level-manager.hpp"
#include "game/rules/tutorial-host.hpp"

namespace game {

/// Turns the game scene's touches into the swipe engine's moves: chain steps, the double tap that sets off
/// a power-up, and the taps that move the tutorial on. One finger owns the chain.
class BoardTouches {
public:
    BoardTouches(const Stage& stage, CoreSwipe& core, LevelManager& levelManager, GameBoard& gameBoard,
                 TutorialHost& tutorial);

    void processTouchesDown(const engine::TouchEvent& event);
    void processTouchesMove(const engine::TouchEvent& event);
    void processTouchesUp(const engine::TouchEvent& event);
    /// A touch that the system took away: an incoming call, a notification, a dialog that opened. It never
    /// lifts, so nothing may wait for its lift: the tutorial's step that its touch-down took off the screen
    /// shows again. Its chain stays, for the next finger to go on with or end. Starts no action, so it may
    /// come while the game is paused.
    void processTouchesCancel(const engine::TouchEvent& event);
    /// Forgets the finger and the cell it came down on. With `deselect` the chain ends, and is resolved if
    /// it is long enough.
    void resetTouch(bool deselect);

private:
    /// Where a touch lies in the board layer's world, if it is within the board's band.
    std::optional<Vec2> pointOnBoard(const engine::TouchEvent& event) const;
    bool tutorialAllows(Vec2 point);
    void processDoubleTap(const engine::TouchEvent& event);

    const Stage& stage_;
    CoreSwipe& core_;
    LevelManager& levelManager_;
    GameBoard& gameBoard_;
    TutorialHost& tutorial_;
    std::optional<int> touchFingerId_;         ///< The finger that owns the chain.
    std::optional<Index> selectedIndex_;       ///< Where it came down.
    std::optional<int> tutorialStepFingerId_;  ///< The finger whose touch-down took a tutorial step off.
};

}  // namespace game
