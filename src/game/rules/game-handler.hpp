#pragma once

#include "game/rules/swipe-engine.hpp"

namespace game {

/// The game controller: builds the play screen, starts, saves, pauses and ends games, and moves between
/// the menu and the game scene. The level manager and the swipe engine reach it as their `GameControl`.
class GameHandler final : public GameControl {
public:
    /// What the controller uses. All of it outlives the controller.
    struct Needs {
        const Stage& stage;
        const GameData& gameData;
        Records& records;
        Services& services;
        GameScenes& gameScenes;
        GameBoard& gameBoard;
        LevelManager& levelManager;
        SwipeEngine& swipeEngine;
        PointsManager& pointsManager;
        MusicManager& musicManager;
        BackgroundManager& backgroundManager;
        CameraManager& cameraManager;
    };

    explicit GameHandler(const Needs& needs);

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
    void saveGame() override;
    void gameOver() override;
    void endGame(bool save);
    bool isGameRunning() const { return isGameRunning_; }

    bool isEnginePaused() const { return isEnginePaused_; }
    void pauseGame();
    void resumeGame();
    void showHelp(HelpId helpId, GameMode mode, bool shouldPauseEngine,
                  engine::Callback onCloseCallback) override;

    /// The pause button and the clock. Both act only on a ready board outside the tutorial.
    void onMenuClick();
    void onClockClick();

    void openGameScene(GameMode mode, bool newGame);
    /// Does not resume a paused engine: whatever the paused game still had pending is dropped.
    void openMenuScene();
    /// Opens the dialog scene and notes it in `gameScenes`.
    void openDialog(DialogParams params) override;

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

    const Needs uses_;
    bool isEnginePaused_ = false;
    bool canContinueFlag_ = false;
    bool isGameRunning_ = false;
    /// Set from 7:00 to 17:59, not at night: the dark text colours are the ones that read by daylight.
    bool isDarkMode_ = false;
    int blendColor_ = 1;        ///< The theme, 1 to 8.
    engine::Scope sceneScope_;  ///< Ends with the game scene.
    engine::Scope scope_;
};

}  // namespace game
