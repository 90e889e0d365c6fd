/*
 * Joins the board engine, the tutorial, the touches and the flow of a game into one object, and
 * adds what a plain pass-through can't do. The board asks it for limits and weighted draws, which
 * come from the level's number and the mode's rules. Reports go the other way, adjusted or dropped
 * where the level needs it.
 */
#include "game/rules/swipe-engine.hpp"

namespace game {

// Members are built in the header's order, whatever the order here. core_ gets *this before the
// later parts exist, so its constructor must not call the delegate.
SwipeEngine::SwipeEngine(const Needs& needs)
    : stage_(needs.stage),
      levelManager_(needs.levelManager),
      gameBoard_(needs.gameBoard),
      core_(needs.stage, *this),
      tutorial_(needs.stage, core_, needs.gameBoard, needs.levelManager, needs.records),
      touches_(needs.stage, core_, needs.levelManager, needs.gameBoard, tutorial_),
      flow_({.stage = needs.stage,
             .core = core_,
             .levelManager = needs.levelManager,
             .pointsManager = needs.pointsManager,
             .records = needs.records,
             .control = needs.control,
             .tutorial = tutorial_,
             .touches = touches_}) {}

void SwipeEngine::endGame() {
    flow_.endGame();
    touches_.resetTouch(false);
    tutorial_.endGame();
    core_.endGame();
    levelManager_.endGame();
}

int SwipeEngine::getMaxBlockedTiles() const {
    // Without game:: the name would find this member, which takes no argument.
    return game::getMaxBlockedTiles(levelManager_.getCurrentLevelNo());
}

int SwipeEngine::getMaxLockCoverPieces() const {
    return game::getMaxLockCoverPieces(levelManager_.getCurrentLevelNo());
}

int SwipeEngine::getMaxFrozenPieces() const {
    return game::getMaxFrozenPieces(levelManager_.getCurrentLevelNo());
}

std::optional<int> SwipeEngine::drawWeightedPieceValue() {
    return levelManager_.modeRules().drawWeightedPieceValue(stage_.engine.random);
}

// With the board's layer scaled by 1.5, a piece at {100, 40} is reported at {150, 60}.
void SwipeEngine::pieceColorDestroyed(int value, Vec2 pos, bool matched) {
    // The play screen's layer is not enlarged with the board's.
    levelManager_.modeRules().pieceColorDestroyed(value, pos * board().layer()->getScl(), matched);
}

void SwipeEngine::freezeLevelTimer(int duration) {
    // The piece may have won the level, and a freeze does not carry over to the next.
    if (!levelManager_.isLevelCompleted()) levelManager_.freezeLevelTimer(duration);
}

}  // namespace game
