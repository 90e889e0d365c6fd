/*
 * Gives a display object a quad deck of its own and swaps the deck's texture, with a hook that
 * runs for the first one.
 */
#include "qv/display/texture-drawable.hpp"

#include <stdexcept>

#include "qv/kit.hpp"

namespace qv {

TextureDrawable::TextureDrawable(Kit& kit) : DisplayObject(kit) {
    setDeck(quads_);
    setScl(kit.zbt.globalScale());
}

void TextureDrawable::setTexture(const std::string& path) {
    setTexture(kit().textureManager.request(path));
    // Stored last, because the overload just called clears the path.
    texturePath_ = path;
}

void TextureDrawable::setTexture(std::shared_ptr<engine::Texture> texture) {
    if (!texture) throw std::invalid_argument("texture nil value!");
    texturePath_.clear();
    const bool isFirst = !quads_->texture;
    quads_->texture = std::move(texture);
    if (isFirst) onFirstTexture();
}

}  // namespace qv
