/*
 * Follows the life of a level: getting ready, filling the board, saving, counting down, winning,
 * losing on time, freezes and Zen Mode. secondsUntil plays on until its condition holds and
 * returns the time that took, so a chain of such calls measures each step from the end of the one
 * before and must stay in order. Boards with just three tiles left let one chain win a level. The
 * expected clocks follow from the level: in arcade mode 185 s at level 1, 190 at level 2 and 205
 * at level 5.
 */
#include "played-game.hpp"

namespace game {
namespace {

using namespace testing;

// The slack on a measured time, and the margin used to look just before and just after a deadline.
constexpr double TICK = 0.05;  // a few steps

using LevelFlow = PlayedGame;

TEST_F(LevelFlow, ANewGameGetsReadyFillsSavesAndThenCounts) {
    run.play(GAME_MODE_ARCADE);
    EXPECT_THAT(run.texts(), IsSupersetOf({"GET READY!", "LV: 1", "Deruzed Azezadi", "49", "0"}));
    EXPECT_THAT(calls(), Contains("recordEvent NEW_GAME 1 Mode 0"));
    EXPECT_NEAR(secondsUntil([&] { return heard("level_start") > 0; }), 1.5, TICK);
    EXPECT_NEAR(secondsUntil([&] { return now().board[{0, 0}].value != 0; }), 1.5, TICK);
    // The pieces are there but nothing is saved until the board is ready, so a game killed here
    // leaves no half-filled board behind.
    EXPECT_FALSE(run.app().gameData.loadGame(GAME_MODE_ARCADE));
    EXPECT_NEAR(secondsUntil([&] { return now().boardReady; }), 1, TICK);
    EXPECT_EQ(saved(GAME_MODE_ARCADE).levelData.remainingTime, 185);
    EXPECT_NEAR(secondsUntil([&] { return !run.music().empty(); }), 1.5, TICK);
    EXPECT_NEAR(secondsUntil([&] { return now().remainingTime == 184; }), 1, TICK);
    EXPECT_THAT(run.music(), ElementsAre(StartsWith("track")));
}

TEST_F(LevelFlow, TheRulesPageHoldsAModesFirstLevelOnce) {
    // Forgets that the page has been shown, so it comes up and holds the clock at 80 for the 20 s.
    run.app().records.state.showedGameContextHelp.clear();
    run.play(GAME_MODE_SCORE_PANIC);
    run.wait(20);
    EXPECT_EQ(run.currentScene(), HELP_SCENE);
    EXPECT_EQ(now().remainingTime, 80);
    press("close-button.png");
    EXPECT_LT(secondsUntil([&] { return now().remainingTime == 79; }), 1.5);

    restart();
    run.play(GAME_MODE_SCORE_PANIC);
    run.wait(7);
    EXPECT_EQ(now().remainingTime, 79);
}

TEST_F(LevelFlow, ARulesPageClosedAfterItsGameHasEndedStartsNothing) {
    run.app().records.state.showedGameContextHelp.clear();
    run.play(GAME_MODE_MONSTER_FIGHT);
    ASSERT_TRUE(run.waitUntil([&] { return run.currentScene() == HELP_SCENE; }, 10));
    // Ends the game under the open page; closing it must not start the music or a level.
    game().gameHandler.endGame(false);
    press("close-button.png");
    run.wait(3);
    EXPECT_THAT(run.music(), IsEmpty());
    EXPECT_EQ(game().levelManager.getCurrentLevelNo(), 0);
}

TEST_F(LevelFlow, TheLastTileBringsTheNextLevel) {
    resume({.level = 4, .score = 1000, .remainingTime = 20},
           BoardPlan::playable().put(support::snake(3), support::onTile(4)));
    EXPECT_TRUE(shows("3"));
    const auto firstTrack = run.music();
    swipe(3);
    EXPECT_THAT(run.texts(), IsSupersetOf({"LEVEL UP!", "LV: 4", "1,030", "0"}));
    EXPECT_EQ(heard("level-clear"), 1);
    EXPECT_EQ(saved(GAME_MODE_ARCADE).levelData.level, 4);
    EXPECT_EQ(saved(GAME_MODE_ARCADE).levelData.score, 1030) << "the chain that won is saved with the win";
    EXPECT_EQ(saved(GAME_MODE_ARCADE).pointData.levelPoints, 30);

    ASSERT_TRUE(reachesLevel(5));
    EXPECT_THAT(run.texts(), AllOf(Contains("LV: 5"), Not(Contains("GET READY!"))));
    secondsUntil([&] { return now().boardReady; });
    const auto tiles = std::ranges::count(now().board, true, &drive::CellState::tile);
    EXPECT_EQ(tiles, 48) << "one cell is blocked";
    EXPECT_TRUE(shows(std::to_string(tiles)));
    EXPECT_EQ(saved(GAME_MODE_ARCADE).levelData.level, 5);
    EXPECT_EQ(now().remainingTime, 205) << "the time of the loaded level is forgotten";
    EXPECT_NEAR(secondsUntil([&] { return now().remainingTime == 204; }), 2.5, TICK);
    EXPECT_THAT(run.music(), AllOf(SizeIs(1), Ne(firstTrack)));
}

TEST_F(LevelFlow, EverySecondLevelUpOfARunShowsAnAd) {
    // The count goes on over the games of one run, so only the second of these three wins brings
    // an ad.
    for (const int ads : {0, 1, 0}) {
        resume({.level = 1}, BoardPlan::playable().put(support::snake(3), support::onTile(4)));
        swipe(3);
        EXPECT_THAT(calls(), Contains(StartsWith("showInterstitial")).Times(ads));
        player.leave();
    }
}

TEST_F(LevelFlow, ALevelWonBeforeItStartsNeverStarts) {
    run.app().gameData.saveGame(GAME_MODE_ARCADE, {}, {.level = 1, .remainingTime = 1},
                                BoardPlan::playable().put(support::snake(3), support::onTile(4)).data);
    run.play(GAME_MODE_ARCADE, Harness::CONTINUE);
    secondsUntil([&] { return now().boardReady; });
    // Wins in the 1.5 s between the ready board and the start of the level. If that start still
    // came, music would play over level 2.
    swipe(3);
    ASSERT_TRUE(reachesLevel(2));
    secondsUntil([&] { return now().boardReady; });
    EXPECT_EQ(now().remainingTime, 190);
    EXPECT_THAT(run.music(), IsEmpty());
}

TEST_F(LevelFlow, TimeRunsOutWithATickingClockAndOneReport) {
    resume({.level = 1, .score = 12340, .remainingTime = 18, .mode = GAME_MODE_SCORE_PANIC});
    run.wait(1.5);
    EXPECT_EQ(heard("countdown-timer-tick"), 0) << "at 21 %";
    // The clock read 17 of 80 s before, about 21 %. Now 17.75 of the 18 s are gone, and the chain
    // below is still held when the last 0.25 s run out.
    run.wait(16.25);
    EXPECT_EQ(heard("countdown-timer-tick"), 1) << "it loops";

    const Path chain = support::snake(3);
    run.down(run.cellPos(chain[0]));
    for (const Index cell : chain) run.move(run.cellPos(cell));
    run.wait(0.5);
    EXPECT_EQ(heard("game-over"), 1);
    EXPECT_EQ(now().board[chain[0]].value, 0) << "the held chain is resolved";
    EXPECT_EQ(run.currentScene(), GAME_SCENE) << "the refill comes first";

    secondsUntil([&] { return run.currentScene() == DIALOG_SCENE; });
    EXPECT_THAT(run.texts(), IsSupersetOf({"Time Up",
                                           "Sorry, you ran out of time!\n\nPoints scored: 12,340"
                                           "\n\nWould you like to play again?"}));
    // Stops just short of the ad, to show that it is not asked for at once. The second look finds
    // the ad alone, since calls() hands over what was recorded since the last look.
    run.wait(2 - TICK);
    EXPECT_THAT(calls(), ElementsAre("submitScore plm_score_panic 12340", "recordEvent GAME_OVER 1 Level 1"));
    run.wait(10);
    EXPECT_THAT(calls(), ElementsAre(StartsWith("showInterstitial")));
    EXPECT_THAT(run.music(), IsEmpty());
    EXPECT_EQ(heard("monkey-frowning"), 0);
}

TEST_F(LevelFlow, AGoalMetAfterTheTimeOutWinsNothing) {
    resume({.level = 1, .remainingTime = 1},
           BoardPlan::playable().put(support::snake(3), support::onTile(4)));
    // The same chain wins a level in other tests, but here it is never released: the time-out
    // resolves it, and clearing the last tiles then must not count as a win.
    run.down(run.cellPos({0, 0}));
    for (const Index cell : support::snake(3)) run.move(run.cellPos(cell));
    run.wait(6);
    EXPECT_TRUE(shows("Time Up"));
    EXPECT_EQ(now().level, 1);
    EXPECT_EQ(heard("level-clear"), 0);
}

TEST_F(LevelFlow, TheClockWaitsForAShuffle) {
    run.app().gameData.saveGame(GAME_MODE_ARCADE, {}, {.level = 1, .remainingTime = 50}, BoardPlan().data);
    run.play(GAME_MODE_ARCADE, Harness::CONTINUE);
    secondsUntil([&] { return shows("NO MOVES!"); });
    secondsUntil([&] { return now().boardReady; });
    EXPECT_NEAR(secondsUntil([&] { return now().remainingTime == 49; }), 2.5, TICK);
    EXPECT_FALSE(shows("NO MOVES!"));
}

TEST_F(LevelFlow, EachNoMovesNoticeShowsForItsWholeTime) {
    resume({.level = 1, .remainingTime = 50});
    game().levelManager.noMoves();
    run.wait(1.3);
    game().levelManager.noMoves();
    // The first notice would end 2 s after its own start, 0.7 s into the second, so still seeing
    // the text here proves it was not cut off.
    run.wait(2 - TICK);
    EXPECT_TRUE(shows("NO MOVES!")) << "the first notice's timer is not the second's";
    run.wait(2 * TICK);
    EXPECT_FALSE(shows("NO MOVES!"));
}

TEST_F(LevelFlow, AFreezePieceHoldsTheClockForElevenSeconds) {
    resume({.level = 1, .remainingTime = 50}, withSnake(3).put({{3, 3}}, {FREEZE_TIME_PIECE_VALUE}));
    run.doubleTap({3, 3});
    // The clock stands for 11 s and then needs a full second: 49 comes at 12 s, between the looks
    // at 11.5 and 12.5.
    run.wait(11.5);
    EXPECT_EQ(now().remainingTime, 50);
    EXPECT_EQ(heard("match3-freezing-destroy"), 1);
    run.wait(1);
    EXPECT_EQ(now().remainingTime, 49);
}

TEST_F(LevelFlow, OnlyTimeAttackCarriesAFreezeIntoTheNextLevel) {
    for (const GameMode mode : {GAME_MODE_SCORE_PANIC, GAME_MODE_TIME_ATTACK}) {
        restart();
        // Both goals are one chain away: 970 + 30 makes the 1,000 points of Score Panic's level 1,
        // and 98 leaves Time Attack no more than three pieces short.
        resume({.level = 1, .remainingTime = 50, .mode = mode, .itemAnyQty = 98, .scorePanicScore = 970},
               withSnake(3).put({{0, 4}}, {FREEZE_TIME_PIECE_VALUE}));
        run.doubleTap({0, 4});
        secondsUntil([&] { return now().boardReady; });
        swipe(3);
        ASSERT_TRUE(reachesLevel(2));
        EXPECT_EQ(game().levelTimer.isFrozen(), mode == GAME_MODE_TIME_ATTACK);
    }
}

using ZenMode = PlayedGame;

TEST_F(ZenMode, StopsTheClockAndGivesTheWholeLimitBack) {
    resume({.level = 1, .remainingTime = 30}, withSnake(3).put({{3, 3}}, {FREEZE_TIME_PIECE_VALUE}));
    run.tapButton("clock.png");
    run.wait(5);
    EXPECT_THAT(run.texts(), AllOf(Contains("Zen Mode"), Not(Contains("Game Paused"))));
    EXPECT_EQ(run.app().gameScenes.dialog.get(), run.app().kit.sceneManager.getCurrentScene());
    press("no-button.png");
    run.wait(1);
    EXPECT_EQ(now().remainingTime, 29);

    player.switchZenMode();
    run.doubleTap({3, 3});
    run.wait(60);
    EXPECT_TRUE(now().zen);
    EXPECT_EQ(now().remainingTime, 29);
    EXPECT_EQ(heard("match3-freezing"), 0);

    // The check below wants 184, the full 185 s less one; the 29 s left when Zen Mode began are
    // not taken up again.
    player.switchZenMode();
    run.wait(1);
    EXPECT_EQ(now().remainingTime, 184);
}

TEST_F(ZenMode, LastsOverLevelsAndSavesButNotIntoANewGame) {
    resume({.level = 1, .remainingTime = 5, .isActiveZenMode = true},
           BoardPlan::playable().put(support::snake(3), support::onTile(4)));
    // The saved 5 s would be gone by now; instead the clock shows the full limit and stands.
    run.wait(10);
    EXPECT_EQ(now().remainingTime, 185);
    swipe(3);
    run.wait(15);
    EXPECT_EQ(now().remainingTime, 190);
    player.leave();
    EXPECT_TRUE(saved(GAME_MODE_ARCADE).levelData.isActiveZenMode);

    run.play(GAME_MODE_ARCADE);
    run.wait(7);
    EXPECT_EQ(now().remainingTime, 184);
}

/// A phone may kill the game before anything else saves it.
TEST_F(ZenMode, IsSavedAsItIsSwitched) {
    resume({.level = 1, .remainingTime = 30});
    for (const bool on : {true, false}) {
        player.switchZenMode();
        // Restarts without leaving or going to the background, so the save made by the switch has
        // to carry the mode over.
        restart();
        run.play(GAME_MODE_ARCADE, Harness::CONTINUE);
        run.wait(LOAD_SECONDS);
        EXPECT_EQ(now().zen, on);
    }
}

// The saved flag has no effect in this mode and the clock button opens no dialog, so the second
// still counts.
TEST_F(ZenMode, IsNotForTimeAttack) {
    resume({.level = 1, .remainingTime = 50, .mode = GAME_MODE_TIME_ATTACK, .isActiveZenMode = true});
    run.tapButton("clock.png");
    run.wait(1);
    EXPECT_EQ(run.currentScene(), GAME_SCENE);
    EXPECT_EQ(now().remainingTime, 49);
}

}  // namespace
}  // namespace game
