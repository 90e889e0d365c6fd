#pragma once

#include "game/board/piece.hpp"
#include "game/board/swipe-index.hpp"

namespace game {

class Board;

/// A fixed place of the board: its plate, its tile, the marks of a chain, and the piece that is in it.
class Cell {
public:
    Cell(Board& board, Index place);

    const Index index;
    const Vec2 pos;

    /// What the rules see. It is 0 while a piece is still on its way here.
    int value() const { return value_; }
    Piece* piece() const { return piece_.get(); }
    bool isEmpty() const { return value_ == 0; }
    bool isReady() const { return !isEmpty() && !isDestroying_; }
    bool isBlocked() const { return value_ == BLOCKED_VALUE; }
    bool isContainLockedPiece() const { return piece_ && piece_->wears(Piece::LOCK); }
    bool isContainFrozenPiece() const { return piece_ && piece_->wears(Piece::ICE); }
    /// The tile goes with the chain that clears it, while its picture fades a moment longer.
    bool isContainTile() const { return hasTile_; }
    bool isSelecting() const { return selectPieceEffect_ != nullptr; }

    /// A special piece is about to destroy it: it is not ready until then.
    void markDestroying() { isDestroying_ = true; }

    /// Removes the piece, with its covers' cues, and with `clearTile` the tile too.
    void reset(bool clearTile);
    /// Lays the plate and the tile, each only where it is missing.
    void createBg();
    void createTile();
    void removeBg();

    /// Makes a new piece here.
    Piece& createPiece(Piece::Kind kind);
    /// Gives up the piece, covers and all, and is empty.
    std::unique_ptr<Piece> takePiece();
    /// Brings a piece here from wherever it is. The cell takes its value when it arrives.
    void receivePiece(std::unique_ptr<Piece> piece, float speed, double delay, engine::Callback onArrived);

    /// A locked piece loses only its lock. Answers whether a tile was under a destroyed piece; the tile is
    /// gone at once, and its picture a moment later.
    bool destroy(std::optional<int> effectValue = {});
    void removeCover(Piece::Cover cover, bool animated);

    void shake();
    void unShake();
    void doSelect();
    void deselect();
    void showConnectArrow(const Cell& next);
    void hideConnectArrow();

private:
    void shakeStep();

    Board& board_;
    int value_ = 0;
    bool isDestroying_ = false;
    std::unique_ptr<Piece> piece_;
    std::shared_ptr<qv::AtlasSprite> bg_;
    std::shared_ptr<qv::AtlasSprite> tile_;  ///< Drawn until its fade ends, also once the tile has gone.
    bool hasTile_ = false;
    std::shared_ptr<qv::AtlasSprite> selectPieceEffect_;
    std::shared_ptr<qv::AtlasSprite> connectArrow_;
    engine::ActionHandle shakeId_;
};

}  // namespace game
