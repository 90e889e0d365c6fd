#pragma once

#include <functional>
#include <map>
#include <variant>

#include "qv/display/sprite.hpp"

namespace qv {

/// A text such as "game", or a character's number.
using AtlasId = std::variant<int, std::string>;

struct AtlasFrame {
    std::string name;
    /// With y growing upward from the centre of the untrimmed picture.
    engine::Quad quad;
    Vec2 sourceSize;
    bool trimmed = false;
};

/// The frames that a descriptor lists, in its order; nothing if any of it is malformed.
std::optional<std::vector<AtlasFrame>> readAtlasDescriptor(std::string_view text);

/// A sprite cut from an atlas. It is born upside down, so its vertical scale is negative when it is upright.
class AtlasSprite : public Sprite {
public:
    using Sprite::Sprite;

    std::string frameName;
};

/// The registry of loaded sprite atlases. There is no count of users: one release ends an atlas for all.
class TexturePacker {
public:
    static constexpr std::string_view DESCRIPTOR_EXTENSION = ".atlas";

    struct FrameInfo {
        std::shared_ptr<engine::QuadDeck> deck;  ///< The atlas's own, shared by all its sprites.
        int index = 0;
        bool trimmed = false;
        Vec2 sourceSize;
    };

    explicit TexturePacker(Kit& kit) : kit_(kit) {}

    /// A missing frame silently draws nothing, so tests listen here.
    std::function<void(std::string_view frame)> onMissingFrame;

    /// Does nothing for an id that is loaded. Throws if either file is missing or corrupt.
    void loadTexturePackerFiles(const AtlasId& id, const std::string& imagePath,
                                const std::string& descriptorPath);
    /// The same for the image and descriptor that a base path has in the graphics pack.
    void loadFromPack(const AtlasId& id, std::string_view base, std::string_view imageExtension);
    /// Frees the image at once; the atlas's sprites draw nothing from then on.
    void removeTPTexture(const AtlasId& id);

    std::optional<FrameInfo> getTextureDeckFromTP(std::string_view name, const AtlasId& id) const;
    std::shared_ptr<AtlasSprite> newSpriteFromSheet(std::string_view name, const AtlasId& id,
                                                    Layer* layer = nullptr) const;
    /// Switches to another frame of the sprite's own atlas.
    void replaceImageForSprite(AtlasSprite& sprite, std::string_view name, const AtlasId& id) const;

private:
    struct Atlas {
        std::shared_ptr<engine::QuadDeck> deck;
        std::map<std::string, FrameInfo, std::less<>> frames;
    };

    Kit& kit_;
    std::map<AtlasId, Atlas> tpMaps_;
};

}  // namespace qv
