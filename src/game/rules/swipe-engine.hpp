#pragma once

// `SwipeEngine`, the swipe engine's delegate: the board's face toward the game. The board engine itself,
// `CoreSwipe`, is in game/board/core-swipe.hpp.

#include "game/board/board-delegate.hpp"
#include "game/rules/level-events.hpp"
#include "game/rules/level-flow.hpp"

namespace game {

/// The board's only face toward the rest of the game, and the level's way to the board. It owns the board
/// engine and the three parts that do its work: `LevelFlow` runs the flow of a game, `BoardTouches` turns
/// touches into moves, and `TutorialHost` hosts the tutorial. The board's reports and the level's events
/// reach them through it; what they don't need, it passes straight on.
class SwipeEngine final : private BoardDelegate, public LevelEvents {
public:
    struct Needs {
        const Stage& stage;
        LevelManager& levelManager;
        PointsManager& pointsManager;
        GameBoard& gameBoard;
        Records& records;
        GameControl& control;
    };

    explicit SwipeEngine(const Needs& needs);

    /// The game scene's board layer, or null once that scene has gone.
    void setLayer(qv::Layer* layer) { core_.setLayer(layer); }

    void newGame() { flow_.newGame(); }
    void loadGame(const SavedGame& savedGame) { flow_.loadGame(savedGame); }
    /// Cancels everything that was pending, and ends a running tutorial.
    void endGame();
    SavedGame getSavedGame() const { return flow_.getSavedGame(); }

    void processTouchesDown(const engine::TouchEvent& event) { touches_.processTouchesDown(event); }
    void processTouchesMove(const engine::TouchEvent& event) { touches_.processTouchesMove(event); }
    void processTouchesUp(const engine::TouchEvent& event) { touches_.processTouchesUp(event); }
    void processTouchesCancel(const engine::TouchEvent& event) { touches_.processTouchesCancel(event); }

    // What the level and the mode's rules tell the board.
    bool isStateReady() const override { return core_.isStateReady(); }
    void prepareLevelUp() override { flow_.prepareLevelUp(); }
    void doLevelUp() override { flow_.doLevelUp(); }
    void timerElapsed() override { flow_.timerElapsed(); }
    void startTutorial() override { tutorial_.startTutorial(); }
    void enableFreezeTimerPiece(bool enable) override { core_.enableFreezeTimerPiece(enable); }

    bool isShowingFirstTutorial() const { return tutorial_.tutHandler() != nullptr; }
    const Board& board() const { return core_.board(); }
    /// Null unless the tutorial runs.
    const Tut* tutHandler() const { return tutorial_.tutHandler(); }

private:
    // What the board asks and tells.
    int getPiecesGroup() const override { return flow_.getPiecesGroup(); }
    int getMaxBlockedTiles() const override;
    int getMaxLockCoverPieces() const override;
    int getMaxFrozenPieces() const override;
    std::optional<int> drawWeightedPieceValue() override;
    CueSet cueSet() const override { return levelManager_.modeRules().cueSet(); }
    bool checkTutRequireCount(int count) const override { return tutorial_.checkTutRequireCount(count); }
    void boardPrepared() override { flow_.boardPrepared(); }
    void boardFilled() override { flow_.boardFilled(); }
    void noVailableMoves() override { flow_.noVailableMoves(); }
    void doneNoMoves() override { levelManager_.doneNoMoves(); }
    void pieceColorDestroyed(int value, Vec2 pos, bool matched) override;
    void piecesDestroyed(const Destruction& destruction) override { flow_.piecesDestroyed(destruction); }
    void specialPieceWillWork() override { flow_.specialPieceWillWork(); }
    void updateArcadeTileCounter(int tilesLeft) override { gameBoard_.updateArcadeTileCounter(tilesLeft); }
    void bombExploded() override { levelManager_.updateAfterBombExploded(); }
    void freezeLevelTimer(int duration) override;
    void awardPlaced(int value, Index index) override { tutorial_.awardPlaced(value, index); }
    /// The next step comes with the refill, unless a finger has taken this one off the screen: only its lift
    /// moves the tutorial on.
    void pieceSpawned() override {
        if (!touches_.holdsTutorialStep()) tutorial_.continueTutorial();
    }
    void piecesSpawned() override { levelManager_.modeRules().piecesSpawned(); }
    void readyForLevelUp() override { levelManager_.modeRules().readyForLevelUp(); }
    void readyForGameOver() override { levelManager_.processGameOver(); }
    void notifyLevelUp() override { flow_.notifyLevelUp(); }
    void boardCleared() override { levelManager_.boardCleared(); }

    const Stage& stage_;
    LevelManager& levelManager_;
    GameBoard& gameBoard_;
    CoreSwipe core_;
    TutorialHost tutorial_;
    BoardTouches touches_;
    LevelFlow flow_;
};

}  // namespace game
