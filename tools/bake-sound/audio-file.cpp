/*
 * Writes and reads audio files through libsndfile, converting between one signal per channel in
 * memory and interleaved samples on disk. Writing is a loop: encode, decode the result, and turn
 * the audio down until the decoded peak is low enough. Reading is thus part of writing, and an Ogg
 * file gets its serial number only after the last encoding.
 */
#include "bake-sound/audio-file.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <sndfile.hh>

#include "bake-sound/level.hpp"
#include "bake-sound/ogg-serial.hpp"
#include "bake-sound/random.hpp"
#include "bake-sound/source-text.hpp"

namespace bake_sound {
namespace {

struct Format {
    int code;
    double compression;  ///< 0 is the best and largest.
};

const std::map<std::string, Format> kFormats{
    {".wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0}},
    {".ogg", {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0.45}},
    {".mp3", {SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 0.2}},
};

/// The Vorbis encoder keeps a whole write on its stack, so writes stay small.
constexpr std::size_t kChunkFrames = 4096;

SndfileHandle open(const std::filesystem::path& path, int mode, int format = 0, int channels = 0) {
    // Opening touches libsndfile's global error state.
    static std::mutex opening;
    // Held until the return, so the error check is covered as well.
    const std::scoped_lock lock(opening);
    SndfileHandle file(path.c_str(), mode, format, channels, mode == SFM_WRITE ? kSampleRate : 0);
    if (file.error() != SF_ERR_NO_ERROR) throw std::runtime_error(path.string() + ": " + file.strError());
    return file;
}

// An unknown extension throws at the lookup. The first channel sets the length, so there must be
// at least one and the others must be as long. The file closes on return, before writeAudio reads
// it back.
void encode(const std::filesystem::path& path, const Audio& audio) {
    Format format = kFormats.at(path.extension().string());
    SndfileHandle file = open(path, SFM_WRITE, format.code, static_cast<int>(audio.size()));
    // Has to come before the first write, when the encoder is set up.
    file.command(SFC_SET_COMPRESSION_LEVEL, &format.compression, sizeof format.compression);

    const std::size_t frames = audio.front().size();
    std::vector<float> chunk;
    // 10,000 frames go out as 4096, 4096 and 1808.
    for (std::size_t start = 0; start < frames; start += kChunkFrames) {
        chunk.clear();
        for (std::size_t i = start; i < std::min(start + kChunkFrames, frames); ++i) {
            // Interleaves by frame: all channels of one moment, then those of the next.
            for (const Signal& channel : audio) chunk.push_back(static_cast<float>(channel[i]));
        }
        if (file.write(chunk.data(), std::ssize(chunk)) != std::ssize(chunk)) {
            throw std::runtime_error(path.string() + ": " + file.strError());
        }
    }
}

}  // namespace

void writeAudio(const std::filesystem::path& path, Audio audio) {
    // A lossy codec overshoots by an amount that only decoding tells.
    for (;;) {
        encode(path, audio);
        const Audio decoded = readAudio(path);
        // Compared before the level, as a codec that pads or trims would spoil the timing whatever
        // the gain.
        if (decoded.front().size() != audio.front().size()) {
            throw std::runtime_error(path.string() + ": the codec changed the length");
        }
        // The limit is -1 dB. A decoded peak of -0.4 dB is 0.6 over, so the audio drops by 0.8 dB;
        // the extra 0.2 makes another round less likely.
        const double excess = toDecibels(peak(decoded)) + 1;
        if (excess <= 0) break;
        scale(audio, fromDecibels(-excess - 0.2));
    }
    if (path.extension() == ".ogg") {
        std::string bytes = readFile(path);
        // The serial depends only on the file's name, so baking it again gives the same number.
        setOggSerial(bytes, static_cast<std::uint32_t>(hashText(path.filename().string()) >> 33));
        writeFile(path, bytes);
    }
}

Audio readAudio(const std::filesystem::path& path) {
    SndfileHandle file = open(path, SFM_READ);
    if (file.samplerate() != kSampleRate) throw std::runtime_error(path.string() + ": wrong sample rate");
    const auto channels = static_cast<std::size_t>(file.channels());
    Audio audio(channels);
    for (Signal& channel : audio) channel.reserve(static_cast<std::size_t>(file.frames()));
    std::vector<float> chunk(kChunkFrames * channels);
    // Read counts samples, not frames, and returns 0 at the end, which stops the loop. The buffer
    // holds whole frames, so sample i belongs to channel i % channels in each chunk.
    while (const auto count = static_cast<std::size_t>(file.read(chunk.data(), std::ssize(chunk)))) {
        for (std::size_t i = 0; i < count; ++i) audio[i % channels].push_back(chunk[i]);
    }
    return audio;
}

}  // namespace bake_sound
