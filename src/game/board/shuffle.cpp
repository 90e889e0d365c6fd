#include "game/board/shuffle.hpp"

#include <utility>

namespace game {

void Shuffle::shuffleBoard() {
    if (board_.state() != ENGINE_STATE_PRE_SHUFFLE_BOARD) return;
    board_.setState(ENGINE_STATE_SHUFFLE_BOARD);
    redrawHopelessBoard();

    const Grid<Index> homes = planShuffle(board_.arrangement(), board_.random());
    Grid<std::unique_ptr<Piece>> lifted;
    for (const Index place : ALL_INDEXES) {
        if (homes[place] != place) lifted[place] = board_[homes[place]].takePiece();
    }
    const auto pieceMoved = [this] {
        if (board_.isBoardReady(false)) boardShuffled();
    };
    for (const Index place : ALL_INDEXES) {
        if (lifted[place]) board_[place].receivePiece(std::move(lifted[place]), MOVE_SPEED, 0, pieceMoved);
    }
    pieceMoved();  // ends a shuffle that moved nothing
}

/// No order of too few chainable pieces passes, so they are drawn anew. A board so crowded with blocks and
/// power-ups that no colours would do, which only a tampered save can give, loses those as well.
void Shuffle::redrawHopelessBoard() {
    Arrangement best = board_.arrangement();
    if (canPassShuffleTest(best)) return;
    for (Occupant& occupant : best) {
        if (isColorValue(occupant.value)) occupant = {1};
    }
    const bool colorsSuffice = canPassShuffleTest(best);
    for (Cell& cell : board_.cells()) {
        if (isColorValue(cell.value()) || !colorsSuffice) redraw(cell);
    }
}

void Shuffle::redraw(Cell& cell) {
    cell.reset(false);
    cell.createPiece({board_.getRandomPieceValue()});
}

void Shuffle::boardShuffled() {
    if (board_.state() != ENGINE_STATE_SHUFFLE_BOARD) return board_.settle();
    if (!passesShuffleTest(board_.arrangement())) return board_.delegate.noVailableMoves();
    board_.setState(ENGINE_STATE_READY);
    if (std::exchange(isPartOfSetup, false)) {
        board_.delegate.boardFilled();
    } else {
        board_.delegate.doneNoMoves();
    }
}

}  // namespace game
