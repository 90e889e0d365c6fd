/*
 * Finds a picture's size from its first bytes, without decoding it, and keeps a register of
 * textures. Both load and blank go through make, which records a weak pointer, so a texture lives
 * only as long as its users hold it.
 */
#include "engine/texture.hpp"

#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/files.hpp"

namespace engine {
namespace {

constexpr std::size_t HEADER_BYTES = 4096;
constexpr int MAX_EDGE = 16384;

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// Reads past the end give 0, which no picture has for a size.
struct Header {
    std::string_view bytes;

    bool has(std::size_t at, std::string_view text) const {
        // The bounds check comes first because substr throws when it starts past the end.
        return at < bytes.size() && bytes.substr(at).starts_with(text);
    }
    int byte(std::size_t at) const { return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0; }
    int big16(std::size_t at) const { return byte(at) << 8 | byte(at + 1); }
    int little24(std::size_t at) const { return byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16; }
};

PixelSize jpegSize(const Header& header) {
    // Skips the two opening bytes, then goes from segment to segment. A segment's length counts
    // its own two bytes but not the marker's, hence the extra 2. Past the end the reads give 0,
    // which stops the loop.
    for (std::size_t at = 2; header.byte(at) == 0xff;
         at += 2 + static_cast<std::size_t>(header.big16(at + 2))) {
        const int marker = header.byte(at + 1);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        // The frame stores its height before its width.
        if (startsFrame) return {header.big16(at + 7), header.big16(at + 5)};
    }
    return {};
}

PixelSize webpSize(const Header& header) {
    constexpr int BITS_14 = 0x3fff;
    if (header.has(12, "VP8X")) return {header.little24(24) + 1, header.little24(27) + 1};
    if (header.has(12, "VP8L")) {
        // Two 14-bit fields, each holding the size less one, are packed end to end: the second
        // starts 14 bits in, which is one byte and 6 bits.
        return {(header.little24(21) & BITS_14) + 1, (header.little24(22) >> 6 & BITS_14) + 1};
    }
    // The mask drops the top two bits of each field, which hold a scaling hint.
    if (header.has(12, "VP8 ")) return {header.little24(26) & BITS_14, header.little24(28) & BITS_14};
    return {};
}

PixelSize pictureSize(const Header& header) {
    if (header.has(1, "PNG")) return {header.big16(18), header.big16(22)};
    if (header.has(0, "\xff\xd8")) return jpegSize(header);
    if (header.has(8, "WEBP")) return webpSize(header);
    return {};
}

}  // namespace

std::shared_ptr<Texture> TextureStore::load(const std::filesystem::path& file, TextureOptions options) {
    const auto bytes = readFile(file, HEADER_BYTES);
    if (!bytes) throw std::runtime_error("cannot read the picture " + file.string());
    const auto [width, height] = pictureSize({*bytes});
    // Unknown formats arrive here with a size of zero and are refused too.
    if (std::min(width, height) <= 0 || std::max(width, height) > MAX_EDGE) {
        throw std::runtime_error("corrupt picture " + file.string());
    }
    auto texture = make(width, height);
    texture->file = file;
    texture->options = options;
    return texture;
}

std::shared_ptr<Texture> TextureStore::blank(int width, int height) {
    auto texture = make(width, height);
    texture->coverage.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    texture->dirtyBottom = height;
    return texture;
}

std::shared_ptr<Texture> TextureStore::make(int width, int height) {
    // Dropping dead entries at each creation keeps the register from growing without end.
    std::erase_if(textures_, [](const auto& texture) { return texture.expired(); });
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    textures_.push_back(texture);
    return texture;
}

std::vector<std::shared_ptr<const Texture>> TextureStore::living() const {
    std::vector<std::shared_ptr<const Texture>> result;
    for (const auto& texture : textures_) {
        // Locking shares ownership, so these textures stay alive while the caller keeps the list.
        if (auto alive = texture.lock()) result.push_back(std::move(alive));
    }
    return result;
}

std::size_t TextureStore::bytes() const {
    std::size_t total = 0;
    for (const auto& texture : living()) {
        // Blank textures have no file and are not counted.
        if (texture->file.empty()) continue;
        // MAX_EDGE keeps a loaded picture's product within an int: 16384 squared is 268435456. A
        // 1024 by 1024 picture counts as 4 MiB, or 2 when quantized.
        const int pixels = texture->width * texture->height;
        total += static_cast<std::size_t>(pixels) * (texture->options.quantize ? 2 : 4);
    }
    return total;
}

}  // namespace engine
