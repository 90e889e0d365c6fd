#pragma once

#include "engine/geometry.hpp"

namespace host {

/// Takes a picture's pixels to those of a frame that shows all of it, as large as it can, centred between
/// bars. The picture's edges fall on whole pixels.
inline engine::Affine fitInto(engine::Vec2 picture, engine::Vec2 frame) {
    const float scale = std::min(frame.x / picture.x, frame.y / picture.y);
    const engine::Vec2 size{std::round(picture.x * scale), std::round(picture.y * scale)};
    const engine::Vec2 bars = (frame - size) / 2;
    return engine::Affine::of({std::floor(bars.x), std::floor(bars.y)}, 0, size / picture);
}

}  // namespace host
