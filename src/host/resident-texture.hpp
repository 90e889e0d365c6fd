#pragma once

#include "engine/texture.hpp"
#include "host/sdl.hpp"

namespace host {

/// A texture's pixels as the renderer holds them: decoded and premultiplied.
class ResidentTexture final : public engine::Texture::Resident {
public:
    /// The texture's copy, made at the first call and brought up to date with whatever has been painted.
    /// Throws, naming the file, if the picture is corrupt.
    static const ResidentTexture& of(const engine::Texture& texture, SDL_Renderer& renderer);

    SDL_Texture* get() const { return pixels_.get(); }
    bool isOpaque() const { return isOpaque_; }

private:
    void decode(const engine::Texture& texture, SDL_Renderer& renderer);
    void allocate(const engine::Texture& texture, SDL_Renderer& renderer, Uint32 format);
    void repaint(const engine::Texture& texture, int top, int bottom);

    sdl::Handle<SDL_Texture> pixels_;
    bool isOpaque_ = false;
};

}  // namespace host
