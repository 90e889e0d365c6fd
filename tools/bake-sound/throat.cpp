#include "bake-sound/throat.hpp"

#include <algorithm>
#include <map>

#include "bake-sound/filter.hpp"
#include "bake-sound/synthesis.hpp"

namespace bake_sound {
namespace {

/// Formants in hertz of a throat of size 1, a grown man's.
const std::map<std::string, std::array<double, 3>> kVowels{
    {"a", {760, 1180, 2500}}, {"e", {540, 1800, 2500}}, {"i", {300, 2250, 3000}}, {"o", {500, 850, 2450}},
    {"u", {320, 800, 2300}},  {"r", {470, 1300, 1680}}, {"m", {250, 1000, 2200}},
};
constexpr std::array<double, 3> kBandwidths{90, 110, 170};
constexpr double kFourthFormant = 3500;

/// A sawtooth with its corner rounded, so that a high squeal does not alias.
double sawtooth(double phase, double step) {
    double value = 2 * phase - 1;
    if (phase < step) value += std::pow(1 - phase / step, 2);
    if (phase > 1 - step) value -= std::pow(1 - (1 - phase) / step, 2);
    return value;
}

/// A harmonic that crosses a formant leaps in level; this evens it out and leaves the shape to the envelope.
void steady(Signal& signal) {
    Signal power(signal.size());
    std::ranges::transform(signal, power.begin(), [](double sample) { return sample * sample; });
    for (int pass = 0; pass < 2; ++pass) {
        double smooth = 0;
        for (double& value : power) value = smooth += (value - smooth) / (0.015 * kSampleRate);
        std::ranges::reverse(power);
    }
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] /= std::pow(power[i] + 1e-9, 0.4);
}

}  // namespace

std::array<Curve, 3> parseVowels(const std::string& text, const Place& place) {
    std::array<std::vector<double>, 3> points;
    for (const std::string& name : split(text, '>')) {
        const auto vowel = kVowels.find(name);
        if (vowel == kVowels.end()) place.fail("unknown vowel '" + name + "'");
        for (std::size_t n = 0; n < points.size(); ++n) points[n].push_back(vowel->second[n]);
    }
    return {Curve(points[0]), Curve(points[1]), Curve(points[2])};
}

Signal synthesise(const Throat& throat, const Signal& bend, Random& random) {
    Signal signal(bend.size());
    std::array<Filter, 3> mouth;
    Filter fourth(kFourthFormant / throat.size, 6);
    // Stands in for the resonances above the fourth, without which the voice is muffled.
    Filter presence(1900 / throat.size);
    double phase = 0;
    double jitter = 1;
    double drift = 0;
    double strength = 1;
    bool weakPulse = false;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double position = progress(i, signal.size());
        const double hertz = throat.pitch.at(position) * bend[i];
        const double step = std::min(hertz * jitter / kSampleRate, 0.25);
        const double before = phase;
        phase = std::fmod(phase + step, 1.0);
        // No two pulses are alike, and in a growl every second one falters, which sounds an octave lower.
        // The wave crosses zero at mid-cycle, so changing there makes no click.
        if (before < 0.5 && phase >= 0.5) {
            weakPulse = !weakPulse;
            drift = 0.9 * drift + 0.007 * random.bipolar();
            jitter = 1 + drift + 0.2 * throat.rough * throat.rough * random.bipolar();
            strength = 1 - throat.rough * (0.4 * random.unit() + (weakPulse ? 0.55 : 0));
        }

        double sample = strength * sawtooth(phase, step) + throat.breath * phase * random.bipolar();
        for (std::size_t n = 0; n < mouth.size(); ++n) {
            // Small creatures raise the first formant with their pitch, as singers do.
            const double formant = std::max(throat.formants[n].at(position) / throat.size, hertz);
            mouth[n].tune(formant, formant / (kBandwidths[n] / throat.size + 0.3 * hertz));
            sample = mouth[n].step(sample).low;
        }
        const Filter::Output bands = presence.step(fourth.step(sample).low);
        signal[i] = bands.low + 3 * bands.band + 7 * bands.high;
    }
    steady(signal);
    return signal;
}

}  // namespace bake_sound
