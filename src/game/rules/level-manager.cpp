#include "game/rules/level-manager.hpp"

#include "zbt/utils.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

using zbt::ZBTTimer;

/// From the "GET READY!" banner to its cue.
constexpr double LEVEL_START_SOUND_DELAY = 1.5;
constexpr double NO_MOVES_NOTICE_SECONDS = 2;
/// From the "Time Up" dialog to the monkey's worry.
constexpr double GAME_OVER_WORRY_DELAY = 2;
/// Without a touch, the monkey frowns this often.
constexpr double IDLE_FROWN_SECONDS = 5;
/// The countdown's tick grows from silent at 20 % of the time left to full volume at none.
constexpr double COUNTDOWN_VOLUME_PER_PERCENT = 0.05;

}  // namespace

LevelManager::LevelManager(const Needs& needs, const ModeRules::Needs& rules)
    : stage_(needs.stage),
      gameConfig_(needs.gameConfig),
      services_(needs.services),
      gameBoard_(needs.gameBoard),
      levelTimer_(needs.levelTimer),
      musicManager_(needs.musicManager),
      scoreManager_(needs.scoreManager),
      cameraManager_(needs.cameraManager),
      backgroundManager_(needs.backgroundManager),
      events_(needs.events),
      control_(needs.control),
      rulesNeeds_(rules),
      scope_(needs.stage.engine.actions) {}

void LevelManager::init() {
    levelCompleted_ = gameStarted_ = isActiveZenMode_ = false;
    remainingTime_ = 0;
    musicManager_.init();
}

void LevelManager::setGameMode(GameMode mode) {
    gameMode_ = mode;
    // The rules hold parts of the play screen, so they go before those parts and come after them.
    modeRules_.reset();
    parts_.reset();
    parts_.emplace(gameBoard_.setGameMode(mode));
    modeRules_ = ModeRules::create(mode, rulesNeeds_, *parts_);
    services_.sgs.reportPlayedGameMode(mode);
}

void LevelManager::newGame(int firstLevel) {
    scoreManager_.init();
    levelNo_ = firstLevel - 1;
    newLevel();
}

void LevelManager::endGame() {
    scope_.clear();
    levelTimer_.stop();
    cameraManager_.unShake();
    forceunFreezeLevelTimer();
    stage_.swipeAudio.stopCountdownSound();
    modeRules_.reset();
    parts_.reset();
    gameBoard_.endGame();
    levelNo_ = remainingTime_ = 0;
}

int LevelManager::getTimerLimit() const {
    return getTimeLimitForLevel(gameMode_, levelNo_);
}

void LevelManager::setUpLevel(int level, const LevelData& saved) {
    gameOver_ = levelCompleted_ = false;
    gameStarted_ = true;
    levelNo_ = level;
    gameBoard_.frame().showLevel(level);
    gameBoard_.frame().showScore(scoreManager_.getScore());
    modeRules_->setUpLevel(level, saved);
    initTimer();
    showTimer();
}

void LevelManager::newLevel() {
    if (GET_READY_MESSAGE_CONFIGURED && !gameStarted_) {
        parts_->banners.showGetReadyMessage();
        ZBTTimer::startTimer(scope_, LEVEL_START_SOUND_DELAY,
                             [this] { stage_.swipeAudio.playLevelStartSound(); });
    }
    gameBoard_.progressUpdate(0);
    setUpLevel(levelNo_ + 1, {});
    services_.sgs.reportReachedLevel(levelNo_, gameMode_);
}

void LevelManager::startLevel() {
    parts_->banners.hideNoMovesText();
    if (gameConfig_.isMusicOn()) musicManager_.start();
    if (modeRules_->resetTimerEachLevel()) {
        initTimer();
        if (remainingTime_ > 0) levelTimer_.setRemainingTime(remainingTime_);
    }
    // The board takes touches before the level starts, so it may be in a shuffle, whose end starts the clock.
    if (events_.isStateReady()) resumeLevel();
    events_.startTutorial();
    modeRules_->levelStarted();
    if (modeRules_->frownsFromTheStart()) updateFrowningKid(true);
}

void LevelManager::completeLevel() {
    // Two goals can be met by one chain, and a chain reaction meets one again: one level-up, one cue.
    if (levelCompleted_) return;
    stopMusic();
    stage_.swipeAudio.playLevelClearSound();
    stage_.swipeAudio.stopCountdownSound();
    parts_->banners.showLevelUpMessage();
    levelTimer_.stop();
    remainingTime_ = 0;
    if (modeRules_->resetTimerEachLevel()) forceunFreezeLevelTimer();
    modeRules_->levelCompleted();
    levelCompleted_ = true;
    control_.saveGame();
    services_.adsManager.showLevelUpAds();
    services_.sgs.reportPlayedLevel(1);
}

void LevelManager::boardCleared() {
    if (willChangeBackground_) backgroundManager_.loadBackground();
}

void LevelManager::processGameOver() {
    stopMusic();
    control_.openDialog({.dialogId = DialogId::GAME_OVER,
                         .title = "Time Up",
                         .msgTxt = "Sorry, you ran out of time!\n\nPoints scored: " +
                                   zbt::commaVvalue(scoreManager_.getScore()) +
                                   "\n\nWould you like to play again?"});
    submitScore();
    control_.gameOver();
    ZBTTimer::startTimer(scope_, GAME_OVER_WORRY_DELAY,
                         [this] { parts_->companions.updateKidState(KID_STATE_WORRY); });
}

void LevelManager::submitScore() {
    services_.sgs.submitScore(SocialGamingService::getLeaderboardId(gameMode_), scoreManager_.getScore());
}

void LevelManager::stopMusic() {
    if (gameConfig_.isMusicOn()) musicManager_.stop();
}

LevelData LevelManager::getSaveLevelData() const {
    LevelData data{.gameOver = gameOver_,
                   .level = levelNo_,
                   .score = scoreManager_.getScore(),
                   .remainingTime = levelTimer_.getRemainingTime(),
                   .mode = gameMode_,
                   .isActiveZenMode = isActiveZenMode_};
    modeRules_->save(data);
    return data;
}

void LevelManager::loadLevelData(const LevelData& data) {
    scoreManager_.setScore(data.score);
    remainingTime_ = data.remainingTime;
    setUpLevel(data.level, data);
    isActiveZenMode_ = data.isActiveZenMode && allowsZenMode();
    gameBoard_.controls().showZenMark(isActiveZenMode_);
    if (isActiveZenMode_) lockClockForZenMode();
    levelTimer_.setRemainingTime(remainingTime_);
}

void LevelManager::continueLevel() {
    startLevel();
    showTimer();
}

void LevelManager::initTimer() {
    levelTimer_.init(getTimerLimit(), *this);
}

void LevelManager::showTimer() {
    gameBoard_.controls().timerUpdate(levelTimer_.getElapsedTime(), getTimerLimit());
}

void LevelManager::pauseLevel() {
    levelTimer_.pause();
}

void LevelManager::resumeLevel() {
    if (LEVEL_TIMER_CONFIGURED && !isActiveZenMode_) levelTimer_.start();
}

void LevelManager::noMoves() {
    parts_->banners.showNoMovesText();
    pauseLevel();
    // A second shuffle straight after the first shows its notice for its own full time.
    ZBTTimer::restartTimer(noMovesTimer_, scope_, NO_MOVES_NOTICE_SECONDS,
                           [this] { parts_->banners.hideNoMovesText(); });
}

void LevelManager::timerTick(int remainingTimePercent) {
    showTimer();
    if (LEVEL_COUNTDOWN_SOUND_CONFIGURED && remainingTimePercent <= LEVEL_COUNTDOWN_SOUND_TRIGGER) {
        stage_.swipeAudio.playCountdownSound(1 - COUNTDOWN_VOLUME_PER_PERCENT * remainingTimePercent);
        modeRules_->timeRunsLow();
    } else {
        stage_.swipeAudio.stopCountdownSound();
    }
}

void LevelManager::timerElapsed() {
    stage_.swipeAudio.playTimeUpSound();
    stage_.swipeAudio.stopCountdownSound();
    gameOver_ = true;
    kidFrowningTimer_.stop();
    events_.timerElapsed();
}

void LevelManager::freezeLevelTimer(int duration) {
    if (isActiveZenMode_) return;
    gameBoard_.controls().freezeLevelTimer();
    levelTimer_.freeze(duration);
    stage_.swipeAudio.stopCountdownSound();
}

void LevelManager::unFreezeLevelTimer() {
    gameBoard_.controls().unFreezeLevelTimer();
}

void LevelManager::forceunFreezeLevelTimer() {
    unFreezeLevelTimer();
    levelTimer_.unFreeze();
}

void LevelManager::setActiveZenMode(bool isEnable) {
    isActiveZenMode_ = isEnable;
    gameBoard_.controls().showZenMark(isEnable);
    if (isEnable) {
        lockClockForZenMode();
    } else {
        releaseClockFromZenMode();
    }
}

void LevelManager::lockClockForZenMode() {
    remainingTime_ = 0;
    unFreezeLevelTimer();
    levelTimer_.stop();
    stage_.swipeAudio.stopCountdownSound();
    events_.enableFreezeTimerPiece(false);
}

void LevelManager::releaseClockFromZenMode() {
    levelTimer_.restart();
    showTimer();
    events_.enableFreezeTimerPiece(true);
}

void LevelManager::pointsAwarded(int points, const Destruction& destruction) {
    if (gameOver_) return;
    if (destruction.isPerfectMatch) parts_->banners.showPerfectEffect();
    scoreManager_.updateScore(points);
    modeRules_->pointsAwarded(points, destruction);
}

void LevelManager::updateAfterBombExploded() {
    cameraManager_.shake();
    parts_->companions.updateKidState(KID_STATE_BOMB_EXPLODED);
    parts_->companions.updateMonster(MONSTER_STATE_BOMB_EXPLODED);
}

void LevelManager::updateFrowningKid(bool isUpdate) {
    ZBTTimer::cancelTimer(kidFrowningTimer_);
    if (!isUpdate || gameOver_) return;
    kidFrowningTimer_ = ZBTTimer::startTimer(scope_, IDLE_FROWN_SECONDS, [this] {
        parts_->companions.updateKidState(KID_STATE_FROWNING);
        updateFrowningKid(true);
    });
}

}  // namespace game
