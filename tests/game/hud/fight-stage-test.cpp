/*
 * Checks the fight above the board: two fighters, a healer, a boss and the two bars. Some tests
 * call the stage's attack directly to choose fighter, length and damage, while others swipe or
 * hold a chain so that the stage reacts to the board. Damage is recognised by its floating text,
 * which also marks the moment a blow lands. Tests that begin from a resumed level need that done
 * before they touch the stage, which belongs to the running game's board.
 */
#include "game/hud/play-screen.hpp"

namespace game {
namespace {

using namespace testing;

struct Fight : PlayScreen {
    static constexpr int RED_SWORD = 4;
    static constexpr int HEALING_STONE = 5;

    void begin(const BoardPlan& plan = withSnake(3)) { resume(levelOf(GAME_MODE_MONSTER_FIGHT), plan); }
    // Dereferences the board's stage, so a monster fight must be running first.
    FightStage& stage() { return *game().gameBoard.fightStage(); }
    double secondsUntilShown(std::string_view text) {
        return secondsUntil([&] { return shows(text); });
    }
};

TEST_F(Fight, AChainsLengthChoosesTheAttackAndTheFighterComesBack) {
    const struct {
        bool isFighter1;
        int length;
        const char* sound;
        const char* damage;
        double seconds;
    } cases[]{{true, 4, "whoosh", "-4", 0.3},
              {false, 4, "spinning", "-4", 0.3},
              {true, 5, "fire-blast", "-5", 0.1},
              {false, 6, "slash", "-6", 0.2},
              {true, 9, "electric-spark", "-6", 1.1}};
    begin();
    const std::size_t atRest = hudProps().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        const auto fighter = sprite(c.isFighter1 ? "vexo-purple.png" : "vexo-red.png");
        const auto boss = sprite("boss-3.png");
        // Everything an attack may move, turn, scale or tint. After the wait it is compared
        // exactly, so a fighter that drifts a little with each attack would be caught.
        const auto pose = [&] {
            return std::tuple(fighter->getLoc(), fighter->getScl(), fighter->getRot(), boss->getLoc(),
                              boss->getColor());
        };
        const auto before = pose();
        stage().fighterAttack(c.isFighter1, c.length, c.length, true);
        EXPECT_NEAR(secondsUntilShown(c.damage), c.seconds, 0.02);
        // Beyond 6 the damage is shown in single points: a length of 9 gives one "-6" and 9 - 6 =
        // 3 times "-1", while 4, 5 and 6 give none.
        EXPECT_THAT(run.texts(), Contains("-1").Times(std::max(c.length - 6, 0)));
        run.wait(5);
        EXPECT_EQ(heard(c.sound), 1);
        EXPECT_EQ(pose(), before);
        EXPECT_EQ(hudProps().size(), atRest);
    }
}

TEST_F(Fight, ABusyFighterSkipsAHeavyAttackButStillThrowsFire) {
    begin();
    stage().fighterAttack(true, 3, 3, true);
    run.wait(0.4);
    stage().fighterAttack(true, 4, 4, true);
    // The third argument is the damage shown: length 1 with damage 2 must produce "-2" although
    // the fighter is still busy with the first attack.
    stage().fighterAttack(true, 1, 2, false);
    EXPECT_NEAR(secondsUntilShown("-2"), 0.8, 0.02);
    EXPECT_FALSE(shows("-4"));
}

TEST_F(Fight, AHaloWarnsOfALongChainForAsLongAsItIsHeld) {
    begin(withSnake(7, RED_SWORD));
    hold(6);
    EXPECT_THAT(sprites("vexo-blur.png"), SizeIs(1));
    // Moving back one cell cuts the chain from 6 to 5, which is already too short for the halo.
    // Stepping forward again restores it.
    run.move(run.cellPos({4, 0}));
    EXPECT_THAT(sprites("vexo-blur.png"), IsEmpty());

    run.move(run.cellPos({5, 0}));
    EXPECT_THAT(sprites("vexo-blur.png"), SizeIs(1));
    // The level resumes with 80 seconds left, so 90 is sure to pass the end.
    run.wait(90);  // time runs out under the finger, so no attack follows
    EXPECT_THAT(sprites("vexo-blur.png"), IsEmpty());
}

TEST_F(Fight, TheHealerBobsOverALongChainAndThenHeals) {
    begin(withSnake(6, HEALING_STONE));
    const auto healer = sprite("boss-support.png");
    const Vec2 home = healer->getLoc();
    hold(6);
    run.wait(0.7);
    EXPECT_NE(healer->getLoc(), home);
    run.up(run.cellPos({5, 0}));
    run.wait(0.5);
    EXPECT_EQ(healer->getLoc(), home);
    // The boss has 120 points at this level, so healing 6 leaves the count at 120 and not at 126.
    EXPECT_THAT(run.texts(), IsSupersetOf({"+6", "120"}));
    EXPECT_EQ(sprite("boss-3.png")->getColor(), engine::WHITE);
}

TEST_F(Fight, TheBossDiesOnceAfterTheLastBlowAndTheNextGrowsInItsPlace) {
    LevelData level = levelOf(GAME_MODE_MONSTER_FIGHT, BOSS_COUNT);
    // One point is left, so the first blow kills and the rest strike a boss already beaten. A
    // chain of 12 lands one blow of 6 and 12 - 6 = 6 single ones, which makes the 7 growls, yet
    // there is one death cry.
    level.attackedHP = 524;  // of 525
    resume(level, withSnake(12));
    const auto boss = sprite("boss-29.png");
    const Vec2 fullScale = boss->getScl();
    swipe(12);
    secondsUntil([&] { return boss->getColor().a < 1; });
    EXPECT_THAT(run.takeSounds(), AllOf(Contains(StartsWith("monster-growl")).Times(7),
                                        Contains(StartsWith("monster-die")).Times(1)));

    ASSERT_TRUE(reachesLevel(BOSS_COUNT + 1));
    // The same sprite object is reused for the next boss, and after the last level with a picture
    // of its own the count starts over at boss 1.
    EXPECT_EQ(boss->frameName, "boss-1.png");
    EXPECT_LT(boss->getScl().x, fullScale.x / 10);
    run.wait(0.3);
    EXPECT_EQ(boss->getScl(), fullScale);
    EXPECT_EQ(boss->getColor(), engine::WHITE);
    EXPECT_THAT(run.takeSounds(), Each(Not(StartsWith("monster-"))));
}

TEST_F(Fight, TheFirstBossWaitsForTheBanner) {
    run.play(GAME_MODE_MONSTER_FIGHT);
    secondsUntilShown("GET READY!");
    EXPECT_NEAR(secondsUntil([&] { return sprite("boss-1.png")->getScl().x == 1; }), 3.3, 0.05);
}

TEST_F(Fight, BothBarsAreDrawnFromTheirLeftEnd) {
    LevelData level = levelOf(GAME_MODE_MONSTER_FIGHT);
    level.attackedHP = 90;  // of 120
    resume(level);
    // A sprite's location is its centre, so the left end is found by taking off half the scaled
    // width.
    const auto span = [&](std::string_view frame) {
        const auto fill = sprite(frame);
        const float width = fill->getWidth() * fill->getScl().x;
        return std::pair(fill->getLoc().x - width / 2, width);
    };
    const float full = hudLayout(game().stage.zbt).METER_MAX_SIZE;
    EXPECT_THAT(
        span("progress-bar-point.png"),
        Pair(FloatNear(sprite("progress-bar.png")->getLoc().x - full / 2, 1), FloatNear(full / 4, 1)));

    const auto [left, empty] = span("power-progress.png");
    EXPECT_EQ(empty, 0);
    // 150 is more than the bar can hold: it must stop at its picture's own width, with the left
    // end where it was when empty.
    stage().showPower(2, 150);
    EXPECT_THAT(span("power-progress.png"), Pair(FloatEq(left), sprite("power-progress.png")->getWidth()));
}

}  // namespace
}  // namespace game
