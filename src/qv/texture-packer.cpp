/*
 * Reads atlas descriptors into quads and keeps each loaded atlas under its id, as a deck of quads
 * and a map from frame name to place in that deck. An atlas has to be loaded before its frames can
 * be found. Sprites share the atlas's deck and differ by index, so removing an atlas takes the
 * image from its existing sprites too, though the deck lives on while one of them holds it.
 */
#include "qv/texture-packer.hpp"

#include <stdexcept>

#include "qv/kit.hpp"
#include "zbt/record.hpp"

namespace qv {
namespace {

constexpr double MAX_PIXELS = 16384;

/// Two numbers of a record, each from 0 to `limit`.
std::optional<Vec2> readPair(const zbt::Record& record, const char* first, const char* second, double limit) {
    // A field that yields no number becomes -1, which the range check rejects; 0 and the limit
    // itself pass.
    const double x = record[first].number().value_or(-1);
    const double y = record[second].number().value_or(-1);
    if (std::min(x, y) < 0 || std::max(x, y) > limit) return std::nullopt;
    return Vec2{static_cast<float>(x), static_cast<float>(y)};
}

std::optional<AtlasFrame> readFrame(const zbt::Record& record) {
    const auto name = record["name"].text();
    const auto corner = readPair(record["spriteColorRect"], "x", "y", MAX_PIXELS);
    const auto kept = readPair(record["spriteColorRect"], "width", "height", MAX_PIXELS);
    const auto source = readPair(record["spriteSourceSize"], "width", "height", MAX_PIXELS);
    const auto uvMin = readPair(record["uvRect"], "u0", "v0", 1);
    const auto uvMax = readPair(record["uvRect"], "u1", "v1", 1);
    const auto trimmed = record["spriteTrimmed"].flag();
    const auto rotated = record["textureRotated"].flag();
    if (!name || !corner || !kept || !source || !uvMin || !uvMax || !trimmed || !rotated) return std::nullopt;

    // Moves the origin from the top left, with y downward, to the centre, with y upward. A 60 by
    // 40 cut at (10, 5) of a 100 by 80 picture gets its bottom left at (10 - 50, 40 - 5 - 40) =
    // (-40, -5) and its top right at (20, 35).
    const Vec2 bottomLeft{corner->x - source->x / 2, source->y / 2 - corner->y - kept->y};
    // Top left, top right, bottom right, bottom left; a rotated frame is stored a quarter turn clockwise.
    auto uv = engine::Quad::corners({*uvMin, *uvMax});
    // The picture's top left is stored at the top right, so the list must start there. This has to
    // precede the reversal, after which the same shift would turn the picture the other way.
    if (*rotated) std::ranges::rotate(uv, uv.begin() + 1);
    std::ranges::reverse(uv);  // the quad's y grows upward, so its corners start at the bottom
    return AtlasFrame{*name, {{bottomLeft, bottomLeft + *kept}, uv}, *source, *trimmed};
}

}  // namespace

std::optional<std::vector<AtlasFrame>> readAtlasDescriptor(std::string_view text) {
    const zbt::Record descriptor = zbt::readRecord(text);
    const auto* list = descriptor["frames"].fields();
    if (!list) return std::nullopt;
    std::vector<AtlasFrame> frames;
    for (const auto& entry : *list) {
        auto frame = readFrame(entry.value);
        // One bad frame rejects the whole list, so a caller never gets a partly read atlas.
        if (!frame) return std::nullopt;
        frames.push_back(std::move(*frame));
    }
    return frames;
}

void TexturePacker::loadTexturePackerFiles(const AtlasId& id, const std::string& imagePath,
                                           const std::string& descriptorPath) {
    if (tpMaps_.contains(id)) return;
    const auto frames = readAtlasDescriptor(kit_.resourceManager.readFile(descriptorPath));
    if (!frames)
        throw std::runtime_error("corrupt atlas descriptor " + kit_.engine.asset(descriptorPath).string());

    Atlas atlas{std::make_shared<engine::QuadDeck>()};
    atlas.deck->texture = kit_.engine.textures.load(kit_.engine.asset(imagePath));
    for (const AtlasFrame& frame : *frames) {
        atlas.deck->quads.push_back(frame.quad);
        // Taken after the push, so indices count from 1.
        const auto index = static_cast<int>(atlas.deck->quads.size());
        atlas.frames[frame.name] = {atlas.deck, index, frame.trimmed, frame.sourceSize};
    }
    // Registered last, so a throw above leaves the id unloaded and a later call can try again.
    tpMaps_.emplace(id, std::move(atlas));
}

void TexturePacker::loadFromPack(const AtlasId& id, std::string_view base, std::string_view imageExtension) {
    loadTexturePackerFiles(id, kit_.zbt.packPath(base, imageExtension),
                           kit_.zbt.packPath(base, DESCRIPTOR_EXTENSION));
}

void TexturePacker::removeTPTexture(const AtlasId& id) {
    if (const auto entry = tpMaps_.extract(id)) entry.mapped().deck->texture.reset();
}

std::optional<TexturePacker::FrameInfo> TexturePacker::getTextureDeckFromTP(std::string_view name,
                                                                            const AtlasId& id) const {
    if (const auto atlas = tpMaps_.find(id); atlas != tpMaps_.end()) {
        const auto& frames = atlas->second.frames;
        if (const auto frame = frames.find(name); frame != frames.end()) return frame->second;
    }
    if (onMissingFrame) onMissingFrame(name);
    return std::nullopt;
}

// A missing frame still gives a sprite, with its name set but no deck, and not null.
std::shared_ptr<AtlasSprite> TexturePacker::newSpriteFromSheet(std::string_view name, const AtlasId& id,
                                                               Layer* layer) const {
    auto sprite = std::make_shared<AtlasSprite>(kit_);
    sprite->frameName = name;
    if (const auto frame = getTextureDeckFromTP(name, id)) {
        sprite->setDeck(frame->deck);
        sprite->setIndex(frame->index);
    }
    sprite->flipVertical();
    sprite->setLayer(layer);
    return sprite;
}

// Only the index changes, so `id` must name the atlas whose deck the sprite already holds. A
// missing frame leaves both name and picture as they were.
void TexturePacker::replaceImageForSprite(AtlasSprite& sprite, std::string_view name,
                                          const AtlasId& id) const {
    if (const auto frame = getTextureDeckFromTP(name, id)) {
        sprite.frameName = name;
        sprite.setIndex(frame->index);
    }
}

}  // namespace qv
