#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/monkey.hpp"

int main(int argc, char** argv) {
    std::uint64_t firstSeed = 1;
    std::uint64_t runs = 1;
    double minutes = 30;
    CLI::App app("Abuses Palmora on simulated time, one run for each seed.");
    app.add_option("--seed", firstSeed, "The first run's seed")->capture_default_str();
    app.add_option("--runs", runs, "How many runs")->capture_default_str();
    app.add_option("--minutes", minutes, "The simulated length of each")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    int status = EXIT_SUCCESS;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + runs; ++seed) {
        // The seed goes out first, in case the run crashes.
        std::cout << "seed " << seed << ": " << std::flush;
        if (const auto failure = drive::runMonkey(seed, minutes * 60)) {
            const std::string file = "monkey-" + std::to_string(seed) + ".txt";
            std::ofstream(file) << failure->commands;
            std::cout << failure->what << "; replay with palmora-drive " << failure->options << " < " << file
                      << '\n';
            status = EXIT_FAILURE;
        } else {
            std::cout << "sound\n";
        }
    }
    return status;
}
