/*
 * Draws a bar and moves its fill toward the latest percent in small timed steps. update only sets
 * the target; glide closes the gap and rearms its own timer until the two sizes are equal, so
 * shownShare can lag behind the last update.
 */
#include "game/hud/progress-meter.hpp"

namespace game {

// With a width of 350 and a share of 0.5 the fill is 175 wide and its centre moves 87.5 left, so
// its left end stays 175 from center.
void drawFill(qv::DisplayObject& fill, Vec2 center, float fullWidth, float share) {
    fill.setScl({fullWidth * share / fill.getWidth(), fill.getScl().y});
    fill.setPos(center - Vec2{fullWidth * (1 - share) / 2, 0});
}

ProgressMeter::ProgressMeter(const Stage& stage, qv::Layer& layer, bool reverseMode)
    : canvas_(stage, layer),
      reverseMode_(reverseMode),
      maxSize_(canvas_.layout.METER_MAX_SIZE),
      currentSize_(maxSize_),
      targetSize_(maxSize_),
      bar_(canvas_.sprite("progress-bar.png", canvas_.layout.at(on_frame::METER_POS), 26)),
      meter_(canvas_.sprite("progress-bar-point.png", bar_->getPos(), 27)) {
    bar_->setScale(canvas_.layout.METER_BAR_SCALE);
    // Set before draw, which replaces the x scale and keeps this y.
    meter_->setScale({1, canvas_.layout.METER_BAR_SCALE.y});
    draw();
}

void ProgressMeter::update(float progress) {
    const float filled = maxSize_ * std::clamp(progress, 0.0f, 100.0f) / 100;
    // In reverse, 30 percent of 350 fills 105 and leaves a target of 245.
    targetSize_ = std::floor(reverseMode_ ? maxSize_ - filled : filled);
    // A running glide picks up the new target by itself; calling it again would add an extra step.
    if (!updateTimer_.isActive()) glide();
}

void ProgressMeter::glide() {
    const float step = canvas_.stage.zbt.adjustGfxSize({2, 2}).x;
    // The clamp lands exactly on the target, so the comparison below can end the glide.
    currentSize_ = std::clamp(targetSize_, currentSize_ - step, currentSize_ + step);
    draw();
    if (currentSize_ != targetSize_) updateTimer_ = canvas_.after(0.01, [this] { glide(); });
}

void ProgressMeter::draw() {
    drawFill(*meter_, bar_->getPos(), maxSize_, shownShare());
}

void ProgressMeter::flashMeter(Color color) {
    if (flash_.isActive()) return;
    bar_->setColor(color);
    flash_ = canvas_.after(0.15, [this] { bar_->setColor(engine::WHITE); });
}

}  // namespace game
