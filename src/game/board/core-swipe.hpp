#pragma once

// `CoreSwipe`, the board engine. Its delegate toward the game, `SwipeEngine`, is in
// game/rules/swipe-engine.hpp.

#include "game/board/chain.hpp"
#include "game/board/refill.hpp"
#include "game/board/shuffle.hpp"
#include "game/board/special-pieces.hpp"
#include "game/data/saved-records.hpp"

namespace game {

/// The board engine. It lays, clears, saves and loads the board itself, and hands play on to the chain,
/// the special pieces, the refill and the shuffle. Everything it has to say goes to its delegate.
class CoreSwipe {
public:
    CoreSwipe(const Stage& stage, BoardDelegate& delegate) : board_(stage, delegate) {}

    const Board& board() const { return board_; }
    const zbt::ZBTList<Index>& selectingList() const { return chain_.selectingList(); }
    bool isStateReady() const { return board_.state() == ENGINE_STATE_READY; }
    /// From a special piece's going off to its last report.
    bool isSpecialPieceAtWork() const { return specialPieces_.isAtWork(); }

    void setLayer(qv::Layer* layer) { board_.setLayer(layer); }
    void enableTiles(bool enable) { board_.enableTiles(enable); }
    void enableBlockedTiles(bool enable) { board_.enableBlockedTiles(enable); }
    void enableFreezeTimerPiece(bool enable) { board_.enableFreezeTimerPiece(enable); }

    /// Empties the board and cancels everything it had pending.
    void resetBoard();
    void endGame() { resetBoard(); }
    /// Lays the plates.
    void prepareBoard();
    void fillBoard();
    /// Returns the two chains that the tutorial lights.
    std::vector<Path> fillBoardForTutorial();
    void loadGame(const BoardData& data);
    BoardData getSaveBoardData() const;
    /// Drops every piece off the screen. Special pieces come back with the next fill.
    void clearBoard();

    bool selectPieceAtIndex(Index index) { return chain_.selectPieceAtIndex(index); }
    void deselectPiece(bool checkToDestroy) { chain_.deselectPiece(checkToDestroy); }
    void activateSpecialPieceAtIndex(Index index);
    void spawnNewPieces();
    void shuffleBoard() { shuffle_.shuffleBoard(); }

    /// Stops play and lets go of a held chain. `readyForLevelUp` follows at the next `settle`.
    void prepareLevelUp();
    void settle() { board_.settle(); }
    /// Stops play. `readyForGameOver` follows at once on a full board, or else when the refill settles.
    void prepareGameOver();
    void prepareShuffleBoard() { board_.setState(ENGINE_STATE_PRE_SHUFFLE_BOARD); }

private:
    void beginFill();
    void lay(Cell& cell, Piece::Kind kind);
    void loadCell(Cell& cell, const SavedCell& saved);
    void endSetup(double seconds);

    Board board_;
    Chain chain_{board_};
    SpecialPieces specialPieces_{board_};
    Refill refill_{board_};
    Shuffle shuffle_{board_};
    int clearBoardPiecesCount_ = 0;
};

}  // namespace game
