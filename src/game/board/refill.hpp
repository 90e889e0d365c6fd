#pragma once

#include "game/board/board.hpp"

namespace game {

/// Fills the gaps: pieces fall within their columns, and new ones grow in the cells left over.
class Refill {
public:
    explicit Refill(Board& board) : board_(board) {}

    void dropPieces();

private:
    bool dropInto(Cell& gap, double delay);
    void spawnInto(Cell& gap, double delay);
    bool tryCover(Piece& piece, Piece::Cover cover, int cap);
    void pieceDropped();
    void pieceSpawned(const Piece& piece);

    Board& board_;
};

}  // namespace game
