#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace bake {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    Rect times(int factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
    bool operator==(const Rect&) const = default;
};

/// Premultiplied 0xAARRGGBB, as cairo draws it.
using Pixel = std::uint32_t;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct Bitmap {
    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h)) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    /// Both share the bitmap's pixels and must not outlive it. The surface is for reading only.
    Surface surface() const;
    Context draw();

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// Averages squares of `factor` by `factor` pixels.
Bitmap shrink(const Bitmap& bitmap, int factor);

/// Where the area reaches beyond the bitmap, the edge pixels repeat.
Bitmap crop(const Bitmap& bitmap, Rect area);
void paste(Bitmap& target, const Bitmap& part, int left, int top);
Bitmap turnClockwise(const Bitmap& bitmap);

/// The smallest rectangle around every visible pixel; empty if there is none.
Rect visibleBounds(const Bitmap& bitmap);

}  // namespace bake
