/*
 * Turns touches into view units, starts moves timed by distance, groups digits and does plane
 * geometry. None of it keeps state between calls.
 */
#include "zbt/utils.hpp"

#include <array>
#include <charconv>

#include "engine/animation.hpp"

namespace zbt {

// Pixel 300 on a 400-pixel screen with an 800-unit view gives (300 - 200) * 2 = 200, or 100 under
// a layer of scale 2.
float convertTouchPosX(const ZBT& zbt, float x, const engine::Prop* layer) {
    return (x - zbt.getScreenWidth() / 2) * zbt.getScaleX() / (layer ? layer->getScl().x : 1);
}

float convertTouchPosY(const ZBT& zbt, float y, const engine::Prop* layer) {
    return (y - zbt.getScreenHeight() / 2) * zbt.getScaleY() / (layer ? layer->getScl().y : 1);
}

engine::ActionHandle moveTo(const ZBT& zbt, engine::Prop& object, Move move) {
    // At speed 1, 800 units take 2 seconds, or 4 on a phone view, where the 400 is halved.
    const double seconds = calcDistance(object.getLoc(), move.to) / zbt.iPhoneAdjust(400.0f) * move.speed;
    return engine::Animation(object)
        .wait(move.delay)
        .moveLoc(move.to - object.getLoc(), seconds, move.ease)
        .play(object.scope(), std::move(move.onComplete));
}

std::string commaVvalue(double number) {
    constexpr std::string_view DIGITS = "0123456789";
    std::array<char, 32> buffer{};
    std::string text(buffer.data(),
                     std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::general, 14).ptr);
    const std::size_t first = text.find_first_of(DIGITS);
    if (first == std::string::npos) return text;
    // Works back from the end of the first digit run, leaving sign and fraction alone: 1234567
    // becomes 1234,567, then 1,234,567. The strict test stops 123 from becoming ,123.
    for (auto end = std::min(text.find_first_not_of(DIGITS, first), text.size()); end > first + 3;) {
        text.insert(end -= 3, 1, ',');
    }
    return text;
}

float calcDistance(Vec2 from, Vec2 to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

float calcAngleRotation(Vec2 from, Vec2 to) {
    return engine::degrees(std::atan2(to.y - from.y, to.x - from.x));
}

bool isTouchAtObjectEx(Vec2 size, Vec2 center, Vec2 point) {
    return engine::Rect::centered(size * Vec2{GFX_SCALE_X, GFX_SCALE_Y}).contains(point - center);
}

}  // namespace zbt
