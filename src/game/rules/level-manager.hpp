#pragma once

#include "game/rules/game-control.hpp"
#include "game/rules/level-timer.hpp"
#include "game/rules/mode-rules.hpp"
#include "game/services/services.hpp"

namespace game {

/// Runs each level from its set-up, through its countdown, to level-up or game over. It tells the swipe
/// engine through `LevelEvents`, and asks the game controller through `GameControl`.
class LevelManager final : public TimerManager::Observer {
public:
    /// What the level uses. All of it outlives the level manager, except the two it reports to.
    struct Needs {
        const Stage& stage;
        const GameConfig& gameConfig;
        Services& services;
        GameBoard& gameBoard;
        TimerManager& levelTimer;
        MusicManager& musicManager;
        ScoreManager& scoreManager;
        CameraManager& cameraManager;
        BackgroundManager& backgroundManager;
        LevelEvents& events;
        GameControl& control;
    };

    /// `rules` is handed to the rules of each game.
    LevelManager(const Needs& needs, const ModeRules::Needs& rules);

    /// For each new game scene.
    void init();
    /// Takes the mode, builds its play screen and then its rules, before a new or a continued game.
    void setGameMode(GameMode mode);
    /// `firstLevel` is above 1 for a game that goes on from one that was lost.
    void newGame(int firstLevel = 1);
    /// Cancels everything the game had pending, ends its rules and then its play screen.
    void endGame();

    GameMode getGameMode() const { return gameMode_; }
    bool isInArcadeMode() const { return gameMode_ == GAME_MODE_ARCADE; }
    bool isInGemCollectorMode() const { return gameMode_ == GAME_MODE_GEM_COLLECTOR; }
    bool isInScorePanicMode() const { return gameMode_ == GAME_MODE_SCORE_PANIC; }
    bool isInTimeAttackMode() const { return gameMode_ == GAME_MODE_TIME_ATTACK; }
    bool isInMonsterFightMode() const { return gameMode_ == GAME_MODE_MONSTER_FIGHT; }
    /// From `setGameMode` to `endGame`.
    ModeRules& modeRules() { return *modeRules_; }
    const ModeRules& modeRules() const { return *modeRules_; }

    /// 0 outside a game.
    int getCurrentLevelNo() const { return levelNo_; }
    int getTimerLimit() const;
    bool isGameOver() const { return gameOver_; }
    bool isLevelCompleted() const { return levelCompleted_; }

    void newLevel();
    void startLevel();
    /// Called again for the same level, it does nothing.
    void completeLevel();
    void shouldChangeBackground(bool should) { willChangeBackground_ = should; }
    void boardCleared();
    void processGameOver();

    LevelData getSaveLevelData() const;
    void loadLevelData(const LevelData& data);
    void continueLevel();

    void pauseLevel();
    void resumeLevel();
    void noMoves();
    void doneNoMoves() { resumeLevel(); }
    void freezeLevelTimer(int duration);

    /// Zen mode is play without a countdown. Leaving it gives the level its whole time again.
    bool isInZenMode() const { return isActiveZenMode_; }
    bool allowsZenMode() const { return modeRules_ && modeRules_->allowsZenMode(); }
    void setActiveZenMode(bool isEnable);

    void pointsAwarded(int points, const Destruction& destruction);
    void updateAfterBombExploded();
    /// With true, the monkey frowns every few seconds from now until the next call.
    void updateFrowningKid(bool isUpdate);

private:
    void timerTick(int remainingTimePercent) override;
    void timerElapsed() override;
    void unFreezeLevelTimer() override;

    void setUpLevel(int level, const LevelData& saved);
    void initTimer();
    void showTimer();
    void forceunFreezeLevelTimer();
    void lockClockForZenMode();
    void releaseClockFromZenMode();
    void stopMusic();
    void submitScore();

    const Needs uses_;
    const ModeRules::Needs rulesNeeds_;

    GameMode gameMode_ = GAME_MODE_ARCADE;
    int levelNo_ = 0;
    bool gameOver_ = false;
    bool levelCompleted_ = false;
    int remainingTime_ = 0;  ///< Of a loaded level, until it is won or Zen mode begins; otherwise 0.
    bool isActiveZenMode_ = false;
    bool gameStarted_ = false;  ///< A level has been set up in this scene.
    bool willChangeBackground_ = false;
    std::optional<ModeParts> parts_;  ///< The play screen's, from `setGameMode` to `endGame`.
    std::unique_ptr<ModeRules> modeRules_;
    engine::ActionHandle kidFrowningTimer_;
    engine::ActionHandle noMovesTimer_;
    engine::Scope scope_;  ///< Ends with the game.
};

}  // namespace game
