#include "game/rules/level-manager.hpp"

#include "game/rules/game.hpp"
#include "zbt/utils.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {

using zbt::ZBTTimer;

LevelManager::LevelManager(Game& game) : game_(game), scope_(game.stage.engine.actions) {}

void LevelManager::init() {
    levelCompleted_ = gameStarted_ = isActiveZenMode_ = false;
    remainingTime_ = 0;
    game_.musicManager.init();
}

void LevelManager::setGameMode(GameMode mode) {
    gameMode_ = mode;
    game_.gameBoard.setGameMode(mode);
    modeRules_ = ModeRules::create(game_, mode);
    game_.services.sgs.reportPlayedGameMode(mode);
}

void LevelManager::newGame(int firstLevel) {
    game_.scoreManager.init();
    levelNo_ = firstLevel - 1;
    newLevel();
}

void LevelManager::endGame() {
    scope_.clear();
    game_.levelTimer.stop();
    game_.cameraManager.unShake();
    forceunFreezeLevelTimer();
    game_.stage.swipeAudio.stopCountdownSound();
    game_.gameBoard.endGame();
    modeRules_.reset();
    levelNo_ = remainingTime_ = 0;
}

int LevelManager::getTimerLimit() const {
    return getTimeLimitForLevel(gameMode_, levelNo_);
}

void LevelManager::setUpLevel(int level, const LevelData& saved) {
    gameOver_ = levelCompleted_ = false;
    gameStarted_ = true;
    levelNo_ = level;
    game_.gameBoard.frame().showLevel(level);
    game_.gameBoard.frame().showScore(game_.scoreManager.getScore());
    modeRules_->setUpLevel(saved);
    initTimer();
    showTimer();
}

void LevelManager::newLevel() {
    if (GET_READY_MESSAGE_CONFIGURED && !gameStarted_) {
        game_.gameBoard.banners().showGetReadyMessage();
        ZBTTimer::startTimer(scope_, 1.5, [this] { game_.stage.swipeAudio.playLevelStartSound(); });
    }
    game_.gameBoard.progressUpdate(0);
    setUpLevel(levelNo_ + 1, {});
    game_.services.sgs.reportReachedLevel(levelNo_, gameMode_);
}

void LevelManager::startLevel() {
    game_.gameBoard.banners().hideNoMovesText();
    if (game_.records.gameConfig.isMusicOn()) game_.musicManager.start();
    if (!isInTimeAttackMode()) {
        initTimer();
        if (remainingTime_ > 0) game_.levelTimer.setRemainingTime(remainingTime_);
    }
    // The board takes touches before the level starts, so it may be in a shuffle, whose end starts the clock.
    if (game_.swipeEngine.isStateReady()) resumeLevel();
    game_.swipeEngine.startTutorial();
    modeRules_->levelStarted();
}

void LevelManager::completeLevel() {
    // Two goals can be met by one chain, and a chain reaction meets one again: one level-up, one cue.
    if (levelCompleted_) return;
    stopMusic();
    game_.stage.swipeAudio.playLevelClearSound();
    game_.stage.swipeAudio.stopCountdownSound();
    game_.gameBoard.banners().showLevelUpMessage();
    game_.levelTimer.stop();
    remainingTime_ = 0;
    if (!isInTimeAttackMode()) forceunFreezeLevelTimer();
    modeRules_->levelCompleted();
    progressUpdate(100);
    levelCompleted_ = true;
    game_.gameHandler.saveGame();
    game_.services.adsManager.showLevelUpAds();
    game_.services.sgs.reportPlayedLevel(1);
}

void LevelManager::boardCleared() {
    if (willChangeBackground_) game_.backgroundManager.loadBackground();
}

void LevelManager::processGameOver() {
    stopMusic();
    game_.gameHandler.openDialog({.dialogId = "gameOver",
                                  .title = "Time Up",
                                  .msgTxt = "Sorry, you ran out of time!\n\nPoints scored: " +
                                            zbt::commaVvalue(game_.scoreManager.getScore()) +
                                            "\n\nWould you like to play again?"});
    submitScore();
    game_.gameHandler.gameOver();
    ZBTTimer::startTimer(scope_, 2, [this] { game_.gameBoard.companions().updateKidState(KID_STATE_WORRY); });
}

void LevelManager::submitScore() {
    game_.services.sgs.submitScore(SocialGamingService::getLeaderboardId(gameMode_),
                                   game_.scoreManager.getScore());
}

void LevelManager::stopMusic() {
    if (game_.records.gameConfig.isMusicOn()) game_.musicManager.stop();
}

LevelData LevelManager::getSaveLevelData() const {
    LevelData data{.gameOver = gameOver_,
                   .level = levelNo_,
                   .score = game_.scoreManager.getScore(),
                   .remainingTime = game_.levelTimer.getRemainingTime(),
                   .mode = gameMode_,
                   .isActiveZenMode = isActiveZenMode_};
    modeRules_->save(data);
    return data;
}

void LevelManager::loadLevelData(const LevelData& data) {
    game_.scoreManager.setScore(data.score);
    remainingTime_ = data.remainingTime;
    setUpLevel(data.level, data);
    isActiveZenMode_ = data.isActiveZenMode && !isInTimeAttackMode();
    game_.gameBoard.controls().showZenMark(isActiveZenMode_);
    if (isActiveZenMode_) lockClockForZenMode();
    game_.levelTimer.setRemainingTime(remainingTime_);
}

void LevelManager::continueLevel() {
    startLevel();
    showTimer();
}

void LevelManager::initTimer() {
    game_.levelTimer.init(getTimerLimit(), *this);
}

void LevelManager::showTimer() {
    game_.gameBoard.controls().timerUpdate(game_.levelTimer.getElapsedTime(), getTimerLimit());
}

void LevelManager::pauseLevel() {
    game_.levelTimer.pause();
}

void LevelManager::resumeLevel() {
    if (LEVEL_TIMER_CONFIGURED && !isActiveZenMode_) game_.levelTimer.start();
}

void LevelManager::noMoves() {
    game_.gameBoard.banners().showNoMovesText();
    pauseLevel();
    // A second shuffle straight after the first shows its notice for its own full time.
    ZBTTimer::restartTimer(noMovesTimer_, scope_, 2, [this] { game_.gameBoard.banners().hideNoMovesText(); });
}

void LevelManager::timerTick(int remainingTimePercent) {
    showTimer();
    if (LEVEL_COUNTDOWN_SOUND_CONFIGURED && remainingTimePercent <= LEVEL_COUNTDOWN_SOUND_TRIGGER) {
        game_.stage.swipeAudio.playCountdownSound(1 - 0.05 * remainingTimePercent);
        modeRules_->timeRunsLow();
    } else {
        game_.stage.swipeAudio.stopCountdownSound();
    }
}

void LevelManager::timerElapsed() {
    game_.stage.swipeAudio.playTimeUpSound();
    game_.stage.swipeAudio.stopCountdownSound();
    gameOver_ = true;
    kidFrowningTimer_.stop();
    game_.swipeEngine.timerElapsed();
}

void LevelManager::freezeLevelTimer(int duration) {
    if (isActiveZenMode_) return;
    game_.gameBoard.controls().freezeLevelTimer();
    game_.levelTimer.freeze(duration);
    game_.stage.swipeAudio.stopCountdownSound();
}

void LevelManager::unFreezeLevelTimer() {
    game_.gameBoard.controls().unFreezeLevelTimer();
}

void LevelManager::forceunFreezeLevelTimer() {
    unFreezeLevelTimer();
    game_.levelTimer.unFreeze();
}

void LevelManager::setActiveZenMode(bool isEnable) {
    isActiveZenMode_ = isEnable;
    game_.gameBoard.controls().showZenMark(isEnable);
    if (isEnable) {
        lockClockForZenMode();
    } else {
        releaseClockFromZenMode();
    }
}

void LevelManager::lockClockForZenMode() {
    remainingTime_ = 0;
    unFreezeLevelTimer();
    game_.levelTimer.stop();
    game_.stage.swipeAudio.stopCountdownSound();
    game_.swipeEngine.enableFreezeTimerPiece(false);
}

void LevelManager::releaseClockFromZenMode() {
    game_.levelTimer.restart();
    showTimer();
    game_.swipeEngine.enableFreezeTimerPiece(true);
}

void LevelManager::pointsAwarded(int points, const Destruction& destruction) {
    if (gameOver_) return;
    if (destruction.isPerfectMatch) game_.gameBoard.banners().showPerfectEffect();
    game_.scoreManager.updateScore(points);
    modeRules_->pointsAwarded(points, destruction);
}

void LevelManager::progressUpdate(int percent) {
    if (!levelCompleted_ && !isInScorePanicMode())
        game_.gameBoard.progressUpdate(static_cast<float>(percent));
}

void LevelManager::updateAfterBombExploded() {
    game_.cameraManager.shake();
    game_.gameBoard.companions().updateKidState(KID_STATE_BOMB_EXPLODED);
    game_.gameBoard.companions().updateMonster(MONSTER_STATE_BOMB_EXPLODED);
}

void LevelManager::updateFrowningKid(bool isUpdate) {
    ZBTTimer::cancelTimer(kidFrowningTimer_);
    if (!isUpdate || gameOver_) return;
    kidFrowningTimer_ = ZBTTimer::startTimer(scope_, 5, [this] {
        game_.gameBoard.companions().updateKidState(KID_STATE_FROWNING);
        updateFrowningKid(true);
    });
}

}  // namespace game
