#pragma once

#include "qv/display/texture-drawable.hpp"

namespace qv {

/// One picture, or one frame of an atlas, with two endless effects: a wobble and a colour cycle.
class Sprite : public TextureDrawable {
public:
    static constexpr int DEFAULT_BOUNCE_FORCE = 100;

    struct Params {
        std::optional<std::string> texture;  ///< A path. The sprite takes the picture's size.
        Layer* layer = nullptr;
        Vec2 pos;
    };

    using TextureDrawable::TextureDrawable;

    static std::shared_ptr<Sprite> create(Kit& kit, const Params& params);

    void setSize(Vec2 size) { quads().assign(1, {.rect = engine::Rect::centered(size)}); }
    void setWidth(float width) { setSize({width, getHeight()}); }
    void setHeight(float height) { setSize({getWidth(), height}); }

    /// Wanders around the scale it had at its first wobble, by up to `force` thousandths.
    void bounce(int force = DEFAULT_BOUNCE_FORCE);
    /// Pauses where it is; `endBounce` also restores the scale.
    void stopBounce() { bounceAnim_.stop(); }
    void endBounce();
    bool isBouncing() const { return isBouncing_; }

    /// Now and then blushes with a random warm tint.
    void autoTransformColor();
    void stopAutoTransformColor() { colorStep_.stop(); }
    void endAutoTransformColor();
    bool isTransformColor() const { return isTransformColor_; }

private:
    void onFirstTexture() override { setSize(getTexture()->size()); }

    bool isBouncing_ = false;
    std::optional<Vec2> baseScale_;
    engine::ActionHandle bounceAnim_;
    bool isTransformColor_ = false;
    bool isHeadingForTint_ = false;
    int transformColorDelayCount_ = 0;
    engine::ActionHandle colorStep_;  ///< The running fade or wait.
};

}  // namespace qv
