/*
 * Turns the text of a recipe file into a list of effects, each with its layers. An 'effect' line
 * opens a recipe through readHeading, and each line after it becomes a layer of the latest recipe
 * through readLayer, so the order of lines decides which effect a layer belongs to. Options are
 * taken by name with their ranges and defaults, and finish() is called once a line's last option
 * has been taken. A mistake is reported at the place of the line that holds it.
 */
#include "bake-sound/recipe.hpp"

#include <algorithm>

#include "bake-sound/harmony.hpp"
#include "bake-sound/throat.hpp"

namespace bake_sound {
namespace {

Curve curve(Options& options, const std::string& name) {
    return parseCurve(options.require(name), options.place());
}

// Without the option the depth stays 0. In '0.5@6' the 0.5 is the depth, held between 0 and
// deepest, and the 6 is read as a curve.
Wobble wobble(Options& options, const std::string& name, double deepest) {
    const auto text = options.take(name);
    if (!text) return {};
    const Words parts = split(*text, '@');
    if (parts.size() != 2) options.place().fail("'" + name + "' is written depth@rate");
    return {parseNumber(parts[0], 0, deepest, options.place()), parseCurve(parts[1], options.place())};
}

// Commas part the steps, pluses join keys struck together, and '-' is a rest. With a step of 0.1,
// 'C4+E4,-,G4' strikes C4 and E4 at 0 and G4 at 0.2.
Notes readNotes(Options& options, bool drums, double length) {
    const Place& place = options.place();
    Notes notes{drums ? kDrumKit : parseInstrument(options.require("plays"), place), {}};
    const double step = options.number("step", 0.1, 0.005, 2);
    const double hold = options.number("hold", length, 0.01, 10);
    const int velocity = options.whole("velocity", 96, 1, 127);
    double start = 0;
    for (const std::string& chord : split(options.require("keys"), ',')) {
        for (const std::string& name : split(chord, '+')) {
            if (name == "-") continue;
            // Rests have been skipped by now, so they may run past the end of the layer where a
            // key may not.
            if (start >= length) place.fail("'" + name + "' starts after the layer has ended");
            notes.strokes.push_back(
                {start, hold, drums ? parseDrum(name, place) : parseKey(name, place), velocity});
        }
        start += step;
    }
    return notes;
}

Layer readLayer(const Line& line) {
    Options options(line, 1);
    Layer layer;
    layer.place = line.place;
    // Read before the other options, because it is the default or the upper limit of several of
    // them, and readNotes needs it too.
    layer.length = parseNumber(options.require("length"), 0.005, 10, line.place);

    const std::string& kind = line.words[0];
    const bool sampled = kind == "notes" || kind == "drums";
    if (sampled) {
        layer.source = readNotes(options, kind == "drums", layer.length);
    } else if (kind == "tone") {
        layer.source = Tone{curve(options, "pitch"), options.number("ratio", 1, 0.1, 16),
                            options.number("bright", 0, 0, 20)};
    } else if (kind == "noise") {
        layer.source = Noise{curve(options, "band"), options.number("q", 1, 0.2, 60)};
    } else if (kind == "grains") {
        layer.source = Grains{curve(options, "pitch"), options.whole("count", 20, 1, 2000),
                              options.number("spread", 0.5, 0, 4), options.number("ring", 0.03, 0.001, 1),
                              options.number("chirp", 1, 0.1, 10)};
    } else if (kind == "throat") {
        layer.source = Throat{curve(options, "pitch"), parseVowels(options.require("vowels"), line.place),
                              options.number("size", 1, 0.4, 3), options.number("rough", 0, 0, 1),
                              options.number("breath", 0.1, 0, 4)};
    } else {
        line.place.fail("unknown layer '" + kind + "'");
    }

    layer.at = options.number("at", 0, 0, 10);
    layer.gain = options.number("gain", 0, -60, 20);
    // A synthesised layer fades in over 2 ms unless told otherwise; a sampled one starts at full
    // level.
    layer.attack = options.number("attack", sampled ? 0 : 0.002, 0, layer.length);
    layer.fall = options.number("fall", 0, -60, 120);
    // A layer of 0.5 s gets a release of 0.15 s. Even the shortest, 0.005 s, gets 0.0015 s, which
    // is still above the lower limit.
    layer.release = options.number("release", 0.3 * layer.length, 0.001, layer.length);
    layer.drive = options.number("drive", 0, 0, 20);
    if (const auto hertz = options.take("below")) layer.lowPass = parseNumber(*hertz, 20, 20000, line.place);
    if (const auto hertz = options.take("above")) layer.highPass = parseNumber(*hertz, 20, 20000, line.place);
    layer.tremolo = wobble(options, "tremolo", 1);
    layer.times = options.whole("times", 1, 1, 64);
    layer.every = options.number("every", layer.length, 0.005, 10);
    layer.fade = options.number("fade", 0, -20, 20);
    // Only synthesised layers take these two. For notes and drums they are never asked for, and
    // the layer keeps a depth and climb of 0.
    if (!sampled) {
        layer.vibrato = wobble(options, "vibrato", 24);
        layer.climb = options.number("climb", 0, -12, 12);
    }
    options.finish();
    return layer;
}

Recipe readHeading(const Line& line) {
    Recipe recipe;
    recipe.name = line.word(1, "a name");
    recipe.place = line.place;
    // Lower-case letters, digits, hyphens and underscores only: a slash, dot or space is refused.
    if (recipe.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_") != std::string::npos) {
        line.place.fail("'" + recipe.name + "' is not a plain file name");
    }
    Options options(line, 2);
    recipe.loudness = parseNumber(options.require("loudness"), -50, -6, line.place);
    // The default comes from the Recipe struct itself, so it is written in one place.
    recipe.peak = options.number("peak", recipe.peak, -20, -1);
    recipe.reverb = options.number("reverb", 0, 0, 1);
    recipe.room = options.number("room", 0.7, 0.1, 4);
    if (const auto loop = options.take("loop")) recipe.loopSeconds = parseNumber(*loop, 0.1, 10, line.place);
    options.finish();
    return recipe;
}

}  // namespace

std::vector<Recipe> parseRecipes(const std::string& text, const std::string& file) {
    std::vector<Recipe> recipes;
    for (const Line& line : splitLines(text, file)) {
        if (line.words[0] == "effect") {
            if (std::ranges::count(recipes, line.word(1, "a name"), &Recipe::name) > 0) {
                line.place.fail("'" + line.words[1] + "' is declared twice");
            }
            recipes.push_back(readHeading(line));
        } else if (recipes.empty()) {
            line.place.fail("a layer needs an 'effect' line above it");
        } else {
            recipes.back().layers.push_back(readLayer(line));
        }
        // The words are joined by single spaces, the heading's as well as the layers'. This comes
        // after the branches because the heading's own words need the recipe it has just added.
        for (const std::string& word : line.words) recipes.back().text += word + " ";
    }
    // Layers arrive on later lines, so an empty recipe shows only once the whole text is read.
    for (const Recipe& recipe : recipes) {
        if (recipe.layers.empty()) recipe.place.fail("'" + recipe.name + "' has no layers");
    }
    return recipes;
}

}  // namespace bake_sound
