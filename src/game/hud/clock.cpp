/*
 * Draws the clock by turning the time into an angle, from which the fan is rebuilt and the hand
 * turned. `setTime` stores both values before it computes the angle, since the angle depends on
 * the stored maximum.
 */
#include "game/hud/clock.hpp"

namespace game {
namespace {

constexpr float FAN_SHARE_OF_BEZEL = 0.77f;

}  // namespace

std::vector<engine::Vec2> sectorPoints(float radius, float start, float end) {
    // An end below the start runs on through 360: from 300 to 0 becomes 300 to 360, which gives
    // 120 segments.
    if (end < start) end += 360;
    const int segments = static_cast<int>(std::ceil(2 * (end - start)));
    // The one point made here is (0, 0), the centre.
    std::vector<engine::Vec2> points(1);
    for (int i = 0; i <= segments; ++i) {
        // With equal angles there are no segments, and the first pass must not divide zero by
        // zero.
        const float share = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(segments);
        const float angle = engine::radians(engine::lerp(start, end, share));
        points.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    return points;
}

Clock::Clock(qv::Kit& kit, const Params& params)
    : group(qv::Group::create(kit, {.size = params.bezel->getSize()})),
      params_(params),
      radius_(params.bezel->getWidth() * std::abs(params.bezel->getScl().x) * FAN_SHARE_OF_BEZEL / 2),
      fan_(qv::Graphics::create(kit, {radius_, radius_})) {
    const auto add = [this](const std::shared_ptr<qv::DisplayObject>& part, int priority) {
        part->setPriority(priority);
        group->addChild(part);
    };
    fan_->setRot(-90);  // angle 0 is twelve o'clock
    add(fan_, 50);
    add(params.bezel, 55);
    if (params.hand) add(params.hand, 56);
    setTime(params.time, params.maxTime);
}

void Clock::setTime(float time, float maxTime) {
    setCurrentTime(time);
    setMaxTime(maxTime);
    // A save may hold more time than its level allows.
    fillAngle(std::max(calcAngleForTime(time), 0.0f));
}

void Clock::fillAngle(float angle) {
    fan_->clear();
    fan_->setPenColor(params_.fillColor);
    // Anticlockwise, the fan covers the rest of the circle: an angle of 90 fills from 90 to 360.
    fan_->fillFan(params_.antiClockwise ? sectorPoints(radius_, angle, 0) : sectorPoints(radius_, 0, angle));
    if (params_.hand) params_.hand->setRot(angle - 180);
}

}  // namespace game
