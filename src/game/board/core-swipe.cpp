/*
 * Takes the board through setup, clearing, saving and loading, and guards the ways into play. A
 * fill, a tutorial fill and a load share one frame: beginFill closes the board to input and resets
 * the counters, the cells are laid, and endSetup counts the tiles and opens play after a pause.
 * Clearing runs the other way and leaves special pieces in their cells for the next fillBoard. The
 * chain, special pieces, refill and shuffle work on the same board_, so a reset has to stop them
 * before it empties the cells.
 */
#include "game/board/core-swipe.hpp"

#include <ranges>

#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

constexpr int BLOCK_PERCENT = 9;
constexpr double FILL_SECONDS = 1;
constexpr double LOAD_SECONDS = 1.5;

template <class Data>
auto& savedCell(Data& data, Index index) {
    return data.board[static_cast<std::size_t>(index.row)][static_cast<std::size_t>(index.col)];
}

/// Lower and further right is slower, so the board falls away unevenly.
float clearSpeed(Index index) {
    // Row 2, column 4 gives 0.06 + 0.35 + 0.12 = 0.53, but column 5 gives 0.06 + 0.32 + 0.05 =
    // 0.43: odd columns get a smaller factor than the even ones beside them.
    const auto row = static_cast<float>(index.row);
    const auto col = static_cast<float>(index.col);
    return 0.03f * row + (index.col % 2 == 0 ? 0.35f + 0.03f * col : 0.32f + 0.01f * col);
}

}  // namespace

void CoreSwipe::resetBoard() {
    board_.setState(ENGINE_STATE_INIT);
    chain_.deselectPiece(false);
    specialPieces_.reset();
    // The timers end before the cells are emptied; one that fired later could reach for a piece
    // that is gone.
    board_.scope().clear();
    for (Cell& cell : board_.cells()) {
        cell.reset(true);
        cell.removeBg();
    }
    // Comes last, because resetting a covered cell still changes the cover counts.
    board_.clearCountersAndAwards();
}

void CoreSwipe::prepareBoard() {
    for (Cell& cell : board_.cells()) cell.createBg();
    board_.delegate.boardPrepared();
}

void CoreSwipe::beginFill() {
    board_.setState(ENGINE_STATE_SETUP_BOARD);
    board_.resetCounters();
}

/// Replaces whatever the cell holds. A forever-block gets no tile.
void CoreSwipe::lay(Cell& cell, Piece::Kind kind) {
    cell.reset(true);
    cell.createBg();
    if (board_.allowTiles() && kind.value != BLOCKED_VALUE) cell.createTile();
    cell.createPiece(kind).spawn(0, {});
}

void CoreSwipe::fillBoard() {
    beginFill();
    // An upper limit, not a target: the draws may place fewer blocks, and once it reaches 0 no
    // more draws are made for them.
    int blockQuota = board_.allowBlockedTiles() ? board_.delegate.getMaxBlockedTiles() : 0;
    for (Cell& cell : board_.cells()) {
        if (isSpecialValue(cell.value())) {
            if (board_.allowTiles()) cell.createTile();
            // clearBoard dropped this piece below the screen but left it in its cell, so it is put
            // back in place before it grows again.
            cell.piece()->setPosition(cell.pos);
            cell.piece()->spawn(0, {});
        } else if (blockQuota > 0 && board_.random().percent() <= BLOCK_PERCENT) {
            --blockQuota;
            lay(cell, {BLOCKED_VALUE});
        } else {
            lay(cell, {board_.getRandomPieceValue()});
        }
    }
    endSetup(FILL_SECONDS);
}

std::vector<Path> CoreSwipe::fillBoardForTutorial() {
    constexpr int BLUE = 2;
    constexpr int GREEN = 3;
    const auto drawFiller = [&] {
        // The filler is limited to 2 and 3: a draw of 4, say, is replaced by a new draw between
        // those two.
        const int value = board_.getRandomPieceValue();
        return value == BLUE || value == GREEN ? value : board_.random().range(BLUE, GREEN);
    };
    beginFill();
    Grid<int> values{};
    std::vector<Path> paths;
    for (const TutorialChain& chain : tutorialChains()) {
        for (const Index index : chain.path) values[index] = chain.value;
        paths.push_back(chain.path);
    }
    for (Cell& cell : board_.cells()) {
        // 0 means that no tutorial chain passes through the cell.
        const int preset = values[cell.index];
        lay(cell, {preset != 0 ? preset : drawFiller()});
    }
    endSetup(FILL_SECONDS);
    return paths;
}

void CoreSwipe::loadGame(const BoardData& data) {
    beginFill();
    for (Cell& cell : board_.cells()) loadCell(cell, savedCell(data, cell.index));
    // A level saved just as it was won has no tile left, and needs one to be won again.
    if (board_.allowTiles() && std::ranges::none_of(board_.cells(), &Cell::isContainTile)) {
        // Takes the first cell without a block, or the very first cell if blocks fill the board.
        // It has to happen before endSetup, which counts the tiles.
        const auto open = std::ranges::find(board_.cells(), false, &Cell::isBlocked);
        (open == board_.cells().end() ? board_.cells().front() : *open).createTile();
    }
    endSetup(LOAD_SECONDS);
}

void CoreSwipe::loadCell(Cell& cell, const SavedCell& saved) {
    cell.reset(true);
    cell.createBg();
    // A cell saved without a piece has value 0 and gets a random piece here, so a load leaves no
    // gaps.
    Piece::Kind kind{saved.value > 0 ? saved.value : board_.getRandomPieceValue(), saved.colorValue};
    if (kind.value == MULTI_DESTROY_PIECE_VALUE && kind.colorValue <= 0) {
        kind.colorValue = board_.random().range(1, MAX_PIECES);
    }
    if (saved.isContainTile && board_.allowTiles() && kind.value != BLOCKED_VALUE) cell.createTile();
    Piece& piece = cell.createPiece(kind);
    if (isColorValue(kind.value)) {
        // Added on the piece directly, without coverAdded, so loaded covers do not use up the
        // refill's caps.
        if (saved.isContainLockedPiece) piece.addCover(Piece::LOCK);
        if (saved.isContainFrozenPiece) piece.addCover(Piece::ICE);
    }
    // Comes after the covers, since spawn grows just those that the piece already wears.
    piece.spawn(0, {});
}

void CoreSwipe::endSetup(double seconds) {
    board_.recountTiles();
    // Both pauses, 1 and 1.5 seconds, outlast the half second in which pieces grow. The timer is
    // in the board's scope, so a reset during the pause cancels it.
    zbt::ZBTTimer::startTimer(board_.scope(), seconds, [this] {
        shuffle_.isPartOfSetup = !checkAvailableMoves(board_.arrangement());
        // With no move to make, the board stays in its setup state and closed to input, and
        // boardFilled is not sent from here.
        if (shuffle_.isPartOfSetup) return board_.delegate.noVailableMoves();
        board_.setState(ENGINE_STATE_READY);
        board_.delegate.boardFilled();
    });
}

BoardData CoreSwipe::getSaveBoardData() const {
    BoardData data{.piecesGroup = board_.delegate.getPiecesGroup()};
    for (const Cell& cell : board_.cells()) {
        // A piece on its way to the cell is saved there, so that a save in a shuffle keeps the board.
        const Piece* piece = cell.piece();
        savedCell(data, cell.index) = {piece ? piece->value : 0, piece ? piece->colorValue : 0,
                                       cell.isContainLockedPiece(), cell.isContainFrozenPiece(),
                                       cell.isContainTile()};
    }
    return data;
}

void CoreSwipe::clearBoard() {
    const auto oneLess = [this] {
        if (--clearBoardPiecesCount_ > 0) return;
        board_.delegate.notifyLevelUp();
        board_.delegate.boardCleared();
    };
    // Set in full before the loop, because blocks stay where they are and count themselves off at
    // once. Each cell counts once, and the last one sends both reports.
    clearBoardPiecesCount_ = BOARD_CELLS;
    int delayMs = 0;
    for (Cell& cell : board_.cells() | std::views::reverse) {
        if (cell.isBlocked()) {
            oneLess();
            continue;
        }
        const Vec2 below{cell.pos.x, board_.geometry.offScreenY()};
        cell.piece()->moveTo(below, clearSpeed(cell.index), delayMs / 1000.0, [&cell, oneLess] {
            // Colour pieces go, but a special piece keeps its cell and value while off screen,
            // which is how fillBoard recognises it.
            if (isColorValue(cell.value())) cell.reset(false);
            oneLess();
        });
        // The waits add up, so the third piece to move starts 20 to 60 ms after the first.
        delayMs += board_.random().range(10, 30);
    }
}

void CoreSwipe::activateSpecialPieceAtIndex(Index index) {
    if (!board_.isBoardReady(true)) return;
    // A held chain is let go without being resolved, so its marks are gone before the special
    // piece changes the board.
    chain_.deselectPiece(false);
    specialPieces_.activate(board_[index]);
}

void CoreSwipe::spawnNewPieces() {
    // A chain of locked pieces leaves the board ready with its refill pending. A special piece set off
    // meanwhile must not have its targets moved; its own report brings the next refill.
    if (!specialPieces_.isAtWork()) refill_.dropPieces();
}

void CoreSwipe::prepareLevelUp() {
    chain_.deselectPiece(false);
    board_.setState(ENGINE_STATE_PRE_LEVEL_UP);
}

void CoreSwipe::prepareGameOver() {
    board_.setState(ENGINE_STATE_PRE_GAME_OVER);
    // Asks without the state check, which would fail now that the state is no longer ready.
    if (board_.isBoardReady(false)) board_.reportPrepared();
}

}  // namespace game
