#pragma once

#include "game/board/swipe-engine.hpp"
#include "game/hud/tutorial-gameplay.hpp"

namespace game {

struct Game;

/// The art group of the level after `level`: it changes every three levels, and comes round after 27.
constexpr int piecesGroupAfterLevel(int level) {
    const int k = (level + 2) / 3 % LAST_GEM_GROUP;
    return k == 0 ? 1 : k == 1 ? LAST_GEM_GROUP : k;
}

/// The board's only face toward the rest of the game. Downward it turns touches into moves and times the
/// flow of a game; upward it passes the board's reports to the rules, the sounds and the tutorial.
class SwipeEngine final : private BoardDelegate {
public:
    explicit SwipeEngine(Game& game);

    /// The game scene's board layer, or null once that scene has gone.
    void setLayer(qv::Layer* layer) { core_.setLayer(layer); }

    void newGame(int firstLevel = 1);
    void loadGame(const SavedGame& savedGame);
    /// Cancels everything that was pending, and ends a running tutorial.
    void endGame();
    BoardData getSaveBoardData() const;

    void processTouchesDown(const engine::TouchEvent& event);
    void processTouchesMove(const engine::TouchEvent& event);
    void processTouchesUp(const engine::TouchEvent& event);

    void prepareLevelUp() override;
    void doLevelUp();
    void timerElapsed();
    void startTutorial();
    void enableFreezeTimerPiece(bool enable) { core_.enableFreezeTimerPiece(enable); }

    bool isStateReady() const { return core_.isStateReady(); }
    bool isShowingFirstTutorial() const { return tutHandler_ != nullptr; }
    const Board& board() const { return core_.board(); }
    /// Null unless the tutorial runs.
    const Tut* tutHandler() const { return tutHandler_.get(); }

private:
    int getPiecesGroup() const override { return piecesGroup_; }
    int getMaxBlockedTiles() const override;
    int getMaxLockCoverPieces() const override;
    int getMaxFrozenPieces() const override;
    std::optional<int> drawWeightedPieceValue() override;
    bool isInScorePanicMode() const override;
    bool checkTutRequireCount(int count) const override;
    void boardPrepared() override;
    void boardFilled() override;
    void noVailableMoves() override;
    void doneNoMoves() override;
    void pieceColorDestroyed(int value, Vec2 pos, bool matched) override;
    void piecesDestroyed(const Destruction& destruction) override;
    void updateArcadeTileCounter(int tilesLeft) override;
    void bombExploded() override;
    void freezeLevelTimer(int duration) override;
    void awardPlaced(int value, Index index) override;
    void pieceSpawned() override { continueTutorial(); }
    void piecesSpawned() override;
    void readyForLevelUp() override;
    void readyForGameOver() override;
    void notifyLevelUp() override;
    void boardCleared() override;

    void setUpBoardForGame();
    /// The art group of the board that follows `levelBefore`.
    void calcPiecesGroup(int levelBefore);
    /// The level number has moved on; its board comes a while later, with `newLevel`.
    void awaitBoard();
    void newLevel();
    void beginPlay();
    /// Replaces the pending step of the flow: plates, fill, refill or clear.
    void nextInFlow(double seconds, engine::Callback step);

    /// Where a touch lies in the board layer's world, if it is within the board's band.
    std::optional<Vec2> pointOnBoard(const engine::TouchEvent& event) const;
    bool tutorialAllows(Vec2 point);
    void processDoubleTap(const engine::TouchEvent& event);
    void resetTouch(bool deselect);

    void setUpTutorial();
    void continueTutorial();
    void doneTutorial();
    void dropTutorial();

    Game& game_;
    CoreSwipe core_;
    int piecesGroup_ = 1;
    bool isLoadingGame_ = false;
    bool isAwaitingBoard_ = false;
    std::optional<int> touchFingerId_;    ///< The finger that owns the chain.
    std::optional<Index> selectedIndex_;  ///< Where it came down.
    std::unique_ptr<Tut> tutHandler_;
    engine::ActionHandle timerId_;
    engine::ActionHandle levelStartTimer_;
    engine::Scope scope_;  ///< Ends with the game.
};

}  // namespace game
