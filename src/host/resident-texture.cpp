/*
 * Keeps the SDL copy of an engine texture, made on first use and brought up to date on later ones.
 * A texture with a file is read, checked, premultiplied by its alpha, perhaps reduced to 16 bits
 * and uploaded. One without a file is filled from its coverage bytes, and only the rows marked
 * dirty are sent again. `of` is the way in, and leaves the result on the texture itself.
 */
#include "host/resident-texture.hpp"

#include <SDL_image.h>

#include <span>
#include <stdexcept>
#include <utility>

#include "engine/files.hpp"

namespace host {
namespace {

constexpr Uint32 RGBA = SDL_PIXELFORMAT_RGBA32;

sdl::Handle<SDL_Surface> converted(sdl::Handle<SDL_Surface> picture, Uint32 format) {
    if (picture->format->format == format) return picture;
    return sdl::own(SDL_ConvertSurfaceFormat(picture.get(), format, 0), "cannot convert a picture");
}

sdl::Handle<SDL_Surface> readPicture(const engine::Texture& texture) {
    // A file that cannot be read becomes empty bytes, which do not decode, and so ends as a
    // corrupt picture below.
    const std::string bytes = engine::readFile(texture.file).value_or("");
    // The JPEG decoder would make up whatever is missing.
    const bool isCutShort = bytes.starts_with("\xff\xd8") && !bytes.ends_with("\xff\xd9");
    const sdl::Hush hush;
    sdl::Handle<SDL_Surface> picture(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    // The upload reads as many rows and columns as the texture declares, so a smaller picture
    // would be read past its end.
    if (!picture || isCutShort || picture->w != texture.width || picture->h != texture.height) {
        throw std::runtime_error("corrupt picture " + texture.file.string());
    }
    return converted(std::move(picture), RGBA);
}

/// Answers whether every pixel is opaque.
bool premultiply(SDL_Surface& picture) {
    bool isOpaque = true;
    const std::size_t count = static_cast<std::size_t>(picture.w) * static_cast<std::size_t>(picture.h);
    // Relies on the RGBA format from `readPicture`: four bytes a pixel leave no padding between
    // rows, so the picture is one run of pixels.
    for (SDL_Color& pixel : std::span(static_cast<SDL_Color*>(picture.pixels), count)) {
        if (pixel.a == SDL_ALPHA_OPAQUE) continue;
        isOpaque = false;
        const auto scaled = [&](Uint8 channel) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and gives 101, where
            // plain division would give 100.
            return static_cast<Uint8>((channel * pixel.a + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return isOpaque;
}

}  // namespace

const ResidentTexture& ResidentTexture::of(const engine::Texture& texture, SDL_Renderer& renderer) {
    if (!texture.resident) {
        auto fresh = std::make_unique<ResidentTexture>();
        if (texture.file.empty()) {
            fresh->allocate(texture, renderer, RGBA);
            // A new texture's contents are undefined, so every row is marked for the repaint
            // below.
            texture.dirtyTop = 0;
            texture.dirtyBottom = texture.height;
        } else {
            fresh->decode(texture, renderer);
        }
        // Stored only once it is complete: if decoding throws, the texture stays without a copy
        // and the next use tries again.
        texture.resident = std::move(fresh);
    }
    auto& resident = static_cast<ResidentTexture&>(*texture.resident);
    if (texture.dirtyTop < texture.dirtyBottom) {
        // Takes the range and leaves it empty, so the same rows are not sent again at the next
        // use.
        resident.repaint(texture, std::exchange(texture.dirtyTop, 0), std::exchange(texture.dirtyBottom, 0));
    }
    return resident;
}

void ResidentTexture::decode(const engine::Texture& texture, SDL_Renderer& renderer) {
    auto picture = readPicture(texture);
    // Comes before the reduction, both to work on full 8-bit channels and because the answer picks
    // the format: 565 has no alpha, 4444 has four bits of it.
    isOpaque_ = premultiply(*picture);
    if (texture.options.quantize) {
        picture =
            converted(std::move(picture), isOpaque_ ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGBA4444);
    }
    allocate(texture, renderer, picture->format->format);
    sdl::check(SDL_UpdateTexture(get(), nullptr, picture->pixels, picture->pitch),
               "cannot load " + texture.file.string());
}

void ResidentTexture::allocate(const engine::Texture& texture, SDL_Renderer& renderer, Uint32 format) {
    pixels_ = sdl::own(
        SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STATIC, texture.width, texture.height),
        "no room for the texture " + texture.file.string());
    SDL_SetTextureScaleMode(get(), texture.options.linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void ResidentTexture::repaint(const engine::Texture& texture, int top, int bottom) {
    const SDL_Rect rows{0, top, texture.width, bottom - top};
    const std::ptrdiff_t width = texture.width;
    // Holds just the dirty rows. For rows 10 to 14 of a texture 100 wide, that is 400 pixels, from
    // coverage bytes 1000 up to 1400; the bottom row is left out.
    std::vector<SDL_Color> pixels(static_cast<std::size_t>(width * rows.h));
    std::transform(texture.coverage.begin() + top * width, texture.coverage.begin() + bottom * width,
                   pixels.begin(), [](Uint8 cover) {
                       // White premultiplied by the coverage, to match the decoded pictures.
                       return SDL_Color{cover, cover, cover, cover};
                   });
    sdl::check(SDL_UpdateTexture(get(), &rows, pixels.data(), rows.w * int{sizeof(SDL_Color)}),
               "cannot draw text");
}

}  // namespace host
