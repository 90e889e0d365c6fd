#pragma once

#include "drive/player.hpp"

namespace support {

using drive::findChain;
using drive::Player;

/// Starts the game again as for someone who has seen the tutorial and every mode's rules page, and waits
/// for the menu.
inline void becomeVeteran(drive::Harness& run) {
    game::PlayerState state{.firstRun = false, .isShowGameplayTut = false, .isShowZenModeTut = false};
    for (int mode = 0; mode < game::GAME_MODE_COUNT; ++mode) {
        state.showedGameContextHelp.insert(static_cast<game::GameMode>(mode));
    }
    run.app().gameData.saveState(state);
    run.restart();
    run.waitForMenu();
}

}  // namespace support
