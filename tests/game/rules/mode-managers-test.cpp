/*
 * Tests the plain rules behind the game modes without a whole game running. Tables pin the numbers
 * that depend on the level, then direct calls drive a fight manager and a hand-stepped engine
 * drives a timer. Both keep state between calls, so the steps within a test depend on their order.
 */
#include "game/rules/mode-managers.hpp"

#include <gmock/gmock.h>

#include <numeric>

#include "game/hud/boss.hpp"
#include "game/hud/companions.hpp"
#include "game/rules/level-timer.hpp"
#include "game/rules/swipe-engine.hpp"

namespace game {
namespace {

// Inputs sit close to where a rule steps or stops. Arcade time, for example, fits 180 + 5 * level:
// 185 at level 1, 280 at 20, and still 280 at 99.
TEST(LevelNumbers, GrowWithTheLevelAndStopAtTheirCaps) {
    const auto limit = [](GameMode mode) { return std::bind_front(getTimeLimitForLevel, mode); };
    const struct {
        const char* what;
        std::function<int(int)> rule;
        std::map<int, int> expected;
    } cases[]{
        {"arcade time", limit(GAME_MODE_ARCADE), {{1, 185}, {19, 275}, {20, 280}, {99, 280}}},
        {"gem time", limit(GAME_MODE_GEM_COLLECTOR), {{1, 100}, {15, 240}, {16, 240}}},
        {"fruit time", limit(GAME_MODE_SCORE_PANIC), {{1, 80}, {45, 300}, {46, 300}}},
        {"fight time", limit(GAME_MODE_MONSTER_FIGHT), {{1, 200}, {100, 2180}}},
        {"blocks", getMaxBlockedTiles, {{4, 0}, {5, 1}, {14, 2}, {99, 10}}},
        {"locks", getMaxLockCoverPieces, {{1, 0}, {8, 0}, {9, 1}, {14, 2}, {50, 9}, {99, 10}}},
        {"ice", getMaxFrozenPieces, {{1, 0}, {13, 0}, {14, 1}, {18, 2}, {99, 10}}},
        {"quota",
         std::bind_front(CollectibleItemManager::getRequiredItemQtyForLevel, 2),
         {{1, 20}, {2, 21}, {3, 23}, {10, 33}, {654, 999}, {999, 999}}},
        {"art group",
         piecesGroupAfterLevel,
         {{0, 1}, {1, 9}, {3, 9}, {4, 2}, {24, 8}, {25, 1}, {27, 1}, {28, 9}}},
        {"boss", bossForLevel, {{1, 1}, {29, 29}, {30, 1}, {58, 29}, {60, 2}}},
        {"bottle", bottleFrame, {{0, 1}, {1, 2}, {20, 2}, {21, 3}, {81, 9}, {99, 9}, {100, 10}}},
    };
    for (const auto& c : cases) {
        for (const auto& [input, value] : c.expected)
            EXPECT_EQ(c.rule(input), value) << c.what << " at " << input;
    }
}

// Five charges make a power level, so 13 give level 1 + 2 with 3 of 5 left over, or 60 percent.
// The flag raises an attack by half and halves a heal, and halves round up: 8 * 1.5 * 3 = 36, 3 *
// 1.5 gives 5, 5 / 2 gives 3.
TEST(MonsterFightManager, PowerMultipliesOneAttack) {
    MonsterFightManager fight;
    fight.prepareForLevel(1);
    EXPECT_TRUE(fight.chargePower(13));
    EXPECT_EQ(fight.getPowerLevel(), 3);
    EXPECT_EQ(fight.getPowerPercentage(), 60);
    fight.resetPower();
    EXPECT_EQ(fight.attack(8, true), 36) << "unused power outlasts a refill";
    // The attack has used the power up, so the next one counts once.
    fight.resetPower();
    EXPECT_EQ(fight.attack(3, true), 5);

    EXPECT_EQ(fight.heal(5, true), 3);
    EXPECT_EQ(fight.getRemainedHP(), 62);
    // The full 40 is returned although 38 points of damage were left; the damage itself stops at
    // 0.
    EXPECT_EQ(fight.heal(40, false), 40);
    EXPECT_EQ(fight.getAttackedHP(), 0);
}

TEST(MonsterFightManager, BossesAndStonesChangeWithTheLevel) {
    const struct {
        int level;
        int hitPoints;
        std::array<double, 5> weights;
    } cases[]{{1, 100, {25, 6, 6, 25, 7}}, {10, 190, {25, 15, 15, 25, 15}}, {16, 330, {25, 20, 20, 25, 15}}};
    engine::Random random(1);
    MonsterFightManager fight;
    EXPECT_FALSE(fight.getRandomPieceValue(random));
    for (const auto& c : cases) {
        fight.prepareForLevel(c.level);
        EXPECT_EQ(fight.getMonsterHP(), c.hitPoints);
        constexpr int ROUNDS = 2000;
        PerColor<double> drawn{};
        const double total = std::accumulate(c.weights.begin(), c.weights.end(), 0.0);
        // Weights total 69 at level 1, which makes 138,000 draws of 1/2000 each, so every tally
        // should come out near its own weight.
        for (int i = 0; i < total * ROUNDS; ++i)
            drawn.of(fight.getRandomPieceValue(random).value_or(0)) += 1.0 / ROUNDS;
        EXPECT_THAT(drawn, testing::Pointwise(testing::DoubleNear(0.4), c.weights));
    }
}

struct Countdown : testing::Test, TimerManager::Observer {
    // Must be declared before the timer, which is constructed from it.
    engine::Engine engine{{}};
    TimerManager timer{engine};
    std::vector<std::string> reports;

    void timerTick(int percent) override { reports.push_back(std::to_string(percent) + '%'); }
    void timerElapsed() override { reports.emplace_back("elapsed"); }
    void unFreezeLevelTimer() override { reports.emplace_back("thaw"); }

    // Hands the reports over and empties the list, so each expectation sees its own span of time.
    std::vector<std::string> during(double seconds) {
        for (int i = engine::stepsIn(seconds); i > 0; --i) engine.step();
        return std::exchange(reports, {});
    }
};

TEST_F(Countdown, CountsFreezesAndRunsOutOnce) {
    using testing::ElementsAre;
    using testing::IsEmpty;
    timer.init(4, *this);
    timer.start();
    EXPECT_THAT(during(1), ElementsAre("75%"));

    timer.freeze(10);
    EXPECT_THAT(during(10.9), IsEmpty());
    EXPECT_THAT(during(1.1), ElementsAre("thaw", "50%"));

    during(0.5);
    timer.stop();
    timer.start();
    EXPECT_THAT(during(0.9), IsEmpty()) << "a restart throws the started second away";
    EXPECT_THAT(during(9), ElementsAre("25%", "0%", "elapsed"));

    // A restart drops the freeze too and counts from the full four seconds.
    timer.freeze(10);
    timer.restart();
    EXPECT_THAT(during(1), ElementsAre("75%"));
}

}  // namespace
}  // namespace game
