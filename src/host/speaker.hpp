#pragma once

#include "engine/engine.hpp"
#include "host/sdl.hpp"

namespace host {

/// The audio device, fed from the game's own thread. Without a device it logs one line and stays silent.
class Speaker {
public:
    explicit Speaker(engine::Engine& engine);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// Mixes enough to last until the next call, which is expected in about `seconds`. If that comes too
    /// late the sound has a gap, and goes on from where it was.
    void feed(double seconds);

private:
    engine::Mixer& mixer_;
    bool isStarted_ = false;
    SDL_AudioDeviceID device_ = 0;
    double lead_ = 0;
    std::vector<float> samples_;
};

}  // namespace host
