#include "game/rules/game-handler.hpp"

#include <utility>

#include "zbt/utils.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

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

constexpr int GAMES_PER_REWARD_SCREEN = 10;
/// From the "Time Up" dialog to the interstitial.
constexpr double GAME_OVER_ADS_DELAY = 2;

}  // namespace

GameHandler::GameHandler(const Needs& needs)
    : stage_(needs.stage),
      gameData_(needs.gameData),
      records_(needs.records),
      services_(needs.services),
      gameScenes_(needs.gameScenes),
      gameBoard_(needs.gameBoard),
      levelManager_(needs.levelManager),
      swipeEngine_(needs.swipeEngine),
      pointsManager_(needs.pointsManager),
      musicManager_(needs.musicManager),
      backgroundManager_(needs.backgroundManager),
      cameraManager_(needs.cameraManager),
      sceneScope_(needs.stage.engine.actions),
      scope_(needs.stage.engine.actions) {}

void GameHandler::init(qv::Layer& layer, const std::shared_ptr<qv::Layer>& controlLayer) {
    const Stage& stage = stage_;
    stage.dataBlocks.loadAnimTextures();
    setBlendColor();
    backgroundManager_.init(layer);
    if constexpr (GAME_BACKGROUND_MANAGER_CONFIGURED) backgroundManager_.loadBackground();

    const auto boardLayer = qv::Layer::create(stage.kit, {.scene = layer.getScene()});
    const auto hudLayer = qv::Layer::create(stage.kit, {.scene = layer.getScene(), .touchEnabled = true});
    stage.kit.sceneManager.addFrontLayer(controlLayer);
    boardLayer->setScl(uniform(forProfile(BOARD_LAYOUTS, stage.zbt).layerScale));

    swipeEngine_.setLayer(boardLayer.get());
    gameBoard_.init(*hudLayer, *controlLayer,
                    {.clockColor = getText1Color(),
                     .onMenuClick = [this] { onMenuClick(); },
                     .onClockClick = [this] { onClockClick(); }});
    levelManager_.init();
    cameraManager_.init({hudLayer.get(), boardLayer.get(), controlLayer.get()});
}

void GameHandler::destroy() {
    // A scene closed in mid-game must not leave the board and the tutorial holding its layers.
    endGame(false);
    sceneScope_.clear();
    backgroundManager_.unloadBackground();
    gameBoard_.remove();
    cameraManager_.destroy();
    swipeEngine_.setLayer(nullptr);
}

void GameHandler::beginGame(GameMode mode) {
    isGameRunning_ = true;
    levelManager_.setGameMode(mode);
}

void GameHandler::newGame(GameMode mode) {
    beginGame(mode);
    swipeEngine_.newGame();
    countGameStart("NEW_GAME", mode);
}

void GameHandler::continueGame(GameMode mode) {
    beginGame(mode);
    if (const auto saved = canContinueFlag_ ? gameData_.loadGame(mode) : std::nullopt) {
        swipeEngine_.loadGame(*saved);
    } else {
        swipeEngine_.newGame();
    }
    countGameStart("CONTINUE_GAME", mode);
}

void GameHandler::retryGame(double seconds) {
    zbt::ZBTTimer::startTimer(sceneScope_, seconds, [this] {
        endGame(false);
        continueGame(levelManager_.getGameMode());
    });
}

void GameHandler::countGameStart(const std::string& event, GameMode mode) {
    services_.analytics.logEvent(event, 1, {{"Mode", std::to_string(mode)}});
    records_.update(
        [](PlayerState& state) { state.rewardCheckCount = state.rewardCheckCount.value_or(0) + 1; });
}

bool GameHandler::canContinue(GameMode mode) {
    const auto saved = gameData_.loadGame(mode);
    canContinueFlag_ = saved && (!saved->levelData.gameOver || saved->levelData.level > 0);
    return canContinueFlag_;
}

void GameHandler::saveGame() {
    records_.saveAudit();
    if (!isGameRunning_) return;
    gameData_.saveGame(levelManager_.getGameMode(), pointsManager_.getSavePointData(),
                       levelManager_.getSaveLevelData(), swipeEngine_.getSaveBoardData());
}

void GameHandler::gameOver() {
    services_.analytics.logEvent("GAME_OVER", 1,
                                 {{"Level", std::to_string(levelManager_.getCurrentLevelNo())}});
    zbt::ZBTTimer::startTimer(scope_, GAME_OVER_ADS_DELAY,
                              [this] { services_.adsManager.showGameOverAds(); });
}

void GameHandler::endGame(bool save) {
    if (save) saveGame();
    if (!std::exchange(isGameRunning_, false)) return;
    swipeEngine_.endGame();
    musicManager_.stop();
}

void GameHandler::pauseEngine() {
    zbt::pauseEngine(stage_.engine);
    isEnginePaused_ = true;
}

void GameHandler::pauseGame() {
    pauseEngine();
    zbt::newThreadWhenPauseEngine(
        sceneScope_, [this] { openDialog({.dialogId = DialogId::PAUSE_GAME, .title = "Game Paused"}); });
}

void GameHandler::resumeGame() {
    isEnginePaused_ = false;
    zbt::resumeEngine(stage_.engine);
}

void GameHandler::showHelp(HelpId helpId, GameMode mode, bool shouldPauseEngine,
                           engine::Callback onCloseCallback) {
    const HelpParams params{.helpId = helpId,
                            .mode = mode,
                            .resumeEngine = shouldPauseEngine,
                            .onCloseCallback = std::move(onCloseCallback)};
    const auto open = [this, params] {
        gameScenes_.help.store(stage_.kit.sceneManager.openScene(HELP_SCENE, {"popIn", params}));
    };
    if (!shouldPauseEngine) return open();
    pauseEngine();
    zbt::newThreadWhenPauseEngine(sceneScope_, open);
}

void GameHandler::openDialog(DialogParams params) {
    gameScenes_.dialog.store(stage_.kit.sceneManager.openScene(DIALOG_SCENE, {"popIn", std::move(params)}));
}

bool GameHandler::takesHudClicks() const {
    return !isEnginePaused_ && swipeEngine_.isStateReady() && !swipeEngine_.isShowingFirstTutorial();
}

void GameHandler::onMenuClick() {
    if (!takesHudClicks()) return;
    saveGame();
    pauseGame();
}

void GameHandler::onClockClick() {
    if (!takesHudClicks() || !levelManager_.allowsZenMode()) return;
    const bool turnsOn = !levelManager_.isInZenMode();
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
    levelManager_.setActiveZenMode(on);
}

void GameHandler::openGameScene(GameMode mode, bool newGame) {
    stage_.swipeAudio.stopMusic(MusicManager::record(stage_.zbt, "menu"));
    gameScenes_.game.store(
        stage_.kit.sceneManager.openNextScene(GAME_SCENE, {.data = GameSceneParams{newGame, mode}}));
}

void GameHandler::openMenuScene() {
    isEnginePaused_ = false;
    stage_.engine.actions.dropDetachedRoot();
    stage_.swipeAudio.playMusic(MusicManager::record(stage_.zbt, "menu"));
    gameScenes_.menu.store(stage_.kit.sceneManager.openNextScene(MENU_SCENE, {"fade"}));
}

std::optional<zbt::ZBTList<Reward>> GameHandler::checkRewards() const {
    const int starts = records_.state.rewardCheckCount.value_or(0);
    if (starts == 0 || starts % GAMES_PER_REWARD_SCREEN != 0) return std::nullopt;
    auto rewards = services_.rewardHelper.getAvailableRewards();
    return std::ranges::any_of(rewards, &Reward::enable) ? std::optional(std::move(rewards)) : std::nullopt;
}

void GameHandler::showRewardScene(zbt::ZBTList<Reward> rewards) {
    if (gameScenes_.reward.isSet()) return;
    gameScenes_.reward.store(
        stage_.kit.sceneManager.openScene(REWARD_SCENE, {"popIn", RewardParams{std::move(rewards)}}));
}

void GameHandler::setBlendColor() {
    const int hour = zbt::currentHour(stage_.engine);
    isDarkMode_ = hour > 6 && hour < 18;
    blendColor_ = stage_.engine.scenery.range(1, THEMES.size());
}

Color GameHandler::getText1Color() const {
    const Theme& theme = THEMES[static_cast<std::size_t>(blendColor_ - 1)];
    return isDarkMode_ ? theme.darkText : theme.brightText;
}

}  // namespace game
