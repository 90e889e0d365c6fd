/*
 * Assembles the game's subsystems and runs start-up. The constructor wires the delegate,
 * configures the kit, loads the records and opens the splash scene, then leaves two timers to
 * start the service libraries and to open the menu. Both timers belong to scope_ and call back
 * into this object.
 */
#include "game/app/application.hpp"

#include "game/screens/screens.hpp"
#include "zbt/zbt-timer.hpp"

namespace game {
namespace {

// Shorter than the splash, so the libraries are started before the menu opens.
constexpr double SERVICES_DELAY = 0.2;
constexpr double SPLASH_SECONDS = 3;

}  // namespace

std::optional<BuildVariant> BuildVariant::named(std::string_view name) {
    if (name == "amazon") return BuildVariant{"default", true};
    // The braces fill the fields in declaration order, so `true` lands in
    // OVERRIDE_ANDROID_BUILD_TARGET_AMAZON; a field inserted before that one would take it
    // instead.
    if (name == "debug") return BuildVariant{"default"};
    if (name == "phone") return BuildVariant{"1x2x"};
    if (name == "tablet") return BuildVariant{"2x4x"};
    return std::nullopt;
}

// Members are made in the order the class declares them, not the order written here. services
// takes records.state and appDelegate, so its declaration must stay below theirs.
Application::Application(engine::Engine& engine, const zbt::Bridges& hostBridges, const BuildVariant& variant,
                         BuildSettings buildSettings)
    : bridges(hostBridges),
      settings(std::move(buildSettings)),
      ZBT(engine.environment, variant.OVERRIDE_ANDROID_BUILD_APK),
      appDelegate(ZBT, bridges, settings, variant.OVERRIDE_ANDROID_BUILD_TARGET_AMAZON),
      kit(engine, ZBT),
      ZbTAudio(engine, ZBT, bridges.audioAndroid),
      dataBlocks(kit),
      gameData(engine),
      records(gameData),
      swipeAudio(engine, ZBT, ZbTAudio, settings.packageId),
      services(engine, ZBT, bridges, appDelegate, records.state),
      particleHelper(kit, dataBlocks),
      stage{engine, ZBT, kit, dataBlocks, particleHelper, swipeAudio},
      game{stage, ZbTAudio, gameData, records, services, gameScenes},
      scope_(engine.actions) {
    // This must precede enableLoopFlags, which on Android reaches the engine through the stored
    // game pointer.
    appDelegate.init(game);
    appDelegate.enableLoopFlags();
    engine.loop.flags = {.allowBoost = true, .longDelay = true};
    engine.loop.boostThreshold = 0;
    configureKit(variant);
    services.sgs.init();
    loadRecords();

    ZbTAudio.init();
    if (ZBT.isAndroid()) swipeAudio.loadSoundForAndroids();
    kit.sceneManager.openScene(SPLASH_SCENE);
    zbt::ZBTTimer::startTimer(scope_, SERVICES_DELAY, [this] { initLibs(); });
    zbt::ZBTTimer::startTimer(scope_, SPLASH_SECONDS, [this] { showFirstScene(); });
    // The volumes and switches come from the records, so this has to follow loadRecords.
    applyAudioSettings();
}

Application::~Application() {
    // The scenes' handlers use the members, so they go first.
    kit.sceneManager.destroyAllScenes();
}

void Application::configureKit(const BuildVariant& variant) {
    kit.buttonSound = [this] { swipeAudio.playButtonSound(); };
    kit.textureManager.policy = {AppDelegate::isForce16bit(), AppDelegate::isAndroidSlowDevice()};
    // No variant made by `named` asks for an expansion, so this applies only to a variant filled
    // in another way.
    if (ZBT.isAndroid() && variant.OVERRIDE_ANDROID_BUILD_APK_EXPANSION_REQUIRED &&
        !appDelegate.ANDROID_BUILD_TARGET_AMAZON) {
        kit.textureManager.policy.expansionPath = variant.ANDROID_RESOURCES_PATH;
    }
    const BoardLayout& board = forProfile(BOARD_LAYOUTS, ZBT);
    // Half a cell's width on screen, in pixels. A cell 80 wide at layer scale 0.5, with 0.25 world
    // units per pixel, gives 40 * 0.5 / 0.25 = 80.
    kit.engine.input.tapRadius = board.BOARD_CELL_WIDTH / 2 * board.layerScale / ZBT.worldUnitsPerPixel().x;
    registerScreens(kit.sceneManager.getSceneFactory(), game);
}

void Application::loadRecords() {
    records.load();
    records.update([this](PlayerState& state) {
        // Reads the old flag and stores false in one step, so later runs see false. A state
        // without the flag counts as not the first run.
        appDelegate.isFirstRun = std::exchange(state.firstRun, false).value_or(false);
    });
}

void Application::applyAudioSettings() {
    const GameConfig& config = records.gameConfig;
    ZbTAudio.enableSFX(config.isSfxOn());
    ZbTAudio.enableMusic(config.isMusicOn());
    ZbTAudio.setMasterMusicVolume(config.musicVolume);
    ZbTAudio.setMasterSoundVolume(config.sfxVolume);
}

void Application::initLibs() {
    services.analytics.init();
    services.chartboost.init();
    services.facebook.init();
    services.adsManager.init();
    particleHelper.createCaches();
}

void Application::showFirstScene() {
    game.gameHandler.openMenuScene();
}

}  // namespace game
