/*
 * Plays whole games by machine, for hours of game time, to find what short tests miss: modes or
 * screen shapes that cannot be finished, random input that breaks something, sound that gets too
 * loud, and replays that drift from the original. A player object makes the moves once the menu is
 * up, and the harness records them, so that a failure can print the commands that reproduce it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "drive/canvas.hpp"
#include "drive/monkey.hpp"
#include "drive/protocol.hpp"
#include "support/player.hpp"
#include "support/views.hpp"

namespace {

using drive::Harness;
using drive::Player;

constexpr double HOUR = 3600;

std::string replayOf(const Harness& run) {
    return "To replay, with seed 1, give palmora-drive:\n" + run.transcript();
}

class EveryMode : public testing::TestWithParam<int> {};

TEST_P(EveryMode, IsPlayedFromTheFirstLaunchToLevel30) {
    Harness run;
    Player player(run);
    run.waitForMenu();
    player.start(static_cast<game::GameMode>(GetParam()));
    EXPECT_TRUE(player.playToLevel(30, 6 * HOUR)) << replayOf(run);
}

INSTANTIATE_TEST_SUITE_P(, EveryMode, testing::Range(0, game::GAME_MODE_COUNT));

class EveryView : public testing::TestWithParam<support::View> {};

TEST_P(EveryView, PlaysEachModeToLevel2) {
    Harness run(GetParam().options());
    Player player(run);
    run.waitForMenu();
    for (int mode = 0; mode < game::GAME_MODE_COUNT; ++mode) {
        player.start(static_cast<game::GameMode>(mode));
        // Stops at the first failure, since the modes share one run and each can start only after
        // the last was left.
        ASSERT_TRUE(player.playToLevel(2, HOUR)) << replayOf(run);
        player.leave();
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryView, testing::ValuesIn(support::VIEWS), testing::PrintToStringParamName());

class Monkey : public testing::TestWithParam<int> {};

TEST_P(Monkey, BreaksNothingInAQuarterOfAnHour) {
    if (const auto failure = drive::runMonkey(static_cast<std::uint64_t>(GetParam()), HOUR / 4)) {
        FAIL() << failure->what << "\nTo replay, give palmora-drive " << failure->options << ":\n"
               << failure->commands;
    }
}

// The upper end is excluded, so the seeds are 1 to 10, and each names its test.
INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Range(1, 11), testing::PrintToStringParamName());

/// Mixed as a device would hear it, no moment of play reaches the limiter's knee: not the refills of "Rorod
/// Edovi", where each landing fruit plays its own sound, nor the fight, which sounds several effects at once.
TEST(Mixed, NoMomentOfPlayReachesTheLimiter) {
    for (const game::GameMode mode : {game::GAME_MODE_ARCADE, game::GAME_MODE_GEM_COLLECTOR,
                                      game::GAME_MODE_SCORE_PANIC, game::GAME_MODE_MONSTER_FIGHT}) {
        SCOPED_TRACE(game::getGameModeName(mode));
        Harness run;
        Player player(run);
        run.waitForMenu();
        player.start(mode);
        // Holds one step of sound, two channels to a sample: a rate of 44100 at 60 steps a second,
        // for example, would need 1470 floats.
        std::vector<float> stereo(2 * engine::Mixer::SAMPLE_RATE / engine::STEPS_PER_SECOND);
        int refills = 0;
        float loudest = 0;
        std::string when;
        run.afterStep = [&] {
            const auto sounds = run.takeSounds();
            // Sounds are taken after each step, so five landings count as a refill only if they
            // are heard in the same step.
            if (std::ranges::count(sounds, "piece-drop-fruit.wav") >= 5) ++refills;
            run.engine().mixer.mix(stereo);
            // Leaving on a tie keeps the time at which the peak was first reached, for the failure
            // message.
            if (run.engine().mixer.loudestBeforeLimit() <= loudest) return;
            loudest = run.engine().mixer.loudestBeforeLimit();
            when = std::to_string(run.engine().time()) + " s";
        };
        (void)player.playUntil([] { return false; }, 120);
        if (mode == game::GAME_MODE_SCORE_PANIC) {
            // Makes sure that the dense refills really took place; otherwise a quiet game would
            // pass.
            EXPECT_GT(refills, 20);
        }
        EXPECT_LT(loudest, engine::Mixer::LIMIT_KNEE) << "at " << when << "\n" << replayOf(run);
    }
}

/// Two levels of the fight, which has every kind of effect, with a restart between them.
void playTheFight(Harness& run) {
    Player player(run);
    for (const int level : {2, 3}) {
        run.waitForMenu();
        player.start(game::GAME_MODE_MONSTER_FIGHT, Harness::CONTINUE);
        ASSERT_TRUE(player.playToLevel(level, HOUR));
        run.wait(5);
        // The restart makes the second round pick up a saved game. None follows level 3, so the
        // game is still there to be compared.
        if (level == 2) run.restart();
    }
}

TEST(DrawnReplay, TheSameSeedAndTouchesGiveTheSameGameDrawnOrNot) {
    const host::Options options{.platform = host::Platform::IOS, .screen = {{320, 480}}, .seed = 7};
    Harness unseen(options);
    playTheFight(unseen);

    Harness drawn(options);
    int steps = 0;
    drawn.afterStep = [&] {
        // Draws on every twentieth step only, so drawn and undrawn steps mix; neither may affect
        // the outcome.
        if (++steps % 20 == 0) drawn.canvas().draw();
    };
    std::istringstream commands(unseen.transcript());
    std::ostringstream answers;
    drive::serve(drawn, commands, answers);

    // Two missing games would compare as equal, so there must be one first.
    ASSERT_TRUE(unseen.game());
    EXPECT_TRUE(drawn.game() == unseen.game());
    EXPECT_EQ(drawn.texts(), unseen.texts());
    EXPECT_EQ(drawn.takeSounds(), unseen.takeSounds());

    Harness other({.platform = options.platform, .screen = options.screen, .seed = 8});
    playTheFight(other);
    // Only the seed differs here, which shows that the comparison above can tell two games apart.
    EXPECT_FALSE(other.game() == unseen.game());
}

}  // namespace
