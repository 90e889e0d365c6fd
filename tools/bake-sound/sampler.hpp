#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "bake-sound/signal.hpp"
#include "bake-sound/source-text.hpp"

namespace bake_sound {

struct Instrument {
    int bank = 0;
    int program = 0;
};

constexpr Instrument kDrumKit{128, 0};

Instrument parseInstrument(const std::string& name, const Place& place);
/// The key that plays that drum in the kit.
int parseDrum(const std::string& name, const Place& place);

/// A note as played. Times are in seconds.
struct Stroke {
    double start = 0;
    double length = 0;
    int key = 0;
    int velocity = 0;
};

/// Plays the sound font's instruments, dry. For one thread at a time.
class Sampler {
public:
    explicit Sampler(const std::filesystem::path& soundFont);
    ~Sampler();

    /// Stereo, at the sound font's own low level.
    Audio play(Instrument instrument, const std::vector<Stroke>& strokes, double seconds);

private:
    struct Synth;
    std::unique_ptr<Synth> synth_;
};

}  // namespace bake_sound
