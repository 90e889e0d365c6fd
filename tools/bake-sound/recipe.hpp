#pragma once

#include <array>
#include <optional>
#include <variant>

#include "bake-sound/curve.hpp"
#include "bake-sound/sampler.hpp"

// sound/README.md tells what each field does. Times are in seconds, pitches in hertz, levels in dB.
namespace bake_sound {

struct Notes {
    Instrument instrument;
    std::vector<Stroke> strokes;
};

struct Tone {
    Curve pitch;
    double ratio = 1;
    double bright = 0;
};

struct Noise {
    Curve band;
    double q = 1;
};

struct Grains {
    Curve pitch;
    int count = 0;
    double spread = 0;
    double ring = 0;
    double chirp = 1;
};

struct Throat {
    Curve pitch;
    std::array<Curve, 3> formants;
    double size = 1;
    double rough = 0;
    double breath = 0;
};

/// A periodic swing: of pitch in semitones, or of level as a share.
struct Wobble {
    double depth = 0;
    Curve rate;
};

struct Layer {
    Place place;
    std::variant<Notes, Tone, Noise, Grains, Throat> source;
    double at = 0;
    double length = 0;
    double gain = 0;
    double attack = 0;
    double fall = 0;
    double release = 0;
    double drive = 0;
    std::optional<double> lowPass;
    std::optional<double> highPass;
    Wobble vibrato;
    Wobble tremolo;
    int times = 1;
    double every = 0;
    double climb = 0;
    double fade = 0;
};

struct Recipe {
    std::string name;
    Place place;
    std::string text;  ///< Without comments or layout: it changes only when the sound does.
    double loudness = 0;
    double peak = -2;
    double reverb = 0;
    double room = 0;
    std::optional<double> loopSeconds;
    std::vector<Layer> layers;
};

std::vector<Recipe> parseRecipes(const std::string& text, const std::string& file);

}  // namespace bake_sound
