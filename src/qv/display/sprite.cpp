/*
 * Runs two endless effects, each of which starts its own next round when a fade or wait ends. Each
 * has one action handle, stopped before a new round begins, so repeated calls do not stack up.
 */
#include "qv/display/sprite.hpp"

#include "engine/animation.hpp"
#include "qv/display/layer.hpp"
#include "qv/kit.hpp"
#include "zbt/zbt-timer.hpp"

namespace qv {

std::shared_ptr<Sprite> Sprite::create(Kit& kit, const Params& params) {
    auto sprite = std::make_shared<Sprite>(kit);
    if (params.texture) sprite->setTexture(*params.texture);
    sprite->setLayer(params.layer);
    sprite->setPos(params.pos);
    return sprite;
}

void Sprite::bounce(int force) {
    isBouncing_ = true;
    // Kept from the first wobble on, so that random offsets do not add up and `endBounce` can
    // restore it.
    if (!baseScale_) baseScale_ = getScl();
    // A force of 100 draws from -0.1 to 0.1, separately for each axis.
    const auto draw = [&] { return static_cast<float>(kit().engine.scenery.range(-force, force)) / 1000; };
    const Vec2 target = *baseScale_ + Vec2{draw(), draw()} * kit().zbt.globalScale();
    stopBounce();
    bounceAnim_ =
        engine::Animation(*this).seekScl(target, 0.5).play(scope(), [this, force] { bounce(force); });
}

void Sprite::endBounce() {
    isBouncing_ = false;
    stopBounce();
    if (baseScale_) setScl(*baseScale_);
}

void Sprite::autoTransformColor() {
    stopAutoTransformColor();
    isTransformColor_ = true;
    engine::Random& random = kit().engine.scenery;
    const auto again = [this] { autoTransformColor(); };
    // Before a tint, a draw above 30 means another wait, but at most three in a row: the fourth
    // brings the count to 4 and goes on to the fade. The way back to white never waits.
    if (!isHeadingForTint_ && random.percent() > 30 && ++transformColorDelayCount_ < 4) {
        colorStep_ = zbt::ZBTTimer::startTimer(scope(), 5, again);
        return;
    }
    const auto tenths = [&](int low, int high) { return static_cast<float>(random.range(low, high)) / 10; };
    isHeadingForTint_ = !isHeadingForTint_;
    const Color target =
        isHeadingForTint_ ? Color{tenths(6, 10), tenths(2, 8), tenths(2, 8), 1} : engine::WHITE;
    transformColorDelayCount_ = 0;
    colorStep_ = engine::Animation(*this).seekColor(target, 0.5).play(scope(), again);
}

void Sprite::endAutoTransformColor() {
    isTransformColor_ = false;
    // Makes the next start head for a tint instead of white.
    isHeadingForTint_ = false;
    stopAutoTransformColor();
}

}  // namespace qv
