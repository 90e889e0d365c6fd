/*
 * Tests the sound bake from two sides. The Score, Recipe and Bake tests feed short texts to the
 * parsers or run a small bake in a temporary folder, and check notes, error messages and counts.
 * The BakedEffects and BakedMusic tests bake nothing: they decode the finished files among the
 * game's assets and measure loudness, likeness, edges and loop seams, so they judge whatever was
 * baked last. One test stands between, parsing the real scores and effects to compare their keys.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <set>

#include "bake-sound/audio-file.hpp"
#include "bake-sound/bake.hpp"
#include "bake-sound/filter.hpp"
#include "bake-sound/level.hpp"
#include "bake-sound/recipe.hpp"
#include "bake-sound/score.hpp"

namespace bake_sound {
namespace {

namespace fs = std::filesystem;

const fs::path kAudio = fs::path(PALMORA_ASSETS_DIR) / "audio";
const fs::path kSources = PALMORA_SOUND_DIR;
const Words kTracks{"menu", "track1", "track2", "track3"};
// The text is split at blanks, so each piece but the last must end in one. Without it,
// "piece-drop" and "piece-drop-fruit" would run together into one name.
const Words kEffects = split(
    "hit-button select-piece select-piece-fruit piece-destroy piece-destroy-fruit piece-drop "
    "piece-drop-fruit match3-bomb-explode match3-multi-destroy match3-cross-destroy ice-broken piece-unlock "
    "match3-freezing match3-freezing-destroy timer-rewind level_start level-clear game-over "
    "countdown-timer-tick belch-2 punch-1 punch-2 punch-3 whoosh spinning swing slash fire-blast fire-ball "
    "electric-spark beam beam-impact monster-growl-1 monster-growl-2 monster-growl-3 monster-growl-4 "
    "monster-growl-5 monster-growl-6 monster-die-1 monster-die-2 monster-die-3 healing monkey-frowning "
    "monkey-laugh monkey-happy monkey-scare monkey-swipe-1 monkey-swipe-2",
    ' ');

const std::string kScoreHead =
    "piece tempo=120 key=C\n"
    "voice lead plays=flute from=C3\n"
    "section a\n"
    "chords | C | G7 |\n";

struct Fault {
    std::string text;
    std::string message;
};

// Parses the text under the file name "f" and compares only the start of the message, so an
// expected text may stop before the details. Exceptions other than std::runtime_error are not
// caught here.
void expectFault(auto parse, const std::string& text, const std::string& message) {
    try {
        parse(text, "f");
        ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).substr(0, message.size()), message);
    }
}

/// The share of a sound's energy in each half octave and twentieth of a second, as a unit vector.
Signal portrait(const Signal& sound) {
    constexpr std::size_t kBands = 12;
    constexpr std::size_t kSlices = 20;
    const std::size_t sliceFrames = toFrames(0.05);
    Signal cells(kBands * kSlices);
    double total = 0;
    for (std::size_t band = 0; band < kBands; ++band) {
        // The bands lie half an octave apart, from 100 Hz up to about 4525 Hz. Each gets a new
        // filter, so nothing rings over from the band before.
        Filter filter(100 * std::exp2(0.5 * static_cast<double>(band)), 6);
        // Listens to the first second, 20 slices of 0.05 s, which also keeps the slice index below
        // 20. A shorter sound leaves its later cells at 0.
        for (std::size_t i = 0; i < std::min(sound.size(), kSlices * sliceFrames); ++i) {
            const double sample = filter.step(sound[i]).band;
            cells[band * kSlices + i / sliceFrames] += sample * sample;
            total += sample * sample;
        }
    }
    // The squares of the cells now sum to 1, so the product of two portraits is 1 for equal shares
    // and 0 where no cell is shared. Silence gives 0 / 0, a NaN, which fails the comparison in
    // expectAllDiffer.
    for (double& cell : cells) cell = std::sqrt(cell / total);
    return cells;
}

void expectAllDiffer(const Words& names, const std::string& extension, double mostAlike) {
    std::vector<Signal> portraits;
    for (const std::string& name : names)
        portraits.push_back(portrait(readAudio(kAudio / (name + extension))[0]));
    // Takes each pair once. A portrait of (1, 0) against one of (0.71, 0.71) has a likeness of
    // 0.71.
    for (std::size_t a = 0; a < names.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            double likeness = 0;
            for (std::size_t i = 0; i < portraits[a].size(); ++i)
                likeness += portraits[a][i] * portraits[b][i];
            EXPECT_LT(likeness, mostAlike) << names[a] << " and " << names[b];
        }
    }
}

TEST(Score, FaultsNameTheirFileAndLine) {
    const Fault faults[]{
        {"lead | C4:8 E4:7 |", "f:5: the bar | C4:8 E4:7 | has 15 steps"},
        {"lead | - | G4:12 G4 |", "f:5: the bar | G4:12 G4 | has 24 steps"},
        {"lead | C4:15 F#4:1 |", "f:5: 'F#4' is not in the key"},
        {"lead | F4 |", "f:5: 'F4' is held a semitone above a note of C"},
        {"lead | H4 |", "f:5: 'H' is not a note"},
        {"lead | C4", "f:5: the last bar is not closed"},
        {"lead | - | - | - |", "f:5: the 3 bars of 'lead' do not fill"},
        {"lead riff", "f:5: unknown phrase"},
        {"phrase riff | C4:3 |\nlead riff", "f:5: the bar"},
        {"oboe | C4 |", "f:5: unknown voice"},
        {"chords | D |", "f:5: 'D' is not in the key"},
        {"voice b plays=flute levl=2", "f:5: unknown option 'levl'"},
        {"lead | 1 |\ndrums d k=kick\nd | K... z... |", "f:7: 'd' has no drum 'z'"},
        {"# nothing", "f:2: 'lead' never plays"},
    };
    for (const Fault& fault : faults)
        expectFault(parseScore, kScoreHead + fault.text + "\nplay a\n", fault.message);
}

TEST(Score, FiguresFollowTheChordsThroughRepeats) {
    const Score score = parseScore(kScoreHead + "lead up | 1:4 5 - x |\nplay a a\n", "f");
    std::vector<std::pair<int, std::vector<int>>> notes;
    for (const Note& note : score.voices[0].notes) notes.emplace_back(note.start, note.keys);
    notes.resize(7);
    // The one-bar figure plays over each chord in turn. In the C bar, 1 and 5 give keys 60 and 67
    // at steps 0 and 4, the rest takes step 8, and x strikes the whole chord at 12. In the G7 bar,
    // the same signs give 67, 74 and the chord's four notes. Step 32 begins the repeat.
    const decltype(notes) expected{
        {0, {60}}, {4, {67}}, {12, {60, 64, 67}}, {16, {67}}, {20, {74}}, {28, {62, 65, 67, 71}}, {32, {60}}};
    EXPECT_EQ(notes, expected);
    // Two bars played twice, at 120 beats a minute: 4 bars * 4 beats * 0.5 s.
    EXPECT_DOUBLE_EQ(score.seconds(), 8);
}

TEST(Recipe, FaultsNameTheirFileAndLine) {
    const Fault faults[]{
        {"", "f:1: 'a' has no layers"},
        {"tone length=1", "f:2: 'pitch' is missing"},
        {"tone length=1 pitch=200>0", "f:2: '0' is not a number from"},
        {"noise length=1 band=200 rough=1", "f:2: unknown option 'rough'"},
        {"throat length=1 pitch=99 vowels=a>z", "f:2: unknown vowel"},
        {"notes length=0.1 plays=harp keys=C4,D4 step=0.2", "f:2: 'D4' starts after"},
        {"effect a loudness=-20", "f:2: 'a' is declared twice"},
        {"effect b loudness=-20 peak=0", "f:2: '0' is not a number from"},
    };
    for (const Fault& fault : faults)
        expectFault(parseRecipes, "effect a loudness=-20\n" + fault.text, fault.message);
}

TEST(Bake, RedoesOnlyWhatChangedAndRepeatsItself) {
    // The process number keeps test runs that go on at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("bake-sound-test-" + std::to_string(getpid()));
    const BakeSettings settings{.sources = root, .assets = root, .cache = root / "cache"};
    const std::string hiss = "effect hiss loudness=-20\nnoise length=0.05 band=900\n";
    fs::create_directories(root / "music");
    writeFile(root / "sound-font-licence.txt", "credit");
    writeFile(root / "effects.list", hiss + "effect old loudness=-20\ntone length=0.05 pitch=500\n");
    EXPECT_EQ(bake(settings), 3U);
    EXPECT_EQ(bake(settings), 0U);

    writeFile(root / "effects.list", hiss + "effect new loudness=-20\ntone length=0.05 pitch=500\n");
    // The list file has changed, but the entry for hiss has not, so only the new effect is made.
    EXPECT_EQ(bake(settings), 1U);
    EXPECT_FALSE(fs::exists(root / "audio/old.wav"));

    const std::string first = readFile(root / "audio/hiss.ogg");
    writeFile(root / "audio/hiss.ogg", "damaged");
    EXPECT_EQ(bake(settings), 1U);
    // The noise must come out the same on each bake for the bytes to match.
    EXPECT_TRUE(readFile(root / "audio/hiss.ogg") == first);
    fs::remove_all(root);
}

TEST(Recipe, StingersKeepToTheNotesThatEveryTrackShares) {
    // A level's closing cue plays over the track that fades out under it, and may run on into the menu.
    std::vector<std::pair<std::string, Scale>> keys;
    for (const std::string& track : kTracks) {
        const fs::path file = kSources / "music" / (track + ".score");
        keys.emplace_back(track, parseScore(readFile(file), file.string()).scale);
    }
    const fs::path list = kSources / "effects.list";
    std::set<std::string> checked;
    for (const Recipe& recipe : parseRecipes(readFile(list), list.string())) {
        if (recipe.name != "level-clear" && recipe.name != "game-over") continue;
        checked.insert(recipe.name);
        for (const Layer& layer : recipe.layers) {
            const auto* notes = std::get_if<Notes>(&layer.source);
            // Passes over layers that are not made of notes, and drums, whose keys choose a drum
            // and not a pitch.
            if (notes == nullptr || notes->instrument.bank == kDrumKit.bank) continue;
            for (const Stroke& stroke : notes->strokes) {
                for (const auto& [track, scale] : keys) {
                    // The remainder is the note within its octave, counted from C: key 67 gives 7,
                    // which is G.
                    EXPECT_TRUE(scale.test(static_cast<std::size_t>(stroke.key % 12)))
                        << recipe.name << " plays key " << stroke.key << " outside the key of " << track;
                }
            }
        }
    }
    // Without this, renaming either effect would leave its notes unchecked and the test would
    // still pass.
    EXPECT_EQ(checked.size(), 2U);
}

TEST(BakedEffects, AreAudibleUnclippedPromptAndFreeOfClicks) {
    for (const std::string& name : kEffects) {
        for (const char* extension : {".wav", ".ogg"}) {
            SCOPED_TRACE(name + extension);
            const Audio audio = readAudio(kAudio / (name + extension));
            ASSERT_EQ(audio.size(), 1U);
            const Signal& sound = audio[0];
            // Must stop the test on failure, since the check of the first 0.015 s below reads that
            // far into the sound.
            ASSERT_GT(sound.size(), toFrames(0.05));
            EXPECT_GT(burstLoudness(audio), -32);
            EXPECT_LE(toDecibels(peak(sound)), -1);
            EXPECT_GT(peak(Signal(&sound[0], &sound[toFrames(0.015)])), 0.02 * peak(sound));
            EXPECT_LT(std::abs(sound.front()), 0.02);
            EXPECT_LT(std::abs(sound.back()), 0.002);
            if (name == "countdown-timer-tick") {
                EXPECT_EQ(sound.size(), toFrames(1));
            }
        }
    }
}

TEST(BakedEffects, NoneIsACopyAndVariantsDifferClearly) {
    expectAllDiffer(kEffects, ".wav", 0.97);
    for (const char* family : {"punch-", "monster-growl-", "monster-die-", "monkey-swipe-"}) {
        // Keeps one family, so that its members meet a stricter limit than the one for unrelated
        // sounds.
        Words variants = kEffects;
        std::erase_if(variants, [&](const std::string& name) { return !name.starts_with(family); });
        expectAllDiffer(variants, ".wav", 0.88);
    }
}

/// A fight attack sounds two effects at once, or one just after the other, as the fighters play them. It is
/// as loud as a power-up, which sounds alone.
TEST(BakedEffects, AFightAttackIsAsLoudAsAPowerUp) {
    const auto burst = [](const Signal& sound) { return burstLoudness(Audio{sound}); };
    std::vector<double> powerUps;
    for (const char* name : {"match3-bomb-explode", "match3-multi-destroy", "match3-cross-destroy",
                             "match3-freezing", "match3-freezing-destroy"}) {
        powerUps.push_back(burst(readAudio(kAudio / (std::string(name) + ".wav"))[0]));
    }
    const struct {
        const char* first;
        const char* second;
        double after;
    } attacks[]{
        {"whoosh", "punch-1", 0.05},      {"spinning", "punch-2", 0.2}, {"fire-blast", "punch-3", 0},
        {"fire-blast", "punch-1", 0},     {"swing", "slash", 0.2},      {"punch-2", "electric-spark", 0.2},
        {"fire-ball", "fire-blast", 0.2}, {"beam", "beam-impact", 0.4},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(std::string(attack.first) + " and " + attack.second);
        Signal both = readAudio(kAudio / (std::string(attack.first) + ".wav"))[0];
        const Signal second = readAudio(kAudio / (std::string(attack.second) + ".wav"))[0];
        const std::size_t at = toFrames(attack.after);
        // Makes room for whichever sound ends last. The added samples are 0, so the second sound
        // can be summed onto them, and the first is never cut short.
        both.resize(std::max(both.size(), at + second.size()));
        for (std::size_t i = 0; i < second.size(); ++i) both[at + i] += second[i];
        // The mix may be at most 0.5 above the loudest power-up and must be less than 4 below the
        // quietest.
        EXPECT_LT(burst(both), std::ranges::max(powerUps) + 0.5);
        EXPECT_GT(burst(both), std::ranges::min(powerUps) - 4);
    }
}

/// Returns the loop's length.
std::size_t expectSeamless(const std::string& file) {
    // Runs on a thread of its own, where the caller's trace does not show, so it names the file
    // itself.
    SCOPED_TRACE(file);
    const Audio audio = readAudio(kAudio / file);
    EXPECT_EQ(audio.size(), 2U);
    const double highest = toDecibels(peak(audio));
    EXPECT_TRUE(highest > -6 && highest <= -1) << highest;
    for (const Signal& channel : audio) {
        const auto edge = static_cast<std::ptrdiff_t>(toFrames(0.008));
        Signal seam(channel.end() - edge, channel.end());
        const Signal start(channel.begin(), channel.begin() + edge);
        // Has to come before the start is joined on, while seam still holds just the end. Silence
        // on either side, such as an encoder's padding, would be heard as a pause in each round.
        EXPECT_GT(std::min(peak(seam), peak(start)), 0.003) << "a gap";
        // A click is a kink in the wave: a large second difference.
        seam.insert(seam.end(), start.begin(), start.end());
        // The join lies at index start.size(), and 8 samples on each side are looked at. An even
        // slope of 0.1, 0.2, 0.3 gives 0, while a jump from 0.1, 0.1 to 0.5 gives 0.4.
        double kink = 0;
        for (std::size_t i = start.size() - 8; i < start.size() + 8; ++i) {
            kink = std::max(kink, std::abs(seam[i - 1] - 2 * seam[i] + seam[i + 1]));
        }
        EXPECT_LT(kink, 0.015);
    }
    return audio[0].size();
}

TEST(BakedMusic, LoopsWithNoGapOrClick) {
    std::vector<std::future<std::size_t>> decodes;
    for (const std::string& name : kTracks) {
        for (const char* extension : {".mp3", ".ogg"}) {
            // Decodes the files side by side. The .mp3 of track i lands at 2 * i and its .ogg at 2
            // * i + 1, which the loop below relies on.
            decodes.push_back(std::async(std::launch::async, expectSeamless, name + extension));
        }
    }
    std::set<std::size_t> lengths;
    for (std::size_t i = 0; i < kTracks.size(); ++i) {
        SCOPED_TRACE(kTracks[i]);
        const std::size_t length = decodes[2 * i].get();
        EXPECT_EQ(decodes[2 * i + 1].get(), length);
        EXPECT_TRUE(length >= toFrames(45) && length <= toFrames(90)) << toSeconds(length);
        // insert() reports false for a length already in the set, so two tracks of equal length
        // count as copies.
        EXPECT_TRUE(lengths.insert(length).second) << "a copy of another track";
    }
}

}  // namespace
}  // namespace bake_sound
