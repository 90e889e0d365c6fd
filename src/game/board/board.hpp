#pragma once

#include <span>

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

/// The cells, and the state that chains, special pieces, the refill and the shuffle share. Its counters and
/// its queue of awards change only through its verbs.
class Board {
public:
    Board(const Stage& onStage, BoardDelegate& game);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    const Stage& stage;
    BoardDelegate& delegate;
    const BoardGeometry geometry;

    /// The game scene's; the board is reset before the scene goes.
    qv::Layer* layer() const { return layer_; }
    void setLayer(qv::Layer* layer) { layer_ = layer; }
    /// Every timer and passing effect of the board. A reset ends them all.
    engine::Scope& scope() { return scope_; }

    // The switches of a game.
    bool allowTiles() const { return allowTiles_; }
    bool allowBlockedTiles() const { return allowBlockedTiles_; }
    bool allowTimerPiece() const { return allowTimerPiece_; }
    void enableTiles(bool enable) { allowTiles_ = enable; }
    void enableBlockedTiles(bool enable) { allowBlockedTiles_ = enable; }
    void enableFreezeTimerPiece(bool enable) { allowTimerPiece_ = enable; }

    /// In the order of `ALL_INDEXES`.
    std::span<Cell> cells() { return cells_; }
    std::span<const Cell> cells() const { return cells_; }
    Cell& operator[](Index index) { return cells_[Grid<int>::offset(index)]; }
    const Cell& operator[](Index index) const { return cells_[Grid<int>::offset(index)]; }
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

    // The counters and the awards.
    /// A fill or a load starts its tiles and its locks from none; ice that refills made stays counted.
    void resetCounters();
    /// A new game has no covers and no awards pending.
    void clearCountersAndAwards();
    /// Counts the tiles that the cells hold, and shows how many are left.
    void recountTiles();
    /// The covers of a kind that refills made and that are still there.
    int coversMade(Piece::Cover cover) const { return refillCovers_[cover]; }
    void coverAdded(Piece::Cover cover) { ++refillCovers_[cover]; }
    void coverDestroyed(Piece::Cover cover) { refillCovers_[cover] = std::max(refillCovers_[cover] - 1, 0); }
    /// An award waits for a refill; the last one earned is placed first.
    void queueAward(int value) { spawningSpecialPiecesList_.push(value); }
    std::optional<int> takeAward() { return spawningSpecialPiecesList_.pop(); }

    std::shared_ptr<qv::AtlasSprite> addSprite(const SpriteRecipe& recipe, Vec2 pos);
    std::shared_ptr<qv::SpriteSheet> addEffect(const EffectRecipe& recipe, Vec2 pos,
                                               engine::Callback onEnd = {});

private:
    void cellWillDestroy(const Cell& cell, bool matched);
    void tileDestroyed();

    qv::Layer* layer_ = nullptr;
    bool allowTiles_ = false;
    bool allowBlockedTiles_ = false;
    bool allowTimerPiece_ = false;
    int tilesCount_ = 0;
    std::array<int, 2> refillCovers_{};  ///< By `Piece::Cover`.
    zbt::ZBTList<int> spawningSpecialPiecesList_;
    std::vector<Cell> cells_;
    EngineState state_ = ENGINE_STATE_INIT;
    bool isPreparedReported_ = false;
    engine::Scope scope_;  ///< Declared last: its timers use the cells.
};

}  // namespace game
