/*
 * Reads a score's text into voices with their notes laid out in steps from the start of the piece.
 * ScoreReader takes the lines in order: 'piece' sets the tempo and scale, voices and phrases are
 * declared, and sections collect written bars. Nothing becomes a note until a 'play' line, which
 * converts the named sections at once and appends them after what has already been played. A
 * 'play' line therefore uses only the voices and bars written above it.
 */
#include "bake-sound/score.hpp"

#include <algorithm>

#include "bake-sound/bar-notation.hpp"

namespace bake_sound {
namespace {

// The tempo read here is at least 30, which lets readLine take a tempo of 0 to mean that no
// 'piece' line has come yet.
void readPiece(const Line& line, Score& score) {
    Options options(line, 1);
    score.tempo = parseNumber(options.require("tempo"), 30, 300, line.place);
    score.beatsPerBar = options.whole("beats", 4, 2, 12);
    score.stepsPerBeat = options.whole("steps", 4, 1, 12);
    score.swing = options.number("swing", 0, 0, 0.5);
    score.loudness = options.number("loudness", -16, -40, -10);
    const std::string tonic = options.require("key");
    score.scale = parseScale(tonic, options.take("mode").value_or("major"), line.place);
    // Borrowed notes are added to those of the mode; none is taken away.
    if (const auto borrowed = options.take("borrow")) {
        for (const std::string& name : split(*borrowed, ',')) {
            score.scale.set(static_cast<std::size_t>(parsePitchClass(name, line.place)));
        }
    }
    options.finish();
}

// Reads a pitched voice or a drum voice, by the line's first word. Drum voices keep the struct's
// own hold, strum and roll, as those options are not read for them.
Voice readVoice(const Line& line) {
    Voice voice;
    voice.name = line.word(1, "a name");
    voice.place = line.place;
    Options options(line, 2);
    if (line.words[0] == "drums") {
        voice.instrument = kDrumKit;
        // Each single letter is an option of its own that names a drum. The other options have
        // longer names, so they cannot be mistaken for one.
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            if (const auto drum = options.take({letter})) voice.drums[letter] = parseDrum(*drum, line.place);
        }
        // An empty map marks a voice as pitched elsewhere, so a drum voice without drums would
        // have its bars read as notes.
        if (voice.drums.empty()) line.place.fail("no letter is given a drum");
    } else {
        voice.instrument = parseInstrument(options.require("plays"), line.place);
        voice.lowest = parseKey(options.take("from").value_or("G3"), line.place);
        voice.hold = options.number("hold", 0.95, 0.1, 8);
        voice.strum = options.number("strum", 0, 0, 0.1);
        voice.roll = options.whole("roll", 0, 0, 64);
    }
    voice.level = options.number("level", 0, -40, 10);
    voice.pan = options.number("pan", 0, -1, 1);
    voice.reverb = options.number("reverb", 0.2, 0, 1);
    if (const auto hertz = options.take("below")) voice.lowPass = parseNumber(*hertz, 20, 20000, line.place);
    voice.velocity = options.whole("velocity", 84, 1, 127);
    options.finish();
    return voice;
}

class ScoreReader {
public:
    Score read(const std::string& text, const std::string& file) {
        Place last{file, 1};
        for (const Line& line : splitLines(text, file)) {
            readLine(line);
            last = line.place;
        }
        // Only play() adds steps, so a 'play' line that names no section ends here too.
        if (score_.steps == 0) last.fail("the score has no 'play' line");
        // Has to wait until the end, since notes arrive only when a section is played.
        for (const Voice& voice : score_.voices) {
            if (voice.notes.empty()) voice.place.fail("'" + voice.name + "' never plays");
        }
        return score_;
    }

private:
    struct Section {
        Place place;
        std::map<std::string, Bars> staves;  ///< By voice, and "chords".
    };

    // Keywords are tried first; any other first word must be 'chords' or a declared voice, and its
    // line then adds bars to the current section.
    void readLine(const Line& line) {
        const std::string& head = line.words[0];
        if (head == "piece") {
            if (score_.tempo > 0) line.place.fail("a score has one 'piece' line");
            readPiece(line, score_);
        } else if (score_.tempo == 0) {
            line.place.fail("a score starts with a 'piece' line");
        } else if (head == "voice" || head == "drums") {
            if (hasVoice(line.word(1, "a name")))
                line.place.fail("'" + line.words[1] + "' is declared twice");
            score_.voices.push_back(readVoice(line));
        } else if (head == "phrase") {
            const std::string& name = line.word(1, "a name");
            // The first mention of a name creates its phrase, and a later line with that name is
            // handed the same bars.
            appendBars(line, 2, phrases_, phrases_[name]);
        } else if (head == "section") {
            const auto [entry, added] = sections_.emplace(line.word(1, "a name"), Section{line.place, {}});
            if (!added) line.place.fail("'" + line.words[1] + "' is declared twice");
            // A std::map does not move its elements when others are added, so this pointer
            // outlasts later sections.
            section_ = &entry->second;
        } else if (head == "play") {
            // Sections are played in the order written, and one named twice is laid down twice.
            for (std::size_t i = 1; i < line.words.size(); ++i) {
                const auto found = sections_.find(line.words[i]);
                if (found == sections_.end()) line.place.fail("unknown section '" + line.words[i] + "'");
                play(found->second);
            }
        } else if (head != "chords" && !hasVoice(head)) {
            line.place.fail("unknown voice '" + head + "'");
        } else if (!section_) {
            line.place.fail("'" + head + "' is outside any section");
        } else {
            appendBars(line, 1, phrases_, section_->staves[head]);
        }
    }

    bool hasVoice(const std::string& name) const {
        return std::ranges::find(score_.voices, name, &Voice::name) != score_.voices.end();
    }

    // Lays one section after the music so far. The chords set its length in bars, and a shorter
    // staff is repeated to fill it: under four bars of chords a voice may have one, two or four
    // bars, but not three. A voice without a staff rests.
    void play(const Section& section) {
        const auto chordStaff = section.staves.find("chords");
        if (chordStaff == section.staves.end()) section.place.fail("the section has no chords");
        const std::size_t barCount = chordStaff->second.size();
        const std::vector<Chord> chords = readChords(chordStaff->second, score_);
        for (Voice& voice : score_.voices) {
            const auto staff = section.staves.find(voice.name);
            if (staff == section.staves.end()) continue;
            const Bars& written = staff->second;
            if (barCount % written.size() != 0) {
                written.back().place.fail("the " + std::to_string(written.size()) + " bars of '" +
                                          voice.name + "' do not fill a section of " +
                                          std::to_string(barCount));
            }
            Bars bars;
            while (bars.size() < barCount) bars.insert(bars.end(), written.begin(), written.end());
            for (Note& note : voice.drums.empty() ? readNotes(bars, chords, voice, score_)
                                                  : readGrid(bars, voice, score_)) {
                // Notes are counted from the start of their section. After 64 steps of earlier
                // music, a note on step 3 moves to 67.
                note.start += score_.steps;
                voice.notes.push_back(note);
            }
        }
        // There is one chord for each step, so their number is the section's length in steps. It
        // is added only after the last voice, because all voices must be shifted by the same
        // amount.
        score_.steps += static_cast<int>(chords.size());
    }

    Score score_;
    std::map<std::string, Bars> phrases_;
    std::map<std::string, Section> sections_;
    // Where staff lines go; null until the first 'section' line.
    Section* section_ = nullptr;
};

}  // namespace

// A fresh reader for each call, so no phrases or sections carry over from one score to the next.
Score parseScore(const std::string& text, const std::string& file) {
    return ScoreReader().read(text, file);
}

}  // namespace bake_sound
