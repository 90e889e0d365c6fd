#pragma once

#include "game/board/board.hpp"

namespace game {

/// The path of same-coloured pieces under the finger, and what happens when it ends.
class Chain {
public:
    explicit Chain(Board& board) : board_(board) {}

    const zbt::ZBTList<Index>& selectingList() const { return selectingList_; }

    /// Starts or extends the chain, or steps back if the cell is its second-last. False if it is refused.
    bool selectPieceAtIndex(Index index);
    /// Ends the chain: resolved if asked and long enough, otherwise let go untouched.
    void deselectPiece(bool checkToDestroy);

private:
    bool extend(Cell& cell);
    void resolve(zbt::ZBTList<Index> chain);
    void releaseFrozenPieceForNeighborOfIndex(Index index);

    Board& board_;
    zbt::ZBTList<Index> selectingList_;
};

}  // namespace game
