/*
 * Plays short stretches of the modes in the whole game and checks what the player sees, hears and
 * finds saved. Each test continues a made-up save on a board with known chains, swipes or sets off
 * bombs, and lets engine time pass. Several displays change when a piece lands and not at the
 * swipe, so how long a test waits before it looks is part of what it checks.
 */
#include "played-game.hpp"

namespace game {
namespace {

using namespace testing;

// Slightly longer than the flight, so that a wait of this length ends after the landing.
constexpr double FLIGHT = GEM_COLLECT_SPEED + 0.05;

using Scoring = PlayedGame;

// A perfect match clears the whole region and needs at least seven pieces: 6 of 6 earn 60 and 7 of
// 8 earn 70, but 7 of 7 earn 7 * 15 = 105. Two pieces are no chain and earn nothing.
TEST_F(Scoring, IsTenAPieceAndFifteenInAPerfectMatch) {
    const struct {
        int region;
        int chain;
        int points;
    } cases[]{{3, 2, 0}, {3, 3, 30}, {6, 6, 60}, {8, 7, 70}, {7, 7, 105}, {9, 9, 135}};
    for (const auto& c : cases) {
        restart();
        resume({.level = 1, .score = 1000, .remainingTime = 50}, withSnake(c.region));
        swipe(c.chain);
        EXPECT_EQ(now().score, 1000 + c.points) << c.chain << " of " << c.region;
    }
}

struct GemCollector : PlayedGame {
    /// Level 1 with every quota met but for three red gems.
    static LevelData nearlyWon() {
        return {.level = 1,
                .remainingTime = 50,
                .mode = GAME_MODE_GEM_COLLECTOR,
                .collectibleItems = {{20, 20, 20, 17, 20}}};
    }
};

TEST_F(GemCollector, GemsCountWhenTheyLandAndAQuotaBelchesOnce) {
    LevelData level = nearlyWon();
    // Each quota is 29 at this level, so the counts still to collect are 29, 0, 19, 4 and 29.
    level.level = 7;
    level.collectibleItems = {{0, 29, 10, 25, 0}};
    resume(level, withSnake(6));
    EXPECT_THAT(run.texts(), AllOf(Contains("29").Times(2), Contains("19"), Contains("4")));
    // Six gems fly for the four still needed. The count stays at 4 until they land, and
    // overshooting the quota still gives one belch.
    swipe(6);
    EXPECT_THAT(run.texts(), IsSupersetOf({"4", "0"}));
    run.wait(FLIGHT);
    EXPECT_THAT(run.texts(), AllOf(Not(Contains("4")), Contains("60")));
    EXPECT_EQ(heard("belch-2"), 1);
    // Other colours are still short, so the level must go on.
    EXPECT_FALSE(reachesLevel(8));
}

TEST_F(GemCollector, TheLastQuotaEndsTheLevelOnceHalfASecondLater) {
    resume(nearlyWon(), withSnake(5));
    swipe(5);
    EXPECT_NEAR(secondsUntil([&] { return shows("LEVEL UP!"); }), 1, 0.05);
    run.wait(15);
    EXPECT_EQ(heard("level-clear"), 1);
    EXPECT_THAT(run.texts(), AllOf(Contains("LV: 2"), Contains("21").Times(5)));
}

TEST_F(GemCollector, TheLevelUpComesHoweverTheRefillsOverlap) {
    std::array chains{support::snake(3), Path{{0, 6}, {1, 6}, {2, 6}}};
    // Ten delays, from 0 to 27 steps, move the second swipe through the refill that the first
    // began. Ending at exactly level 2 means that the win was neither lost nor counted twice.
    for (int steps = 0; steps < 30; steps += 3) {
        std::swap(chains[0], chains[1]);  // the winning chain goes second and first in turn
        restart();
        resume(nearlyWon());
        run.swipe(chains[0]);
        secondsUntil([&] { return now().boardReady || shows("LEVEL UP!"); });
        run.step(steps);
        run.swipe(chains[1]);
        run.wait(10);
        EXPECT_EQ(now().level, 2) << steps << " steps into the first refill";
        EXPECT_TRUE(now().boardReady);
    }
}

TEST_F(GemCollector, ALevelUpAskedOfASettledBoardStillComes) {
    resume(nearlyWon());
    // No chain was swiped, so there is no refill whose end could bring the level up.
    game().swipeEngine.prepareLevelUp();
    run.wait(10);
    EXPECT_EQ(now().level, 2);
    EXPECT_TRUE(now().boardReady);
}

using TimeAttack = PlayedGame;

TEST_F(TimeAttack, AHundredOfAnyColourFillTheBottle) {
    // With 94 of 100 in the bottle, two chains of three fill it exactly.
    resume({.level = 9, .remainingTime = 50, .mode = GAME_MODE_TIME_ATTACK, .itemAnyQty = 94});
    EXPECT_TRUE(shows("6"));
    run.swipe(Path{{0, 6}, {1, 6}, {2, 6}});
    run.wait(FLIGHT);
    EXPECT_TRUE(shows("3"));
    secondsUntil([&] { return now().boardReady; });
    swipe(3);
    ASSERT_TRUE(reachesLevel(10));
    EXPECT_TRUE(shows("100"));
    EXPECT_EQ(now().remainingTime, 300);
}

struct ScorePanic : PlayedGame {
    static LevelData withPoints(int points) {
        return {.level = 1, .remainingTime = 70, .mode = GAME_MODE_SCORE_PANIC, .scorePanicScore = points};
    }
};

TEST_F(ScorePanic, PointsShowWhenTheFruitReachesTheMonkey) {
    // Level 1 asks for 1,000 points, so 450 leave 550 and fill 0.45 of the meter. The chain of
    // five adds 50, and both numbers change after the flight.
    resume(withPoints(450), withSnake(5));
    EXPECT_NEAR(meter(), 0.45, 0.01);
    swipe(5);
    EXPECT_THAT(run.texts(), IsSupersetOf({"550", "0"}));
    run.wait(1);
    EXPECT_THAT(run.texts(), IsSupersetOf({"500", "50"}));
    EXPECT_NEAR(meter(), 0.5, 0.01);
}

TEST_F(ScorePanic, PointsAfterTheGoalCountForTheTotalOnly) {
    // Both counts towards the goal start at 990, the one in the level data and the one in the
    // point data.
    resume(withPoints(990), withSnake(3).put({{3, 3}, {4, 3}, {5, 3}}, {BOMB_PIECE_VALUE}), {990});
    // Runs after each step, so a negative remainder that showed for a single frame would fail.
    run.afterStep = [&] { ASSERT_THAT(run.texts(), Each(Not(StartsWith("-")))); };
    const Vec2 bomb = run.cellPos({3, 3});
    run.tap(bomb);
    // The second touch of a double tap, not yet lifted, so that the checks can compare the save
    // before and after the one step that writes it.
    run.down(bomb);
    EXPECT_EQ(now().score, 130);
    EXPECT_EQ(heard("level-clear"), 1) << "each bomb meets the goal again";
    EXPECT_EQ(saved(GAME_MODE_SCORE_PANIC).levelData.score, 0) << "saved once, not for each bomb";
    run.step();
    const SavedGame won = saved(GAME_MODE_SCORE_PANIC);
    EXPECT_EQ(won.levelData.score, 130) << "the bombs after the win are saved too";
    EXPECT_EQ(won.levelData.scorePanicScore, 0);
    EXPECT_EQ(won.pointData.levelPoints, 0) << "the won level starts again from nothing, by both counts";
    run.up(bomb);
    run.wait(1);
    EXPECT_THAT(run.texts(), IsSupersetOf({"130", "0"}));
    EXPECT_FLOAT_EQ(meter(), 1);

    ASSERT_TRUE(reachesLevel(2));
    EXPECT_TRUE(shows("1,100"));
    run.background();
    EXPECT_EQ(saved(GAME_MODE_SCORE_PANIC).levelData.scorePanicScore, 0);
    EXPECT_EQ(saved(GAME_MODE_SCORE_PANIC).pointData.levelPoints, 0);
}

TEST_F(ScorePanic, ALevelContinuedFromTheSaveOfItsWinStartsAgainFromNothing) {
    resume(withPoints(990), withSnake(3), {990});
    swipe(3);
    EXPECT_EQ(heard("level-clear"), 1) << "the monkey's target and the level's points are met together";
    restart();
    run.play(GAME_MODE_SCORE_PANIC, Harness::CONTINUE);
    run.wait(LOAD_SECONDS);
    EXPECT_EQ(now().level, 1);
    EXPECT_TRUE(shows("1,000"));
    EXPECT_FLOAT_EQ(meter(), 0);
    // If either count had kept its old points in the save, this chain would win the level at once.
    run.swipe(support::findChain(now()));
    run.wait(3);
    EXPECT_EQ(now().level, 1);
    EXPECT_EQ(heard("level-clear"), 0);
}

TEST_F(ScorePanic, TheMonkeyFrownsEveryFiveIdleSeconds) {
    resume(withPoints(0));
    // The tap at 4 seconds starts the idle time afresh, so 8.5 seconds pass without a frown. The
    // last wait ends 12 seconds after the tap, past the frowns at 5 and 10.
    run.wait(4);
    run.tap(run.cellPos({3, 3}));
    run.wait(4.5);
    EXPECT_EQ(heard("monkey-frowning"), 0);
    run.wait(7.5);
    EXPECT_EQ(heard("monkey-frowning"), 2);
}

struct MonsterFight : PlayedGame {
    /// Against the boss of level 3, who has 120 hit points.
    static LevelData withDamage(int damage) {
        return {.level = 3, .remainingTime = 70, .mode = GAME_MODE_MONSTER_FIGHT, .attackedHP = damage};
    }
};

TEST_F(MonsterFight, AContinuedFightShowsItsDamage) {
    resume(withDamage(30));
    EXPECT_THAT(run.texts(), IsSupersetOf({"90", "x1"}));
    EXPECT_NEAR(meter(), 0.75, 0.01);
}

TEST_F(MonsterFight, SwordsHurtAndHealStonesHeal) {
    // The boss has 70 points left. Short chains count one a piece, to 67 or 73. Perfect ones
    // favour the player: 8 swords strike 8 * 1.5 = 12, and 7 stones heal 3.5, rounded to 4.
    const struct {
        int color;
        int length;
        const char* hitPoints;
    } cases[]{{4, 3, "67"}, {4, 8, "58"}, {5, 3, "73"}, {5, 7, "74"}};
    for (const auto& c : cases) {
        restart();
        resume(withDamage(50), withSnake(c.length, c.color));
        swipe(c.length);
        EXPECT_TRUE(shows(c.hitPoints)) << c.length << " of colour " << c.color;
    }
}

TEST_F(MonsterFight, ABombStrikesOnceForEachSword) {
    // Colours 1 and 4 both strike, so two hits leave 118 of 120, and the healing stones in the
    // blast do not undo them.
    resume(withDamage(0),
           BoardPlan().fill({5}).put({{3, 3}}, {BOMB_PIECE_VALUE}).put({{2, 3}}, {1}).put({{4, 3}}, {4}));
    run.doubleTap({3, 3});
    EXPECT_THAT(run.texts(), IsSupersetOf({"118", "70"}));
}

TEST_F(MonsterFight, TwoBombsThatKillTheBossClearTheLevelOnce) {
    resume(withDamage(119), BoardPlan().fill({1}).put({{3, 3}, {2, 3}}, {BOMB_PIECE_VALUE}));
    run.doubleTap({3, 3});
    EXPECT_TRUE(shows("LEVEL UP!"));
    EXPECT_EQ(heard("level-clear"), 1) << "each bomb's report meets the goal";
    // The save must hold the points of both bombs, not just those scored up to the win.
    EXPECT_EQ(saved(GAME_MODE_MONSTER_FIGHT).levelData.score, now().score);
}

TEST_F(MonsterFight, LandedShieldsMultiplyTheNextAttackOnly) {
    const Path swords{{0, 6}, {1, 6}, {2, 6}};
    // Six shields fill one power level of five, so x2 shows once they have landed. Three swords
    // then strike 3 * 2 = 6, from 120 to 114, and use the power up.
    resume(withDamage(0), withSnake(6, 2).put(swords, {4}));
    swipe(6);
    EXPECT_THAT(run.texts(), IsSupersetOf({"x1", "120"}));
    run.wait(2);
    EXPECT_TRUE(shows("x2"));
    run.swipe(swords);
    run.wait(2);
    EXPECT_THAT(run.texts(), IsSupersetOf({"x1", "114"}));
}

TEST_F(MonsterFight, TheBossDiesBeforeTheNextOneComes) {
    // One hit point is left for three swords, so the display has to stop at 0.
    resume(withDamage(119));
    swipe(3);
    EXPECT_THAT(run.texts(), IsSupersetOf({"LEVEL UP!", "0"}));
    secondsUntil([&] { return game().gameBoard.fightStage()->isMonsterKilled(); });
    // The level number changes after the death, not with it, but within a further second.
    EXPECT_EQ(now().level, 3);
    EXPECT_FLOAT_EQ(meter(), 0);
    ASSERT_TRUE(reachesLevel(4, 1));
    run.wait(10);
    EXPECT_THAT(run.texts(), IsSupersetOf({"LV: 4", "130"}));
    EXPECT_FLOAT_EQ(meter(), 1);
}

}  // namespace
}  // namespace game
