/*
 * Builds the pause button and the clock button, then changes the clock's look as the game runs.
 * Configuration constants decide whether each is built at all, so the clock may be missing for the
 * object's whole life. The ice and the Zen mark each use their own sprite pointer as the record of
 * being shown, which makes repeated calls harmless.
 */
#include "game/hud/hud-controls.hpp"

#include "zbt/utils.hpp"

namespace game {
namespace {

constexpr int ZEN_MARK_PRIORITY = 57;
constexpr int FREEZE_PRIORITY = 58;

}  // namespace

HudControls::HudControls(const Stage& stage, qv::Layer& controlLayer, const Params& params)
    : canvas_(stage, controlLayer) {
    // With either constant false its control is never created; for the clock, `clock_` and
    // `clockButton_` then stay empty, and later methods test for that.
    if constexpr (GAME_MAIN_MENU_BUTTON_CONFIGURED) createMainMenuButton(params.onMenuClick);
    if constexpr (COUNTDOWN_TIMER_METER_CONFIGURED) createClock(params);
}

void HudControls::createMainMenuButton(engine::Callback onClick) {
    // Each button state needs a sprite of its own, so the picture is made three times; only the
    // pressed one is scaled and tinted.
    const auto image = [this](Vec2 scale) {
        return canvas_.stage.sprite({.name = "pause-button.png", .scale = scale});
    };
    const auto pressed = image(BTN_PRESS_SCALE);
    pressed->setColor(BTN_PRESS_COLOR);
    const auto button =
        qv::Button2::create(canvas_.stage.kit, {.image = image({1, 1}),
                                                .imagePressed = pressed,
                                                .imageDisabled = image({1, 1}),
                                                .layer = &canvas_.layer,
                                                .pos = canvas_.layout.PLAY_GAME_BTN_BACK_MENU_POS,
                                                .onClick = std::move(onClick)});
    canvas_.scope.adopt(button)->setPriority(GAME_BOARD_MAIN_MENU_BUTTON_LAYER);
}

void HudControls::createClock(const Params& params) {
    const Stage& stage = canvas_.stage;
    const Vec2 scale = uniform(canvas_.layout.CLOCK_SCALE);
    // The clock has to exist before its button, because the clock's group serves as the button's
    // image. It is kept in `clock_` so that later time updates reach the same hand and fill.
    clock_.emplace(stage.kit, Clock::Params{.bezel = stage.sprite({.name = "clock.png", .scale = scale}),
                                            .hand = stage.sprite({.name = "clockwise.png", .scale = scale}),
                                            .fillColor = params.clockColor});
    clockButton_ = canvas_.scope.adopt(qv::Button2::create(stage.kit, {.image = clock_->group,
                                                                       .layer = &canvas_.layer,
                                                                       .pos = canvas_.layout.CLOCK_POS,
                                                                       .onClick = params.onClockClick}));
}

void HudControls::timerUpdate(int elapsedTime, int maxTime) {
    if (clock_) clock_->setTime(static_cast<float>(elapsedTime), static_cast<float>(maxTime));
}

void HudControls::playOnClock(const SheetEntry& sheet) {
    // Sized at 2.2 times the clock's own scale, so the burst keeps its proportion to the clock in
    // every layout.
    canvas_.effect({&sheet, FREEZE_PRIORITY, uniform(2.2f * canvas_.layout.CLOCK_SCALE)},
                   canvas_.layout.CLOCK_POS);
}

void HudControls::freezeLevelTimer() {
    // Plays ahead of the test on purpose of the order: a freeze during a freeze is heard, but adds
    // no second layer of ice.
    canvas_.stage.swipeAudio.playMatch3FreezingSound();
    if (freezeSprite_) return;
    freezeSprite_ = canvas_.sprite("freeze-time-effect.png", canvas_.layout.CLOCK_POS, FREEZE_PRIORITY);
    playOnClock(sheets::FREEZE);
}

void HudControls::unFreezeLevelTimer() {
    // Here the test precedes the sound, so a thaw with no ice is silent as well as invisible.
    if (!freezeSprite_) return;
    canvas_.stage.swipeAudio.playMatch3FreezingDestroySound();
    playOnClock(sheets::FREEZE_END);
    zbt::safeDestroy(freezeSprite_);
}

void HudControls::showZenMark(bool shown) {
    // Returns when there is no clock to mark, or when the mark is already in the requested state;
    // otherwise a repeated `true` would add a second overlay.
    if (!clockButton_ || shown == (zenModePanel_ != nullptr)) return;
    if (shown) {
        // Made without a layer or position, since it is shown as an overlay child of the clock
        // button.
        zenModePanel_ = canvas_.stage.sprite({.name = "zen-mode.png", .priority = ZEN_MARK_PRIORITY});
        clockButton_->addOverlayChild(zenModePanel_);
    } else {
        // Detached from the button while the pointer still names it; destroying it first would
        // leave nothing to pass here.
        clockButton_->removeOverlayChild(zenModePanel_);
        zbt::safeDestroy(zenModePanel_);
    }
}

}  // namespace game
