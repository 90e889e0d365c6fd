/*
 * Offers pixel work on 32-bit bitmaps with alpha in the top byte: drawing through cairo,
 * shrinking, cutting, pasting, turning and finding the visible part. Drawing and paste change a
 * bitmap in place, while the other operations build a new result and leave their input as it was.
 */
#include "bake-art/bitmap.hpp"

#include <algorithm>

namespace bake {

// The surface uses the pixels in place, so the Bitmap must outlive it and must not reallocate them
// meanwhile.
Surface Bitmap::surface() const {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy};
}

Context Bitmap::draw() {
    // cairo_create takes its own reference to the surface, so the temporary one may go at the end
    // of the statement.
    return {cairo_create(surface().get()), cairo_destroy};
}

Bitmap shrink(const Bitmap& bitmap, int factor) {
    if (factor == 1) return bitmap;
    Bitmap small(bitmap.width / factor, bitmap.height / factor);
    const auto count = static_cast<Pixel>(factor * factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Pixel sums[4] = {};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const Pixel pixel = bitmap.at(x * factor + dx, y * factor + dy);
                    for (int c = 0; c < 4; ++c) sums[c] += (pixel >> (8 * c)) & 0xff;
                }
            }
            // Adding half the count rounds to the nearest value: at factor 2, a sum of 510 gives
            // (510 + 2) / 4 = 128. The mean is at most 255 and cannot spill into the next channel.
            for (int c = 0; c < 4; ++c) small.at(x, y) |= ((sums[c] + count / 2) / count) << (8 * c);
        }
    }
    return small;
}

Bitmap crop(const Bitmap& bitmap, Rect area) {
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        // Positions outside the bitmap read its nearest edge pixel, which is how buildAtlas gets
        // its rim.
        const int row = std::clamp(area.y + y, 0, bitmap.height - 1);
        for (int x = 0; x < area.width; ++x) {
            part.at(x, y) = bitmap.at(std::clamp(area.x + x, 0, bitmap.width - 1), row);
        }
    }
    return part;
}

void paste(Bitmap& target, const Bitmap& part, int left, int top) {
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) target.at(left + x, top + y) = part.at(x, y);
    }
}

Bitmap turnClockwise(const Bitmap& bitmap) {
    Bitmap turned(bitmap.height, bitmap.width);
    for (int y = 0; y < bitmap.height; ++y) {
        // At a height of 2, pixel (0, 0) moves to (1, 0) and (0, 1) to (0, 0).
        for (int x = 0; x < bitmap.width; ++x) turned.at(bitmap.height - 1 - y, x) = bitmap.at(x, y);
    }
    return turned;
}

Rect visibleBounds(const Bitmap& bitmap) {
    // The last tail of a blur cannot be seen, and would only cost room in the atlas.
    constexpr Pixel faintestAlpha = 2;
    int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y) >> 24 < faintestAlpha) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            // Rows come in rising order, so the latest is the lowest. right and bottom are
            // exclusive, and right stays 0 if no pixel is visible.
            bottom = y + 1;
        }
    }
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

}  // namespace bake
