#pragma once

#include "game/data/scenes.hpp"

namespace game {

/// What the level manager and the swipe engine ask of the game controller above them.
class GameControl {
public:
    /// Writes the running game to its mode's saved game.
    virtual void saveGame() = 0;
    virtual void showHelp(HelpId helpId, GameMode mode, bool shouldPauseEngine,
                          engine::Callback onCloseCallback) = 0;
    virtual void openDialog(DialogParams params) = 0;
    /// The time is up: the game-over analytics, and the interstitial a moment later.
    virtual void gameOver() = 0;

protected:
    ~GameControl() = default;
};

}  // namespace game
