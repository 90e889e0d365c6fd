/*
 * Reads the first seed, the number of runs, their length and a failure limit from the command
 * line, then puts the seeds one after another through drive::runMonkey. Each failure's commands
 * are written to a file of their own, and standard output names that file beside the options that
 * replay it. The exit status is EXIT_FAILURE if any run failed and EXIT_BAD_OPTION if the options
 * could not be read.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>

#include "drive/monkey.hpp"

namespace {

constexpr int EXIT_BAD_OPTION = 2;

/// A run's simulated length: a number of minutes above 0, as "-5", "nan" and "inf" are not.
std::string checkMinutes(const std::string& text) {
    double minutes = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), minutes);
    // from_chars stops at the first character that does not fit, so "30min" would pass as 30 if
    // end were not compared with the end of the text.
    const bool isLength = error == std::errc() && end == text.data() + text.size() && std::isfinite(minutes);
    return isLength && minutes > 0 ? "" : "takes a number of minutes above 0, not \"" + text + '"';
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t firstSeed = 1;
    std::uint64_t runs = 1;
    double minutes = 30;
    int kinds = 1;
    CLI::App app("Abuses Palmora on simulated time, one run for each seed.");
    app.add_option("--seed", firstSeed, "The first run's seed")->capture_default_str();
    app.add_option("--runs", runs, "How many runs")->capture_default_str();
    app.add_option("--minutes", minutes, "The simulated length of each")
        ->capture_default_str()
        ->check(CLI::Validator(checkMinutes, "MINUTES"));
    app.add_option("--failures", kinds, "How many kinds of failure a run looks for before it stops")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        // As the game's own programs answer a bad option.
        std::cerr << "error: " << error.what() << " (see --help)\n";
        return EXIT_BAD_OPTION;
    }

    int status = EXIT_SUCCESS;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + runs; ++seed) {
        // The seed goes out first, in case the run crashes.
        std::cout << "seed " << seed << ": " << std::flush;
        const auto failures = drive::runMonkey(seed, minutes * 60, kinds);
        for (std::size_t i = 0; i < failures.size(); ++i) {
            // For seed 7 the first failure goes to monkey-7.txt and the second to monkey-7-2.txt;
            // an older file of that name is overwritten.
            const std::string file =
                "monkey-" + std::to_string(seed) + (i == 0 ? "" : "-" + std::to_string(i + 1)) + ".txt";
            // The temporary stream closes at the end of this statement, so the file is complete
            // before its name is printed.
            std::ofstream(file) << failures[i].commands;
            std::cout << (i == 0 ? "" : "seed " + std::to_string(seed) + ": ") << failures[i].what
                      << "; replay with palmora-drive " << failures[i].options << " < " << file << '\n';
        }
        if (failures.empty()) std::cout << "sound\n";
        if (!failures.empty()) status = EXIT_FAILURE;
    }
    return status;
}
