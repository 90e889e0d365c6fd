#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/geometry.hpp"

namespace engine {

struct TextureOptions {
    bool quantize = false;  ///< 16 bits per pixel.
    bool linear = true;     ///< Bilinear filtering.
};

/// A picture as the engine knows it: a file and its size. Only a renderer ever decodes the pixels.
class Texture {
public:
    /// The renderer's copy. It is freed with the texture or with the renderer, whichever goes first.
    struct Resident {
        virtual ~Resident() = default;
    };

    std::filesystem::path file;  ///< Empty for a texture that is painted at run time.
    int width = 0;
    int height = 0;
    TextureOptions options;

    /// A painted texture is white with this coverage, one byte per pixel, row by row.
    std::vector<std::uint8_t> coverage;
    /// The rows painted since the renderer last looked; the renderer empties the range.
    mutable int dirtyTop = 0;
    mutable int dirtyBottom = 0;

    mutable std::unique_ptr<Resident> resident;

    Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

/// Makes textures and keeps track of the living ones, without keeping any alive.
class TextureStore {
public:
    /// Reads only the header of a PNG, JPEG or WebP file. Throws if it is missing or is none of those.
    std::shared_ptr<Texture> load(const std::filesystem::path& file, TextureOptions options = {});
    std::shared_ptr<Texture> blank(int width, int height);

    std::vector<std::shared_ptr<const Texture>> living() const;
    /// The memory that the living picture files take once decoded.
    std::size_t bytes() const;

private:
    std::shared_ptr<Texture> make(int width, int height);

    std::vector<std::weak_ptr<const Texture>> textures_;
};

}  // namespace engine
