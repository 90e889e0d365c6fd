#pragma once

#include <map>

#include "engine/ease.hpp"
#include "qv/display/texture-drawable.hpp"

namespace qv {

/// A texture cut into frames, counted from 1, with named frame animations.
class SpriteSheet : public TextureDrawable {
public:
    enum class Mode { ONCE, LOOP };

    struct SheetAnim {
        std::string name;  ///< If empty, the record's position in its list.
        std::vector<int> indexes;
        double sec = 0;  ///< Per frame.
        Mode mode = Mode::LOOP;
    };

    struct Anim {
        engine::KeyCurve curve;
        double animTime = 0;
        Mode animMode = Mode::LOOP;
    };

    struct Tiling {
        Vec2 tile;                 ///< Texture pixels.
        std::optional<int> tileX;  ///< As many as fit, unless given.
        std::optional<int> tileY;
        float spacing = 0;
        float margin = 0;
    };

    using EndCallback = std::function<void(SpriteSheet&)>;
    using TextureDrawable::TextureDrawable;

    static std::shared_ptr<SpriteSheet> create(Kit& kit, std::shared_ptr<engine::Texture> texture);

    void setTiledSheets(const Tiling& tiling);
    void setTileSize(int tileX, int tileY);
    /// One frame for each rectangle of texture pixels.
    void setSheets(const std::vector<engine::Rect>& sheets);
    int sheetSize() { return static_cast<int>(quads().size()); }

    void setSheetAnims(const std::vector<SheetAnim>& anims);
    void setSheetAnim(const SheetAnim& anim);
    const Anim* getSheetAnim(const std::string& name) const;

    /// An unknown name starts the current animation again.
    void playAnim(const std::string& name) { playAnimWithCallback(name, nullptr); }
    /// Calls back once the last frame of a play-once animation has had its time.
    void playAnimWithCallback(const std::string& name, EndCallback onAnimEnd);
    void stopAnim() { playback_.stop(); }
    bool isCurrentAnim(const std::string& name) const { return getSheetAnim(name) == currentAnim_; }

private:
    Vec2 textureSize() const;
    void showFrameAt(double time) { setIndex(static_cast<int>(currentAnim_->curve.valueAt(time))); }

    std::map<std::string, Anim> animTable_;
    const Anim* currentAnim_ = nullptr;
    engine::ActionHandle playback_;
};

}  // namespace qv
