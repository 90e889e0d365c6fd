#pragma once

#include "game/board/board.hpp"

namespace game {

/// The ten power-ups. One works at a time: each keeps the board from being ready until its report.
class SpecialPieces {
public:
    explicit SpecialPieces(Board& board) : board_(board) {}

    /// Sets off the cell's piece, on a ready board. Any other piece is left alone.
    void activate(Cell& cell);
    /// From a double tap until the piece's report.
    bool isAtWork() const { return isAtWork_; }
    void reset() { isAtWork_ = false; }

private:
    void explodeBomb(Cell& bomb);
    void activateMultiColorPiece(Cell& seeker);
    void activateMultiDestroyPiece(Cell& blend);
    void activateFreezeTimePiece(Cell& cell);
    void activateLineBlaster(Cell& blaster);
    void activateWaveBlaster(Cell& wave, bool toLeft);
    void report(int count);

    Board& board_;
    bool isAtWork_ = false;
    int pendingHits_ = 0;  ///< Seekers in flight, or marks still to end.
};

}  // namespace game
