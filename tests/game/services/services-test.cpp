#include "game/screens/screen-fixture.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

constexpr char SECRET[] = "s3cret";

drive::Setup buildWithSecrets(bool showAds) {
    drive::Setup setup;
    BuildSettings& build = setup.settings;
    build.showAds = showAds;
    // The same text goes into every key set here, so a single search of the log at the end covers
    // them all.
    build.analyticsAppKey = build.analyticsPrivateKey = build.socialAppSecret = SECRET;
    build.adsIOS = build.adsAndroid = build.adsAndroidAmazon = {SECRET, SECRET};
    return setup;
}

struct Build {
    const char* name;
    host::Options device;
    bool showAds;
};

struct EveryBuild : testing::TestWithParam<Build> {
    /// The calls of a mobile build with ads, less those that this build does not make.
    void expectCalls(Calls expected) {
        if (GetParam().device.platform == host::Platform::DESKTOP) expected.clear();
        if (!GetParam().showAds) {
            // Both the loading and the showing of an ad end this way, so one test of the suffix
            // drops the two.
            std::erase_if(expected, [](const auto& call) { return call.ends_with("Interstitial Default"); });
        }
        Calls made = run.calls();
        // Start-up calls named "init" are left out of the comparison, wherever they come in the
        // list.
        std::erase(made, "init");
        EXPECT_EQ(made, expected);
    }

    Visit run{GetParam().device, buildWithSecrets(GetParam().showAds)};
};

TEST_P(EveryBuild, ASittingReachesTheBridgesInOrderAndLogsNoKey) {
    const std::string ad = "showInterstitial Default";
    PlayerState state = Visit::regular();
    // On a first run the ad is loaded but not shown; the ordinary start that follows does both.
    state.firstRun = true;
    run.startAs(state);
    expectCalls({"loadInterstitial Default"});
    run.startAs(Visit::regular());
    expectCalls({"loadInterstitial Default", ad});

    // startAs stops as the menu opens, while it is still locked, so the taps need this second.
    run.wait(1);
    run.press({"more-game-button.png", "achievement-button.png", "credits-button.png", "close-button.png"});
    expectCalls({"showMoreApps", "recordEvent CLICK_MORE_GAMES 0", "showLeaderboards",
                 "recordEvent CLICK_LEADERBOARDS 0", "recordEvent CLICK_CREDITS 0"});

    run.press({"play-button.png", "score-panic-button.png"});
    support::Player player(run);
    ASSERT_TRUE(player.playToLevel(2, 300));
    run.wait(5);
    expectCalls({"recordEvent NEW_GAME 1 Mode 2"});
    ASSERT_TRUE(player.playToLevel(3, 300));
    run.wait(5);
    expectCalls({ad});

    // Read before the clock runs out. Nobody plays in between, so this is also the score that must
    // be submitted.
    const std::string score = std::to_string(run.game().value().score);
    run.runOutOfTime();
    run.wait(2);
    expectCalls({"submitScore plm_score_panic " + score, "recordEvent GAME_OVER 1 Level 3", ad});
    run.press({"retry-button.png"});
    run.wait(1);
    expectCalls({"recordEvent CONTINUE_GAME 1 Mode 2"});

    const std::string level2 = "return { levelData = { level = 2 } }";
    // Levels 2 and 5 differ, and the answer is false; equal data for "game0" gets true. The
    // conflict over "settings" gets no answer, so three conflicts make two calls.
    run.standIns().gameCircle.raiseConflict("game2", level2, "return { levelData = { level = 5 } }");
    run.standIns().gameCircle.raiseConflict("game0", level2, level2);
    run.standIns().gameCircle.raiseConflict("settings", level2, level2);
    run.step();
    expectCalls({"resolveWhispersyncConflict game2 false", "resolveWhispersyncConflict game0 true"});

    EXPECT_THAT(run.log(), Contains(HasSubstr(SECRET)).Times(0));
}

INSTANTIATE_TEST_SUITE_P(
    Services, EveryBuild,
    testing::Values(Build{"IOS", IOS_TABLET, true}, Build{"IOSWithoutAds", IOS_TABLET, false},
                    Build{"GooglePlay", GOOGLE_PLAY, true}, Build{"Amazon", AMAZON_STORE, true},
                    Build{"AmazonWithoutAds", AMAZON_STORE, false}, Build{"Desktop", {}, true}),
    [](const auto& build) { return build.param.name; });

struct SocialNetwork : testing::Test {
    using Event = zbt::ZBTVEXOFacebookIOS::Event;

    SocialNetwork() { run.arriveAs(Visit::regular()); }

    engine::Callback note(std::string name) {
        return [this, name] { heard.push_back(name); };
    }
    Facebook& facebook() { return run.app().services.facebook; }

    // Declared before run and so destroyed after it, because callbacks held by the game write to
    // this list.
    Calls heard;
    Visit run{IOS_TABLET};
};

TEST_F(SocialNetwork, AReplyCallsOnlyTheLatestCallbackOfItsKindAndOnlyOnce) {
    // This callback must stay silent even after the logins below succeed. Of those two logins,
    // only the second is heard, since it replaces the first.
    facebook().publish({.successCallback = note("posted while logged out")});
    facebook().login(note("first login"));
    facebook().login(note("second login"));
    run.step(2);
    run.calls();
    facebook().login(note("login while logged in"));
    EXPECT_THAT(run.calls(), IsEmpty());

    for (const bool publishes : {true, false}) {
        run.standIns().facebook.publishes = publishes;
        facebook().publish({.successCallback = note("posted"), .failureCallback = note("cancelled")});
        run.step();
    }
    // The exact list also rules out repeats: "posted" is not heard again when the second post is
    // cancelled.
    EXPECT_THAT(heard, ElementsAre("second login", "posted", "cancelled"));
}

TEST_F(SocialNetwork, ARestoredLoginFetchesTheUserAndTakesTheShareEntryAwayUntilALogout) {
    const auto entries = [&] { return run.app().services.rewardHelper.getAvailableRewards().length(); };
    // The event comes without any call to login, as when a session is restored. The share entry
    // then goes, leaving four, and the logout brings it back as the fifth.
    run.standIns().facebook.raise(Event::DID_LOGIN, {});
    run.step(2);
    EXPECT_THAT(run.calls(), ElementsAre("getUserDetails me"));
    EXPECT_EQ(facebook().currentUser().at("id"), "me");
    EXPECT_EQ(entries(), 4);

    run.standIns().facebook.raise(Event::DID_LOGOUT, {});
    run.step();
    EXPECT_EQ(entries(), 5);
}

}  // namespace
}  // namespace game
