#pragma once

#include "game/effects/stage.hpp"

// The small sprites and effects of the board, the play screen and the menu: a table and two functions.

namespace game {

struct SpriteRecipe {
    std::string_view frame;
    std::optional<int> priority;
    Vec2 scale{1, 1};
    Color color = engine::WHITE;  ///< Multiplies the frame; white shows it as drawn.
};

struct EffectRecipe {
    const SheetEntry* sheet;
    std::optional<int> priority;
    Vec2 scale{1, 1};
    engine::Blend blend;
    float rotation = 0;
    bool plays = true;  ///< Otherwise it shows its first frame until its caller removes it.
};

namespace sprites {

/// The cell's plate where tiles are laid: it shows once the cell's tile has gone.
inline constexpr SpriteRecipe BOARDWALK{"arcade-bar.png", TILE_LAYER_LEVEL, TILE_SCALE};
/// The unsafe tile, laid over the boardwalk.
inline constexpr SpriteRecipe QUICKSAND{"transparent-bar-1.png", TILE_LAYER_LEVEL, TILE_SCALE};
/// The plate in every mode without tiles: the same sand, its cool wet tones turned into a quiet dark brown
/// ground, so that sand as it is drawn stays the mark of the one mode in which it is a danger.
inline constexpr SpriteRecipe PLAIN_PLATE{
    "transparent-bar-1.png", TILE_LAYER_LEVEL, TILE_SCALE, {0.98f, 0.71f, 0.48f, 1}};
inline constexpr SpriteRecipe BLOCKED_PIECE{"forever-block.png", TILE_LAYER_LEVEL, TILE_SCALE};
inline constexpr SpriteRecipe LOCK_COVER{"block.png", PIECE_LAYER_LEVEL, TILE_SCALE};
inline constexpr SpriteRecipe ICE_COVER{"ice-cover.png", PIECE_LAYER_LEVEL, TILE_SCALE};
inline constexpr SpriteRecipe CONNECT_ARROW{"arrow.png", {}, PIECE_SCALE};
inline constexpr SpriteRecipe SELECT_PIECE{"effect-swipe.png"};
inline constexpr SpriteRecipe TARGET_SEEKER{"lighting.png", {}, PIECE_SCALE};

}  // namespace sprites

namespace effects {

inline constexpr EffectRecipe MARK_PIECE{&sheets::MULTI_DESTROY_MARK, PIECE_BACK_LAYER_LEVEL,
                                         PIECE_SCALE* MARK_PIECE_SCALE};
inline constexpr EffectRecipe CENTER_FIRE_LASER{&sheets::CENTER_FIRE_LASER, PIECE_EFFECT_LAYER_LEVEL,
                                                PIECE_SCALE * 1.5f, engine::BLEND_ADD};
inline constexpr EffectRecipe DESTROY_TILE{&sheets::TILE_DESTROY, PIECE_EFFECT_LAYER_LEVEL, TILE_SCALE,
                                           engine::BLEND_ADD};
inline constexpr EffectRecipe SPECIAL_PIECE_APPEAR{&sheets::SPECIAL_PIECES_APPEAR, PIECE_EFFECT_LAYER_LEVEL,
                                                   PIECE_SCALE};
inline constexpr EffectRecipe BLOWING_PIECE_DESTROY{&sheets::BLOWING_PIECE, PIECE_EFFECT_LAYER_LEVEL, {2, 2}};
inline constexpr EffectRecipe GEM_COLLECT{.sheet = &sheets::GEM_COLLECT,
                                          .priority = PIECE_EFFECT_LAYER_LEVEL,
                                          .scale = PIECE_SCALE,
                                          .plays = false};
inline constexpr EffectRecipe TIME_ATTACK_GET_GEM{
    .sheet = &sheets::TIME_ATTACK_GEM_COLLECT, .scale = {1.5f, 1.5f}, .rotation = 20};
inline constexpr EffectRecipe FIRE_BALL{.sheet = &sheets::FIRE_BALL, .blend = engine::BLEND_ALPHA_ADD};
inline constexpr EffectRecipe FOLLOWER_ATTACK{.sheet = &sheets::FOLLOWER_ATTACK, .blend = engine::BLEND_ADD};
inline constexpr EffectRecipe FOLLOWER_ATTACK_EXPLOSION{
    &sheets::FOLLOWER_ATTACK_EXPLOSION, {}, {2, 2}, engine::BLEND_ADD};
inline constexpr EffectRecipe MONSTER_KILLED{&sheets::MONSTER_KILLED, {}, {2, 2}};
inline constexpr EffectRecipe BIRD{&sheets::BIRD};
inline constexpr EffectRecipe WAVE{&sheets::WAVE};

}  // namespace effects

std::shared_ptr<qv::AtlasSprite> createSprite(const Stage& stage, const SpriteRecipe& recipe,
                                              qv::Layer& layer, Vec2 pos);

/// A play-once effect removes itself at its end and then calls `onEnd`; a looping one runs until disposed.
std::shared_ptr<qv::SpriteSheet> createEffect(const Stage& stage, const EffectRecipe& recipe,
                                              qv::Layer& layer, Vec2 pos, engine::Callback onEnd = {});

/// A fiery bolt with a trail, which passes `end` after 0.3 s, flies on off the board and removes itself.
std::shared_ptr<qv::AtlasSprite> createFireProjectileEffect(const Stage& stage, qv::Layer& layer, Vec2 start,
                                                            Vec2 end);

/// The frame that shows a piece. `colorValue` counts for a blend, `piecesGroup` for a colour.
std::string pieceFrameName(int value, int colorValue, int piecesGroup);

/// The tint that stands for a colour value.
Color getPieceBlendColor(int value);

}  // namespace game
