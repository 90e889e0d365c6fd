/*
 * Renders tones, noise and bursts of grains as raw samples, as many as the bend signal has, and
 * the slow sine of a wobble. Each oscillator adds up its phase frame by frame, so its pitch can
 * glide without a jump in the wave. Curves are read by progress through the sound, not by seconds,
 * so a longer sound stretches them.
 */
#include "bake-sound/synthesis.hpp"

#include <algorithm>

#include "bake-sound/filter.hpp"

namespace bake_sound {

Signal swing(const Wobble& wobble, std::size_t frames) {
    Signal signal(frames);
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        signal[i] = wobble.depth * std::sin(phase);
        phase += kTau * wobble.rate.at(progress(i, frames)) / kSampleRate;
    }
    return signal;
}

// Draws no random numbers, so a tone leaves the generator's sequence as it was.
Signal synthesise(const Tone& tone, const Signal& bend, Random&) {
    Signal signal(bend.size());
    double phase = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double position = progress(i, signal.size());
        // Overtones die away first, as they do in anything struck.
        signal[i] = std::sin(phase + tone.bright * (1 - 0.7 * position) * std::sin(tone.ratio * phase));
        phase += kTau * tone.pitch.at(position) * bend[i] / kSampleRate;
    }
    return signal;
}

Signal synthesise(const Noise& noise, const Signal& bend, Random& random) {
    Signal signal(bend.size());
    Filter band;
    Filter skirt;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double hertz = noise.band.at(progress(i, signal.size())) * bend[i];
        // Both filters are retuned on every frame but keep their state, which lets the band sweep
        // smoothly. The pitch must stay above 0, since the level is divided by its square root.
        band.tune(hertz, noise.q);
        // One band filter leaves a hiss above a low rumble.
        skirt.tune(2.2 * hertz, 0.707);
        // A higher band is wider and would be louder.
        signal[i] = skirt.step(band.step(random.bipolar()).band).low / std::sqrt(hertz);
    }
    return signal;
}

Signal synthesise(const Grains& grains, const Signal& bend, Random& random) {
    Signal signal(bend.size());
    for (int n = 0; n < grains.count; ++n) {
        // Debris comes thick at first and thins out.
        const double position = n == 0 ? 0 : std::pow((n + random.unit()) / grains.count, 1.4);
        // With 10 grains, the one with n = 5 and a draw of 0.5 lands at 0.55 to the power 1.4,
        // about 43% of the way through.
        const auto start = static_cast<std::size_t>(position * static_cast<double>(signal.size() - 1));
        // The spread is in octaves: at 1, a draw of 1 doubles the pitch and a draw of -1 halves
        // it.
        const double hertz =
            grains.pitch.at(position) * bend[start] * std::exp2(grains.spread * random.bipolar());
        const double level = 0.35 + 0.65 * random.unit();
        const std::size_t frames = toFrames(grains.ring * (0.6 + 0.8 * random.unit()));
        double phase = 0;
        // A grain that starts near the end is cut off where the signal stops.
        for (std::size_t i = 0; i < frames && start + i < signal.size(); ++i) {
            const double age = progress(i, frames);
            // Grains add up where they overlap. The ramp fades each one in over its first cycle,
            // and 1 - age brings it down to nothing at its end, so neither edge clicks.
            signal[start + i] +=
                level * ramp(phase / kTau) * std::exp(-4 * age) * (1 - age) * std::sin(phase);
            // A chirp of 0.5 lets the grain fall by an octave over its life. The cap stays below
            // half the sample rate, 22050 Hz, above which the pitch would fold back.
            phase += kTau * std::min(hertz * std::pow(grains.chirp, age), 16000.0) / kSampleRate;
        }
    }
    return signal;
}

}  // namespace bake_sound
