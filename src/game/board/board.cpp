/*
 * Holds the cells, the state and the counters of the board and reports their changes to the
 * delegate. settle is the checkpoint: when all cells are ready and no piece is growing, it
 * announces a prepared level-up or game over, or, in the ready state, that no move is left.
 * Destroyed tiles lower a counter, and its reaching zero asks the delegate to prepare the
 * level-up.
 */
#include "game/board/board.hpp"

#include <utility>

namespace game {

Board::Board(const Stage& onStage, BoardDelegate& game)
    : stage(onStage), delegate(game), geometry(onStage.zbt), scope_(onStage.engine.actions) {
    // Reserving the full number keeps the cells from being moved while later ones are added.
    cells_.reserve(BOARD_CELLS);
    for (const Index index : ALL_INDEXES) cells_.emplace_back(*this, index);
}

Arrangement Board::arrangement() const {
    Arrangement seen;
    for (const Cell& cell : cells_) seen[cell.index] = {cell.value(), cell.isContainFrozenPiece()};
    return seen;
}

int Board::getRandomPieceValue() {
    const auto weighted = delegate.drawWeightedPieceValue();
    return weighted ? *weighted : random().range(1, MAX_PIECES);
}

// Only a real change of state allows a new report; setting the same state again does not.
void Board::setState(EngineState state) {
    if (std::exchange(state_, state) != state) isPreparedReported_ = false;
}

bool Board::isBoardReady(bool checkStateEngine) const {
    return (!checkStateEngine || state_ == ENGINE_STATE_READY) && std::ranges::all_of(cells_, &Cell::isReady);
}

void Board::settle() {
    // A cell that is not ready means a destruction under way, whose refill will settle in its turn.
    if (!isBoardReady(false)) return;
    // This reads the piece in every cell, so it must follow the readiness check.
    if (std::ranges::any_of(cells_, [](const Cell& cell) { return cell.piece()->isGrowing(); })) return;
    // The delegate may change the state during this call, so state_ is read afresh below.
    reportPrepared();
    if (state_ == ENGINE_STATE_READY && !checkAvailableMoves(arrangement())) delegate.noVailableMoves();
}

void Board::reportPrepared() {
    const bool levelsUp = state_ == ENGINE_STATE_PRE_LEVEL_UP;
    if (!levelsUp && state_ != ENGINE_STATE_PRE_GAME_OVER) return;
    // The flag is raised before the delegate is called, so a settle from within that call cannot
    // report twice.
    if (std::exchange(isPreparedReported_, true)) return;
    if (levelsUp) {
        delegate.readyForLevelUp();
    } else {
        delegate.readyForGameOver();
    }
}

void Board::hit(Cell& cell, bool matched, std::optional<int> effectValue) {
    // The report comes before destroy, while the cell still shows the value and covers it was hit
    // with.
    cellWillDestroy(cell, matched);
    if (cell.destroy(effectValue)) tileDestroyed();
}

void Board::cellWillDestroy(const Cell& cell, bool matched) {
    if (isColorValue(cell.value()) && !cell.isContainLockedPiece() && !cell.isContainFrozenPiece()) {
        delegate.pieceColorDestroyed(cell.value(), cell.pos, matched);
    }
}

void Board::tileDestroyed() {
    delegate.updateArcadeTileCounter(--tilesCount_);
    if (tilesCount_ <= 0) delegate.prepareLevelUp();
}

// Only the lock count is cleared here; clearCountersAndAwards drops every refill cover and the
// waiting special pieces.
void Board::resetCounters() {
    tilesCount_ = 0;
    refillCovers_[Piece::LOCK] = 0;
}

void Board::clearCountersAndAwards() {
    spawningSpecialPiecesList_.clear();
    refillCovers_ = {};
}

void Board::recountTiles() {
    tilesCount_ = static_cast<int>(std::ranges::count_if(cells_, &Cell::isContainTile));
    if (allowTiles_) delegate.updateArcadeTileCounter(tilesCount_);
}

std::shared_ptr<qv::AtlasSprite> Board::addSprite(const SpriteRecipe& recipe, Vec2 pos) {
    return scope_.adopt(createSprite(stage, recipe, *layer_, pos));
}

std::shared_ptr<qv::SpriteSheet> Board::addEffect(const EffectRecipe& recipe, Vec2 pos,
                                                  engine::Callback onEnd) {
    return scope_.adopt(createEffect(stage, recipe, *layer_, pos, std::move(onEnd)));
}

}  // namespace game
