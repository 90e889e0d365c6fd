/*
 * Plays every game mode up to a set level and gathers the slowest step, in processor time, and the
 * ratio of simulated to real time. Each mode gets a fresh harness and player, while the totals run
 * on across the modes.
 */
#include <ctime>

#include "measure.hpp"

namespace bench {
namespace {

constexpr int LEVELS = 10;
constexpr double PATIENCE = 3600;

/// Time on the processor, which leaves out other programs and a save's wait for the disk.
double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

Play measurePlay() {
    Play play;
    double simulated = 0;
    double spent = 0;
    for (int mode = 0; mode < game::GAME_MODE_COUNT; ++mode) {
        drive::Harness run;
        drive::Player player(run);
        run.waitForMenu();
        player.start(static_cast<game::GameMode>(mode));

        double stepStart = 0;
        // Hooked up only after the menu and the start of the game, so their steps do not count as
        // the slowest.
        run.beforeStep = [&] { stepStart = processorSeconds(); };
        run.afterStep = [&] {
            play.slowestStep = std::max(play.slowestStep, processorSeconds() - stepStart);
        };
        const double start = run.engine().time();
        spent += timed([&] {
            if (!player.playToLevel(LEVELS, PATIENCE)) throw std::runtime_error("the player is stuck");
        });
        simulated += run.engine().time() - start;
    }
    play.speed = simulated / spent;
    return play;
}

}  // namespace bench
