/*
 * Renders strokes to stereo audio through FluidSynth. The constructor sets up one synthesiser and
 * loads the font into it; play() then picks a program, has toEvents turn the strokes into a sorted
 * list of strikes and releases, and feeds these in between blocks of rendered frames. The
 * synthesiser lives on from call to call, so play() silences its channel before it returns. The
 * two parse functions turn names from the text files into the numbers that play() works with.
 */
#include "bake-sound/sampler.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace bake_sound {
namespace {

/// General MIDI programs, counted from 0.
const std::map<std::string, int> kPrograms{
    {"celesta", 8},    {"glockenspiel", 9},  {"vibraphone", 11},   {"marimba", 12},
    {"xylophone", 13}, {"nylon-guitar", 24}, {"upright-bass", 32}, {"finger-bass", 33},
    {"harp", 46},      {"timpani", 47},      {"flute", 73},        {"pan-flute", 75},
    {"kalimba", 108},  {"steel-drum", 114},  {"wood-block", 115},  {"taiko", 116},
};

// Percussion keys, not programs: in the kit the key chooses the drum, while the program stays that
// of kDrumKit.
const std::map<std::string, int> kDrums{
    {"kick", 36},       {"rim", 37},       {"clap", 39},       {"floor-tom", 41}, {"crash", 49},
    {"tambourine", 54}, {"splash", 55},    {"bongo-high", 60}, {"bongo-low", 61}, {"conga-mute", 62},
    {"conga-high", 63}, {"conga-low", 64}, {"agogo-high", 67}, {"agogo-low", 68}, {"cabasa", 69},
    {"maracas", 70},    {"claves", 75},    {"block-high", 76}, {"block-low", 77}, {"triangle-mute", 80},
    {"triangle", 81},   {"shaker", 82},
};

/// FluidSynth renders this many frames at a time, and takes events only in between.
constexpr std::size_t kBlockFrames = 64;

struct Event {
    std::size_t frame;
    int key;
    int velocity;  ///< 0 releases the key.
};

// Makes two events of each stroke, a strike and a release. If a key is struck at 0 s for 1.5 s and
// again at 0.5 s, the first release moves forward to 0.5 s.
std::vector<Event> toEvents(const std::vector<Stroke>& strokes) {
    std::vector<Event> events;
    for (const Stroke& stroke : strokes) {
        // A late release would cut off the next stroke on the same key.
        double end = stroke.start + stroke.length;
        for (const Stroke& other : strokes) {
            // Strokes that start together on one key leave each other's length alone; only a later
            // start shortens a stroke.
            if (other.key == stroke.key && other.start > stroke.start) end = std::min(end, other.start);
        }
        events.push_back({toFrames(stroke.start), stroke.key, stroke.velocity});
        events.push_back({toFrames(end), stroke.key, 0});
    }
    // In a shared frame velocity 0 sorts first, so a key is released before it is struck again.
    // The other way round, the release would silence the new stroke.
    std::ranges::stable_sort(events, {}, [](const Event& e) { return std::pair(e.frame, e.velocity); });
    return events;
}

}  // namespace

Instrument parseInstrument(const std::string& name, const Place& place) {
    const auto found = kPrograms.find(name);
    if (found == kPrograms.end()) place.fail("unknown instrument '" + name + "'");
    return {0, found->second};
}

int parseDrum(const std::string& name, const Place& place) {
    const auto found = kDrums.find(name);
    if (found == kDrums.end()) place.fail("unknown drum '" + name + "'");
    return found->second;
}

// Members are destroyed from the last to the first, so the synthesiser goes before the settings it
// was made from, as FluidSynth requires.
struct Sampler::Synth {
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> fluid{nullptr, delete_fluid_synth};
    int font = FLUID_FAILED;
};

Sampler::Sampler(const std::filesystem::path& soundFont) {
    {
        // The first synthesiser fills FluidSynth's shared tables, and a second one would not wait for it.
        static std::mutex creation;
        // Held only to the end of this block, so fonts can be loaded side by side.
        const std::scoped_lock lock(creation);
        synth_ = std::make_unique<Synth>();
        fluid_settings_t* settings = synth_->settings.get();
        fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings, "synth.reverb.active", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        // Otherwise loading would decode every sample in the font.
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        synth_->fluid.reset(new_fluid_synth(settings));
    }
    // If no synthesiser was made, font keeps its initial FLUID_FAILED, and the test below catches
    // both failures.
    if (synth_->fluid) synth_->font = fluid_synth_sfload(synth_->fluid.get(), soundFont.c_str(), 0);
    if (synth_->font == FLUID_FAILED) throw std::runtime_error("cannot load " + soundFont.string());
    // Channel -1 stands for all channels.
    fluid_synth_set_interp_method(synth_->fluid.get(), -1, FLUID_INTERP_HIGHEST);
}

// Defined here because unique_ptr can delete a Synth only where the type is complete, and the
// header merely declares it.
Sampler::~Sampler() = default;

// The length is rounded up to whole blocks: 1000 frames asked for give 1024. Events that fall
// after the last block begins are not sent.
Audio Sampler::play(Instrument instrument, const std::vector<Stroke>& strokes, double seconds) {
    fluid_synth_t* fluid = synth_->fluid.get();
    // Drums keep a channel of their own, so the large kit is decoded once.
    const int channel = instrument.bank == kDrumKit.bank ? 9 : 0;
    if (fluid_synth_program_select(fluid, channel, synth_->font, instrument.bank, instrument.program) !=
        FLUID_OK) {
        throw std::runtime_error("the sound font has no program " + std::to_string(instrument.program));
    }

    const std::vector<Event> events = toEvents(strokes);
    auto next = events.begin();
    Audio audio(2);
    float left[kBlockFrames];
    float right[kBlockFrames];
    for (std::size_t frame = 0; frame < toFrames(seconds); frame += kBlockFrames) {
        // An event waits for the first block that starts at or after its frame, so one at frame 65
        // sounds at 128. The delay is at most 63 frames.
        for (; next != events.end() && next->frame <= frame; ++next) {
            // FluidSynth takes a strike of velocity 0 as a release, so one call serves both kinds
            // of event.
            fluid_synth_noteon(fluid, channel, next->key, next->velocity);
        }
        fluid_synth_write_float(fluid, kBlockFrames, left, 0, 1, right, 0, 1);
        audio[0].insert(audio[0].end(), left, left + kBlockFrames);
        audio[1].insert(audio[1].end(), right, right + kBlockFrames);
    }
    // The voices let go of their samples only when another block is rendered.
    fluid_synth_all_sounds_off(fluid, channel);
    // This block is not added to the audio, which is already complete.
    fluid_synth_write_float(fluid, kBlockFrames, left, 0, 1, right, 0, 1);
    return audio;
}

}  // namespace bake_sound
