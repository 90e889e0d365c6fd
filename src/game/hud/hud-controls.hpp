#pragma once

#include "game/hud/clock.hpp"
#include "game/hud/hud-canvas.hpp"
#include "qv/gui/button2.hpp"

namespace game {

/// The control layer: the pause button, and the clock with its ice and its Zen mark.
class HudControls {
public:
    struct Params {
        Color clockColor;
        engine::Callback onMenuClick;
        engine::Callback onClockClick;
    };

    HudControls(const Stage& stage, qv::Layer& controlLayer, const Params& params);

    void timerUpdate(int elapsedTime, int maxTime);
    /// A second freeze only sounds; a thaw without ice does nothing.
    void freezeLevelTimer();
    void unFreezeLevelTimer();
    void showZenMark(bool shown);

private:
    void createMainMenuButton(engine::Callback onClick);
    void createClock(const Params& params);
    void playOnClock(const SheetEntry& sheet);

    HudCanvas canvas_;
    std::optional<Clock> clock_;
    std::shared_ptr<qv::Button2> clockButton_;
    std::shared_ptr<qv::AtlasSprite> freezeSprite_;
    std::shared_ptr<qv::AtlasSprite> zenModePanel_;
};

}  // namespace game
