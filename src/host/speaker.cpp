#include "host/speaker.hpp"

namespace host {
namespace {

constexpr int CHANNELS = 2;
constexpr int DEVICE_BUFFER_FRAMES = 512;
/// Seconds queued ahead, which is also how late a new sound is heard.
constexpr double LEAST_LEAD = 0.05;
constexpr double MOST_LEAD = 0.2;
/// Per call. One slow frame is often followed by another, so a long lead wears off over a second or two.
constexpr double LEAD_DECAY = 0.99;

}  // namespace

Speaker::Speaker(engine::Engine& engine) : mixer_(engine.mixer) {
    {
        const sdl::Hush hush;
        const SDL_AudioSpec format{.freq = engine::Mixer::SAMPLE_RATE,
                                   .format = AUDIO_F32SYS,
                                   .channels = CHANNELS,
                                   .samples = DEVICE_BUFFER_FRAMES};
        isStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (isStarted_) device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    }
    if (device_) {
        SDL_PauseAudioDevice(device_, SDL_FALSE);
    } else {
        engine.log(std::string("no audio device, playing silently: ") + SDL_GetError());
    }
}

Speaker::~Speaker() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (isStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::feed(double seconds) {
    if (!device_) return;
    lead_ = std::clamp(std::max(2 * seconds, lead_ * LEAD_DECAY), LEAST_LEAD, MOST_LEAD);
    const std::size_t wanted = static_cast<std::size_t>(lead_ * engine::Mixer::SAMPLE_RATE) * CHANNELS;
    const std::size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
    if (queued >= wanted) return;
    samples_.resize(wanted - queued);
    mixer_.mix(samples_);
    SDL_QueueAudio(device_, samples_.data(), static_cast<Uint32>(samples_.size() * sizeof(float)));
}

}  // namespace host
