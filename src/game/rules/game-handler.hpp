#pragma once

#include "game/data/scenes.hpp"
#include "game/data/swipe-constants.hpp"
#include "qv/display/layer.hpp"

namespace game {

struct Game;

/// The game controller: builds the play screen, starts, saves, pauses and ends games, and moves between
/// the menu and the game scene.
class GameHandler {
public:
    explicit GameHandler(Game& game);

    /// Builds the play screen in the scene of `layer`, the background's layer.
    void init(qv::Layer& layer, const std::shared_ptr<qv::Layer>& controlLayer);
    void destroy();

    void newGame(GameMode mode);
    /// Continues the saved game if the last `canContinue` allowed it and it can still be read; otherwise
    /// starts a new one.
    void continueGame(GameMode mode);
    /// Ends the game unsaved and continues its mode, `seconds` from now, unless the scene closes first.
    void retryGame(double seconds);
    bool canContinue(GameMode mode);
    void saveGame();
    void gameOver();
    void endGame(bool save);
    bool isGameRunning() const { return isGameRunning_; }

    bool isEnginePaused() const { return isEnginePaused_; }
    void pauseGame();
    void resumeGame();
    void showHelp(const std::string& helpId, GameMode mode, bool shouldPauseEngine,
                  engine::Callback onCloseCallback = {});

    /// The pause button and the clock. Both act only on a ready board outside the tutorial.
    void onMenuClick();
    void onClockClick();

    void openGameScene(GameMode mode, bool newGame);
    /// Does not resume a paused engine: whatever the paused game still had pending is dropped.
    void openMenuScene();
    /// Opens the dialog scene and notes it in `gameScenes`.
    void openDialog(DialogParams params);

    /// The support-us entries, if the reward screen is due.
    std::optional<zbt::ZBTList<Reward>> checkRewards() const;
    void showRewardScene(zbt::ZBTList<Reward> rewards);

    void setBlendColor();
    /// The theme's text colour, which fills the clock.
    Color getText1Color() const;

private:
    void beginGame(GameMode mode);
    void countGameStart(const std::string& event, GameMode mode);
    void pauseEngine();
    bool takesHudClicks() const;
    void setZenMode(bool on);

    Game& game_;
    bool isEnginePaused_ = false;
    bool canContinueFlag_ = false;
    bool isGameRunning_ = false;
    bool isDarkMode_ = false;
    int blendColor_ = 1;        ///< The theme, 1 to 8.
    engine::Scope sceneScope_;  ///< Ends with the game scene.
    engine::Scope scope_;
};

}  // namespace game
