/*
 * Cuts a texture into frames and plays named sequences of them. The tiling methods work out
 * rectangles and hand them to `setSheets`, which replaces the quads. An animation is stored as a
 * curve from time to frame number, and playback reads that curve at each fixed step. The texture
 * has to be set before cutting.
 */
#include "qv/display/sprite-sheet.hpp"

#include <stdexcept>

#include "engine/loop.hpp"

namespace qv {

std::shared_ptr<SpriteSheet> SpriteSheet::create(Kit& kit, std::shared_ptr<engine::Texture> texture) {
    auto sheet = std::make_shared<SpriteSheet>(kit);
    sheet->setTexture(std::move(texture));
    return sheet;
}

Vec2 SpriteSheet::textureSize() const {
    if (!getTexture()) throw std::logic_error("a sprite sheet needs a texture before it is cut");
    return getTexture()->size();
}

void SpriteSheet::setTiledSheets(const Tiling& tiling) {
    if (tiling.tile.x <= 0 || tiling.tile.y <= 0) throw std::logic_error("a sprite sheet needs a tile size");
    const Vec2 margin{tiling.margin, tiling.margin};
    const Vec2 pitch = tiling.tile + Vec2{tiling.spacing, tiling.spacing};
    // A texture 100 wide with margin 2, spacing 2 and tiles of 30 gives 98 / 32, cut down to 3
    // columns, with left edges at 2, 34 and 66. Rows are the outer loop, so frames count left to
    // right and then down.
    const Vec2 fitting = (textureSize() - margin) / pitch;
    std::vector<engine::Rect> sheets;
    for (int row = 0; row < tiling.tileY.value_or(static_cast<int>(fitting.y)); ++row) {
        for (int column = 0; column < tiling.tileX.value_or(static_cast<int>(fitting.x)); ++column) {
            const Vec2 corner = margin + pitch * Vec2{static_cast<float>(column), static_cast<float>(row)};
            sheets.push_back({corner, corner + tiling.tile});
        }
    }
    setSheets(sheets);
}

// A 256 by 128 texture cut 4 by 2 has tiles of 64 by 64. Passing the counts along keeps rounding
// from losing a row or column.
void SpriteSheet::setTileSize(int tileX, int tileY) {
    setTiledSheets(
        {textureSize() / Vec2{static_cast<float>(tileX), static_cast<float>(tileY)}, tileX, tileY});
}

void SpriteSheet::setSheets(const std::vector<engine::Rect>& sheets) {
    const Vec2 size = textureSize();
    quads().clear();
    for (const engine::Rect& sheet : sheets) {
        // The quad keeps the frame's pixel size, while texture coordinates are fractions: pixels
        // 64 to 128 of 256 become 0.25 to 0.5.
        quads().push_back({engine::Rect::centered(sheet.size()),
                           engine::Quad::corners({sheet.min / size, sheet.max / size})});
    }
}

void SpriteSheet::setSheetAnims(const std::vector<SheetAnim>& anims) {
    int position = 0;
    for (SheetAnim anim : anims) {
        // Named records count too, so an unnamed one in third place is called "3".
        ++position;
        if (anim.name.empty()) anim.name = std::to_string(position);
        setSheetAnim(anim);
    }
}

void SpriteSheet::setSheetAnim(const SheetAnim& anim) {
    if (anim.indexes.empty()) throw std::logic_error("the animation " + anim.name + " has no frames");
    engine::KeyCurve curve;
    const auto addKey = [&](int frame) {
        // The time comes from the keys already present: three frames at 0.1 seconds start at 0,
        // 0.1 and 0.2, and a loop gets a further key at 0.3.
        const double time = anim.sec * static_cast<double>(curve.keys.size());
        curve.keys.push_back({time, static_cast<float>(frame), engine::Ease::FLAT});
    };
    for (const int frame : anim.indexes) addKey(frame);
    // Holds the last frame for its full time before the loop wraps.
    if (anim.mode == Mode::LOOP) addKey(anim.indexes.back());
    // Map entries do not move, so `currentAnim_` stays valid as others are added. Redefining the
    // current animation changes it in place, even during playback.
    animTable_[anim.name] = {std::move(curve), anim.sec * static_cast<double>(anim.indexes.size()),
                             anim.mode};
}

const SpriteSheet::Anim* SpriteSheet::getSheetAnim(const std::string& name) const {
    const auto found = animTable_.find(name);
    return found == animTable_.end() ? nullptr : &found->second;
}

void SpriteSheet::playAnimWithCallback(const std::string& name, EndCallback onAnimEnd) {
    stopAnim();
    if (const Anim* named = getSheetAnim(name)) currentAnim_ = named;
    if (!currentAnim_) return;
    showFrameAt(0);
    playback_ = scope().everyStep([this, onAnimEnd = std::move(onAnimEnd), steps = 0]() mutable {
        const int length = engine::stepsIn(currentAnim_->animTime);
        // A loop returns to step 0 on reaching its length, so it never gets to the ending below. A
        // play-once animation does.
        if (++steps >= length && currentAnim_->animMode == Mode::LOOP) steps = 0;
        showFrameAt(steps * engine::STEP);
        if (steps < length) return;
        // Stopping comes before the callback, so an animation started there keeps running.
        stopAnim();
        if (onAnimEnd) onAnimEnd(*self<SpriteSheet>());
    });
}

}  // namespace qv
