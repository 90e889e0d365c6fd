#pragma once

#include "engine/engine.hpp"
#include "host/sdl.hpp"

namespace host {

/// Submits an engine's frames to SDL. The engine and the window must outlive it.
class Renderer {
public:
    /// `flags` are SDL's, such as vsync, beyond those that the game needs.
    Renderer(const engine::Engine& engine, SDL_Window& window, Uint32 flags);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    SDL_Renderer* get() const { return sdl_.get(); }
    /// A texture to draw into, with an alpha channel.
    sdl::Handle<SDL_Texture> makeTarget(SDL_Point size) const;

    /// Draws the present frame on SDL's current target, scaled to fit between black bars.
    void draw();

    /// A picture that the game holds and that has not been decoded yet. Decoding it ahead of its first use
    /// keeps that use from holding up a frame.
    std::shared_ptr<const engine::Texture> nextColdTexture() const;
    void warmUp(const engine::Texture& texture) const;

private:
    void paint(SDL_Texture* target, const SDL_Rect& area) const;
    void submit(const engine::DrawList::Batch& batch) const;

    const engine::Engine& engine_;
    sdl::Handle<SDL_Renderer> sdl_;
    sdl::Handle<SDL_Texture> detour_;
    engine::DrawList list_;
};

}  // namespace host
