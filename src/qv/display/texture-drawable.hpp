#pragma once

#include "qv/display/display-object.hpp"

namespace qv {

/// A display object that draws a texture from a deck of its own. It is born at the global graphics scale.
class TextureDrawable : public DisplayObject {
public:
    explicit TextureDrawable(Kit& kit);

    const std::shared_ptr<engine::Texture>& getTexture() const { return quads_->texture; }
    /// Empty unless the texture was set by its path.
    const std::string& getTexturePath() const { return texturePath_; }
    void setTexture(const std::string& path);
    void setTexture(std::shared_ptr<engine::Texture> texture);

protected:
    std::vector<engine::Quad>& quads() { return quads_->quads; }
    virtual void onFirstTexture() {}

private:
    std::shared_ptr<engine::QuadDeck> quads_ = std::make_shared<engine::QuadDeck>();
    std::string texturePath_;
};

}  // namespace qv
