/*
 * Draws a piece and its covers as separate sprites and keeps them together while they grow, move
 * and vanish. The piece's own sprite is the one that reports: its callbacks say when a growth or a
 * move is over, while the covers run alongside without any. Sounds and cover counts are left to
 * the callers.
 */
#include "game/board/piece.hpp"

#include "engine/animation.hpp"
#include "zbt/utils.hpp"

namespace game {
namespace {

constexpr double SPAWN_SECONDS = 0.5;

engine::ActionHandle growIn(qv::DisplayObject& sprite, double delay, engine::Callback onGrown) {
    // The scale found here is the goal of the growth, so it is read before the sprite is shrunk. A
    // call in the middle of a growth would take the smaller size for the full one.
    const Vec2 fullScale = sprite.getScl();
    sprite.setVisible(false);
    sprite.setScale({0.1f, 0.1f});
    return engine::Animation(sprite)
        .wait(delay)
        .setVisible(true)
        .seekScl(fullScale, SPAWN_SECONDS)
        .play(sprite.scope(), std::move(onGrown));
}

}  // namespace

// sprite_ is chosen from the members value and colorValue, so they must stay declared before it. A
// block looks the same in any piecesGroup.
Piece::Piece(const Stage& stage, qv::Layer& layer, Vec2 pos, Kind kind, int piecesGroup)
    : value(kind.value),
      colorValue(kind.colorValue),
      stage_(stage),
      layer_(layer),
      sprite_(value == BLOCKED_VALUE ? createSprite(stage, sprites::BLOCKED_PIECE, layer, pos)
                                     : stage.sprite({pieceFrameName(value, colorValue, piecesGroup), &layer,
                                                     pos, PIECE_LAYER_LEVEL, PIECE_SCALE})) {}

Piece::~Piece() {
    zbt::safeDestroy(sprite_);
    for (auto& cover : covers_) zbt::safeDestroy(cover);
}

void Piece::addCover(Cover cover) {
    covers_[cover] =
        createSprite(stage_, cover == LOCK ? sprites::LOCK_COVER : sprites::ICE_COVER, layer_, getPosition());
}

void Piece::removeCover(Cover cover, bool animated) {
    zbt::safeDestroy(covers_[cover]);
    // Without animation just the burst is left out; the cover itself is gone either way.
    if (!animated) return;
    stage_.particleHelper.createPieceDestroyEffect(layer_, getPosition(),
                                                   cover == LOCK ? LOCK_COVER_VALUE : ICE_COVER_VALUE);
}

void Piece::spawn(double delay, engine::Callback onGrown) {
    // The handle follows this sprite alone, so isGrowing says nothing of the covers, and onGrown
    // runs once however many there are.
    growth_ = growIn(*sprite_, delay, std::move(onGrown));
    for (const auto& cover : covers_) {
        if (cover) growIn(*cover, delay, {});
    }
}

void Piece::moveTo(Vec2 target, float speed, double delay, engine::Callback onArrived) {
    for (const auto& cover : covers_) {
        if (cover) zbt::moveTo(stage_.zbt, *cover, {target, speed, delay});
    }
    zbt::moveTo(stage_.zbt, *sprite_,
                {target, speed, delay, engine::Ease::SHARP_EASE_OUT,
                 [this, target, onArrived = std::move(onArrived)] {
                     setPosition(target);  // or rounding would add up from fall to fall
                     onArrived();
                 }});
}

}  // namespace game
