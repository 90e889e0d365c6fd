#include "bake-sound/reverb.hpp"

#include <array>

#include "bake-sound/filter.hpp"

namespace bake_sound {
namespace {

/// Primes, so that the echoes never line up into a pitch.
constexpr std::array<std::size_t, 8> kLineFrames{887, 1109, 1321, 1567, 1823, 2129, 2437, 2777};
constexpr std::array<std::size_t, 4> kDiffuserFrames{113, 197, 337, 521};
using Taps = std::array<double, kLineFrames.size()>;

/// An all-pass that smears a mallet's attack, which would otherwise come back as a flutter.
void diffuse(Signal& signal, std::size_t frames) {
    constexpr double kFeedback = 0.65;
    Signal line(frames);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double delayed = line[i % frames];
        line[i % frames] = signal[i] + kFeedback * delayed;
        signal[i] = delayed - kFeedback * line[i % frames];
    }
}

/// A Hadamard matrix feeds every line into every other with no gain or loss.
void scatter(Taps& taps) {
    for (std::size_t span = 1; span < taps.size(); span *= 2) {
        for (std::size_t i = 0; i < taps.size(); ++i) {
            if (i & span) continue;
            const double sum = taps[i] + taps[i + span];
            taps[i + span] = (taps[i] - taps[i + span]) / std::numbers::sqrt2;
            taps[i] = sum / std::numbers::sqrt2;
        }
    }
}

}  // namespace

Audio reverberate(Signal input, double decaySeconds) {
    input.resize(input.size() + toFrames(decaySeconds));
    highPass(input, 220);
    lowPass(input, 7000);
    for (std::size_t frames : kDiffuserFrames) diffuse(input, frames);

    std::array<Signal, kLineFrames.size()> lines;
    Taps loss{};
    for (std::size_t n = 0; n < lines.size(); ++n) {
        lines[n].resize(kLineFrames[n]);
        loss[n] = fromDecibels(-60 * toSeconds(kLineFrames[n]) / decaySeconds);
    }

    Audio wet(2, Signal(input.size()));
    Taps damped{};
    for (std::size_t i = 0; i < input.size(); ++i) {
        Taps taps{};
        for (std::size_t n = 0; n < lines.size(); ++n) {
            damped[n] += 0.7 * (lines[n][i % kLineFrames[n]] - damped[n]);
            taps[n] = damped[n] * loss[n];
            wet[n % 2][i] += 0.35 * taps[n];
        }
        scatter(taps);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            lines[n][i % kLineFrames[n]] = taps[n] + (n % 3 == 0 ? -input[i] : input[i]);
        }
    }
    return wet;
}

}  // namespace bake_sound
