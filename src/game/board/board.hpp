#pragma once

#include "game/board/board-delegate.hpp"
#include "game/board/cell.hpp"

namespace game {

enum EngineState {
    ENGINE_STATE_INIT = 0,
    ENGINE_STATE_SETUP_BOARD = 1,
    ENGINE_STATE_READY = 2,  ///< Play. Resolutions and refills leave the board in this state.
    ENGINE_STATE_PRE_LEVEL_UP = 3,
    ENGINE_STATE_PRE_GAME_OVER = 4,
    ENGINE_STATE_PRE_SHUFFLE_BOARD = 5,
    ENGINE_STATE_SHUFFLE_BOARD = 6,
};

/// The cells, and the state that chains, special pieces, the refill and the shuffle share.
class Board {
public:
    Board(const Stage& onStage, BoardDelegate& game);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    const Stage& stage;
    BoardDelegate& delegate;
    const BoardGeometry geometry;
    qv::Layer* layer = nullptr;  ///< The game scene's; the board is reset before the scene goes.

    bool allowTiles = false;
    bool allowBlockedTiles = false;
    bool allowTimerPiece = false;
    int tilesCount = 0;
    std::array<int, 2> refillCovers{};  ///< By `Piece::Cover`: those that refills made and are still there.
    zbt::ZBTList<int> spawningSpecialPiecesList;  ///< Awards that wait for a refill; the last goes first.

    std::vector<Cell> cells;  ///< In the order of `ALL_INDEXES`.
    /// Every timer and passing effect of the board. A reset ends them all.
    engine::Scope scope;

    Cell& operator[](Index index) { return cells[Grid<int>::offset(index)]; }
    const Cell& operator[](Index index) const { return cells[Grid<int>::offset(index)]; }
    Arrangement arrangement() const;
    engine::Random& random() const { return stage.engine.random; }
    int getRandomPieceValue();

    EngineState state() const { return state_; }
    void setState(EngineState state);
    /// Whether every cell holds a piece that is not being destroyed, and optionally the state is ready.
    bool isBoardReady(bool checkStateEngine) const;
    /// Decides what follows once nothing moves, grows or is missing: level-up, game over or a shuffle.
    void settle();
    /// Reports a prepared level-up or game over, unless it has been reported.
    void reportPrepared();

    /// Destroys a cell's piece, with the colour report before and the tile count after.
    void hit(Cell& cell, bool matched = false, std::optional<int> effectValue = {});
    void coverDestroyed(Piece::Cover cover) { refillCovers[cover] = std::max(refillCovers[cover] - 1, 0); }

    std::shared_ptr<qv::AtlasSprite> addSprite(const SpriteRecipe& recipe, Vec2 pos);
    std::shared_ptr<qv::SpriteSheet> addEffect(const EffectRecipe& recipe, Vec2 pos,
                                               engine::Callback onEnd = {});

private:
    void cellWillDestroy(const Cell& cell, bool matched);
    void tileDestroyed();

    EngineState state_ = ENGINE_STATE_INIT;
    bool isPreparedReported_ = false;
};

}  // namespace game
