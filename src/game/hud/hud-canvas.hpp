#pragma once

#include "engine/animation.hpp"
#include "game/board/swipe-utils.hpp"
#include "game/hud/hud-layout.hpp"
#include "qv/display/text-label.hpp"

namespace game {

/// What one part of the play screen draws with. Everything made or started through it ends with it.
class HudCanvas {
public:
    struct Text {
        std::string text;
        Vec2 pos;
        TextStyle style;
        Color color;
        std::optional<int> priority;
        qv::Align align = qv::ALIGN_CENTER;
    };

    HudCanvas(const Stage& onStage, qv::Layer& onLayer)
        : stage(onStage), layout(hudLayout(onStage.zbt)), layer(onLayer), scope(onStage.engine.actions) {}

    const Stage& stage;
    const HudLayout& layout;
    qv::Layer& layer;
    engine::Scope scope;

    std::shared_ptr<qv::AtlasSprite> sprite(std::string_view frame, Vec2 pos,
                                            std::optional<int> priority = {}, float scale = 1);
    /// A picture of its own; `base` is its path without the pack's suffix.
    std::shared_ptr<qv::Sprite> picture(std::string_view base, Vec2 pos);
    std::shared_ptr<qv::SpriteSheet> effect(const EffectRecipe& recipe, Vec2 pos);
    std::shared_ptr<qv::TextLabel> label(const Text& text);

    engine::ActionHandle after(double seconds, engine::Callback callback);
    /// A distance written for the large views.
    Vec2 adjusted(Vec2 distance) const { return stage.zbt.iPhoneAdjust(distance); }
    /// A point of whole numbers, for decoration only.
    Vec2 randomPoint(engine::Rect range) const;
};

/// Plays an animation on a passing sprite, which is disposed at its end.
engine::ActionHandle playOnce(engine::Prop& sprite, const engine::Animation& animation,
                              engine::Callback afterwards = {});

}  // namespace game
