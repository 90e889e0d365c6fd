#pragma once

#include "drive/harness.hpp"

namespace support {

/// As for a player who has seen the tutorial and every mode's rules.
inline void skipLessons(drive::Harness& run) {
    game::PlayerState& state = run.app().records.state;
    state.showedTutorial = true;
    state.isShowGameplayTut = state.isShowZenModeTut = false;
    for (int mode = 0; mode < game::GAME_MODE_COUNT; ++mode) {
        state.showedGameContextHelp.insert(static_cast<game::GameMode>(mode));
    }
    run.app().gameData.saveState(state);
}

/// From start-up to the first level's countdown.
inline void startPlaying(drive::Harness& run) {
    skipLessons(run);
    run.waitForMenu();
    run.play(game::GAME_MODE_ARCADE);
    run.wait(8);
}

/// Three cells that can be chained.
inline game::Path findChain(const drive::GameState& state) {
    for (const game::Index middle : game::ALL_INDEXES) {
        game::Path chain;
        for (const game::Index next : game::ALL_INDEXES) {
            if (next.isNeighbor(middle) && state.board[next].value == state.board[middle].value) {
                chain.push_back(next);
            }
        }
        if (chain.size() >= 2) return {chain[0], middle, chain[1]};
    }
    throw std::logic_error("the board has no move");
}

}  // namespace support
