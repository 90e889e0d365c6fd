/*
 * Creates sprites, pictures, effects, labels and timers for one part of the play screen and ties
 * them to that part's scope. The factory methods fill in the canvas's layer and hand the result to
 * `scope.adopt`, while timers are started in the same scope. `playOnce` stands apart: it runs in
 * the sprite's own scope and disposes the sprite when the animation ends.
 */
#include "game/hud/hud-canvas.hpp"

#include "zbt/zbt-timer.hpp"

namespace game {

// One `scale` serves both axes; without a `priority` the choice is left to the sprite's creation.
std::shared_ptr<qv::AtlasSprite> HudCanvas::sprite(std::string_view frame, Vec2 pos,
                                                   std::optional<int> priority, float scale) {
    return scope.adopt(stage.sprite({frame, &layer, pos, priority, uniform(scale)}));
}

std::shared_ptr<qv::Sprite> HudCanvas::picture(std::string_view base, Vec2 pos) {
    return scope.adopt(
        qv::Sprite::create(stage.kit, {stage.zbt.packPath(base, zbt::PNG_EXTENSION), &layer, pos}));
}

std::shared_ptr<qv::SpriteSheet> HudCanvas::effect(const EffectRecipe& recipe, Vec2 pos) {
    return scope.adopt(createEffect(stage, recipe, layer, pos));
}

std::shared_ptr<qv::TextLabel> HudCanvas::label(const Text& text) {
    return scope.adopt(qv::TextLabel::createSharp(stage.kit, {.text = text.text,
                                                              .layer = &layer,
                                                              .pos = text.pos,
                                                              .size = text.style.box,
                                                              .font = DISPLAY_FONT,
                                                              .textSize = text.style.size,
                                                              .align = text.align,
                                                              .color = text.color,
                                                              .priority = text.priority}));
}

engine::ActionHandle HudCanvas::after(double seconds, engine::Callback callback) {
    // The timer belongs to the canvas's scope, which is what lets callbacks capture the part that
    // owns the canvas.
    return zbt::ZBTTimer::startTimer(scope, seconds, std::move(callback));
}

Vec2 HudCanvas::randomPoint(engine::Rect range) const {
    const auto draw = [this](float low, float high) {
        // Bounds lose their fraction toward zero before the draw, so a range from -0.5 to 0.5
        // collapses to 0. x and y are drawn separately, x first.
        return static_cast<float>(stage.engine.scenery.range(static_cast<int>(low), static_cast<int>(high)));
    };
    return {draw(range.min.x, range.max.x), draw(range.min.y, range.max.y)};
}

engine::ActionHandle playOnce(engine::Prop& sprite, const engine::Animation& animation,
                              engine::Callback afterwards) {
    // The sprite is captured by reference and disposed before `afterwards` runs, so a follow-up
    // works from values it captured itself. It may be empty, hence the test.
    return animation.play(sprite.scope(), [&sprite, afterwards = std::move(afterwards)] {
        sprite.dispose();
        if (afterwards) afterwards();
    });
}

}  // namespace game
