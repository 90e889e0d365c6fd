#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "bake-sound/source-text.hpp"

// A "key" is a MIDI key number (C4 is 60); a "pitch class" is one without its octave (C is 0).
namespace bake_sound {

int parsePitchClass(const std::string& name, const Place& place);
int parseKey(const std::string& name, const Place& place);

using Scale = std::bitset<12>;
Scale parseScale(const std::string& tonic, const std::string& mode, const Place& place);

struct Chord {
    std::string name;
    int root = 0;
    int bass = 0;
    std::vector<int> intervals;  ///< Semitones from the root: root, third, fifth and perhaps one more.

    bool contains(int key) const;
    /// Each of the chord's notes once, rising, in the octave from the given key up. Staying in one octave
    /// makes every voice move by the smallest step from chord to chord.
    std::vector<int> voicing(int lowest) const;
};

Chord parseChord(const std::string& name, const Place& place);

/// The first key of that pitch class from the given key up.
int keyFrom(int lowest, int pitchClass);

}  // namespace bake_sound
