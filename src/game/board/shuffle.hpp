#pragma once

#include "game/board/board.hpp"

namespace game {

/// Rearranges a board that has no move left, pass after pass until it offers a good one.
class Shuffle {
public:
    explicit Shuffle(Board& board) : board_(board) {}

    /// The board is new or loaded, so the shuffle ends in `boardFilled` and not in `doneNoMoves`.
    bool isPartOfSetup = false;

    /// One pass. Does nothing if a level-up or a game over has overtaken the shuffle.
    void shuffleBoard();

private:
    void redrawHopelessBoard();
    void redraw(Cell& cell);
    void boardShuffled();

    Board& board_;
};

}  // namespace game
