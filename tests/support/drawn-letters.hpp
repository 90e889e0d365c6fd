#pragma once

#include <array>
#include <vector>

#include "engine/draw-list.hpp"
#include "engine/texture.hpp"

namespace support {

/// A letter as the screen shows it.
struct DrawnLetter {
    engine::Rect ink;             ///< Screen pixels.
    engine::Vec2 pixelsPerTexel;  ///< Of its picture, along each axis.
    std::array<std::uint8_t, 4> color;
};

/// The letters of a frame, in the order they were drawn: each label's in the order of its text.
inline std::vector<DrawnLetter> drawnLetters(const engine::DrawList& list) {
    std::vector<DrawnLetter> letters;
    for (const auto& batch : list.batches()) {
        // Letters come from pages painted as they are needed; every other picture is a file's.
        if (!batch.texture || !batch.texture->file.empty()) continue;
        const engine::Vec2 page{static_cast<float>(batch.texture->width),
                                static_cast<float>(batch.texture->height)};
        const auto corners = list.vertices().subspan(static_cast<std::size_t>(batch.firstVertex),
                                                     static_cast<std::size_t>(batch.vertexCount));
        for (std::size_t quad = 0; quad + 3 < corners.size(); quad += 4) {
            const engine::Rect rect{corners[quad].position, corners[quad + 2].position};
            const engine::Vec2 texels = (corners[quad + 2].uv - corners[quad].uv) * page;
            const engine::Vec2 perTexel{std::abs(rect.size().x / texels.x),
                                        std::abs(rect.size().y / texels.y)};
            // A letter's picture has one clear texel all round its ink.
            letters.push_back({{rect.min + perTexel, rect.max - perTexel}, perTexel, corners[quad].color});
        }
    }
    return letters;
}

}  // namespace support
