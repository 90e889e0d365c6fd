#pragma once

#include <filesystem>
#include <memory>

#include "engine/draw-list.hpp"
#include "engine/texture.hpp"

namespace engine {

/// A typeface at any size. Sizes and measures are pixels.
class Font {
public:
    struct Line {
        float ascent = 0;
        float height = 0;
    };

    struct Glyph {
        const Texture* texture = nullptr;  ///< Null for a glyph with no ink. Lives as long as the font.
        Quad quad;                         ///< From the pen's place on the baseline, y downward.
    };

    virtual ~Font() = default;

    virtual Line line(float size) = 0;
    virtual float advance(char32_t code, float size) = 0;
    virtual float kerning(char32_t left, char32_t right, float size) = 0;
    /// Rasterised at first use, so a game that is never drawn makes no pixels.
    virtual Glyph glyph(char32_t code, float size) = 0;
};

/// Both throw if the file is missing or corrupt.
std::shared_ptr<Font> loadTrueTypeFont(const std::filesystem::path& file, TextureStore& textures);
/// A ".fnt" text file of `info`, `common`, `page`, `char` and `kerning` lines, beside its page pictures.
std::shared_ptr<Font> loadBitmapFont(const std::filesystem::path& file, TextureStore& textures);

}  // namespace engine
