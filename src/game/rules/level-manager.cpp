/*
 * Keeps the state of the level being played (its number, time, Zen mode, and whether it is won or
 * lost) and passes what happens on to the mode's rules, the play screen and the sound.
 * `setGameMode` has to come first: it makes `parts_` and `modeRules_`, which the level's methods
 * use until `endGame` drops them. `setUpLevel` prepares a new or a loaded level, but the clock
 * starts later, from `startLevel` or at the end of a shuffle. The level closes through
 * `completeLevel` or `timerElapsed`, whose flags then turn away a second win or late points.
 */
#include "game/rules/level-manager.hpp"

#include "zbt/utils.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

using zbt::ZBTTimer;

/// From the "GET READY!" banner to its cue.
constexpr double LEVEL_START_SOUND_DELAY = 1.5;
// Longer than the 1 s the flow waits before it shuffles, so the notice is still up when the
// shuffle begins.
constexpr double NO_MOVES_NOTICE_SECONDS = 2;
/// From the "Time Up" dialog to the monkey's worry.
constexpr double GAME_OVER_WORRY_DELAY = 2;
/// Without a touch, the monkey frowns this often.
constexpr double IDLE_FROWN_SECONDS = 5;
/// The countdown's tick grows from silent at 20 % of the time left to full volume at none.
constexpr double COUNTDOWN_VOLUME_PER_PERCENT = 0.05;

}  // namespace

// The rules' needs are kept because `setGameMode` makes a new set of rules from them each time.
LevelManager::LevelManager(const Needs& needs, const ModeRules::Needs& rules)
    : uses_(needs), rulesNeeds_(rules), scope_(needs.stage.engine.actions) {}

void LevelManager::init() {
    levelCompleted_ = gameStarted_ = isActiveZenMode_ = false;
    remainingTime_ = 0;
    uses_.musicManager.init();
}

void LevelManager::setGameMode(GameMode mode) {
    gameMode_ = mode;
    // The rules hold parts of the play screen, so they go before those parts and come after them.
    modeRules_.reset();
    // `emplace` alone would have the board build the new parts while the old ones still exist, as
    // its argument is evaluated first.
    parts_.reset();
    parts_.emplace(uses_.gameBoard.setGameMode(mode));
    modeRules_ = ModeRules::create(mode, rulesNeeds_, *parts_);
    uses_.services.sgs.reportPlayedGameMode(mode);
}

void LevelManager::newGame(int firstLevel) {
    uses_.scoreManager.init();
    // `newLevel` adds one: a `firstLevel` of 1 is stored as 0 and set up as level 1.
    levelNo_ = firstLevel - 1;
    newLevel();
}

void LevelManager::endGame() {
    // Goes first, because the timers in this scope call into `parts_`, which is dropped further
    // down. The rules go before the parts they hold.
    scope_.clear();
    uses_.levelTimer.stop();
    uses_.cameraManager.unShake();
    forceunFreezeLevelTimer();
    uses_.stage.swipeAudio.stopCountdownSound();
    modeRules_.reset();
    parts_.reset();
    uses_.gameBoard.endGame();
    levelNo_ = remainingTime_ = 0;
}

int LevelManager::getTimerLimit() const {
    return getTimeLimitForLevel(gameMode_, levelNo_);
}

void LevelManager::setUpLevel(int level, const LevelData& saved) {
    gameOver_ = levelCompleted_ = false;
    gameStarted_ = true;
    // Must be set before `initTimer` and `showTimer`, which work out the time limit from the mode
    // and this number.
    levelNo_ = level;
    uses_.gameBoard.frame().showLevel(level);
    uses_.gameBoard.frame().showScore(uses_.scoreManager.getScore());
    modeRules_->setUpLevel(level, saved);
    initTimer();
    showTimer();
}

void LevelManager::newLevel() {
    // Tested before `setUpLevel` raises the flag. A level-up finds it set, so the banner and its
    // cue do not come again between levels.
    if (GET_READY_MESSAGE_CONFIGURED && !gameStarted_) {
        parts_->banners.showGetReadyMessage();
        ZBTTimer::startTimer(scope_, LEVEL_START_SOUND_DELAY,
                             [this] { uses_.stage.swipeAudio.playLevelStartSound(); });
    }
    uses_.gameBoard.progressUpdate(0);
    setUpLevel(levelNo_ + 1, {});
    uses_.services.sgs.reportReachedLevel(levelNo_, gameMode_);
}

void LevelManager::startLevel() {
    parts_->banners.hideNoMovesText();
    if (uses_.gameConfig.isMusicOn()) uses_.musicManager.start();
    // Set up again at the start, the countdown takes a continued level's time, and a level continued in Zen
    // mode shows its whole time.
    initTimer();
    // Zero means no time was carried over, and the level keeps the full limit just set by
    // `initTimer`.
    if (remainingTime_ > 0) uses_.levelTimer.setRemainingTime(remainingTime_);
    // The board takes touches before the level starts, so it may be in a shuffle, whose end starts the clock.
    if (uses_.events.isStateReady()) resumeLevel();
    uses_.events.startTutorial();
    modeRules_->levelStarted();
    if (modeRules_->frownsFromTheStart()) updateFrowningKid(true);
}

void LevelManager::completeLevel() {
    // Two goals can be met by one chain, and a chain reaction meets one again: one level-up, one cue.
    if (levelCompleted_) return;
    stopMusic();
    uses_.stage.swipeAudio.playLevelClearSound();
    uses_.stage.swipeAudio.stopCountdownSound();
    parts_->banners.showLevelUpMessage();
    uses_.levelTimer.stop();
    // Otherwise the next `startLevel` would give the new level the time left from a continued one.
    remainingTime_ = 0;
    if (!modeRules_->keepsFreezeOverLevelUp()) forceunFreezeLevelTimer();
    modeRules_->levelCompleted();
    // Set after the rules' own `levelCompleted`, so during that call the level still counts as not
    // won.
    levelCompleted_ = true;
    uses_.services.adsManager.showLevelUpAds();
    uses_.services.sgs.reportPlayedLevel(1);
}

void LevelManager::boardCleared() {
    // The flow asks for this as a level ends, before the number moves on: after level 3 the
    // background changes (3 % 3 is 0), after level 4 it does not. Waiting for the cleared board
    // keeps the old one behind the last pieces.
    if (willChangeBackground_) uses_.backgroundManager.loadBackground();
}

// Not called from `timerElapsed`, which only marks the game as lost and lets the board finish
// first. The score is therefore read here, when the dialog opens.
void LevelManager::processGameOver() {
    stopMusic();
    uses_.control.openDialog({.dialogId = DialogId::GAME_OVER,
                              .title = "Time Up",
                              .msgTxt = "Sorry, you ran out of time!\n\nPoints scored: " +
                                        zbt::commaVvalue(uses_.scoreManager.getScore()) +
                                        "\n\nWould you like to play again?"});
    submitScore();
    uses_.control.gameOver();
    ZBTTimer::startTimer(scope_, GAME_OVER_WORRY_DELAY,
                         [this] { parts_->companions.updateKidState(KID_STATE_WORRY); });
}

void LevelManager::submitScore() {
    uses_.services.sgs.submitScore(SocialGamingService::getLeaderboardId(gameMode_),
                                   uses_.scoreManager.getScore());
}

void LevelManager::stopMusic() {
    if (uses_.gameConfig.isMusicOn()) uses_.musicManager.stop();
}

LevelData LevelManager::getSaveLevelData() const {
    LevelData data{.gameOver = gameOver_,
                   .level = levelNo_,
                   .score = uses_.scoreManager.getScore(),
                   .remainingTime = uses_.levelTimer.getRemainingTime(),
                   .mode = gameMode_,
                   .isActiveZenMode = isActiveZenMode_};
    // The rules add their mode's own fields last, so `modeRules_` must exist: call this only
    // between `setGameMode` and `endGame`.
    modeRules_->save(data);
    return data;
}

void LevelManager::loadLevelData(const LevelData& data) {
    // Comes before `setUpLevel`, which puts the score on the screen.
    uses_.scoreManager.setScore(data.score);
    remainingTime_ = data.remainingTime;
    setUpLevel(data.level, data);
    // A saved Zen flag is dropped if `allowsZenMode` refuses it. The lock below sets
    // `remainingTime_` to 0, so it must precede the last line, which hands that time to the timer.
    isActiveZenMode_ = data.isActiveZenMode && allowsZenMode();
    uses_.gameBoard.controls().showZenMark(isActiveZenMode_);
    if (isActiveZenMode_) lockClockForZenMode();
    uses_.levelTimer.setRemainingTime(remainingTime_);
}

void LevelManager::continueLevel() {
    startLevel();
    // `setUpLevel` drew the clock before the saved time was put back, so it is drawn again here.
    showTimer();
}

void LevelManager::initTimer() {
    uses_.levelTimer.init(getTimerLimit(), *this);
}

void LevelManager::showTimer() {
    uses_.gameBoard.controls().timerUpdate(uses_.levelTimer.getElapsedTime(), getTimerLimit());
}

void LevelManager::pauseLevel() {
    uses_.levelTimer.pause();
}

void LevelManager::resumeLevel() {
    // Zen mode is tested here so that callers can resume after a pause or a shuffle without asking
    // about it.
    if (LEVEL_TIMER_CONFIGURED && !isActiveZenMode_) uses_.levelTimer.start();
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
        // At 10 % left the volume is 1 - 0.05 * 10 = 0.5, and at 5 % it is 0.75. The trigger must
        // not be above 20, or the volume would start below zero.
        uses_.stage.swipeAudio.playCountdownSound(1 - COUNTDOWN_VOLUME_PER_PERCENT * remainingTimePercent);
        modeRules_->timeRunsLow();
    } else {
        uses_.stage.swipeAudio.stopCountdownSound();
    }
}

void LevelManager::timerElapsed() {
    uses_.stage.swipeAudio.playTimeUpSound();
    uses_.stage.swipeAudio.stopCountdownSound();
    // Set before the flow is told, since the flow then resolves the chain still held:
    // `pointsAwarded` gives nothing for it, and `prepareLevelUp` returns without a level-up.
    gameOver_ = true;
    kidFrowningTimer_.stop();
    uses_.events.timerElapsed();
}

void LevelManager::freezeLevelTimer(int duration) {
    // The clock stands still in Zen mode, so there is nothing to freeze.
    if (isActiveZenMode_) return;
    uses_.gameBoard.controls().freezeLevelTimer();
    uses_.levelTimer.freeze(duration);
    uses_.stage.swipeAudio.stopCountdownSound();
}

// Changes only the clock on the screen. `forceunFreezeLevelTimer` also ends the freeze in the
// timer itself.
void LevelManager::unFreezeLevelTimer() {
    uses_.gameBoard.controls().unFreezeLevelTimer();
}

void LevelManager::forceunFreezeLevelTimer() {
    unFreezeLevelTimer();
    uses_.levelTimer.unFreeze();
}

void LevelManager::setActiveZenMode(bool isEnable) {
    isActiveZenMode_ = isEnable;
    uses_.gameBoard.controls().showZenMark(isEnable);
    if (isEnable) {
        lockClockForZenMode();
    } else {
        releaseClockFromZenMode();
    }
}

void LevelManager::lockClockForZenMode() {
    // Forgets a continued level's time, so that `startLevel` does not put it back.
    remainingTime_ = 0;
    unFreezeLevelTimer();
    uses_.levelTimer.stop();
    uses_.stage.swipeAudio.stopCountdownSound();
    uses_.events.enableFreezeTimerPiece(false);
}

void LevelManager::releaseClockFromZenMode() {
    // Leaving Zen mode starts the countdown afresh instead of going on from where it was locked;
    // the clock is redrawn to match.
    uses_.levelTimer.restart();
    showTimer();
    uses_.events.enableFreezeTimerPiece(true);
}

void LevelManager::pointsAwarded(int points, const Destruction& destruction) {
    if (gameOver_) return;
    if (destruction.isPerfectMatch) parts_->banners.showPerfectEffect();
    // Comes before the rules hear of the points, so that rules which read the score find the new
    // total.
    uses_.scoreManager.updateScore(points);
    modeRules_->pointsAwarded(points, destruction);
}

void LevelManager::updateAfterBombExploded() {
    uses_.cameraManager.shake();
    parts_->companions.updateKidState(KID_STATE_BOMB_EXPLODED);
    parts_->companions.updateMonster(MONSTER_STATE_BOMB_EXPLODED);
}

void LevelManager::updateFrowningKid(bool isUpdate) {
    // Cancelling first keeps a single frown timer, and a call with true starts the 5 s over. The
    // timer calls this method again when it fires, so the frown repeats until a call with false or
    // the end of the game.
    ZBTTimer::cancelTimer(kidFrowningTimer_);
    if (!isUpdate || gameOver_) return;
    kidFrowningTimer_ = ZBTTimer::startTimer(scope_, IDLE_FROWN_SECONDS, [this] {
        parts_->companions.updateKidState(KID_STATE_FROWNING);
        updateFrowningKid(true);
    });
}

}  // namespace game
