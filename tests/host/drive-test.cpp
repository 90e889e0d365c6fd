/*
 * Drives the game without a person, by text commands or direct calls on a harness, and checks what
 * it shows, plays, records and saves. Command tests send their lines through one helper that
 * returns the last answer as JSON. Tests that need a game under way make the player a veteran,
 * start a mode and then wait, because the game's time moves as the harness is told to wait or
 * step. A restart without a closed window stands for a kill, so the order of acting, closing,
 * restarting and reading the save decides what a test proves. Later tests add a watch that
 * compares a continued game with what was shown before.
 */
#include <SDL_image.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/canvas.hpp"
#include "drive/protocol.hpp"
#include "drive/shown.hpp"
#include "drive/watch.hpp"
#include "game/screens/screen-fixture.hpp"
#include "support/boards.hpp"
#include "support/engine-fixture.hpp"
#include "support/player.hpp"

namespace {

using drive::Harness;
using engine::Vec2;
using host::Platform;
using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// The answer to the last line.
json ask(Harness& run, const std::string& lines) {
    // Several commands may come in one string, but the answers before the last are dropped, so an
    // error in an earlier line goes unnoticed here. With no answer at all, the parse of an empty
    // string throws and fails the test.
    std::istringstream commands(lines);
    std::stringstream answers;
    drive::serve(run, commands, answers);
    std::string last;
    for (std::string line; std::getline(answers, line);) last = line;
    return json::parse(last);
}

// The player becomes a veteran before play, since a first game opens with the tutorial. The wait
// then gives the board time to become ready for a swipe.
void startPlaying(Harness& run) {
    support::becomeVeteran(run);
    run.play(game::GAME_MODE_ARCADE);
    run.wait(8);
}

TEST(Protocol, ABadLineIsAnsweredAndChangesNothing) {
    Harness run;
    // The list mixes unknown commands, missing, surplus and malformed numbers, modes out of range
    // and wrong keywords. The last line holds a byte that is not valid UTF-8, and its answer must
    // still parse as JSON.
    for (const char* line : {"\n", "jump", "wait", "wait -1", "wait nan", "wait 1s", "wait 1 2", "frames 1.5",
                             "down 5", "down 5 5 x", "play 5 new", "play 0 old", "play 0 new", "shot",
                             "restart x", "restart new-player 2", "state \xff"}) {
        EXPECT_TRUE(ask(run, line).contains("error")) << line;
    }
    // Checked after the whole list, so a refused wait or frames that had still moved the clock
    // would show here.
    EXPECT_EQ(run.engine().time(), 0);
    // Extra blanks and a carriage return before the line end are accepted, and a command with
    // nothing to report answers with an empty object.
    EXPECT_EQ(ask(run, "  wait   0.5 \r\n"), json::object());
    EXPECT_EQ(run.engine().time(), 0.5);
}

TEST(Protocol, AGameIsPlayedAndSeenThroughCommands) {
    Harness run({.platform = Platform::IOS, .screen = {{640, 1136}}});
    support::becomeVeteran(run);
    json state = ask(run, "state");
    EXPECT_EQ(state["scenes"], json({"scripts/menu-scene"}));
    EXPECT_EQ(state["music"], json({"menu.mp3"}));
    EXPECT_EQ(state["sounds"], json::array());
    EXPECT_TRUE(state["game"].is_null());
    EXPECT_EQ(state["buttons"].size(), 5);

    // Nothing has been saved yet, so continue falls back to a new game, which the recorded
    // NEW_GAME event shows.
    state = ask(run, "play 1 continue\nwait 8\nstate");
    EXPECT_EQ(state["bridgeCalls"], json::parse(R"([["recordEvent", "NEW_GAME", 1, "Mode", "1"]])"));
    EXPECT_EQ(state["game"]["boardReady"], true);
    EXPECT_THAT(state["texts"], Contains("LV: 1"));

    std::string swipe;
    std::string place;
    // Builds one gesture from the chain: the first cell gives a down line and the later ones move
    // lines. After the loop, place still holds the last cell, which is where the up line must let
    // go.
    for (const auto [row, col] : support::findChain(*run.game())) {
        const json& cell =
            state["game"]["board"][static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        place = cell["x"].dump() + " " + cell["y"].dump() + " 3\n";
        swipe += (swipe.empty() ? "down " : "move ") + place;
    }
    state = ask(run, swipe + "up " + place + "state");
    // No time passes between the up and the state line, so the board is still busy with the match
    // and reports itself as not ready.
    EXPECT_EQ(state["game"]["boardReady"], false);
    EXPECT_THAT(state["sounds"], Contains("select-piece.wav"));

    // Reading the state hands over the sounds gathered so far and empties the list. The first
    // state takes what is left and the second, with no time in between, must find none.
    state = ask(run, "state\nstate");
    EXPECT_EQ(state["sounds"], json::array());
    // Thirty is three pieces at ten each; the check is a lower bound, so a higher score passes
    // too.
    EXPECT_GE(ask(run, "wait 3\nstate")["game"]["score"], 30);
}

TEST(Harness, OnlyTheTopScenesButtonsAreListed) {
    Harness run;
    startPlaying(run);
    // Proves that the game's own buttons are listed before the pause, so that their absence
    // afterwards means something.
    EXPECT_TRUE(run.findButton("clock.png"));
    run.tapButton("pause-button.png");
    run.wait(1);
    EXPECT_TRUE(run.paused());
    EXPECT_FALSE(run.game()->boardReady);
    EXPECT_THAT(run.texts(), Contains("Game Paused"));
    EXPECT_TRUE(run.findButton("close-button.png"));
    // The pause button still belongs to the game below, but the dialog is now on top, so the tap
    // is refused with an exception instead of reaching the covered scene.
    EXPECT_THROW(run.tapButton("pause-button.png"), drive::Refusal);
}

TEST(Device, ClosingSavesARunningGameAndBeingKilledDoesNot) {
    for (const Platform platform : {Platform::DESKTOP, Platform::IOS, Platform::ANDROID}) {
        for (const bool closes : {false, true}) {
            Harness run({.platform = platform});
            startPlaying(run);
            run.swipe(support::findChain(*run.game()));
            run.wait(2);
            const int score = run.game()->score;
            // Without points on the board, the zero expected after a kill could not be told from a
            // saved score.
            EXPECT_GT(score, 0);
            if (closes) run.closeWindow();
            run.restart();
            // A missing save and a save with no points both count as zero. After a closed window
            // the exact score must come back, on the phones as on the desktop.
            const auto saved = run.app().gameData.loadGame(game::GAME_MODE_ARCADE);
            EXPECT_EQ(saved ? saved->levelData.score : 0, closes ? score : 0);
        }
    }
}

/// A phone's kill gives the game no say: whatever its teardown would save stays unsaved, and so does the end
/// of the driver's input. Closing the window is the player's own quit, which saves the volumes of an open
/// dialog.
TEST(Harness, AKillSavesNothingOnTheWayOut) {
    enum class End { KILL, CLOSE_AND_KILL, END_OF_INPUT };
    const support::TempFolder documents;
    for (const bool inGame : {false, true}) {
        for (const End end : {End::KILL, End::CLOSE_AND_KILL, End::END_OF_INPUT}) {
            SCOPED_TRACE(std::string(inGame ? "pause" : "options") + " dialog, end " +
                         std::to_string(static_cast<int>(end)));
            // The documents folder is shared by the six rounds, so the settings left by a round
            // that closed its window must go before the next one starts.
            std::filesystem::remove_all(documents.path() / "config-data");
            auto run = std::make_unique<game::Visit>(host::Options{.documents = documents.path()});
            run->arriveAs(game::Visit::regular());
            if (inGame) support::Player(*run).start(game::GAME_MODE_ARCADE);
            run->press({inGame ? "pause-button.png" : "options-button .png"});
            // An empty rectangle is mapped to the screen, so its corner is the point where the
            // slider's knob sits, and the drag starts there.
            const Vec2 knob = game::onScreen(*run->sprites("Music-Slider.png").at(0), engine::Rect{}).min;
            run->drag(knob, knob - Vec2{84, 0});
            const auto moved = run->app().records.gameConfig.musicVolume;
            // If the drag missed the knob, the volume would keep its default and the rounds that
            // expect nothing saved would pass without testing anything.
            ASSERT_NE(moved, game::GameConfig{}.musicVolume);

            if (end == End::CLOSE_AND_KILL) run->closeWindow();
            if (end == End::END_OF_INPUT) {
                // The new visit is built first, and the assignment then destroys the old one. The
                // old teardown has therefore run by the time the settings are loaded below, and
                // anything it wrote would be found.
                run = std::make_unique<game::Visit>(host::Options{.documents = documents.path()});
            } else {
                run->restart();
            }
            // No settings at all and settings without a music volume are treated alike, as nothing
            // saved. Just the round that closed the window before the restart expects the moved
            // volume.
            const auto saved = run->app().gameData.loadConfig();
            EXPECT_EQ(saved ? saved->musicVolume : std::nullopt,
                      end == End::CLOSE_AND_KILL ? moved : std::nullopt);
        }
    }
}

TEST(Harness, ANewPlayerHasNoStateButKeepsTheSavedGames) {
    Harness run;
    startPlaying(run);
    // Closing the window saves the arcade game, which gives the restart below something to keep.
    run.closeWindow();
    EXPECT_EQ(ask(run, "restart new-player"), json::object());
    // The veteran's flags were set before, so a tutorial that is due again and an empty list of
    // help shown can only come from the reset.
    EXPECT_EQ(run.app().records.state.isShowGameplayTut, true);
    EXPECT_TRUE(run.app().records.state.showedGameContextHelp.empty());
    EXPECT_TRUE(run.app().gameData.loadGame(game::GAME_MODE_ARCADE));
    EXPECT_THAT(run.transcript(), HasSubstr("\nrestart new-player\n"));
}

/// The monkey's watch, with every step and input of a run.
struct Watched {
    explicit Watched(host::Options options = {}) : run(std::move(options)) {
        // Set in the constructor's body, when the watch already exists, so no step can call into
        // an unbuilt one. The lambda holds this object's address, so a Watched must stay where it
        // was made.
        run.afterStep = [this] { watch.afterStep(); };
    }

    // Declared first because the watch and the player are both built from a reference to it.
    Harness run;
    drive::Watch watch{run};
    drive::Player player{run};
};

/// It compares what a Continue shows with what the screen showed at a kill right after a save, and names
/// what differs.
TEST(Watch, AContinueAfterAKillAtAPauseShowsWhatTheScreenShowed) {
    // The first round leaves the save alone and must pass; the second adds ten points to it and
    // must be caught, which shows that the comparison really looks at the score.
    for (const int tampering : {0, 10}) {
        Watched watched;
        Harness& run = watched.run;
        support::becomeVeteran(run);
        watched.player.start(game::GAME_MODE_ARCADE);
        run.swipe(support::findChain(*run.game()));
        run.wait(2);
        run.tapButton("pause-button.png");
        run.wait(1);
        const int score = run.game()->score;
        // No window is closed here, so what the next start finds is the save made at the pause.
        run.restart();
        run.waitForMenu();
        ASSERT_TRUE(watched.watch.expectsContinue(game::GAME_MODE_ARCADE));

        // The save is altered after the restart and before the Continue, so the watch still
        // remembers the true score while the game loads the altered one. If the screen showed 30,
        // the complaint must read that the score is 40, not 30.
        auto saved = run.app().gameData.loadGame(game::GAME_MODE_ARCADE).value();
        saved.levelData.score += tampering;
        run.app().gameData.saveGame(game::GAME_MODE_ARCADE, saved.pointData, saved.levelData,
                                    saved.boardData.value());
        run.play(game::GAME_MODE_ARCADE, Harness::CONTINUE);
        watched.player.awaitContinuedLevel();
        const auto continued = [&] { watched.watch.started(game::GAME_MODE_ARCADE, Harness::CONTINUE); };
        if (tampering == 0) {
            EXPECT_NO_THROW(continued());
        } else {
            EXPECT_THAT(continued,
                        ThrowsMessage<std::logic_error>(HasSubstr(
                            "while the pause dialog that the pause button opened was open shows other than "
                            "the screen did: the score is " +
                            std::to_string(score + tampering) + ", not " + std::to_string(score))));
        }
    }
}

/// A board saved without a move is shuffled as it is continued, and its level starts after the shuffle: only
/// then does the clock of a Zen game show the level's whole time.
TEST(Watch, ComparesAContinuedBoardThatWasShuffledOnceItsLevelHasStarted) {
    Watched watched;
    Harness& run = watched.run;
    support::becomeVeteran(run);
    run.app().gameData.saveGame(game::GAME_MODE_ARCADE, {},
                                {.level = 2, .remainingTime = 100, .isActiveZenMode = true},
                                support::BoardPlan().data);
    run.play(game::GAME_MODE_ARCADE, Harness::CONTINUE);
    // Asserted, because closing at any other moment would save a different state and the test
    // would no longer cover a board caught before its shuffle.
    ASSERT_TRUE(run.waitUntil(
        [&] { return run.app().game.swipeEngine.board().state() == game::ENGINE_STATE_PRE_SHUFFLE_BOARD; },
        5));
    run.closeWindow();
    run.restart();
    run.waitForMenu();
    ASSERT_TRUE(watched.watch.expectsContinue(game::GAME_MODE_ARCADE));
    run.play(game::GAME_MODE_ARCADE, Harness::CONTINUE);
    // Must come before the watch compares, or it would read a clock that does not yet show the
    // level's time.
    watched.player.awaitContinuedLevel();
    EXPECT_NO_THROW(watched.watch.started(game::GAME_MODE_ARCADE, Harness::CONTINUE));
}

/// A piece on its way to a guardian counts as collected from the moment it leaves its cell, as the save
/// counts it.
TEST(Watch, APieceInFlightCountsAsLanded) {
    Harness run;
    support::becomeVeteran(run);
    support::Player(run).start(game::GAME_MODE_GEM_COLLECTOR);
    const game::Path chain = support::findChain(*run.game());
    const int color = run.game()->board[chain.front()].value;
    // Piece values count from one and the shown counters from zero, so value 3 is found at index
    // 2.
    const auto wanted = [&](const drive::Shown& shown) { return shown.counts.at(color - 1).value; };
    const int before = wanted(drive::shownNow(run));

    run.swipe(chain);
    const drive::Shown flying = drive::shownNow(run);
    // The game's own counter has not moved yet, while the shown one is already lower by the length
    // of the chain. A chain of three takes a count of 12 to 9 at once.
    EXPECT_EQ(run.app().game.collectibleItemManager.getRemainedItem(color), before) << "no piece has landed";
    EXPECT_EQ(wanted(flying), before - std::ssize(chain));
    // By now the pieces have landed, and the landing must not take them off a second time.
    run.wait(1);
    EXPECT_EQ(wanted(drive::shownNow(run)), wanted(flying));
}

/// A swipe that starts away from a chain left by a cancelled touch scores ten for each piece but a locked
/// one, whose lock the chain takes off.
TEST(Watch, ASwipeAfterACancelCountsItsLockedPiecesForNothing) {
    Watched watched;
    Harness& run = watched.run;
    support::becomeVeteran(run);
    const game::Path lower{{4, 0}, {5, 0}, {6, 0}};
    // The second put replaces the first cell of the column with a locked piece of the same value,
    // so the three still form a chain.
    const auto plan = support::BoardPlan::playable().put(lower, {5}).put({lower[0]}, support::locked(5));
    run.app().gameData.saveGame(game::GAME_MODE_SCORE_PANIC, {},
                                {.level = 9, .remainingTime = 100, .mode = game::GAME_MODE_SCORE_PANIC},
                                plan.data);
    run.play(game::GAME_MODE_SCORE_PANIC, Harness::CONTINUE);
    watched.player.awaitContinuedLevel();
    // The touch begins a chain in the far column and is cancelled halfway, so the later swipe
    // starts away from what is left there.
    run.down(run.cellPos({0, 6}));
    run.move(run.cellPos({1, 6}));
    run.cancel(run.cellPos({1, 6}));
    run.wait(0.5);
    const int score = run.game()->score;
    // The watch runs after the steps of the swipe, so a wrong expectation about the score would
    // surface here as an exception.
    EXPECT_NO_THROW(run.swipe(lower));
    // Two free pieces at ten each give 20; the locked one adds nothing.
    EXPECT_EQ(run.game()->score, score + 20);
}

/// A first game played step by step through the tutorial, as a person would, troubles none of the checks.
TEST(Watch, FindsNothingInATutorialFollowedStepByStep) {
    for (const game::GameMode mode : {game::GAME_MODE_ARCADE, game::GAME_MODE_SCORE_PANIC}) {
        Watched watched({.platform = Platform::ANDROID, .screen = {{720, 1280}}});
        // The player is deliberately not made a veteran, so the game opens with its tutorial and
        // start has to follow it to the end.
        watched.run.waitForMenu();
        EXPECT_NO_THROW(watched.player.start(mode));
        EXPECT_FALSE(watched.run.app().game.swipeEngine.isShowingFirstTutorial());
        // The inner check fails if level 2 is not reached, the outer one if the watch or the
        // player throws on the way.
        EXPECT_NO_THROW(EXPECT_TRUE(watched.player.playToLevel(2, 600)));
    }
}

TEST(Device, OnlyAndroidHasVariantsAndABackButton) {
    Harness amazon({.platform = Platform::ANDROID, .variant = "amazon"});
    amazon.waitForMenu();
    EXPECT_TRUE(amazon.app().ZBT.isAmazonDevice());
    EXPECT_EQ(amazon.standIns().chartboost.account().first, amazon.app().settings.adsAndroidAmazon.appId);
    EXPECT_FALSE(amazon.back());

    // The same variant is given to an iOS device, where it must leave the Amazon flag unset.
    Harness ios({.platform = Platform::IOS, .variant = "amazon"});
    ios.waitForMenu();
    EXPECT_FALSE(ios.app().appDelegate.ANDROID_BUILD_TARGET_AMAZON);
    EXPECT_TRUE(ios.back());
}

TEST(Device, KeysReachNeitherTheLogNorTheRecordedCalls) {
    drive::Setup setup;
    game::BuildSettings& settings = setup.settings;
    // The assignment gives one recognisable text to every key named here. It has to happen before
    // the harness is built, since the setup is handed over there.
    settings.analyticsAppKey = settings.analyticsPrivateKey = settings.socialAppId =
        settings.socialAppSecret = settings.adsIOS.appId = settings.adsIOS.appSignature = "hidden";
    Harness run({.platform = Platform::IOS}, setup);
    const json calls = ask(run, "wait 1\nstate")["bridgeCalls"];
    // The three init calls must be recorded by name alone, with no arguments. This also proves
    // that the calls did take place, so the search for the text below is not made in an empty
    // list.
    EXPECT_THAT(calls, Contains(json({"init"})).Times(3));
    EXPECT_THAT(calls.dump(), Not(HasSubstr("hidden")));
    EXPECT_THAT(run.log(), Not(Contains(HasSubstr("hidden"))));
}

TEST(Device, ACloudConflictIsAnswered) {
    Harness run({.platform = Platform::ANDROID});
    // The two saves differ in their level, so the game has to choose. One step is enough for its
    // answer, which must be the first recorded call.
    run.standIns().gameCircle.raiseConflict("game1", "return { levelData = { level = 2 } }",
                                            "return { levelData = { level = 3 } }");
    run.step();
    EXPECT_EQ(run.takeBridgeCalls().at(0).text(), "resolveWhispersyncConflict game1 false");
}

TEST(Device, AScreenWithNoViewGetsTheNearest) {
    // Size counts as well as shape: 1668 by 2388 has a ratio of about 0.70, nearer to the 0.67 of
    // 320 by 480 than to 0.75, yet gets 1536 by 2048. A screen wider than tall still gets an
    // upright view, and a view may be larger than its screen.
    const std::pair<zbt::PixelSize, engine::Vec2> cases[] = {
        {{828, 1792}, {720, 1280}}, {{2436, 1125}, {1440, 2560}}, {{1668, 2388}, {1536, 2048}},
        {{834, 1112}, {768, 1024}}, {{300, 440}, {320, 480}},     {{750, 1334}, {640, 1136}},
    };
    for (const auto& [screen, view] : cases) {
        Harness run({.platform = Platform::IOS, .screen = screen});
        EXPECT_EQ(run.engine().window.viewSize, view) << screen.width;
    }
}

TEST(DrawnDevice, AScreenWithNoViewIsPlayedAndShotInItsOwnPixels) {
    Harness run({.platform = Platform::IOS, .screen = {{400, 1000}}});
    startPlaying(run);
    // Column 3 is the middle one of seven, so it must lie near half of the 400 pixels, measured in
    // the screen's pixels and not the view's.
    EXPECT_NEAR(run.cellPos({3, 3}).x, 200, 10);
    run.swipe(support::findChain(*run.game()));
    run.wait(2);
    EXPECT_GT(run.game()->score, 0);

    // The blank in the file name checks that the command takes the rest of its line as one path.
    const auto file = run.documents() / "a shot.png";
    EXPECT_EQ(ask(run, "shot " + file.string()), json::object());
    const host::sdl::Handle<SDL_Surface> shot(IMG_Load(file.c_str()));
    ASSERT_TRUE(shot);
    EXPECT_EQ(std::pair(shot->w, shot->h), std::pair(400, 1000));
    // A 720 by 1280 view scaled to a width of 400 is about 711 high, which leaves bars of about
    // 144 at top and bottom. Row 140 is therefore still bar and row 150 already picture.
    EXPECT_EQ(run.canvas().pixel(200, 140), drive::Pixel{});
    EXPECT_NE(run.canvas().pixel(200, 150), drive::Pixel{});
    EXPECT_TRUE(ask(run, "shot /no/such/folder/a.png").contains("error"));
}

}  // namespace
