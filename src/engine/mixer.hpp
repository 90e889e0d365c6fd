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
    void mixInto(std::span<float> stereo, float masterVolume);

    std::shared_ptr<Clip> clip_;
    State state_ = State::STOPPED;
    bool looping_ = false;
    bool justStarted_ = false;
    float volume_ = 1;
    float heardGain_ = 0;
    std::int64_t frame_ = 0;  ///< By the simulated clock.
    std::unique_ptr<ClipReader> reader_;
    ActionHandle fade_;
};

/// Plays any number of sounds at once.
class Mixer {
public:
    static constexpr int SAMPLE_RATE = 44100;

    float masterVolume = 1;
    /// Told of each sound that starts from its beginning, by the next `step` or `reportStarts`.
    std::function<void(const Sound&)> onStart;

    /// A stopped sound, which the mixer keeps for as long as it plays. Throws if the file is unusable.
    std::shared_ptr<Sound> load(const std::filesystem::path& file);

    /// Advances the simulated clock of every sound.
    void step();
    void reportStarts();
    /// Fills a device buffer with the next interleaved stereo samples. Only this decodes anything.
    void mix(std::span<float> stereo);

    const std::vector<std::shared_ptr<Sound>>& sounds() const { return sounds_; }

private:
    std::map<std::filesystem::path, std::shared_ptr<Clip>> clips_;
    std::vector<std::shared_ptr<Sound>> sounds_;
};

}  // namespace engine
