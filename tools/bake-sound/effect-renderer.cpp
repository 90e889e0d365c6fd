/*
 * Renders a recipe's layers one after another into a mono mix, then finishes the mix as a whole.
 * For each repeat of a layer the mixer makes a bend signal, whose size also sets the length,
 * renders the source along it, shapes the result to a peak of 1 and adds it at its own time and
 * gain. Reverb, a 35 Hz high-pass, trimming and loop wrapping follow. Loudness is set last,
 * because the steps before it change the level.
 */
#include "bake-sound/effect-renderer.hpp"

#include <algorithm>

#include "bake-sound/filter.hpp"
#include "bake-sound/level.hpp"
#include "bake-sound/reverb.hpp"
#include "bake-sound/synthesis.hpp"
#include "bake-sound/throat.hpp"

namespace bake_sound {
namespace {

// The signal must not be silent, or this divides by zero; shape checks that before its first call.
void normalise(Signal& signal) {
    const double highest = peak(signal);
    for (double& sample : signal) sample /= highest;
}

/// Colours a layer's raw sound and gives it its envelope. It comes out with a peak of 1.
void shape(Signal& signal, const Layer& layer) {
    if (peak(signal) < 1e-6) layer.place.fail("the layer makes no sound");
    normalise(signal);
    // The peak is 1 here, so a given drive distorts a quiet source as much as a loud one.
    if (layer.drive > 0) {
        for (double& sample : signal) sample = std::tanh(layer.drive * sample);
    }
    if (layer.lowPass) lowPass(signal, *layer.lowPass);
    if (layer.highPass) highPass(signal, *layer.highPass);

    const Signal tremolo = swing(layer.tremolo, signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double time = toSeconds(i);
        // The comparison also keeps an attack of 0 from dividing by zero.
        const double rise = time < layer.attack ? std::sin(kTau / 4 * time / layer.attack) : 1;
        // The fall is in decibels per layer length: with a fall of 60 and a length of 1 s, the
        // sound is 30 dB down half a second after the attack.
        const double decay = fromDecibels(-layer.fall * std::max(time - layer.attack, 0.0) / layer.length);
        signal[i] *= rise * decay * ramp((layer.length - time) / layer.release) * (1 + tremolo[i]);
    }
    normalise(signal);
}

class LayerMixer {
public:
    LayerMixer(const std::string& name, std::filesystem::path soundFont)
        : soundFont_(std::move(soundFont)), random_(name) {}

    // Repeats are rendered anew, each shifted from the last. With climb 2, fade 3 and every 0.1,
    // the third one (n = 2) is 4 semitones higher, 6 dB quieter and 0.2 s later.
    void add(const Layer& layer, Signal& mix) {
        for (int n = 0; n < layer.times; ++n) {
            Signal bend = swing(layer.vibrato, toFrames(layer.length));
            // From semitones to a frequency ratio: 12 becomes 2.
            for (double& semitones : bend) semitones = std::exp2((semitones + n * layer.climb) / 12);
            Signal signal =
                std::visit([&](const auto& source) { return render(source, bend); }, layer.source);
            shape(signal, layer);
            mixInto(mix, signal, fromDecibels(layer.gain - n * layer.fade),
                    toFrames(layer.at + n * layer.every));
        }
    }

private:
    Signal render(const auto& source, const Signal& bend) { return synthesise(source, bend, random_); }

    // Overload resolution prefers this non-template for Notes; other sources go to synthesise.
    // Only the size of bend is used. The channels are summed without halving, since shape
    // normalises afterwards.
    Signal render(const Notes& notes, const Signal& bend) {
        if (!sampler_) sampler_.emplace(soundFont_);
        Audio played = sampler_->play(notes.instrument, notes.strokes, toSeconds(bend.size()));
        mixInto(played[0], played[1], 1);
        played[0].resize(bend.size());
        return played[0];
    }

    std::filesystem::path soundFont_;
    Random random_;
    std::optional<Sampler> sampler_;  ///< Loaded by the first layer that needs it.
};

/// Cuts what cannot be heard from both ends, and closes the cuts.
void trim(Signal& signal) {
    const auto louderThan = [highest = peak(signal)](double decibels) {
        return [floor = highest * fromDecibels(decibels)](double sample) { return std::abs(sample) > floor; };
    };
    // The tail is kept down to 54 dB below the peak, the start only from 40 dB below. base()
    // points just past the last loud sample.
    signal.erase(std::find_if(signal.rbegin(), signal.rend(), louderThan(-54)).base(), signal.end());
    signal.erase(signal.begin(), std::ranges::find_if(signal, louderThan(-40)));
    // A decoder smears an attack backwards; this much quiet keeps it off the first sample.
    signal.insert(signal.begin(), toFrames(0.001), 0.0);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= ramp((toSeconds(i) - 0.001) / 0.0004) * ramp(toSeconds(signal.size() - 1 - i) / 0.015);
    }
}

}  // namespace

Audio renderEffect(const Recipe& recipe, const std::filesystem::path& soundFont) {
    Audio audio(1);
    Signal& mix = audio[0];
    LayerMixer mixer(recipe.name, soundFont);
    for (const Layer& layer : recipe.layers) mixer.add(layer, mix);
    if (recipe.reverb > 0) mixInto(mix, reverberate(mix, recipe.room)[0], recipe.reverb);
    highPass(mix, 35);
    trim(mix);
    if (recipe.loopSeconds) wrapRound(mix, toFrames(*recipe.loopSeconds));

    // Limiting takes a little loudness away, which the second pass puts back.
    for (int pass = 0; pass < 2; ++pass) {
        // A target of -20 measured at -26 gives a gain of 6 dB. The limiter ends each pass, so the
        // ceiling takes precedence over the exact loudness.
        scale(audio, fromDecibels(recipe.loudness - burstLoudness(audio)));
        limit(audio, fromDecibels(recipe.peak));
    }
    return audio;
}

}  // namespace bake_sound
