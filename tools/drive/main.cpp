/*
 * Hands host::runProgram a callback that builds a harness from the options and serves it commands
 * from std::cin; answers go to std::cout and the log to standard error.
 */
#include <iostream>

#include "drive/protocol.hpp"

int main(int argc, char** argv) {
    const auto drive = [](const host::Options& options) {
        drive::Harness harness(options, {.failOnMissingFrame = false, .log = host::logToStandardError});
        drive::serve(harness, std::cin, std::cout);
    };
    return host::runProgram(argc, argv,
                            "Runs Palmora with no window, on simulated time, by commands on standard input.\n"
                            "See docs/driver.md.",
                            drive);
}
