#pragma once

#include "game/app/app-delegate.hpp"
#include "game/rules/game.hpp"

namespace game {

/// What an Android host sets before start-up. The other platforms do not read it.
struct BuildVariant {
    std::string OVERRIDE_ANDROID_BUILD_APK = "default";
    bool OVERRIDE_ANDROID_BUILD_TARGET_AMAZON = false;
    bool OVERRIDE_ANDROID_BUILD_APK_EXPANSION_REQUIRED = false;
    std::string ANDROID_RESOURCES_PATH;

    /// "amazon", "debug", "phone" or "tablet".
    static std::optional<BuildVariant> named(std::string_view name);
};

/// The whole game. Making one runs start-up as far as the splash screen; stepping the engine does the rest.
/// Destroying it saves nothing. The engine and the bridges must outlive it.
class Application {
public:
    Application(engine::Engine& engine, const zbt::Bridges& hostBridges, const BuildVariant& variant = {},
                BuildSettings buildSettings = BuildSettings::ofThisBuild());
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // In start-up order: each may use those above it.
    const zbt::Bridges bridges;
    const BuildSettings settings;
    const zbt::ZBT ZBT;
    AppDelegate appDelegate;
    qv::Kit kit;
    zbt::ZbTAudio ZbTAudio;
    GameScenes gameScenes;
    DataBlocks dataBlocks;
    GameData gameData;
    Records records;
    SwipeAudio swipeAudio;
    Services services;
    ParticleHelper particleHelper;
    const Stage stage;
    Game game;

private:
    void configureKit(const BuildVariant& variant);
    void loadRecords();
    void applyAudioSettings();
    void initLibs();
    void showFirstScene();

    engine::Scope scope_;
};

}  // namespace game
