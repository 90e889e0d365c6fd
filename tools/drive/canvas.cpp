#include "drive/canvas.hpp"

#include <SDL_image.h>

namespace drive {

namespace sdl = host::sdl;

Pixel readPixel(const host::Renderer& renderer, int x, int y) {
    const SDL_Rect place{x, y, 1, 1};
    Pixel color{};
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
    target_ = renderer_.makeTarget(size_);
    sdl::check(SDL_SetRenderTarget(renderer_.get(), target_.get()), "cannot start drawing");
}

void Canvas::draw() {
    renderer_.draw();
    pixel(0, 0);  // waits for the graphics card
}

bool Canvas::savePng(const std::filesystem::path& file) const {
    const auto frame = sdl::own(SDL_CreateRGBSurfaceWithFormat(0, size_.x, size_.y, 0, SDL_PIXELFORMAT_RGB24),
                                "cannot read the frame");
    sdl::check(
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels, frame->pitch),
        "cannot read the frame");
    return IMG_SavePNG(frame.get(), file.c_str()) == 0;
}

}  // namespace drive
