/*
 * Closes the gaps column by column, first with pieces from above and then with new ones.
 * dropPieces gives a gap to dropInto and, if nothing can fall, to spawnInto, which places a
 * waiting award before it draws a random piece. Landings and finished growths come back through
 * callbacks that let the board settle.
 */
#include "game/board/refill.hpp"

namespace game {
namespace {

constexpr double FIRST_COLUMN_DELAY = 0.02;
constexpr double DELAY_PER_COLUMN = 0.03;
constexpr double SPAWN_DELAY = 0.2;  // after the column's falls have started
constexpr int COVER_PERCENT = 9;

}  // namespace

void Refill::dropPieces() {
    double delay = FIRST_COLUMN_DELAY;
    for (int col = BOARD_COLS - 1; col >= 0; --col) {
        // Runs from the bottom up, so the gap that a falling piece leaves is met later in the same
        // pass. The last column falls after 0.02 seconds and grows new pieces after 0.22; the next
        // one starts 0.03 later.
        for (int row = BOARD_ROWS - 1; row >= 0; --row) {
            Cell& cell = board_[{row, col}];
            if (!cell.piece() && !dropInto(cell, delay)) spawnInto(cell, delay + SPAWN_DELAY);
        }
        delay += DELAY_PER_COLUMN;
    }
}

bool Refill::dropInto(Cell& gap, double delay) {
    for (const Index index : ray(gap.index, Direction::NORTH)) {
        Cell& above = board_[index];
        // Blocks are passed over, not stopped at: a piece above one falls past it into the gap.
        if (!above.isReady() || above.isBlocked()) continue;
        gap.receivePiece(above.takePiece(), DROP_SPEED, delay, [this] { pieceDropped(); });
        return true;
    }
    return false;
}

void Refill::spawnInto(Cell& gap, double delay) {
    const auto award = board_.takeAward();
    Piece::Kind kind{award ? *award : board_.getRandomPieceValue()};
    if (kind.value == MULTI_DESTROY_PIECE_VALUE) kind.colorValue = board_.random().range(1, MAX_PIECES);
    Piece& piece = gap.createPiece(kind);
    // Awards are never covered, and ice is tried only if the lock was not given, so a new piece
    // wears one cover at most.
    if (award) {
        board_.delegate.awardPlaced(*award, gap.index);
    } else if (!tryCover(piece, Piece::LOCK, board_.delegate.getMaxLockCoverPieces())) {
        tryCover(piece, Piece::ICE, board_.delegate.getMaxFrozenPieces());
    }
    // The reference holds even if the piece falls to another cell meanwhile, since cells hand over
    // the pointer and not a copy.
    piece.spawn(delay, [this, &piece] { pieceSpawned(piece); });
}

bool Refill::tryCover(Piece& piece, Piece::Cover cover, int cap) {
    // The cap is checked first, so a cap of 0 turns the cover off without using a random draw.
    if (board_.coversMade(cover) >= cap || board_.random().percent() > COVER_PERCENT) return false;
    piece.addCover(cover);
    board_.coverAdded(cover);
    return true;
}

void Refill::pieceDropped() {
    if (board_.delegate.cueSet() == CueSet::FRUIT) {
        board_.stage.swipeAudio.playFruitDropSound();
    } else {
        board_.stage.swipeAudio.playPieceDropSound();
    }
    board_.settle();
}

/// Refills overlap, and a growing piece can be chained away, so the pieces are asked rather than counted.
void Refill::pieceSpawned(const Piece& piece) {
    if (isSpecialValue(piece.value)) board_.addEffect(effects::SPECIAL_PIECE_APPEAR, piece.getPosition());
    if (std::ranges::none_of(board_.cells(),
                             [](const Cell& cell) { return cell.piece() && cell.piece()->isGrowing(); })) {
        board_.delegate.piecesSpawned();
        board_.settle();
    }
    board_.delegate.pieceSpawned();
}

}  // namespace game
