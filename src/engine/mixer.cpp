#include "engine/mixer.hpp"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>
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

/// Of the copies of one sound that start together, so many are heard.
constexpr std::ptrdiff_t MOST_HEARD_COPIES = 3;

/// Different sounds that start together make one moment. Each is set back a little, so that the moment grows
/// with every sound but not to their sum: n sounds are each n to the power -TOGETHER, 1.5 dB for two, 3 for
/// four.
constexpr float TOGETHER = 0.25f;

/// Where the n-th sound heard of those that start in one step begins, in frames: 0, 7, 17, 24, 34 ms and on.
/// A few milliseconds apart, their attacks do not land on one sample, and the ear still takes them for one
/// moment. The gaps are uneven, so that no pitch lines up with all of them.
constexpr std::int64_t staggered(std::int64_t n) {
    return (n / 2 * 17 + n % 2 * 7) * Mixer::SAMPLE_RATE / 1000;
}

/// What becomes of the level of copies still sounding when another copy starts. However many overlap, they
/// are then together about as loud as one and a third.
constexpr float CHOKE = 0.5f;

/// What copies of one sound have in common: the file, less a variant number at the end of its name.
std::string family(const std::filesystem::path& file) {
    std::string stem = file.stem().string();
    const std::size_t dash = stem.find_last_of('-');
    const auto isDigit = [](unsigned char c) { return std::isdigit(c) != 0; };
    if (dash != std::string::npos && dash + 1 < stem.size() &&
        std::all_of(stem.begin() + static_cast<std::ptrdiff_t>(dash) + 1, stem.end(), isDigit)) {
        stem.resize(dash);
    }
    return (file.parent_path() / stem).string();
}

/// Leaves ordinary levels alone and rounds off the peaks of a pile-up instead of cracking.
float limit(float sample) {
    constexpr float KNEE = Mixer::LIMIT_KNEE;
    const float over = std::abs(sample) - KNEE;
    return over <= 0 ? sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(over / (1 - KNEE)), sample);
}

}  // namespace

struct Clip {
    std::filesystem::path file;
    std::string family;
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
        isUnplaced_ = true;
        share_ = 1;
    }
    state_ = State::PLAYING;
}

void Sound::pause() {
    if (isPlaying()) state_ = State::PAUSED;
}

void Sound::stop() {
    state_ = State::STOPPED;
    frame_ = 0;
    delayFrames_ = 0;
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

void Sound::mixInto(std::span<float> stereo, float masterVolume, std::int64_t firstStep) {
    if (state_ != State::PLAYING && state_ != State::RINGING_OUT) return;
    if (share_ == 0) return;
    const float target = volume_ * masterVolume * share_;
    if (!reader_) {
        reader_ = std::make_unique<ClipReader>(*clip_);
        heardGain_ = target;
        delayFrames_ += std::max<std::int64_t>(startStep_ - firstStep, 0) * FRAMES_PER_STEP;
    }
    const std::int64_t waited = std::min(delayFrames_, static_cast<std::int64_t>(stereo.size() / 2));
    delayFrames_ -= waited;
    // A volume change is spread over the buffer, or it would click.
    float gain = std::exchange(heardGain_, target);
    const float slope = (target - gain) * 2 / static_cast<float>(stereo.size());

    const std::size_t channels = clip_->channels;
    for (auto out = static_cast<std::size_t>(2 * waited); out + 1 < stereo.size();) {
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
        clip = std::make_shared<Clip>(
            Clip{file, family(file), info.frames, static_cast<std::size_t>(info.channels), {}});
    }
    return sounds_.emplace_back(std::make_shared<Sound>(clip));
}

void Mixer::reportStarts() {
    for (const auto& sound : sounds_) {
        if (std::exchange(sound->justStarted_, false) && onStart) onStart(*sound);
    }
}

bool Sound::isEffect() const {
    return !looping_ && clip_->frames <= LONGEST_CACHED_CLIP;
}

void Mixer::place(std::int64_t step) {
    std::vector<Sound*> started;
    for (const auto& sound : sounds_) {
        if (!std::exchange(sound->isUnplaced_, false) || !sound->isPlaying()) continue;
        sound->startStep_ = step;
        // A track that starts with a cue would be heard late and softer for the whole of its length.
        if (sound->isEffect()) started.push_back(sound.get());
    }
    if (started.empty()) return;
    const auto familyOf = [](const Sound* sound) -> const std::string& { return sound->clip_->family; };
    const auto copiesOf = [&](const std::string& family) {
        return std::ranges::count(started, family, familyOf);
    };

    // A new copy takes over from those still sounding, as a string struck again damps its last note. The new
    // ones are given their share below.
    for (const auto& sound : sounds_) {
        if (sound->state_ != Sound::State::STOPPED && sound->isEffect() &&
            copiesOf(familyOf(sound.get())) > 0)
            sound->share_ *= CHOKE;
    }
    std::ptrdiff_t families = 0;
    for (auto it = started.begin(); it != started.end(); ++it) {
        if (std::ranges::find(started.begin(), it, familyOf(*it), familyOf) == it) ++families;
    }
    const float together = std::pow(static_cast<float>(families), -TOGETHER);
    std::int64_t slot = 0;
    for (auto it = started.begin(); it != started.end(); ++it) {
        Sound& sound = **it;
        const std::string& family = familyOf(&sound);
        const std::ptrdiff_t heard = std::min(copiesOf(family), MOST_HEARD_COPIES);
        if (std::ranges::count(started.begin(), it, family, familyOf) >= heard) {
            sound.share_ = 0;
            continue;
        }
        // Copies heard share the level of one.
        sound.share_ = together / std::sqrt(static_cast<float>(heard));
        sound.delayFrames_ = staggered(slot++);
    }
}

void Mixer::step() {
    reportStarts();
    place(steps_++);
    for (const auto& sound : sounds_) sound->step();
    std::erase_if(sounds_, [](const auto& sound) {
        const bool isSilent = sound->state_ == Sound::State::STOPPED || sound->isPaused();
        return isSilent && sound.use_count() == 1;
    });
}

void Mixer::mix(std::span<float> stereo) {
    if (stereo.empty()) return;
    // A sound started since the last step is heard with that step. The buffer stands for the steps since the
    // last call, or for as many of the latest as it holds, and begins with the first of them.
    place(std::max<std::int64_t>(steps_ - 1, 0));
    const auto frames = static_cast<std::int64_t>(stereo.size() / 2);
    const std::int64_t heldSteps = (frames + FRAMES_PER_STEP - 1) / FRAMES_PER_STEP;
    const std::int64_t firstStep = std::max(mixedSteps_, steps_ - heldSteps);
    mixedSteps_ = steps_;

    std::ranges::fill(stereo, 0.0f);
    for (const auto& sound : sounds_) sound->mixInto(stereo, masterVolume, firstStep);
    loudest_ = 0;
    for (float& sample : stereo) {
        loudest_ = std::max(loudest_, std::abs(sample));
        sample = limit(sample);
    }
}

}  // namespace engine
