/*
 * Expands score lines into bars, then turns the bars into chords per step and timed notes.
 * appendBars comes first and resolves phrases and leading marks, so the readers see only plain
 * bars with a transpose, a force and an under flag. readChords yields one chord for every step,
 * which readNotes indexes by step to give meaning to names such as "x" or "5". readGrid needs no
 * chords. Both note readers count steps from the start of the bars they are given and refuse a bar
 * that does not fill its length exactly.
 */
#include "bake-sound/bar-notation.hpp"

#include <algorithm>
#include <cctype>

namespace bake_sound {
namespace {

constexpr double kSoft = 0.8;
constexpr double kUnaccented = 0.72;

void checkLength(const Bar& bar, int steps, const Score& score) {
    if (steps == score.stepsPerBar()) return;
    std::string text;
    for (const std::string& word : bar.words) text += word + " ";
    bar.place.fail("the bar | " + text + "| has " + std::to_string(steps) + " steps, not " +
                   std::to_string(score.stepsPerBar()));
}

// The key must not be negative: its remainder would turn into a huge index, and bitset::test would
// throw.
bool inKey(int key, const Score& score) {
    return score.scale.test(static_cast<std::size_t>(key % 12));
}

// Turns a written name into keys. With a voicing of 60 64 67, "x" gives all three, "u" gives 67 64
// (downwards, without the lowest), and "a" to "e" climb through the voicing and on into the next
// octave, so "d" is 60 + 12 = 72.
std::vector<int> keysOf(const std::string& name, const Chord& chord, const Voice& voice, const Place& place) {
    std::vector<int> voicing = chord.voicing(voice.lowest);
    if (name == "x") return voicing;
    if (name == "u") return {voicing.rbegin(), voicing.rend() - 1};
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'e') {
        const auto index = static_cast<std::size_t>(name[0] - 'a');
        return {voicing[index % voicing.size()] + 12 * static_cast<int>(index / voicing.size())};
    }
    // The digits build on the bass, but "3" and "5" are still the chord's own notes. For C/E with
    // a lowest key of 36, "1" is 40, "3" is E again at 40, and "5" is G at 43. In a sus4 chord "3"
    // gives the fourth.
    const int bass = keyFrom(voice.lowest, chord.bass);
    if (name == "1") return {bass};
    if (name == "8") return {bass + 12};
    if (name == "3") return {keyFrom(bass, chord.root + chord.intervals[1])};
    if (name == "5") return {keyFrom(bass, chord.root + chord.intervals[2])};
    // Anything else must be written-out keys such as "C4+E4", which do not depend on the chord.
    std::vector<int> keys;
    for (const std::string& part : split(name, '+')) keys.push_back(parseKey(part, place));
    return keys;
}

// Starts three semitones down, so the second voice is never closer than a minor third. Over a C
// chord, 67 gives 64, while 64 starts at 61 and gives 60. The search ends within an octave, since
// chord notes repeat every twelve keys.
int chordNoteUnder(int key, const Chord& chord) {
    int under = key - 3;
    while (!chord.contains(under)) --under;
    return under;
}

void checkNote(const Note& note, const std::string& name, const Chord& chord, const Bar& bar,
               const Score& score) {
    // The range test stands before inKey, which cannot take a negative key. Over a C chord in C
    // major, F held for a beat is refused because E lies just below it, while D passes.
    for (int key : note.keys) {
        if (key < 12 || key > 120) bar.place.fail("'" + name + "' is out of range");
        if (!inKey(key, score)) bar.place.fail("'" + name + "' is not in the key");
        // A passing note may rub against the chord; one that lasts a beat is a slip of the pen.
        if (note.length >= score.stepsPerBeat && !chord.contains(key) && chord.contains(key - 1)) {
            bar.place.fail("'" + name + "' is held a semitone above a note of " + chord.name);
        }
    }
}

}  // namespace

// Marks apply to what follows them and add up: "up verse up verse" plays the phrase 12 semitones
// higher, then 24. Bars written out after the marks take the manner as it stands at the first bar
// line. firstWord must not exceed the number of words.
void appendBars(const Line& line, std::size_t firstWord, const std::map<std::string, Bars>& phrases,
                Bars& bars) {
    Bar manner{line.place, {}};
    Bars added;
    auto word = line.words.begin() + static_cast<std::ptrdiff_t>(firstWord);
    for (; word != line.words.end() && *word != "|"; ++word) {
        if (*word == "up" || *word == "down") {
            manner.transpose += *word == "up" ? 12 : -12;
        } else if (*word == "soft") {
            manner.force *= kSoft;
        } else if (*word == "under") {
            manner.under = true;
        } else if (const auto phrase = phrases.find(*word); phrase != phrases.end()) {
            for (const Bar& bar : phrase->second) {
                // The phrase's own manner is kept and combined: transposes add, forces multiply,
                // and under stays on once set.
                added.push_back({bar.place, bar.words, bar.transpose + manner.transpose,
                                 bar.force * manner.force, bar.under || manner.under});
            }
        } else {
            line.place.fail("unknown phrase '" + *word + "'");
        }
    }
    if (word != line.words.end()) {
        if (line.words.back() != "|") line.place.fail("the last bar is not closed");
        // Each "|" except the closing one opens a bar, so "| a b | c |" makes two. The first word
        // seen here is a "|", which ensures that added.back() is a bar of this line and not a
        // phrase's.
        for (; word + 1 != line.words.end(); ++word) {
            if (*word == "|") {
                added.push_back(manner);
            } else {
                added.back().words.push_back(*word);
            }
        }
    }
    if (added.empty()) line.place.fail("the line has no bars");
    bars.insert(bars.end(), added.begin(), added.end());
}

// Repeats each chord over its share of the bar: with 12 steps, two names fill 6 each, and five
// names are refused. The result thus holds stepsPerBar entries for each bar.
std::vector<Chord> readChords(const Bars& bars, const Score& score) {
    std::vector<Chord> chords;
    const auto steps = static_cast<std::size_t>(score.stepsPerBar());
    for (const Bar& bar : bars) {
        // The empty test must come first, since a remainder by zero is undefined.
        if (bar.words.empty() || steps % bar.words.size() != 0) {
            bar.place.fail("the chords do not share the bar evenly");
        }
        for (const std::string& name : bar.words) {
            const Chord chord = parseChord(name, bar.place);
            for (int interval : chord.intervals) {
                if (!inKey(chord.root + interval, score)) bar.place.fail("'" + name + "' is not in the key");
            }
            chords.insert(chords.end(), steps / bar.words.size(), chord);
        }
    }
    return chords;
}

// The chords must cover every step of these bars. A note's length carries over to the following
// words until another is given, and starts afresh as a whole bar: in a 12-step bar, "C4:3 D4 E4:6"
// lasts 3 + 3 + 6.
std::vector<Note> readNotes(const Bars& bars, const std::vector<Chord>& chords, const Voice& voice,
                            const Score& score) {
    std::vector<Note> notes;
    int barStart = 0;
    for (const Bar& bar : bars) {
        int step = 0;
        int length = score.stepsPerBar();
        for (const std::string& word : bar.words) {
            const std::size_t colon = word.find(':');
            const std::string name = word.substr(0, colon);
            if (colon != std::string::npos) length = parseWhole(word.substr(colon + 1), 1, 144, bar.place);
            Note note{barStart + step, length, {}, bar.force * (name == "u" ? kSoft : 1)};
            step += length;
            // A rest only moves the step on. A note that overruns the bar is skipped as well, so
            // that the lookup below stays within the bar's chords; checkLength then reports the
            // bar.
            if (name == "-" || step > score.stepsPerBar()) continue;

            // A syncopated note belongs to the chord under its middle.
            const Chord& chord = chords[static_cast<std::size_t>(note.start + length / 2)];
            // The lower voice is sought before transposing. Shifts are whole octaves, so it
            // remains a note of the chord.
            for (int key : keysOf(name, chord, voice, bar.place)) {
                note.keys.push_back((bar.under ? chordNoteUnder(key, chord) : key) + bar.transpose);
            }
            checkNote(note, name, chord, bar, score);
            notes.push_back(note);
        }
        checkLength(bar, step, score);
        barStart += step;
    }
    return notes;
}

// Every character is one step, and spaces between words take no time. A capital strikes at the
// bar's full force, a small letter at 0.72 of it, and "." is a rest.
std::vector<Note> readGrid(const Bars& bars, const Voice& voice, const Score& score) {
    std::vector<Note> notes;
    int step = 0;
    for (const Bar& bar : bars) {
        const int barStart = step;
        for (const std::string& word : bar.words) {
            for (char mark : word) {
                // tolower is undefined for a negative char, hence the cast to unsigned.
                const auto letter = static_cast<char>(std::tolower(static_cast<unsigned char>(mark)));
                if (const auto drum = voice.drums.find(letter); drum != voice.drums.end()) {
                    notes.push_back(
                        {step, 1, {drum->second}, bar.force * (mark == letter ? kUnaccented : 1)});
                } else if (mark != '.') {
                    bar.place.fail("'" + voice.name + "' has no drum '" + mark + "'");
                }
                ++step;
            }
        }
        checkLength(bar, step - barStart, score);
    }
    return notes;
}

}  // namespace bake_sound
