#pragma once

#include "game/app/application.hpp"
#include "host/options.hpp"
#include "host/stand-ins.hpp"

namespace host {

/// The game running on the device that the options name, with no window and no clock of its own. The real
/// program and the test harness both work it from outside, through the engine and the events below.
class Device {
public:
    /// `machine` brings the folders, the seed, the clock and the log; the options make it a device.
    Device(const Options& options, engine::Environment machine,
           game::BuildSettings settings = game::BuildSettings::ofThisBuild());

    engine::Engine engine;
    StandIns standIns;
    game::Application application;

    /// In pixels, upright. It is the game's own `engine.window.screenSize` unless no view fits this screen:
    /// then the game is given the nearest one that has a view, and is shown scaled to fit.
    engine::Vec2 screenSize() const { return screenSize_; }

    /// Leaving cancels the held touches. The phones' bridges tell the game of both; the desktop game hears
    /// only of leaving, from its host.
    void enterBackground();
    void enterForeground();
    /// Android's back button. False if the game leaves the press to the host.
    bool pressBack();
    /// The player quits: a running game is saved, on every platform.
    void close();

private:
    Platform platform_;
    engine::Vec2 screenSize_;
};

/// The baked assets: beside the program in a build folder, or where `cmake --install` puts them.
std::filesystem::path findAssets();

}  // namespace host
