#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace drive {

struct MonkeyFailure {
    std::string what;
    std::string options;   ///< For the driver, seed included.
    std::string commands;  ///< For the driver: they lead to the moment of the failure.
};

/// Plays from a first launch for `seconds` of the game's time, partly well and partly as no one should:
/// stray taps, second fingers, cancels, double taps, pauses, Zen switches, the back button, the background,
/// retries, kills and new players, and touches that end or begin in the very step in which the game pauses
/// or goes away. It kills the game as a phone does, often right after the game saved it, and then mostly
/// continues it. The seed also picks the device. After every step and every input it checks that (watch.hpp
/// has one concern for each):
///
/// - within 15 s the board is ready again, something shows above it, or a shuffle begins another pass;
/// - a level goes up once, by one, and only when it is won, and a lost game brings one dialog;
/// - every piece at rest is drawn in its cell;
/// - back at the menu, no more is alive than at first;
/// - a Continue after a kill that came right after a save (the background on a phone, the window's close,
///   an open pause dialog, a switch of Zen mode) shows the level, score, time, Zen mode and counts of the
///   mode's goal that the screen showed, as a Continue keeps them: pieces in flight to a guardian or the
///   bottle as landed, a power-up still at work unspent, a won level to be played again, a lost game anew;
/// - while the tutorial runs, a step comes back within a few seconds whenever no finger is down and the
///   board is idle;
/// - the tutorial moves on from its fourth step only at the lift of the finger whose touch-down was made on
///   the step, and its Zen hint stays until a touch-down after it showed;
/// - in its first three steps, a cancel of another finger leaves the arrow off the swipe in progress;
/// - a good swipe that starts away from a chain left ringed by a cancelled touch chains and scores.
std::optional<MonkeyFailure> runMonkey(std::uint64_t seed, double seconds);
/// The same, going on after a failure until it has found that many kinds of failure. Each kind is reported
/// once, by its first failure.
std::vector<MonkeyFailure> runMonkey(std::uint64_t seed, double seconds, int kinds);

}  // namespace drive
