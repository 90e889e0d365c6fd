#include "bake-sound/music-renderer.hpp"

#include "bake-sound/filter.hpp"
#include "bake-sound/level.hpp"
#include "bake-sound/performance.hpp"
#include "bake-sound/reverb.hpp"

namespace bake_sound {
namespace {

constexpr double kRingSeconds = 4;
constexpr double kRoomSeconds = 1.6;

/// The font places each drum and spreads some instruments itself; narrowing them lets the score decide.
void place(Audio& stem, double pan) {
    constexpr double kWidth = 0.3;
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const double left = std::cos(angle);
    const double right = std::sin(angle);
    for (std::size_t i = 0; i < stem[0].size(); ++i) {
        const double middle = stem[0][i] + stem[1][i];
        const double side = kWidth * (stem[0][i] - stem[1][i]);
        stem[0][i] = left * (middle + side);
        stem[1][i] = right * (middle - side);
    }
}

/// To an encoder a file is surrounded by silence, and it rings at any step up from it. A swell too slow to
/// hear moves the wave so that it crosses zero at the seam.
void groundSeam(Signal& loop) {
    const std::size_t reach = std::min(toFrames(0.06), loop.size() / 2);
    const double offset = (loop.front() + loop.back()) / 2;
    for (std::size_t i = 0; i < reach; ++i) {
        const double swell = offset * ramp(1 - toSeconds(i) / toSeconds(reach));
        loop[i] -= swell;
        loop[loop.size() - 1 - i] -= swell;
    }
}

}  // namespace

Audio renderMusic(const Score& score, const std::filesystem::path& soundFont) {
    Sampler sampler(soundFont);
    Audio mix(2);
    Signal send;
    for (const Voice& voice : score.voices) {
        Audio stem = sampler.play(voice.instrument, perform(voice, score), score.seconds() + kRingSeconds);
        if (peak(stem) < 1e-5) voice.place.fail("'" + voice.name + "' makes no sound");
        if (voice.lowPass) {
            for (Signal& channel : stem) lowPass(channel, *voice.lowPass);
        }
        place(stem, voice.pan);
        // Measuring each voice makes the balance the score's own, however loud the font's samples are.
        const double gain = fromDecibels(voice.level - gatedLoudness(stem));
        for (std::size_t side = 0; side < 2; ++side) {
            mixInto(mix[side], stem[side], gain);
            mixInto(send, stem[side], gain * voice.reverb / 2);
        }
    }

    const Audio room = reverberate(std::move(send), kRoomSeconds);
    for (std::size_t side = 0; side < 2; ++side) {
        mixInto(mix[side], room[side], 1);
        highPass(mix[side], 35);
        wrapRound(mix[side], toFrames(score.seconds()));
        groundSeam(mix[side]);
    }
    scale(mix, fromDecibels(score.loudness - gatedLoudness(mix)));
    limit(mix, fromDecibels(-2));
    return mix;
}

}  // namespace bake_sound
