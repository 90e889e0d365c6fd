/*
 * Turns the recipes of the header into live sprites and effects on a layer, and maps piece values
 * to frame names and tints. The create functions return a shared pointer, yet a played effect and
 * a bolt also dispose of themselves at their end, so a caller may let them run without removing
 * them.
 */
#include "game/board/swipe-utils.hpp"

#include "engine/animation.hpp"
#include "zbt/utils.hpp"

namespace game {

std::shared_ptr<qv::AtlasSprite> createSprite(const Stage& stage, const SpriteRecipe& recipe,
                                              qv::Layer& layer, Vec2 pos) {
    auto sprite = stage.sprite({recipe.frame, &layer, pos, recipe.priority, recipe.scale});
    sprite->setColor(recipe.color);
    return sprite;
}

std::shared_ptr<qv::SpriteSheet> createEffect(const Stage& stage, const EffectRecipe& recipe,
                                              qv::Layer& layer, Vec2 pos, engine::Callback onEnd) {
    auto effect = stage.dataBlocks.createAnim(*recipe.sheet);
    effect->setLayer(&layer);
    effect->setPos(pos);
    effect->setPriority(recipe.priority);
    effect->setScale(recipe.scale);
    effect->setBlendMode(recipe.blend);
    effect->setRot(recipe.rotation);
    // A recipe that does not play drops `onEnd` without calling it.
    if (recipe.plays) {
        effect->playAnimWithCallback(std::string(recipe.sheet->animation),
                                     [onEnd = std::move(onEnd)](auto& sheet) {
                                         // The effect is gone before `onEnd` runs, so the callback
                                         // can change the board or add another effect in its
                                         // place.
                                         DataBlocks::deleteAnim(sheet);
                                         if (onEnd) onEnd();
                                     });
    }
    return effect;
}

std::shared_ptr<qv::AtlasSprite> createFireProjectileEffect(const Stage& stage, qv::Layer& layer, Vec2 start,
                                                            Vec2 end) {
    // A ray that ends on its own cell has no direction, so its bolt leaves away from the middle.
    const Vec2 travel = (end == start ? end : end - start) * 5;
    auto projectile = stage.sprite({"arrow-effect.png", &layer, start});
    projectile->setBlendMode(engine::BLEND_ADD);
    // `travel` is an offset and not a point, so its angle is measured from the origin.
    projectile->setRot(zbt::calcAngleRotation({}, travel) + 90);
    const ParticleObject trail = stage.particleHelper.createProjectileEffect(layer, start, projectile);
    // The move is relative: a ray from {10, 0} to {10, 40} gives a travel of {0, 200}, and the
    // bolt stops at {10, 200}.
    engine::Animation(projectile)
        .moveLoc(travel, 1.5)
        .play(projectile->scope(), [trail, &bolt = *projectile] {
            trail.particleSystem->stop();
            ParticleHelper::removeParticleObject(trail, 0.1);
            bolt.dispose();
        });
    return projectile;
}

std::string pieceFrameName(int value, int colorValue, int piecesGroup) {
    const auto colorName = [](int color) { return std::string(COLOR_NAMES.of(color)); };
    switch (value) {
        case BOMB_PIECE_VALUE: return "bomb.png";
        case MULTI_COLOR_PIECE_VALUE: return "seeker.png";
        case MULTI_DESTROY_PIECE_VALUE:
            // A blend without a valid colour borrows the name of colour `MAX_PIECES`, so it still
            // gets a frame.
            return "blend-" + colorName(isColorValue(colorValue) ? colorValue : MAX_PIECES) + ".png";
        case CROSS_DESTROY_PIECE_VALUE: return "cross-destroyer.png";
        case FREEZE_TIME_PIECE_VALUE: return "freeze-time.png";
        case LEFT_BLOWING_PIECE_VALUE: return "LEFT_BLOWING.png";
        case RIGHT_BLOWING_PIECE_VALUE: return "RIGHT_BLOWING.png";
        case VERTICAL_BLOWING_PIECE_VALUE: return "vertical.png";
        case HORIZONTAL_LEFT_BLOWING_PIECE_VALUE: return "horizontal-10.png";
        case HORIZONTAL_RIGHT_BLOWING_PIECE_VALUE: return "horizontal-2.png";
        case BLOCKED_VALUE: return std::string(sprites::BLOCKED_PIECE.frame);
        // Whatever has no case above is taken for a colour, so the value must be one that
        // `COLOR_NAMES` knows. Group 2 of a colour gives its name followed by "-2.png".
        default: return colorName(value) + '-' + std::to_string(piecesGroup) + ".png";
    }
}

// Values 1 and 6 share a tint, so a tint cannot be turned back into a value. Anything outside 1 to
// 7 gives black.
Color getPieceBlendColor(int value) {
    switch (value) {
        case 1:
        case 6: return {0.95f, 0, 1, 1};
        case 2: return {0, 0.96f, 1, 1};
        case 3: return {0.11f, 1, 0, 1};
        case 4: return {1, 0, 0, 1};
        case 5: return {1, 0.94f, 0.01f, 1};
        case 7: return {1, 0.41f, 0, 1};
        default: return engine::BLACK;
    }
}

}  // namespace game
