/*
 * Drives a running game through taps, swipes and waits, and checks what is saved, held still or
 * brought back when play is paused, left, killed, lost or retried. A test sets up a game with a
 * known level, clock and board, interrupts it, then compares the state, texts, sounds or saved
 * data with exact numbers. Saved data outlives restart(), so a restart followed by a CONTINUE
 * start shows what the save alone can bring back. The waits matter as much as the taps: they
 * decide whether pieces are still flying, a fade is running or the clock is just short of its next
 * second.
 */
#include "engine/files.hpp"
#include "played-game.hpp"

namespace game {
namespace {

using namespace testing;

using Pause = PlayedGame;

// The clock proves the hold: 50 falls to 48 over the 1 s before the pause and the 1.5 s after it,
// so the 33 s spent in the dialog and on the rules page cost nothing.
TEST_F(Pause, SavesAndHoldsEverythingUntilItsDialogCloses) {
    resume({.level = 1, .remainingTime = 50});
    run.wait(1);
    swipe(3);
    run.tapButton("pause-button.png");
    const drive::GameState paused = now();
    run.wait(30);
    EXPECT_TRUE(shows("Game Paused"));
    EXPECT_EQ(saved(GAME_MODE_ARCADE).levelData.score, 30);

    press("help-button.png");
    press("close-button.png");
    run.wait(3);
    EXPECT_EQ(now(), paused) << "the rules page does not resume the game";

    press("close-button.png");
    run.wait(1.5);
    EXPECT_TRUE(now().boardReady) << "the refill goes on";
    EXPECT_EQ(now().remainingTime, 48);
}

/// The pieces of a chain fly half a second to their guardian or the bottle, and count when they land. A game
/// paused while they fly and then left keeps them, as it keeps their points.
TEST_F(Pause, KeepsThePiecesInTheAirWhenTheGameIsLeft) {
    const struct {
        GameMode mode;
        const char* wanted;
    } cases[]{{GAME_MODE_GEM_COLLECTOR, "15"}, {GAME_MODE_TIME_ATTACK, "95"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(getGameModeName(c.mode));
        restart();
        resume({.level = 1, .remainingTime = 50, .mode = c.mode}, withSnake(5));
        swipe(5);
        // Less than the half second of flight, so the pause falls while the pieces are in the air.
        run.wait(0.2);
        run.tapButton("pause-button.png");
        press("menu-button.png");
        run.wait(2);
        run.play(c.mode, Harness::CONTINUE);
        run.wait(LOAD_SECONDS);
        EXPECT_EQ(now().score, 50);
        EXPECT_TRUE(shows(c.wanted));
    }
}

/// A seeker's bolts fly for a moment before they hit, and it scores when the last one lands. A game left or
/// killed meanwhile keeps the seeker, as it was before it went off, and the clock as it stands.
TEST_F(Pause, KeepsAPowerUpAtWorkUnspent) {
    const Index seeker{3, 3};
    for (const GameMode mode : {GAME_MODE_ARCADE, GAME_MODE_GEM_COLLECTOR}) {
        SCOPED_TRACE(getGameModeName(mode));
        restart();
        const BoardPlan plan = withSnake(3).put({seeker}, support::onTile(MULTI_COLOR_PIECE_VALUE));
        resume({.level = 1, .score = 200, .remainingTime = 50, .mode = mode}, plan);
        run.wait(2);
        const std::vector<int> before = values();
        run.doubleTap(seeker);
        run.wait(0.1);
        // Without this the test could pass with a seeker that never went off, as the board would
        // match the earlier values anyway.
        ASSERT_NE(values(), before) << "the seeker is at work";
        run.background();
        // The save joins two moments: the board from before the seeker went off, and the clock as
        // it is now.
        EXPECT_EQ(saved(mode).boardData->board[3][3].value, MULTI_COLOR_PIECE_VALUE);
        EXPECT_EQ(saved(mode).levelData.remainingTime, 48);
        run.tapButton("pause-button.png");
        press("menu-button.png");
        run.wait(2);
        run.play(mode, Harness::CONTINUE);
        run.wait(LOAD_SECONDS);
        EXPECT_EQ(now().score, 200);
        EXPECT_EQ(values(), before);
        run.doubleTap(seeker);
        run.wait(3);
        EXPECT_EQ(now().score, 260) << "a seeker is worth 60";
    }
}

TEST_F(Pause, SavesATimeUpThatComesWhileAPowerUpWorks) {
    resume({.level = 3, .remainingTime = 50}, withSnake(3).put({{3, 3}}, {MULTI_COLOR_PIECE_VALUE}));
    run.doubleTap({3, 3});
    // Ends the time by hand, since the 50 s on the clock would not run out while the seeker is
    // still working.
    static_cast<TimerManager::Observer&>(game().levelManager).timerElapsed();
    run.background();
    EXPECT_TRUE(saved(GAME_MODE_ARCADE).levelData.gameOver);
}

TEST_F(Pause, TimeCanRunOutTheMomentItEnds) {
    for (const auto& [opener, closer] :
         {std::pair{"pause-button.png", "close-button.png"}, {"clock.png", "no-button.png"}}) {
        restart();
        resume({.level = 1, .remainingTime = 1});
        // Leaves 0.1 s on the clock, so the time runs out almost as soon as the dialog has closed.
        run.wait(0.9);
        run.tapButton(opener);
        press(closer);
        run.wait(2);
        EXPECT_TRUE(shows("Time Up")) << opener;
    }
}

// Runs its tests once per platform. GetParam is static and its value is set before the fixture is
// built, which is why it can be handed to PlayedGame here.
struct Leaving : PlayedGame, WithParamInterface<host::Platform> {
    Leaving() : PlayedGame(GetParam()) {}
};

// Android has a music player of its own.
INSTANTIATE_TEST_SUITE_P(Mobile, Leaving, Values(host::Platform::IOS, host::Platform::ANDROID));

TEST_P(Leaving, APausedGameLeavesNothingBehind) {
    resume({.level = 1, .remainingTime = 2, .mode = GAME_MODE_SCORE_PANIC});
    swipe(3);
    run.wait(GEM_COLLECT_SPEED);  // the meter is flashing and the refill is due
    run.tapButton("pause-button.png");
    press("menu-button.png");
    // Drops the sounds heard so far, so the later check sees only what plays after leaving.
    run.takeSounds();
    run.wait(10);
    EXPECT_THAT(run.scenes(), Not(Contains(GAME_SCENE)));
    EXPECT_FALSE(shows("Time Up"));
    EXPECT_FALSE(run.paused());
    EXPECT_THAT(run.takeSounds(), IsEmpty());
    EXPECT_THAT(run.music(), ElementsAre(StartsWith("menu")));

    run.play(GAME_MODE_SCORE_PANIC);
    // A new game's first second is over after about 6.5 s (1.5 + 1.5 + 1 + 1.5 + 1), so at 7 s the
    // 80 s of Score Panic's level 1 read 79.
    run.wait(7);
    EXPECT_EQ(now().level, 1);
    EXPECT_EQ(now().score, 0);
    EXPECT_EQ(now().remainingTime, 79);
    EXPECT_THAT(run.music(), ElementsAre(StartsWith("track")));
}

TEST_P(Leaving, TheBackgroundsAreNotShownOnceTheirSceneHasGone) {
    resume({.level = 1});
    player.leave();
    run.wait(1);
    const auto props = run.engine().propCount();
    game().backgroundManager.loadBackground();
    EXPECT_EQ(run.engine().propCount(), props);
}

TEST_P(Leaving, InTheMiddleOfAFadeEndsWithOneTrack) {
    run.app().gameData.saveGame(GAME_MODE_ARCADE, {}, {.level = 1}, withSnake(3).data);
    // 1.55 s is inside that fade and 3.1 s is past it; the repeat checks that a longer round
    // before it has left no track behind.
    for (const double played : {1.55, 3.1, 1.55}) {  // the menu's track fades for two seconds
        run.play(GAME_MODE_ARCADE, Harness::CONTINUE);
        run.wait(played);
        run.tapButton("pause-button.png");
        press("menu-button.png");
        run.wait(5);
        EXPECT_THAT(run.music(), ElementsAre(StartsWith("menu"))) << "after " << played << " s";
    }
}

struct Continue : PlayedGame {
    std::filesystem::path arcadeFile() const { return run.documents() / "0game-data"; }

    // Waits for the clock to run out by itself, so the caller must leave the game unpaused with
    // little time left. The board may still be loading on return.
    void retry() {
        secondsUntil([&] { return shows("Time Up"); });
        press("retry-button.png");
        run.wait(1.1);
    }
};

TEST_F(Continue, BringsEveryModeBackAfterARestart) {
    for (const GameMode mode : ALL_MODES) {
        SCOPED_TRACE(getGameModeName(mode));
        player.start(mode);
        ASSERT_TRUE(player.playUntil([&] { return now().score >= 100; }, 60));
        run.wait(5);
        const drive::GameState before = now();
        auto texts = run.texts();
        std::erase_if(texts, [](const std::string& text) { return text.starts_with('x'); });  // power is lost
        run.background();

        restart();
        run.play(mode, Harness::CONTINUE);
        EXPECT_THAT(calls(), Contains("recordEvent CONTINUE_GAME 1 Mode " + std::to_string(mode)));
        // 0.9 s into play the clock still shows the saved value; the 0.2 s more below crosses the
        // first full second and takes one off.
        run.wait(LOAD_SECONDS + 0.9);
        EXPECT_EQ(now(), before);
        EXPECT_THAT(run.texts(), AllOf(IsSupersetOf(texts), Not(Contains("GET READY!"))));
        run.wait(0.2);
        EXPECT_EQ(now().remainingTime, before.remainingTime - 1);
        player.leave();
    }
}

// The partial progress set here must be dropped while the level stays: the monster fight shows its
// full 150 again, whereas the retry test below, which keeps its 10, shows 140.
TEST_F(Continue, ALostGameStartsAfreshWithTheGoalOfItsLevel) {
    const struct {
        GameMode mode;
        const char* goal;
        int seconds;
    } cases[]{{GAME_MODE_GEM_COLLECTOR, "27", 150},
              {GAME_MODE_SCORE_PANIC, "1,500", 105},
              {GAME_MODE_MONSTER_FIGHT, "150", 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(getGameModeName(c.mode));
        resume({.level = 6,
                .score = 900,
                .remainingTime = 1,
                .mode = c.mode,
                .collectibleItems = {{1, 1, 1, 1, 1}},
                .scorePanicScore = 10,
                .attackedHP = 10});
        run.wait(1.1);
        player.leave();
        EXPECT_TRUE(saved(c.mode).levelData.gameOver);

        run.play(c.mode, Harness::CONTINUE);
        EXPECT_THAT(run.texts(), IsSupersetOf({"GET READY!", "LV: 6", "0", c.goal}));
        run.wait(7);
        EXPECT_EQ(now().remainingTime, c.seconds - 1);
        player.leave();
    }
}

TEST_F(Continue, RetryGoesBackToTheLastSave) {
    resume({.level = 6, .score = 900, .remainingTime = 3, .mode = GAME_MODE_MONSTER_FIGHT, .attackedHP = 10});
    const drive::GameState atSave = now();
    swipe(3);
    retry();
    run.wait(LOAD_SECONDS);
    EXPECT_EQ(now(), atSave);
    EXPECT_THAT(run.texts(), AllOf(Contains("140").Times(1), Not(Contains("GET READY!"))));
    EXPECT_THAT(run.music(), SizeIs(1));
}

TEST_F(Continue, RetryStartsANewGameIfTheChooserFoundNoSave) {
    player.start(GAME_MODE_SCORE_PANIC);
    ASSERT_TRUE(player.playToLevel(2, 300));
    // Score Panic gives 80 s at level 1 and 105 s at level 6, which fits 5 s more per level, so 85
    // s use up level 2.
    run.wait(85);
    retry();
    EXPECT_THAT(run.texts(), IsSupersetOf({"LV: 1", "0", "1,000"}));
}

TEST_F(Continue, RetryStartsANewGameIfTheSaveCanNoLongerBeRead) {
    resume({.level = 6, .score = 900, .remainingTime = 1});
    ASSERT_FALSE(engine::replaceFile(arcadeFile(), "return { levelData = {"));
    retry();
    run.wait(7);
    EXPECT_EQ(now().level, 1);
    EXPECT_EQ(now().score, 0);
    EXPECT_EQ(now().remainingTime, 184);
}

TEST_F(Continue, ADamagedSaveCountsAsNone) {
    run.app().gameData.saveGame(GAME_MODE_ARCADE, {}, {.level = 6, .score = 900}, withSnake(3).data);
    const std::string sound = engine::readFile(arcadeFile()).value();
    // Each call edits the first match in an untouched copy, so damages do not add up. If the text
    // to replace is missing, find gives npos and replace throws, which keeps a changed save format
    // from passing unnoticed.
    const auto continuesWith = [&](const std::string& from, const std::string& to) {
        EXPECT_FALSE(
            engine::replaceFile(arcadeFile(), std::string(sound).replace(sound.find(from), from.size(), to)));
        return game().gameHandler.canContinue(GAME_MODE_ARCADE);
    };
    EXPECT_TRUE(continuesWith("value = 4", "value = 0")) << "an empty cell is refilled";
    EXPECT_TRUE(continuesWith("value = 4", "value = 103")) << "a blend is given a colour";
    for (const auto& [from, to] : {std::pair{"boardData", "other"},
                                   {"[6] =", "[7] ="},
                                   {"value = 4", "value = 6"},
                                   {"value = 4", "value = 111"}}) {
        EXPECT_TRUE(continuesWith(from, to)) << "on a fresh board: " << from << " -> " << to;
    }
    EXPECT_THAT(run.log(), Not(Contains("ERROR: invalid game data!")));

    // Unlike a bad board, these void the save: a missing block, a negative, fractional or far too
    // large level, a score beyond the range of a double, and a call placed before the table.
    const std::pair<const char*, const char*> damages[]{
        {"levelData", "other"},        {"pointData", "other"},         {"level = 6", "level = -1"},
        {"level = 6", "level = 6.5"},  {"level = 6", "level = 1e300"}, {"score = 900", "score = 1e999"},
        {"return", "os.exit() return"}};
    for (const auto& [from, to] : damages) EXPECT_FALSE(continuesWith(from, to)) << from << " -> " << to;
    EXPECT_THAT(run.log(), Contains("ERROR: invalid game data!").Times(std::ssize(damages)));
}

// Level 2 shows its whole goal of 1,100, as no progress of the mode was saved, and the 9000 s
// count down to 8999 instead of being cut to the level's limit.
TEST_F(Continue, ASaveWithoutItsModesBlockOrWithTooMuchTimeStillPlays) {
    resume({.level = 2, .remainingTime = 9000, .mode = GAME_MODE_SCORE_PANIC});
    run.wait(1);
    EXPECT_TRUE(shows("1,100"));
    EXPECT_EQ(now().remainingTime, 8999);
}

TEST_F(Continue, ALostGameNeedsALevel) {
    for (const int level : {0, 1}) {
        run.app().gameData.saveGame(GAME_MODE_ARCADE, {}, {.gameOver = true, .level = level}, {});
        EXPECT_EQ(game().gameHandler.canContinue(GAME_MODE_ARCADE), level == 1);
    }
}

using GameStart = PlayedGame;

TEST_F(GameStart, EveryTenthMakesTheRewardScreenDue) {
    EXPECT_FALSE(game().gameHandler.checkRewards());
    // With 8 already counted, the first start is the ninth, the second is the tenth and due, and
    // the third is not due again. The count has to survive the restart between a start and its
    // check.
    run.app().records.state.rewardCheckCount = 8;
    for (const bool isDue : {false, true, false}) {
        run.play(GAME_MODE_ARCADE);
        restart();
        EXPECT_EQ(game().gameHandler.checkRewards().has_value(), isDue);
    }
}

}  // namespace
}  // namespace game
