/*
 * Plays through the menu and the screens that open over it, on simulated devices, by tapping
 * images, waiting and restarting. A test saves a player state, enters with startAs or arriveAs,
 * acts, then compares scenes, buttons and outgoing calls. startAs stops as the menu opens, so
 * tests of timing count from there, while arriveAs waits three seconds more and drops earlier
 * calls. Reading calls() empties the list, so an expectation covers what happened since the last
 * read.
 */
#include "game/screens/screen-fixture.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char INTERSTITIAL[] = "showInterstitial Default";

PlayerState neverAsked(int gamesStarted = 0) {
    PlayerState state = Visit::regular(gamesStarted);
    state.showedGameCircleDialog.reset();
    return state;
}

TEST(Menu, IsLockedForItsFirstSecond) {
    Visit run;
    run.startAs(Visit::regular());
    run.wait(0.9);
    // This tap lands at 0.9 seconds and is ignored. press then waits half a second, so the same
    // tap below lands at 1.4 seconds and opens the chooser.
    run.press({"play-button.png"});
    EXPECT_EQ(run.currentScene(), MENU_SCENE);
    run.press({"play-button.png"});
    EXPECT_EQ(run.currentScene(), DIALOG_SCENE);
}

TEST(Menu, ItsQuestionAndItsRewardScreenNeverOpenOverAGame) {
    // Left alone, the first state brings up the question and the second the reward screen; a game
    // started at 1.5 seconds has to keep both away.
    for (const PlayerState& state : {neverAsked(), Visit::regular(10)}) {
        Visit run(GOOGLE_PLAY);
        run.startAs(state);
        run.wait(1.5);
        run.play(GAME_MODE_ARCADE);
        run.wait(5);
        EXPECT_THAT(run.scenes(), ElementsAre(GAME_SCENE));
    }
}

TEST(Menu, BirdsKeepCrossingHeadFirst) {
    Visit run;
    run.arriveAs(Visit::regular());
    const auto sheets = run.props<qv::SpriteSheet>();
    const std::span birds = std::span(sheets).last(7);
    std::set<bool> directionsSeen;
    for (int second = 0; second < 60; ++second) {
        for (const qv::SpriteSheet* bird : birds) {
            const float before = bird->getPos().x;
            run.step();
            const float moved = bird->getPos().x - before;
            if (moved == 0 || std::abs(before) > 300 || bird->getAlpha() == 0) continue;
            // Going from 100 to 98 gives moved = -2, which needs a positive x scale; a bird moving
            // right needs the mirrored, negative one.
            EXPECT_EQ(moved<0, bird->getScl().x> 0) << "the picture faces left";
            directionsSeen.insert(moved < 0);
        }
        run.wait(1);
    }
    // Without this, the test would pass even if every step had been skipped above.
    EXPECT_EQ(directionsSeen.size(), 2);
}

TEST(SignIn, IsAskedOnceInPlaceOfTheInterstitial) {
    const std::pair<std::string_view, std::vector<std::string>> answers[]{
        {"yes-button.png", {"recordEvent CLICK_GAMECIRCLE_YES 0", "showLogin"}},
        {"no-button.png", {"recordEvent CLICK_GAMECIRCLE_NO 0"}}};
    for (const auto& [answer, expected] : answers) {
        Visit run(GOOGLE_PLAY);
        run.startAs(neverAsked());
        run.wait(2);
        // This read also takes the calls made so far, leaving only those of the answer for the
        // next comparison.
        EXPECT_THAT(run.calls(), Contains(INTERSTITIAL).Times(0));
        run.press({answer});
        EXPECT_EQ(run.calls(), expected);

        run.restart();
        run.waitForMenu();
        EXPECT_EQ(run.currentScene(), MENU_SCENE);
        EXPECT_THAT(run.calls(), Contains(INTERSTITIAL));
    }
}

TEST(SignIn, IsNotAskedElsewhereAndWaitsForAMenuWithoutTheRewardScreen) {
    for (const host::Options& device : {IOS_TABLET, AMAZON_STORE, host::Options{}}) {
        Visit run(device);
        run.arriveAs(neverAsked());
        EXPECT_EQ(run.currentScene(), MENU_SCENE);
    }
    Visit run(GOOGLE_PLAY);
    // At ten games the reward screen takes precedence and the question stays open: its flag may be
    // empty or false, but not true.
    run.arriveAs(neverAsked(10));
    EXPECT_THAT(run.scenes(), ElementsAre(MENU_SCENE, REWARD_SCENE));
    EXPECT_NE(run.app().records.state.showedGameCircleDialog, true);
}

TEST(RewardScreen, ComesAfterTheTenthStartAndLeadsOnToTheChooser) {
    Visit run(IOS_TABLET);
    run.arriveAs(Visit::regular(9));
    support::Player(run).start(GAME_MODE_ARCADE);
    // Drops the calls of this tenth start, so the empty list below proves that no interstitial
    // precedes the reward screen.
    run.calls();
    run.press({"pause-button.png", "menu-button.png"});
    run.wait(3);
    ASSERT_EQ(run.currentScene(), REWARD_SCENE);
    EXPECT_THAT(run.calls(), IsEmpty());
    run.press({"close-button.png"});
    EXPECT_THAT(run.calls(), ElementsAre(INTERSTITIAL));
    EXPECT_TRUE(run.shows("Select Your Adventure"));
}

TEST(RewardScreen, ClosedWhileTheMenuIsLockedOpensNoChooser) {
    Visit run(IOS_TABLET);
    run.startAs(Visit::regular(10));
    // Closed this early, the screen leaves just the menu; the test above closes it 3.5 seconds
    // after the menu button and gets the chooser.
    run.wait(2.1);
    run.press({"close-button.png"});
    EXPECT_THAT(run.scenes(), ElementsAre(MENU_SCENE));
    EXPECT_THAT(run.calls(), Contains(INTERSTITIAL));
}

TEST(RewardScreen, AnEntryGoesForGoodOnceItsPageHasOpened) {
    const BuildSettings build = BuildSettings::ofThisBuild();
    const std::array<std::string, 3> entries[]{
        {"rate-app.png", build.rateAppUrl, "Rate App"},
        {"like-game.png", "fb://profile/" + build.fanPageId, "Like Toffrel"},
        {"like-zorbelt.png", "fb://profile/" + build.zorbeltFanPageId, "Like Zorbelt"},
        {"follow-zorbelt.png", build.twitterUrl, "Follow Twitter"}};
    Visit run(IOS_TABLET);
    run.arriveAs(Visit::regular(10));
    for (const auto& [image, url, type] : entries) {
        // The position is kept for a second tap on the same spot, which must add nothing: the list
        // below allows one opening and one record.
        const Vec2 pos = run.findButton(image).value().pos;
        run.tap(pos);
        run.wait(1.5);
        run.tap(pos);
        EXPECT_THAT(run.calls(), ElementsAre("openUrl " + url, "recordEvent CLICK_REWARD 1 Type " + type));
        run.wait(0.5);
        EXPECT_THAT(run.sprites(image), IsEmpty());
    }
    run.restart();
    run.waitForMenu();
    EXPECT_EQ(run.buttons().at(0).image, "share-facebook.png");
}

TEST(RewardScreen, AnEntryComesBackOnAndroidWhichCannotTellIfItOpened) {
    Visit run(GOOGLE_PLAY);
    run.arriveAs(Visit::regular(10));
    const BuildSettings& build = run.app().settings;
    // Both addresses are tried in turn, and the entry is hidden for a while rather than used up:
    // gone after half a second, back after one.
    run.press({"like-game.png"});
    EXPECT_THAT(run.calls(),
                ElementsAre("openURL fb://profile/" + build.fanPageId, "openURL " + build.fanPageUrl,
                            StartsWith("recordEvent CLICK_REWARD")));
    EXPECT_FALSE(run.findButton("like-game.png"));
    run.wait(0.5);
    EXPECT_TRUE(run.findButton("like-game.png"));
    EXPECT_THAT(run.sprites("share-facebook.png"), IsEmpty());
}

TEST(RewardScreen, SharingPostsEvenIfTheLoginIsAnsweredAfterTheScreenHasClosed) {
    Visit run(IOS_TABLET);
    run.arriveAs(Visit::regular(10));
    run.scrollToEnd();
    // Both positions are read before the first touch, and no step runs between the two taps, so
    // the screen closes before the login is answered.
    const Vec2 close = run.findButton("close-button.png").value().pos;
    for (const Vec2 pos : {run.findButton("share-facebook.png").value().pos, close}) {
        run.down(pos);
        run.up(pos);
    }
    EXPECT_THAT(run.calls(),
                ElementsAre("init", "login", "recordEvent CLICK_REWARD 1 Type FB Share", INTERSTITIAL));
    run.wait(3);
    const BuildSettings& build = run.app().settings;
    EXPECT_THAT(run.calls(),
                ElementsAre("publish Palmora  " + build.appStoreUrl + ' ' + build.iconUrl + ' '));
}

}  // namespace
}  // namespace game
