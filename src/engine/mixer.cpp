#include "engine/mixer.hpp"

#include <sndfile.h>

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/geometry.hpp"
#include "engine/loop.hpp"

namespace engine {
namespace {

constexpr std::int64_t FRAMES_PER_STEP = Mixer::SAMPLE_RATE / STEPS_PER_SECOND;
constexpr std::int64_t RING_OUT_FRAMES = Mixer::SAMPLE_RATE / 4;
/// Longer files are streamed: decoding a whole track would hold up several frames.
constexpr std::int64_t LONGEST_CACHED_CLIP = std::int64_t{6} * Mixer::SAMPLE_RATE;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile openSound(const std::filesystem::path& path, SF_INFO& info) {
    SoundFile file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    if (!file || info.frames <= 0 || info.channels > 2 || info.samplerate != Mixer::SAMPLE_RATE) {
        throw std::runtime_error("missing or corrupt sound " + path.string());
    }
    return file;
}

/// Leaves ordinary levels alone and rounds off the peaks of a pile-up instead of cracking.
float limit(float sample) {
    constexpr float KNEE = 0.9f;
    const float over = std::abs(sample) - KNEE;
    return over <= 0 ? sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(over / (1 - KNEE)), sample);
}

}  // namespace

struct Clip {
    std::filesystem::path file;
    std::int64_t frames = 0;
    std::size_t channels = 1;
    std::vector<float> samples;  ///< Of a short clip, once it has been heard.
};

/// One listener's place in a clip.
class ClipReader {
public:
    explicit ClipReader(Clip& clip) : clip_(clip) {
        if (!clip.samples.empty()) return;
        SF_INFO info{};
        stream_ = openSound(clip.file, info);
        if (clip.frames > LONGEST_CACHED_CLIP) return;
        clip.samples.resize(static_cast<std::size_t>(clip.frames) * clip.channels);
        sf_readf_float(stream_.get(), clip.samples.data(), clip.frames);
        stream_.reset();
    }

    /// Up to `frames` frames; none at the end of the clip.
    std::span<const float> read(std::size_t frames) {
        const std::size_t wanted = frames * clip_.channels;
        if (stream_) {
            const auto count = static_cast<sf_count_t>(std::min(wanted, buffer_.size()));
            return {buffer_.data(),
                    static_cast<std::size_t>(sf_read_float(stream_.get(), buffer_.data(), count))};
        }
        const auto chunk =
            std::span(clip_.samples).subspan(next_, std::min(wanted, clip_.samples.size() - next_));
        next_ += chunk.size();
        return chunk;
    }

    void rewind() {
        next_ = 0;
        if (stream_) sf_seek(stream_.get(), 0, SEEK_SET);
    }

private:
    Clip& clip_;
    SoundFile stream_{nullptr, sf_close};
    std::array<float, 2048> buffer_{};
    std::size_t next_ = 0;
};

Sound::Sound(std::shared_ptr<Clip> clip) : clip_(std::move(clip)) {}

Sound::~Sound() = default;

const std::filesystem::path& Sound::file() const {
    return clip_->file;
}

void Sound::play() {
    if (!isPaused()) {
        stop();
        justStarted_ = true;
    }
    state_ = State::PLAYING;
}

void Sound::pause() {
    if (isPlaying()) state_ = State::PAUSED;
}

void Sound::stop() {
    state_ = State::STOPPED;
    frame_ = 0;
    reader_.reset();
}

ActionHandle Sound::seekVolume(Scope& scope, float volume, double seconds) {
    fade_.stop();
    fade_ = scope.everyStep(
        [self = shared_from_this(), from = volume_, volume, steps = stepsIn(seconds), done = 0]() mutable {
            self->volume_ = lerp(from, volume, static_cast<float>(++done) / static_cast<float>(steps));
            if (done == steps) self->fade_.stop();
        });
    return fade_.whenDropped([this, volume] { volume_ = volume; });
}

void Sound::step() {
    if (state_ != State::PLAYING && state_ != State::RINGING_OUT) return;
    frame_ += FRAMES_PER_STEP;
    if (frame_ < clip_->frames) return;
    if (isPlaying() && looping_) {
        frame_ %= clip_->frames;
    } else if (frame_ < clip_->frames + RING_OUT_FRAMES) {
        state_ = State::RINGING_OUT;
    } else {
        stop();
    }
}

void Sound::mixInto(std::span<float> stereo, float masterVolume) {
    if (state_ != State::PLAYING && state_ != State::RINGING_OUT) return;
    const float target = volume_ * masterVolume;
    if (!reader_) {
        reader_ = std::make_unique<ClipReader>(*clip_);
        heardGain_ = target;
    }
    // A volume change is spread over the buffer, or it would click.
    float gain = std::exchange(heardGain_, target);
    const float slope = (target - gain) * 2 / static_cast<float>(stereo.size());

    const std::size_t channels = clip_->channels;
    for (std::size_t out = 0; out + 1 < stereo.size();) {
        const std::size_t framesLeft = (stereo.size() - out) / 2;
        auto chunk = reader_->read(framesLeft);
        if (chunk.empty() && looping_) {
            reader_->rewind();
            chunk = reader_->read(framesLeft);
        }
        if (chunk.empty()) return;
        for (std::size_t in = 0; in + channels <= chunk.size(); in += channels, gain += slope) {
            stereo[out++] += chunk[in] * gain;
            stereo[out++] += chunk[in + channels - 1] * gain;
        }
    }
}

std::shared_ptr<Sound> Mixer::load(const std::filesystem::path& file) {
    auto& clip = clips_[file];
    if (!clip) {
        SF_INFO info{};
        openSound(file, info);
        clip = std::make_shared<Clip>(Clip{file, info.frames, static_cast<std::size_t>(info.channels), {}});
    }
    return sounds_.emplace_back(std::make_shared<Sound>(clip));
}

void Mixer::reportStarts() {
    for (const auto& sound : sounds_) {
        if (std::exchange(sound->justStarted_, false) && onStart) onStart(*sound);
    }
}

void Mixer::step() {
    reportStarts();
    for (const auto& sound : sounds_) sound->step();
    std::erase_if(sounds_, [](const auto& sound) {
        const bool isSilent = sound->state_ == Sound::State::STOPPED || sound->isPaused();
        return isSilent && sound.use_count() == 1;
    });
}

void Mixer::mix(std::span<float> stereo) {
    if (stereo.empty()) return;
    std::ranges::fill(stereo, 0.0f);
    for (const auto& sound : sounds_) sound->mixInto(stereo, masterVolume);
    for (float& sample : stereo) sample = limit(sample);
}

}  // namespace engine
