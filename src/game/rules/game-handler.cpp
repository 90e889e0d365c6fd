/*
 * Runs a game's life between the menu and the play screen. `init` builds the layers and hands them
 * to the board, the swipe engine and the camera; `destroy` ends a game still running before it
 * lets them go. Both ways of starting pass through `beginGame`, which sets the mode before the
 * swipe engine lays a board, and `isGameRunning_` then guards saving and ending. Pauses stop the
 * engine first and open their dialog or page afterwards, and the scene opened is noted in
 * `gameScenes`. Work that must die with the scene runs in `sceneScope_`, the rest in `scope_`.
 */
#include "game/rules/game-handler.hpp"

#include <utility>

#include "zbt/utils.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

// `getText1Color` takes `darkText` while `isDarkMode_` is set and `brightText` otherwise.
struct Theme {
    Color brightText;
    Color darkText;
};

/// Red, green, blue, orange, yellow, purple, cyan and pink; each text colour contrasts with its theme.
constexpr std::array<Theme, 8> THEMES{{
    {{0.204f, 0.773f, 0.765f}, {0.09f, 0.263f, 0.408f}},
    {{0.576f, 0.302f, 0.749f}, {0.333f, 0.082f, 0.243f}},
    {{0.824f, 0.733f, 0.275f}, {0.475f, 0.251f, 0.157f}},
    {{0.243f, 0.678f, 0.871f}, {0.075f, 0.533f, 0.431f}},
    {{0.173f, 0.357f, 0.906f}, {0.4f, 0.125f, 0.533f}},
    {{0.969f, 0.765f, 0.306f}, {0.294f, 0.475f, 0.2f}},
    {{0.937f, 0.439f, 0.345f}, {0.475f, 0.094f, 0}},
    {{0.314f, 0.922f, 0.522f}, {0.212f, 0.482f, 0.325f}},
}};

// New and continued games count alike: the screen can come due at starts 10, 20 and 30, not at 11.
constexpr int GAMES_PER_REWARD_SCREEN = 10;
/// From the "Time Up" dialog to the interstitial.
constexpr double GAME_OVER_ADS_DELAY = 2;

}  // namespace

GameHandler::GameHandler(const Needs& needs)
    : uses_(needs), sceneScope_(needs.stage.engine.actions), scope_(needs.stage.engine.actions) {}

void GameHandler::init(qv::Layer& layer, const std::shared_ptr<qv::Layer>& controlLayer) {
    const Stage& stage = uses_.stage;
    stage.dataBlocks.loadAnimTextures();
    // Has to run before `gameBoard.init`, which is given the clock colour that `getText1Color`
    // reads from the drawn theme.
    setBlendColor();
    uses_.backgroundManager.init(layer);
    if constexpr (GAME_BACKGROUND_MANAGER_CONFIGURED) uses_.backgroundManager.loadBackground();

    const auto boardLayer = qv::Layer::create(stage.kit, {.scene = layer.getScene()});
    const auto hudLayer = qv::Layer::create(stage.kit, {.scene = layer.getScene(), .touchEnabled = true});
    stage.kit.sceneManager.addFrontLayer(controlLayer);
    boardLayer->setScl(uniform(forProfile(BOARD_LAYOUTS, stage.zbt).layerScale));

    // The swipe engine gets a bare pointer, so `destroy` has to set it back to null when the scene
    // goes.
    uses_.swipeEngine.setLayer(boardLayer.get());
    uses_.gameBoard.init(*hudLayer, *controlLayer,
                         {.clockColor = getText1Color(),
                          .onMenuClick = [this] { onMenuClick(); },
                          .onClockClick = [this] { onClockClick(); }});
    uses_.levelManager.init();
    uses_.cameraManager.init({hudLayer.get(), boardLayer.get(), controlLayer.get()});
}

void GameHandler::destroy() {
    // A scene closed in mid-game must not leave the board and the tutorial holding its layers.
    endGame(false);
    // Drops a pending retry and a pause dialog or help page still waiting to open, which would
    // otherwise act on a closed scene.
    sceneScope_.clear();
    uses_.backgroundManager.unloadBackground();
    uses_.gameBoard.remove();
    uses_.cameraManager.destroy();
    uses_.swipeEngine.setLayer(nullptr);
}

void GameHandler::beginGame(GameMode mode) {
    isGameRunning_ = true;
    // Makes the mode's rules. The flow asks them which tiles and pieces to lay, so this must come
    // before the swipe engine's `newGame` or `loadGame`.
    uses_.levelManager.setGameMode(mode);
}

void GameHandler::newGame(GameMode mode) {
    beginGame(mode);
    uses_.swipeEngine.newGame();
    countGameStart("NEW_GAME", mode);
}

void GameHandler::continueGame(GameMode mode) {
    beginGame(mode);
    if (const auto saved = canContinueFlag_ ? uses_.gameData.loadGame(mode) : std::nullopt) {
        uses_.swipeEngine.loadGame(*saved);
    } else {
        uses_.swipeEngine.newGame();
    }
    countGameStart("CONTINUE_GAME", mode);
}

// The mode can still be read after `endGame`, since the level manager drops its rules there but
// keeps `gameMode_`. The timer is in `sceneScope_`, so `destroy` cancels it.
void GameHandler::retryGame(double seconds) {
    zbt::ZBTTimer::startTimer(sceneScope_, seconds, [this] {
        endGame(false);
        continueGame(uses_.levelManager.getGameMode());
    });
}

void GameHandler::countGameStart(const std::string& event, GameMode mode) {
    uses_.services.analytics.logEvent(event, 1, {{"Mode", std::to_string(mode)}});
    // `checkRewards` reads this count. A player without one counts from 0, so the first start
    // makes it 1.
    uses_.records.update(
        [](PlayerState& state) { state.rewardCheckCount = state.rewardCheckCount.value_or(0) + 1; });
}

bool GameHandler::canContinue(GameMode mode) {
    const auto saved = uses_.gameData.loadGame(mode);
    // A lost game still counts if it has a level: lost at level 7, it is continued as a new game
    // that starts at level 7. Lost at level 0, it is refused.
    canContinueFlag_ = saved && (!saved->levelData.gameOver || saved->levelData.level > 0);
    return canContinueFlag_;
}

void GameHandler::saveGame() {
    uses_.records.saveAudit();
    // The audit above is written with or without a game. The game itself needs the mode's rules,
    // which `LevelManager::endGame` drops.
    if (!isGameRunning_) return;
    const SavedGame game = uses_.swipeEngine.getSavedGame();
    uses_.gameData.saveGame(uses_.levelManager.getGameMode(), game.pointData, game.levelData,
                            game.boardData.value());
}

void GameHandler::gameOver() {
    uses_.services.analytics.logEvent("GAME_OVER", 1,
                                      {{"Level", std::to_string(uses_.levelManager.getCurrentLevelNo())}});
    // In `scope_`, not `sceneScope_`, so the interstitial still comes if the player leaves the
    // scene within the 2 s.
    zbt::ZBTTimer::startTimer(scope_, GAME_OVER_ADS_DELAY,
                              [this] { uses_.services.adsManager.showGameOverAds(); });
}

void GameHandler::endGame(bool save) {
    // Must come before the flag falls, since `saveGame` writes no game once `isGameRunning_` is
    // false.
    if (save) saveGame();
    // Clears the flag and returns if it was already clear, so `destroy` may follow an earlier
    // `endGame` without ending the game twice.
    if (!std::exchange(isGameRunning_, false)) return;
    uses_.swipeEngine.endGame();
    uses_.musicManager.stop();
}

/// The game scene hears no lift while the game is paused, and its dialog or page opens a step later: a touch
/// in flight ends now, as a cancel, for all that hold it.
void GameHandler::pauseEngine() {
    zbt::pauseEngine(uses_.stage.engine);
    isEnginePaused_ = true;
    uses_.stage.engine.input.cancelAllTouches();
}

/// A pause saves however it is opened, since a phone may kill the game while its dialog is open.
void GameHandler::pauseGame() {
    saveGame();
    pauseEngine();
    zbt::newThreadWhenPauseEngine(
        sceneScope_, [this] { openDialog({.dialogId = DialogId::PAUSE_GAME, .title = "Game Paused"}); });
}

void GameHandler::resumeGame() {
    isEnginePaused_ = false;
    zbt::resumeEngine(uses_.stage.engine);
}

void GameHandler::showHelp(HelpId helpId, GameMode mode, bool shouldPauseEngine,
                           engine::Callback onCloseCallback) {
    const HelpParams params{.helpId = helpId,
                            .mode = mode,
                            .resumeEngine = shouldPauseEngine,
                            .onCloseCallback = std::move(onCloseCallback)};
    // Holds its own copy of `params`, because after a pause it runs when `showHelp` has already
    // returned. `resumeEngine` tells the page whether the engine was paused for it.
    const auto open = [this, params] {
        uses_.gameScenes.help.store(uses_.stage.kit.sceneManager.openScene(HELP_SCENE, {"popIn", params}));
    };
    if (!shouldPauseEngine) return open();
    pauseEngine();
    zbt::newThreadWhenPauseEngine(sceneScope_, open);
}

void GameHandler::openDialog(DialogParams params) {
    uses_.gameScenes.dialog.store(
        uses_.stage.kit.sceneManager.openScene(DIALOG_SCENE, {"popIn", std::move(params)}));
}

bool GameHandler::takesHudClicks() const {
    // The pause check also covers the step between a pause and its dialog, when a second click
    // would otherwise open another one.
    return !isEnginePaused_ && uses_.swipeEngine.isStateReady() &&
           !uses_.swipeEngine.isShowingFirstTutorial();
}

void GameHandler::onMenuClick() {
    if (takesHudClicks()) pauseGame();
}

void GameHandler::onClockClick() {
    if (!takesHudClicks() || !uses_.levelManager.allowsZenMode()) return;
    // Fixed at the click, so the question asked and the change made on "yes" agree. Both answers
    // resume the engine, "yes" by way of `setZenMode`.
    const bool turnsOn = !uses_.levelManager.isInZenMode();
    pauseEngine();
    openDialog(
        {.dialogId = DialogId::YES_NO,
         .title = "Zen Mode",
         .msgTxt = turnsOn ? "Do you want to turn on Zen mode?\n\nThis will allow you to play without being "
                             "timed, it's a more relaxing mode."
                           : "Do you want to turn off Zen mode?",
         .isSmallBoard = true,
         .onYesClick = [this, turnsOn] { setZenMode(turnsOn); },
         .onNoClick = [this] { resumeGame(); }});
}

void GameHandler::setZenMode(bool on) {
    resumeGame();
    uses_.levelManager.setActiveZenMode(on);
    // Comes after the switch, so that the saved game carries the new Zen flag and the clock that
    // goes with it.
    saveGame();
}

void GameHandler::openGameScene(GameMode mode, bool newGame) {
    uses_.stage.swipeAudio.stopMusic(MusicManager::record(uses_.stage.zbt, "menu"));
    uses_.gameScenes.game.store(
        uses_.stage.kit.sceneManager.openNextScene(GAME_SCENE, {.data = GameSceneParams{newGame, mode}}));
}

void GameHandler::openMenuScene() {
    // Cleared by hand because `resumeGame` is not called here. Left set, it would make
    // `takesHudClicks` refuse the buttons of the next game.
    isEnginePaused_ = false;
    uses_.stage.engine.actions.dropDetachedRoot();
    uses_.stage.swipeAudio.playMusic(MusicManager::record(uses_.stage.zbt, "menu"));
    uses_.gameScenes.menu.store(uses_.stage.kit.sceneManager.openNextScene(MENU_SCENE, {"fade"}));
}

std::optional<zbt::ZBTList<Reward>> GameHandler::checkRewards() const {
    const int starts = uses_.records.state.rewardCheckCount.value_or(0);
    // Zero needs its own test, since 0 % 10 is 0 as well and would count as due before the first
    // game.
    if (starts == 0 || starts % GAMES_PER_REWARD_SCREEN != 0) return std::nullopt;
    auto rewards = uses_.services.rewardHelper.getAvailableRewards();
    // A list without one enabled entry is treated as no list, so the screen does not open with
    // nothing to offer.
    return std::ranges::any_of(rewards, &Reward::enable) ? std::optional(std::move(rewards)) : std::nullopt;
}

void GameHandler::showRewardScene(zbt::ZBTList<Reward> rewards) {
    // While a reward screen is noted as open, a second list is dropped rather than opened over it.
    if (uses_.gameScenes.reward.isSet()) return;
    uses_.gameScenes.reward.store(
        uses_.stage.kit.sceneManager.openScene(REWARD_SCENE, {"popIn", RewardParams{std::move(rewards)}}));
}

void GameHandler::setBlendColor() {
    const int hour = zbt::currentHour(uses_.stage.engine);
    isDarkMode_ = hour > 6 && hour < 18;
    blendColor_ = uses_.stage.engine.scenery.range(1, THEMES.size());
}

Color GameHandler::getText1Color() const {
    // `blendColor_` counts from 1 and the table from 0: theme 1 is `THEMES[0]` and theme 8 is
    // `THEMES[7]`.
    const Theme& theme = THEMES[static_cast<std::size_t>(blendColor_ - 1)];
    return isDarkMode_ ? theme.darkText : theme.brightText;
}

}  // namespace game
