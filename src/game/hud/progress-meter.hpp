#pragma once

#include "game/hud/hud-canvas.hpp"

namespace game {

/// The bar whose fill glides toward a percent. It starts full.
class ProgressMeter {
public:
    /// In reverse mode it shows what is left: the fight's hit points.
    ProgressMeter(const Stage& stage, qv::Layer& layer, bool reverseMode);

    void update(float progress);
    /// Tints the frame for a moment, unless it is tinted already.
    void flashMeter(Color color);
    /// The share of the bar that is drawn filled, from 0 to 1.
    float shownShare() const { return currentSize_ / maxSize_; }

private:
    void glide();
    void draw();

    HudCanvas canvas_;
    bool reverseMode_;
    float maxSize_;
    float currentSize_;
    float targetSize_;
    std::shared_ptr<qv::AtlasSprite> bar_;
    std::shared_ptr<qv::AtlasSprite> meter_;
    engine::ActionHandle updateTimer_;
    engine::ActionHandle flash_;
};

/// Shows `share` of a fill that is `fullWidth` wide when centred on `center`, keeping its left end still.
void drawFill(qv::DisplayObject& fill, Vec2 center, float fullWidth, float share);

}  // namespace game
