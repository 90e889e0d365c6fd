#pragma once

#include "bake-sound/score.hpp"

// What stands between the bar lines of a score: chords, notes or a drum grid.
namespace bake_sound {

struct Bar {
    Place place;
    Words words;
    int transpose = 0;
    double force = 1;
    bool under = false;  ///< Play the chord's note below each written one: a second voice in harmony.
};

using Bars = std::vector<Bar>;

/// Adds a line's bars, written out or named as phrases, in the manner its leading marks ask for.
void appendBars(const Line& line, std::size_t firstWord, const std::map<std::string, Bars>& phrases,
                Bars& bars);

/// The chord at every step.
std::vector<Chord> readChords(const Bars& bars, const Score& score);
std::vector<Note> readNotes(const Bars& bars, const std::vector<Chord>& chords, const Voice& voice,
                            const Score& score);
std::vector<Note> readGrid(const Bars& bars, const Voice& voice, const Score& score);

}  // namespace bake_sound
