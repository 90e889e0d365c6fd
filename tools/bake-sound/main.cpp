/*
 * Reads the options, runs one bake and reports it: a count if anything was baked, silence if all
 * was up to date, and exit code 1 with the message on standard error if the bake throws.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake-sound/bake.hpp"

int main(int argc, char** argv) {
    bake_sound::BakeSettings settings;
    CLI::App app("Bakes Palmora's music and sound effects from their scores and recipes.");
    app.add_option("--sound", settings.sources, "Folder of the sources")->required();
    app.add_option("--out", settings.assets, "Assets folder; the sounds go into its audio folder")
        ->required();
    app.add_option("--cache", settings.cache, "Folder that remembers what is up to date")->required();
    app.add_option("--soundfont", settings.soundFont, "General MIDI sound font")->capture_default_str();
    // This macro returns from main itself on bad options or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        const std::size_t baked = bake_sound::bake(settings);
        if (baked > 0) std::cout << "palmora-bake-sound: baked " << baked << " sources\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
