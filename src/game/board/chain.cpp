/*
 * Grows a chain cell by cell and resolves it when it ends. selectPieceAtIndex either steps back or
 * passes the cell to extend; deselectPiece takes off the marks and sends a chain that is long
 * enough, and that the delegate accepts, to resolve. There the pieces are hit, ice beside them
 * breaks, the delegate gets one report, and an award may be queued for a refill.
 */
#include "game/board/chain.hpp"

#include <utility>

namespace game {

bool Chain::selectPieceAtIndex(Index index) {
    Cell& cell = board_[index];
    if (!board_.isBoardReady(true) || !isColorValue(cell.value()) || cell.isContainFrozenPiece())
        return false;

    // objectAtIndex counts from 1: in a chain of three, index 2 is the middle cell, and touching
    // it drops the third.
    const Index* secondLast = selectingList_.objectAtIndex(selectingList_.length() - 1);
    if (secondLast && *secondLast == index) {
        board_[*selectingList_.getLast()].deselect();
        selectingList_.pop();
        cell.hideConnectArrow();
    } else if (!extend(cell)) {
        return false;
    }

    if (board_.delegate.cueSet() == CueSet::FRUIT) {
        board_.stage.swipeAudio.playFruitSelectSound();
    } else {
        board_.stage.swipeAudio.playSelectPieceSound();
    }
    return true;
}

bool Chain::extend(Cell& cell) {
    if (const Index* lastIndex = selectingList_.getLast()) {
        Cell& last = board_[*lastIndex];
        if (cell.isSelecting() || !cell.index.isNeighbor(last.index) || cell.value() != last.value())
            return false;
        last.showConnectArrow(cell);
    }
    selectingList_.push(cell.index);
    cell.doSelect();
    if (selectingList_.length() >= MATCH_PIECES) {
        // Covers the whole chain, since the cells before the threshold are still at rest; shake
        // leaves a cell that already shakes alone.
        for (const Index index : selectingList_) board_[index].shake();
    }
    return true;
}

void Chain::deselectPiece(bool checkToDestroy) {
    // The chain is over before any report goes out, since a report may ask to end it again.
    auto chain = std::exchange(selectingList_, {});
    for (const Index index : chain) board_[index].deselect();
    if (checkToDestroy && chain.length() >= MATCH_PIECES &&
        board_.delegate.checkTutRequireCount(chain.length())) {
        resolve(std::move(chain));
    }
}

void Chain::resolve(zbt::ZBTList<Index> chain) {
    const int length = chain.length();
    const Index first = *chain.begin();
    // Value and perfect match are worked out before the loop, because the hits change the
    // arrangement.
    Destruction report{.matched = true,
                       .value = board_[first].value(),
                       .isPerfectMatch = length >= PERFECT_MATCH_MIN &&
                                         countPerfectMatch(board_.arrangement(), first) == length};

    while (const auto index = chain.pop()) {
        // Read before the hit, which takes the lock off. With one locked piece in a chain of four,
        // count ends at 3, while the award still goes by length 4.
        const bool wasLocked = board_[*index].isContainLockedPiece();
        board_.hit(board_[*index], true);
        if (wasLocked) continue;
        ++report.count;
        releaseFrozenPieceForNeighborOfIndex(*index);
    }
    board_.delegate.piecesDestroyed(report);

    const auto award =
        awardForChain(length, board_.allowTimerPiece(), [this] { return board_.random().percent(); });
    if (award) board_.queueAward(*award);
}

void Chain::releaseFrozenPieceForNeighborOfIndex(Index index) {
    for (const Direction direction : DIRECTIONS) {
        const auto neighbor = index.getNeighbor(direction);
        // Ice that touches two destroyed pieces breaks once, as the cell is no longer frozen at
        // the second look.
        if (neighbor && board_[*neighbor].isContainFrozenPiece())
            board_[*neighbor].removeCover(Piece::ICE, true);
    }
}

}  // namespace game
