/*
 * Keeps a board place in step with the piece in it. A piece enters through createPiece, which sets
 * the cell's value at once, or through receivePiece, which sets it on arrival; it leaves through
 * takePiece, which reset and destroy also go through. During a fall piece_ is set while value_ is
 * still 0, so a search for gaps must ask for the piece and not for the value.
 */
#include "game/board/cell.hpp"

#include <utility>

#include "game/board/board.hpp"
#include "zbt/utils.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {

Cell::Cell(Board& board, Index place) : index(place), pos(board.geometry.getPiecePos(place)), board_(board) {}

void Cell::reset(bool clearTile) {
    deselect();
    if (isContainLockedPiece()) {
        removeCover(Piece::LOCK, false);
    } else if (isContainFrozenPiece()) {
        removeCover(Piece::ICE, false);
    }
    takePiece();
    if (clearTile) {
        hasTile_ = false;
        zbt::safeDestroy(tile_);
    }
}

void Cell::createBg() {
    if (!bg_) bg_ = board_.addSprite(board_.allowTiles() ? sprites::BOARDWALK : sprites::PLAIN_PLATE, pos);
}

void Cell::createTile() {
    if (hasTile_) return;
    zbt::safeDestroy(tile_);  // one still fading, and its fade with it
    tile_ = board_.addSprite(sprites::QUICKSAND, pos);
    hasTile_ = true;
}

void Cell::removeBg() {
    zbt::safeDestroy(bg_);
}

Piece& Cell::createPiece(Piece::Kind kind) {
    piece_ =
        std::make_unique<Piece>(board_.stage, *board_.layer(), pos, kind, board_.delegate.getPiecesGroup());
    value_ = kind.value;
    return *piece_;
}

std::unique_ptr<Piece> Cell::takePiece() {
    // Comes before the piece is given away: the shake timer moves piece_ without checking that
    // there is one.
    unShake();
    value_ = 0;
    isDestroying_ = false;
    return std::move(piece_);
}

void Cell::receivePiece(std::unique_ptr<Piece> piece, float speed, double delay, engine::Callback onArrived) {
    piece_ = std::move(piece);
    piece_->moveTo(pos, speed, delay, [this, onArrived = std::move(onArrived)] {
        // Set before onArrived, because the refill's callback settles the board and this cell has
        // to count as filled by then.
        value_ = piece_->value;
        onArrived();
    });
}

bool Cell::destroy(std::optional<int> effectValue) {
    // A locked piece survives the hit, so the mark from markDestroying has to go, or the cell
    // would stay unready.
    isDestroying_ = false;
    if (isContainLockedPiece()) {
        removeCover(Piece::LOCK, true);
        return false;
    }
    // Position and value are read before reset, which gives up the piece and sets value_ to 0.
    board_.stage.particleHelper.createPieceDestroyEffect(*board_.layer(), piece_->getPosition(),
                                                         effectValue.value_or(value_));
    reset(false);
    // The flag is read and cleared in one step, so a second hit during the 0.3 second fade does
    // not report the same tile again.
    if (!std::exchange(hasTile_, false)) return false;
    // The fade stands still while the game is paused; what the cell is does not wait for it.
    zbt::ZBTTimer::startTimer(tile_->scope(), 0.3, [this] {
        board_.addEffect(effects::DESTROY_TILE, pos);
        zbt::safeDestroy(tile_);
    });
    return true;
}

void Cell::removeCover(Piece::Cover cover, bool animated) {
    if (cover == Piece::LOCK) {
        board_.stage.swipeAudio.playPieceUnlockSound();
    } else {
        board_.stage.swipeAudio.playIceBrokenSound();
    }
    piece_->removeCover(cover, animated);
    board_.coverDestroyed(cover);
}

void Cell::shake() {
    if (!shakeId_.isActive()) shakeStep();
}

void Cell::shakeStep() {
    const auto jitter = [this] { return static_cast<float>(board_.stage.engine.scenery.range(-2, 2)); };
    // The offset is taken from pos, not from the last position, so the steps do not add up to a
    // drift.
    piece_->setPosition(pos + Vec2{jitter(), jitter()});
    shakeId_ = zbt::ZBTTimer::startTimer(board_.scope(), 0.05, [this] { shakeStep(); });
}

void Cell::unShake() {
    if (shakeId_.isActive()) piece_->setPosition(pos);
    shakeId_.stop();
}

void Cell::doSelect() {
    if (selectPieceEffect_) return;
    selectPieceEffect_ = board_.addSprite(sprites::SELECT_PIECE, pos);
    selectPieceEffect_->bounce();
}

void Cell::deselect() {
    zbt::safeDestroy(selectPieceEffect_);
    hideConnectArrow();
    unShake();
}

void Cell::showConnectArrow(const Cell& next) {
    hideConnectArrow();
    connectArrow_ = board_.addSprite(sprites::CONNECT_ARROW, (pos + next.pos) / 2);
    connectArrow_->setRot(zbt::calcAngleRotation(pos, next.pos));
}

void Cell::hideConnectArrow() {
    zbt::safeDestroy(connectArrow_);
}

}  // namespace game
