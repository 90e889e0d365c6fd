#pragma once

#include <array>
#include <vector>

#include "host/renderer.hpp"

namespace drive {

using Pixel = std::array<std::uint8_t, 3>;  ///< Red, green and blue.

/// Of the renderer's current target, once everything submitted has been drawn.
Pixel readPixel(const host::Renderer& renderer, int x, int y);

/// The real renderer, drawing an engine's frames where nobody sees them. It needs no display.
class Canvas {
public:
    /// The engine's screen is scaled to fit `size`. The engine must outlive the canvas.
    Canvas(const engine::Engine& engine, engine::Vec2 size);

    /// The present frame, to completion.
    void draw();

    // Of the last frame drawn.
    Pixel pixel(int x, int y) const { return readPixel(renderer_, x, y); }
    /// The whole pixels inside a rectangle of the screen, row by row, in one reading.
    std::vector<Pixel> pixels(const engine::Rect& area) const;
    /// False if the file cannot be written.
    bool savePng(const std::filesystem::path& file) const;

    const host::Renderer& renderer() const { return renderer_; }

private:
    host::sdl::Video video_{host::sdl::Video::UNSEEN};
    host::sdl::Handle<SDL_Window> window_;
    host::Renderer renderer_;
    host::sdl::Handle<SDL_Texture> target_;
    SDL_Point size_;
};

}  // namespace drive
