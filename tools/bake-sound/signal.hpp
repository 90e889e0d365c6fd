#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace bake_sound {

constexpr int kSampleRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

/// One channel; full scale is 1.
using Signal = std::vector<double>;
/// One channel or two, equally long.
using Audio = std::vector<Signal>;

inline std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline double toSeconds(std::size_t frames) {
    return static_cast<double>(frames) / kSampleRate;
}

inline double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

inline double toDecibels(double gain) {
    return 20 * std::log10(gain + 1e-12);
}

/// Rises smoothly from 0 at or before 0, to 1 at or after 1.
inline double ramp(double position) {
    if (position <= 0) return 0;
    return position >= 1 ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * position);
}

inline void scale(Audio& audio, double gain) {
    for (Signal& channel : audio) {
        for (double& sample : channel) sample *= gain;
    }
}

/// Grows the target as needed.
inline void mixInto(Signal& target, const Signal& source, double gain, std::size_t offset = 0) {
    if (target.size() < offset + source.size()) target.resize(offset + source.size());
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += gain * source[i];
}

/// Folds whatever rings on past a loop's end back onto its start, as the next lap would hear it.
inline void wrapRound(Signal& signal, std::size_t loopFrames) {
    for (std::size_t i = loopFrames; i < signal.size(); ++i) signal[i % loopFrames] += signal[i];
    signal.resize(loopFrames);
}

}  // namespace bake_sound
