#pragma once

#include "game/board/core-swipe.hpp"
#include "game/data/save-game.hpp"
#include "game/rules/board-touches.hpp"
#include "game/rules/game-control.hpp"
#include "game/rules/level-manager.hpp"
#include "game/rules/play-services.hpp"
#include "game/rules/tutorial-host.hpp"

namespace game {

/// The flow of a game, for the swipe engine: the board of a new or a continued game, each level's fill and
/// start, the scoring and refill after each destruction, the shuffle of a board without a move, the
/// level-up and the time-out. Its pauses run on one-shot timers, and it tells the level manager where the
/// game has got to.
class LevelFlow {
public:
    struct Needs {
        const Stage& stage;
        CoreSwipe& core;
        LevelManager& levelManager;
        PointsManager& pointsManager;
        Records& records;
        GameControl& control;
        TutorialHost& tutorial;
        BoardTouches& touches;
    };

    explicit LevelFlow(const Needs& needs);

    void newGame(int firstLevel = 1);
    void loadGame(const SavedGame& savedGame);
    /// Cancels whatever the flow had pending.
    void endGame();
    /// What a save writes: the game as it stands, or while a special piece works, as it was when the piece
    /// went off, with the clock and Zen mode as they stand. A game killed in mid-work keeps its piece,
    /// where it would otherwise be saved with some targets hit and none of the points scored.
    SavedGame getSavedGame() const;
    int getPiecesGroup() const { return piecesGroup_; }

    // The steps, in the order of a level.
    void boardPrepared();
    void boardFilled();
    void piecesDestroyed(const Destruction& destruction);
    void specialPieceWillWork();
    void noVailableMoves();
    void prepareLevelUp();
    void doLevelUp();
    void notifyLevelUp();
    void timerElapsed();

private:
    SavedGame gameAsItStands() const;
    BoardData getSaveBoardData() const;
    /// Saves at the end of this step, once, however many destructions of a chain reaction come in it.
    void saveSoon();
    void setUpBoardForGame();
    /// The art group of the board that follows `levelBefore`.
    void calcPiecesGroup(int levelBefore);
    /// The level number has moved on; its board comes a while later, with `newLevel`.
    void awaitBoard();
    void newLevel();
    void beginPlay();
    /// Replaces the pending step of the flow: plates, fill, refill or clear.
    void nextInFlow(double seconds, engine::Callback step);

    const Needs uses_;
    int piecesGroup_ = 1;
    bool isLoadingGame_ = false;
    bool isAwaitingBoard_ = false;
    engine::ActionHandle timerId_;
    engine::ActionHandle levelStartTimer_;
    engine::ActionHandle saveTimer_;
    std::optional<SavedGame> beforeSpecialPiece_;
    engine::Scope scope_;  ///< Ends with the game.
};

}  // namespace game
