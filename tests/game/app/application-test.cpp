/*
 * Checks what the app does from launch to menu: when its services start, what it remembers of
 * earlier runs, and which assets and store a build uses. Each test starts a Harness with chosen
 * host options, and those about saved data write a record and restart, since settings are read at
 * start-up. Calls to the platform are observed through the recorded bridge calls.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "support/player.hpp"

namespace game {
namespace {

using drive::Harness;
using host::Platform;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the calls in the order they were made and drops their arguments, so a test can compare the
// sequence alone.
std::vector<std::string> takeCallNames(Harness& run) {
    std::vector<std::string> names;
    for (const host::BridgeCall& call : run.takeBridgeCalls()) names.push_back(call.name);
    return names;
}

TEST(StartUp, SetsUpTheServicesBehindTheSplashAndThenOpensTheMenu) {
    Harness run({.platform = Platform::IOS, .screen = {{640, 1136}}});
    EXPECT_THAT(run.scenes(), ElementsAre(SPLASH_SCENE));
    // Stops one step short of 0.2 seconds, so that the single step below pins the services to the
    // exact step on which they start.
    run.step(engine::stepsIn(0.2) - 1);
    EXPECT_THAT(takeCallNames(run), IsEmpty());
    run.step();
    EXPECT_THAT(takeCallNames(run), ElementsAre("init", "init", "init", "loadInterstitial"));

    // With the 0.2 seconds above this makes a splash of 3 seconds, again tested one step before
    // its end and on it.
    run.step(engine::stepsIn(2.8) - 1);
    EXPECT_THAT(run.scenes(), ElementsAre(SPLASH_SCENE));
    EXPECT_THAT(run.music(), IsEmpty());
    run.step();
    EXPECT_THAT(run.scenes(), ElementsAre(MENU_SCENE));
    run.wait(1);
    EXPECT_THAT(run.music(), ElementsAre("menu.mp3"));
}

TEST(StartUp, OnlyTheFirstRunIsTheFirstEvenIfItIsKilledOnTheSplash) {
    Harness run;
    EXPECT_TRUE(run.app().appDelegate.isFirstRun);
    // Nothing has run since the launch, so the first run must already have been recorded during
    // start-up.
    run.restart();
    EXPECT_FALSE(run.app().appDelegate.isFirstRun);
    EXPECT_EQ(run.app().records.state.isShowGameplayTut, true) << "the tutorial is still to come";

    // The record breaks off in the middle of a word and so cannot be parsed.
    std::ofstream(run.documents() / "state-data") << "return { firstRun = fal";
    run.restart();
    EXPECT_TRUE(run.app().appDelegate.isFirstRun) << "an unreadable record is a missing one";
}

TEST(StartUp, SavedAudioSettingsHoldBeforeAnythingIsHeard) {
    for (const Platform platform : {Platform::DESKTOP, Platform::ANDROID}) {
        // Music can be silenced by its switch or by a volume of zero; both must hold.
        for (const GameConfig& silent :
             {GameConfig{.music = false, .sfx = false}, GameConfig{.sfx = false, .musicVolume = 0}}) {
            Harness run({.platform = platform});
            run.app().gameData.saveConfig(silent);
            run.restart();
            // The menu opens after 3 seconds and its music is playing a second later, so 4.5
            // seconds cover the moment it would start.
            EXPECT_FALSE(run.waitUntil([&] { return !run.music().empty(); }, 4.5));
            run.waitForMenu();
            run.tap(run.buttons().at(0).pos);
            EXPECT_THAT(run.takeSounds(), IsEmpty());
        }
    }
}

TEST(StartUp, TheBuildVariantChoosesThePackAndTheStore) {
    const BuildSettings build = BuildSettings::ofThisBuild();
    // What tells one store from another: its page, the bridge call that opens the rating page, and
    // the account used for ads.
    struct Store {
        std::string page;
        std::string rateCall;
        std::string adAccount;
    };
    const Store play{build.googlePlayUrl, "openURL " + build.rateAppUrlAndroid, build.adsAndroid.appId};
    const Store amazon{build.amazonUrl, "openURL " + build.rateAppUrlAmazon, build.adsAndroidAmazon.appId};
    // The bridge call is spelled openUrl on iOS and openURL on Android, and the text is compared
    // exactly.
    const Store ios{build.appStoreUrl, "openUrl " + build.rateAppUrl, build.adsIOS.appId};
    const struct {
        Platform platform;
        const char* variant;
        zbt::PixelSize screen;
        const char* pack;
        Store store;
    } cases[]{
        {Platform::ANDROID, "", {1080, 1920}, "@4x", play},
        {Platform::ANDROID, "debug", {320, 480}, "@1x", play},
        {Platform::ANDROID, "phone", {1080, 1920}, "@2x", play},
        {Platform::ANDROID, "tablet", {320, 480}, "@2x", play},
        {Platform::ANDROID, "amazon", {1080, 1920}, "@4x", amazon},
        {Platform::IOS, "amazon", {640, 960}, "@2x", ios},
    };
    // Without a phone or tablet variant the Android screen decides: 1080 by 1920 gives @4x, 320 by
    // 480 gives @1x. The phone and tablet variants give @2x on either screen. The amazon variant
    // changes the store on Android but not on iOS.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        Harness run({.platform = c.platform, .screen = c.screen, .variant = c.variant});
        run.waitForMenu();
        EXPECT_EQ(run.app().ZBT.ASSET_SUFFIX, c.pack);
        EXPECT_EQ(run.standIns().chartboost.account().first, c.store.adAccount);
        EXPECT_EQ(run.app().appDelegate.getAppStoreUrl(), c.store.page);
        // This has to run before the next check, which reads the last bridge call and expects it
        // to be the one made here.
        EXPECT_EQ(run.app().appDelegate.openRateAppPage(), c.platform == Platform::IOS);
        EXPECT_EQ(run.takeBridgeCalls().back().text(), c.store.rateCall);
    }

    // A desktop has no store whatever its variant, so there is no page, no rating and not a single
    // bridge call.
    Harness desktop({.variant = "amazon"});
    desktop.waitForMenu();
    EXPECT_EQ(desktop.app().appDelegate.getAppStoreUrl(), std::nullopt);
    EXPECT_FALSE(desktop.app().appDelegate.openRateAppPage());
    EXPECT_THAT(desktop.takeBridgeCalls(), IsEmpty());
}

}  // namespace
}  // namespace game
