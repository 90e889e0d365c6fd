#pragma once

#include "engine/engine.hpp"
#include "host/resident-texture.hpp"

namespace host {

/// Submits an engine's frames to SDL. The engine and the window must outlive it.
class Renderer {
public:
    /// `flags` are SDL's, such as vsync, beyond those that the game needs.
    Renderer(const engine::Engine& engine, SDL_Window& window, Uint32 flags);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Called before each picture is decoded, which can take many frames' time.
    engine::Callback beforeDecoding;

    SDL_Renderer* get() const { return sdl_.get(); }
    /// A texture to draw into, with an alpha channel.
    sdl::Handle<SDL_Texture> makeTarget(SDL_Point size) const;

    /// Draws the present frame on SDL's current target, scaled to fit between black bars.
    void draw();

    /// Decodes one of the pictures that the game holds and has not drawn yet, so that its first use holds up
    /// no frame.
    void warmUp() const;

private:
    const ResidentTexture& resident(const engine::Texture& texture) const;
    void paint(SDL_Texture* target, const SDL_Rect& area) const;
    void submit(const engine::DrawList::Batch& batch) const;

    const engine::Engine& engine_;
    sdl::Handle<SDL_Renderer> sdl_;
    sdl::Handle<SDL_Texture> detour_;
    engine::DrawList list_;
};

}  // namespace host
