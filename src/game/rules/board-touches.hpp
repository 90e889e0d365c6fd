#pragma once

#include "game/board/core-swipe.hpp"
#include "game/hud/game-board.hpp"
#include "game/rules/level-manager.hpp"
#include "game/rules/tutorial-host.hpp"

namespace game {

/// Turns the game scene's touches into the swipe engine's moves: chain steps, the double tap that sets off
/// a power-up, and the taps that move the tutorial on.
///
/// A touch-down may take one of two things: the chain, or the tutorial's step that it came down on, which it
/// mostly takes off the screen. Only that finger's end gives it back, and every touch ends once, by its lift
/// or by a cancel (a call, the system, a dialog or a pause that opens under it). A lift resolves the chain
/// and moves the tutorial on; a cancel leaves the chain for a finger that goes on from its last piece, and
/// shows the step again.
class BoardTouches {
public:
    BoardTouches(const Stage& stage, CoreSwipe& core, LevelManager& levelManager, GameBoard& gameBoard,
                 TutorialHost& tutorial);

    void processTouchesDown(const engine::TouchEvent& event);
    void processTouchesMove(const engine::TouchEvent& event);
    void processTouchesUp(const engine::TouchEvent& event) { endTouch(event, LIFTED); }
    /// A touch that never lifts. Starts no action, so it may come while the game is paused.
    void processTouchesCancel(const engine::TouchEvent& event) { endTouch(event, CANCELLED); }
    /// Takes back what the fingers hold, as a cancel would. With `deselect` the chain ends too, and is
    /// resolved if it is long enough.
    void resetTouch(bool deselect);
    bool holdsTutorialStep() const { return tutorialStepFingerId_.has_value(); }

private:
    enum Ending { LIFTED, CANCELLED };

    void endTouch(const engine::TouchEvent& event, Ending ending);
    /// The finger starts a chain where it comes down, or goes on with one.
    bool takeChain(Index index, int finger);
    void endChain(bool resolve);
    bool isChainHeld(std::optional<int> besides = std::nullopt) const;
    /// The step that a finger took off the screen comes back, if one did.
    void giveStepBack();
    /// Where a touch lies in the board layer's world, if it is within the board's band.
    std::optional<Vec2> pointOnBoard(const engine::TouchEvent& event) const;
    bool tutorialAllows(Vec2 point);
    void processDoubleTap(const engine::TouchEvent& event);

    const Stage& stage_;
    CoreSwipe& core_;
    LevelManager& levelManager_;
    GameBoard& gameBoard_;
    TutorialHost& tutorial_;
    std::optional<int> touchFingerId_;         ///< The finger that owns the chain, until its touch ends.
    std::optional<Index> selectedIndex_;       ///< Where a finger last took the chain.
    std::optional<int> tutorialStepFingerId_;  ///< The last finger to come down on the tutorial's step.
};

}  // namespace game
