/*
 * Draws an engine's frames into a texture and reads them back as single pixels, blocks of pixels
 * or a PNG. The hidden window of one pixel serves only to create the renderer. The constructor
 * leaves the texture set as the render target, and drawing and reading both rely on it staying so.
 */
#include "drive/canvas.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace drive {

namespace sdl = host::sdl;

Pixel readPixel(const host::Renderer& renderer, int x, int y) {
    const SDL_Rect place{x, y, 1, 1};
    Pixel color{};
    // The pitch is the size of the one pixel read, three bytes.
    sdl::check(
        SDL_RenderReadPixels(renderer.get(), &place, SDL_PIXELFORMAT_RGB24, color.data(), sizeof color),
        "cannot read the frame");
    return color;
}

Canvas::Canvas(const engine::Engine& engine, engine::Vec2 size)
    : window_(sdl::own(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL),
                       "cannot start drawing")),
      renderer_(engine, *window_, 0),
      size_(sdl::rounded(size)) {
    // Made here rather than in the initialiser list because target_ is declared before size_,
    // which would still be unset.
    target_ = renderer_.makeTarget(size_);
    sdl::check(SDL_SetRenderTarget(renderer_.get(), target_.get()), "cannot start drawing");
}

void Canvas::draw() {
    renderer_.draw();
    pixel(0, 0);  // waits for the graphics card
}

std::vector<Pixel> Canvas::pixels(const engine::Rect& area) const {
    // Rounding inwards leaves out pixels that are only partly covered: from 1.2 to 4.8, left is 2
    // and right is 4, which gives columns 2 and 3.
    const int left = std::max(0, static_cast<int>(std::ceil(area.min.x)));
    const int top = std::max(0, static_cast<int>(std::ceil(area.min.y)));
    const int right = std::min(size_.x, static_cast<int>(std::floor(area.max.x)));
    const int bottom = std::min(size_.y, static_cast<int>(std::floor(area.max.y)));
    if (right <= left || bottom <= top) return {};
    std::vector<Pixel> found(static_cast<std::size_t>((right - left) * (bottom - top)));
    const SDL_Rect place{left, top, right - left, bottom - top};
    // The pitch is exactly one row of pixels, so rows follow each other in `found` without
    // padding.
    sdl::check(SDL_RenderReadPixels(renderer_.get(), &place, SDL_PIXELFORMAT_RGB24, found.data(),
                                    place.w * static_cast<int>(sizeof(Pixel))),
               "cannot read the frame");
    return found;
}

bool Canvas::savePng(const std::filesystem::path& file) const {
    const auto frame = sdl::own(SDL_CreateRGBSurfaceWithFormat(0, size_.x, size_.y, 0, SDL_PIXELFORMAT_RGB24),
                                "cannot read the frame");
    // Uses the surface's own pitch, as SDL may pad its rows.
    sdl::check(
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels, frame->pitch),
        "cannot read the frame");
    return IMG_SavePNG(frame.get(), file.c_str()) == 0;
}

}  // namespace drive
