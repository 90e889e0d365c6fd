/*
 * Measures loudness over sliding windows and limits peaks. Both loudness functions use
 * windowPowers, which filters each channel, gathers its energy in steps of 10 ms and averages
 * these over each window; they differ in how they pick among the windows. limit works out one gain
 * curve from all channels before it changes any, so the stereo balance holds. The channels must be
 * equally long, since the first sets the sizes.
 */
#include "bake-sound/level.hpp"

#include <algorithm>
#include <numeric>

#include "bake-sound/filter.hpp"

namespace bake_sound {
namespace {

constexpr std::size_t kHopFrames = kSampleRate / 100;

/// Mean ear-weighted power of every window of so many hundredths of a second.
std::vector<double> windowPowers(const Audio& audio, std::size_t hops) {
    // The spare empty steps give even a very short sound full windows: 0.05 s measured over 20
    // steps has 26 entries and 7 windows.
    std::vector<double> energy(audio.front().size() / kHopFrames + hops + 1);
    for (const Signal& channel : audio) {
        Filter rumble(38, 0.5);
        Filter shelf(1682);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const Filter::Output bands = shelf.step(rumble.step(channel[i]).high);
            // The factors lift the middle by 2 dB and the highs by 4 dB, and leave the lows alone.
            const double weighted = bands.low + 1.259 * bands.band + 1.585 * bands.high;
            energy[i / kHopFrames] += weighted * weighted;
        }
    }
    std::vector<double> powers;
    for (std::size_t i = 0; i + hops <= energy.size(); ++i) {
        powers.push_back(std::accumulate(&energy[i], &energy[i] + hops, 0.0) /
                         static_cast<double>(hops * kHopFrames));
    }
    return powers;
}

double meanAbove(const std::vector<double>& powers, double gate) {
    double sum = 0;
    int count = 0;
    for (double power : powers) {
        if (power <= gate) continue;
        sum += power;
        ++count;
    }
    // Returns 0 when no window passes the gate, instead of dividing by zero.
    return count > 0 ? sum / count : 0;
}

double toLufs(double power) {
    return toDecibels(std::sqrt(power)) - 0.691;
}

}  // namespace

double peak(const Signal& signal) {
    double highest = 0;
    for (double sample : signal) highest = std::max(highest, std::abs(sample));
    return highest;
}

double peak(const Audio& audio) {
    double highest = 0;
    for (const Signal& channel : audio) highest = std::max(highest, peak(channel));
    return highest;
}

double gatedLoudness(const Audio& audio) {
    const std::vector<double> powers = windowPowers(audio, 40);
    // The inner mean drops near silence, and a tenth of it (10 dB less) becomes the real gate.
    // Powers of 0.1 and 0.001 average 0.0505, so the gate of 0.00505 keeps only the first.
    return toLufs(meanAbove(powers, meanAbove(powers, 1e-9) / 10));
}

double burstLoudness(const Audio& audio) {
    return toLufs(std::ranges::max(windowPowers(audio, 20)));
}

// The ceiling is an amplitude, not decibels. For a ceiling of 0.5, a sample of 1 has a depth of
// 0.5, so its gain is halved, and the dip eases off over 8 ms on both sides.
void limit(Audio& audio, double ceiling) {
    const std::size_t frames = audio.front().size();
    // No longer than the audio, or the backward index below would wrap under zero.
    const std::size_t reach = std::min(toFrames(0.008), frames);
    Signal gain(frames, 1.0);
    for (const Signal& channel : audio) {
        for (std::size_t i = 0; i < frames; ++i) {
            if (std::abs(channel[i]) <= ceiling) continue;
            const double depth = 1 - ceiling / std::abs(channel[i]);
            for (std::size_t away = 0; away < reach; ++away) {
                const double dip = 1 - depth * ramp(1 - toSeconds(away) / toSeconds(reach));
                for (std::size_t at : {(i + away) % frames, (i + frames - away) % frames}) {
                    // Taking the minimum keeps overlapping dips from adding up.
                    gain[at] = std::min(gain[at], dip);
                }
            }
        }
    }
    for (Signal& channel : audio) {
        for (std::size_t i = 0; i < frames; ++i) channel[i] *= gain[i];
    }
}

}  // namespace bake_sound
