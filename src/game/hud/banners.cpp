/*
 * Builds the messages over the board and plays them out. A banner is a panel and a label made as a
 * pair; the passing ones are handed to `burst` part by part, while the no-moves pair is kept in a
 * member until it is hidden. The perfect effect uses two sprites of its own.
 */
#include "game/hud/banners.hpp"

#include "zbt/utils.hpp"

namespace game {
namespace {

using engine::Animation;
using engine::TRANSPARENT;

// The part stands still for three seconds, then grows and fades together during a fourth.
void burst(qv::DisplayObject& part, Vec2 growth) {
    playOnce(part, Animation().wait(3).parallel(
                       {Animation(part).seekColor(TRANSPARENT, 1), Animation(part).moveScl(growth, 1)}));
}

}  // namespace

Banners::Banner Banners::create(const std::string& message, std::optional<int> panelPriority,
                                std::optional<int> textPriority) {
    const float size = canvas_.layout.LARGE_MESSAGE_TEXT_FONT_SIZE;
    const TextStyle style{size, {canvas_.stage.zbt.iPhoneAdjust(1024.0f), 2 * size}};
    return {canvas_.sprite("text-panel.png", {}, panelPriority),
            canvas_.label({message, {}, style, TEXT_ON_WOOD_COLOR, textPriority})};
}

void Banners::showAndBurst(const Banner& banner) {
    burst(*banner.panel, {6, -6});  // an atlas sprite's vertical scale is negative
    burst(*banner.text, {6, 6});
}

void Banners::showNoMovesText() {
    // The label stands for the whole pair: while it is there, further calls keep the banner that
    // is already up.
    if (!noMoves_.text) noMoves_ = create("NO MOVES!");
}

void Banners::hideNoMovesText() {
    zbt::safeDestroy(noMoves_.panel);
    zbt::safeDestroy(noMoves_.text);
}

void Banners::showPerfectEffect() {
    constexpr Color GOLD{0.96f, 0.75f, 0, 1};
    canvas_.stage.engine.log(">>>> GameBoard:showPerfectEffect()");

    // Above the middle, because a perfect match often brings the level-up banner with it.
    const Vec2 pos = canvas_.adjusted({0, -140});
    const auto flare = canvas_.sprite("perfect-flare.png", pos, {}, 2);
    flare->setBlendMode(engine::BLEND_ADD);
    // Read before the scale is zeroed below, because the flare grows back to this size.
    const Vec2 fullScale = flare->getScl();
    const auto tilt = static_cast<float>(canvas_.stage.engine.scenery.range(-30, 30));
    flare->setScl({});
    flare->setColor(TRANSPARENT);
    playOnce(*flare,
             Animation()
                 .parallel({Animation(flare).seekScl(fullScale, 0.3), Animation(flare).seekColor(GOLD, 0.3),
                            Animation(flare).seekRot(tilt, 0.3)})
                 .parallel({Animation(flare).seekColor(TRANSPARENT, 1),
                            Animation(flare).moveLoc(canvas_.adjusted({0, -50}), 1)}));

    // Waits, rises and fades for half a second each, so the text outlasts the flare, which is gone
    // after 1.3 seconds.
    const auto text = canvas_.sprite("perfect-text.png", pos);
    playOnce(*text,
             Animation(text).wait(0.5).moveLoc(canvas_.adjusted({0, -60}), 0.5).seekColor(TRANSPARENT, 0.5));
}

}  // namespace game
