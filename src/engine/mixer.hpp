#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/action.hpp"

namespace engine {

struct Clip;
class ClipReader;

/// One play of a sound file. Whether it is playing follows simulated time, with or without a device.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    explicit Sound(std::shared_ptr<Clip> clip);
    ~Sound();

    const std::filesystem::path& file() const;

    /// Starts from the beginning, or goes on after a pause.
    void play();
    void pause();
    void stop();
    bool isPlaying() const { return state_ == State::PLAYING; }
    bool isPaused() const { return state_ == State::PAUSED; }

    bool isLooping() const { return looping_; }
    void setLooping(bool looping) { looping_ = looping; }
    float getVolume() const { return volume_; }
    void setVolume(float volume) { volume_ = volume; }
    /// Replaces a fade that is still running. A fade whose root is dropped jumps to its end.
    ActionHandle seekVolume(Scope& scope, float volume, double seconds);

private:
    friend class Mixer;

    /// An ended sound rings out for a moment, since the device runs a little behind the simulation.
    enum class State { STOPPED, PLAYING, PAUSED, RINGING_OUT };

    void step();
    /// Only effects share the moment they start in with the others. Music and loops stand apart.
    bool isEffect() const;
    /// `firstStep` is the mixer's step that the start of the buffer stands for.
    void mixInto(std::span<float> stereo, float masterVolume, std::int64_t firstStep);

    std::shared_ptr<Clip> clip_;
    State state_ = State::STOPPED;
    bool looping_ = false;
    bool justStarted_ = false;
    /// Started from its beginning, and not yet placed among the copies that start with it.
    bool isUnplaced_ = false;
    float volume_ = 1;
    float heardGain_ = 0;
    /// Its part of the level of the sounds that start with it: 1 alone, 0 for a copy that is not heard.
    float share_ = 1;
    std::int64_t frame_ = 0;        ///< By the simulated clock.
    std::int64_t startStep_ = 0;    ///< The mixer's step in which it started.
    std::int64_t delayFrames_ = 0;  ///< Of silence before it is heard.
    std::unique_ptr<ClipReader> reader_;
    ActionHandle fade_;
};

/// Plays any number of sounds at once.
///
/// Sounds that start in the same step would add up sample for sample, their attacks one loud click. So they
/// begin a few milliseconds apart, each a little softer. Copies of one sound go further, since a refill lands
/// a dozen pieces at once: a few stand for all, together about as loud as one copy, and the others play by
/// the clock, unheard. A copy that starts also damps the copies still sounding. Variants of a sound, named
/// alike but for a number at the end (`growl-1`, `growl-4`), count as copies. A sound that starts alone is
/// heard as it is, and so are music and loops, which are no part of the moment.
class Mixer {
public:
    static constexpr int SAMPLE_RATE = 44100;
    /// Above this the limiter rounds off peaks, which ordinary play does not reach.
    static constexpr float LIMIT_KNEE = 0.9f;

    float masterVolume = 1;
    /// Told of each sound that starts from its beginning, by the next `step` or `reportStarts`.
    std::function<void(const Sound&)> onStart;

    /// A stopped sound, which the mixer keeps for as long as it plays. Throws if the file is unusable.
    std::shared_ptr<Sound> load(const std::filesystem::path& file);

    /// Advances the simulated clock of every sound.
    void step();
    void reportStarts();
    /// Fills a device buffer with the next interleaved stereo samples. Only this decodes anything. A sound
    /// that started in a later step than the first since the last call is heard so many steps into the
    /// buffer, so that steps mixed together keep their spacing.
    void mix(std::span<float> stereo);
    /// The loudest sample of the last `mix`, before the limiter.
    float loudestBeforeLimit() const { return loudest_; }

    const std::vector<std::shared_ptr<Sound>>& sounds() const { return sounds_; }

private:
    /// Gives the sounds that have started since the last call their delay and share, as started in `step`.
    void place(std::int64_t step);

    std::map<std::filesystem::path, std::shared_ptr<Clip>> clips_;
    std::vector<std::shared_ptr<Sound>> sounds_;
    std::int64_t steps_ = 0;
    std::int64_t mixedSteps_ = 0;  ///< `steps_` at the last mix.
    float loudest_ = 0;
};

}  // namespace engine
