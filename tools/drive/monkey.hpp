#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace drive {

struct MonkeyFailure {
    std::string what;
    std::string options;   ///< For the driver, seed included.
    std::string commands;  ///< For the driver: they lead to the moment of the failure.
};

/// Plays from a first launch for `seconds` of the game's time, partly well and partly as no one should:
/// stray taps, second fingers, cancels, double taps, pauses, Zen switches, the back button, the background,
/// retries and restarts. The seed also picks the device. After every step it checks that:
///
/// - within 15 s the board is ready again, or something shows above it;
/// - a level goes up once, by one, and only when it is won, and a lost game brings one dialog;
/// - every piece at rest is drawn in its cell;
/// - back at the menu, no more is alive than at first.
std::optional<MonkeyFailure> runMonkey(std::uint64_t seed, double seconds);

}  // namespace drive
