#include "bake-sound/performance.hpp"

#include <algorithm>

#include "bake-sound/random.hpp"

namespace bake_sound {
namespace {

/// The first beat comes this long after the loop's seam: no early note is cut, and its attack masks whatever
/// a lossy codec does to the edges of the file.
constexpr double kLeadIn = 0.012;
constexpr double kRollSeconds = 0.085;
constexpr double kDrumRing = 1.5;

double timeOf(int step, const Score& score) {
    return kLeadIn + (step + (step % 2) * score.swing) * score.stepSeconds();
}

/// Leans on the downbeat and on long notes, lightens quick ones, and swells over each four bars.
double phrasing(const Note& note, const Score& score) {
    const int phraseSteps = 4 * score.stepsPerBar();
    const double arch = std::sin(std::numbers::pi * (note.start % phraseSteps) / phraseSteps);
    const double downbeat = note.start % score.stepsPerBar() == 0 ? 0.05 : 0;
    return 0.86 + 0.06 * arch + downbeat + 0.04 * std::min(note.length, 3);
}

}  // namespace

std::vector<Stroke> perform(const Voice& voice, const Score& score) {
    Random random(voice.name);
    const bool drums = !voice.drums.empty();
    std::vector<Stroke> strokes;
    for (const Note& note : voice.notes) {
        const double written = timeOf(note.start + note.length, score) - timeOf(note.start, score);
        const double velocity = voice.velocity * note.force * phrasing(note, score);
        const auto strike = [&](double start, double length, int key, double force) {
            const double played = velocity * force * (1 + 0.08 * random.centred());
            strokes.push_back({start, length, key, std::clamp(static_cast<int>(played), 1, 127)});
        };

        double start = timeOf(note.start, score) + (drums ? 0.004 : 0.008) * random.centred();
        for (int key : note.keys) {
            strike(start, drums ? kDrumRing : written * voice.hold, key, 1);
            if (voice.roll > 0 && note.length >= voice.roll) {
                for (int beat = 2; (beat + 1) * kRollSeconds < written; ++beat) {
                    const double offset = beat * kRollSeconds + 0.006 * random.centred();
                    const double hand = beat % 2 == 0 ? 0.7 : 0.62;
                    strike(start + offset, 2 * kRollSeconds, key, hand * (1 - 0.25 * offset / written));
                }
            }
            start += voice.strum;
        }
    }
    return strokes;
}

}  // namespace bake_sound
