/*
 * Reads the command line and runs either a preview of one family or a full bake. The option group
 * demands exactly one of `--out` and `--preview`, and the `needs` calls tie the other options to
 * the mode they belong to. Faults from either mode arrive here as exceptions, are printed to the
 * error stream and end the program with status 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake-art/bakery.hpp"
#include "bake-art/digest.hpp"
#include "bake-art/preview.hpp"

int main(int argc, char** argv) {
    CLI::App app{"Bakes Palmora's pictures, atlases and fonts. See art/README.md."};
    std::string art, out, cache, contactSheets, family, preview, only;
    app.add_option("--art", art, "The folder of sources")->required()->check(CLI::ExistingDirectory);

    auto* mode = app.add_option_group("mode")->require_option(1);
    auto* outOption = mode->add_option("--out", out, "Bake everything into this assets folder");
    auto* previewOption =
        mode->add_option("--preview", preview, "Draw one family as loose PNGs in this folder");

    outOption->needs(app.add_option("--cache", cache, "Where to remember what is up to date"));
    app.add_option("--contact-sheets", contactSheets, "Where to put a sheet for each family")
        ->needs(outOption);
    previewOption->needs(app.add_option("--family", family, "The family to preview"));
    app.add_option("--only", only, "Preview just the names that contain this")->needs(previewOption);
    CLI11_PARSE(app, argc, argv);

    try {
        // An option converts to true if it was given on the command line.
        if (*previewOption) {
            bake::previewFamily(art, family, only, preview);
            return 0;
        }
        // The effect sheets are code, so the program itself is one of the sources.
        bake::BakeOptions options{
            art, out, cache, {}, bake::digest(bake::readFile("/proc/self/exe", argv[0]))};
        if (!contactSheets.empty()) options.contactSheetDir = contactSheets;
        // A bake that wrote nothing prints nothing.
        if (const int written = bake::bakeAll(options))
            std::cout << "Baked " << written << " picture files\n";
        return 0;
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return 1;
    }
}
