/*
 * Parses the names of notes, scales and chords into numbers and lays chords out as keys.
 * classLetters finds where the pitch class ends, parsePitchClass reads that part, and parseKey and
 * parseChord read the rest as an octave or a quality. Octaves are 12 keys apart, so membership
 * tests compare remainders by 12.
 */
#include "bake-sound/harmony.hpp"

#include <algorithm>
#include <map>

namespace bake_sound {
namespace {

const std::map<std::string, std::vector<int>> kModes{
    {"major", {0, 2, 4, 5, 7, 9, 11}},
    {"minor", {0, 2, 3, 5, 7, 8, 10}},
};

// Each row needs at least three intervals in this order, because the bar notation picks the third
// and fifth by index. The empty name is the plain major triad.
const std::map<std::string, std::vector<int>> kQualities{
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus4", {0, 5, 7}},     {"6", {0, 4, 7, 9}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
};

/// How many letters at the start of a note's or chord's name give its pitch class.
std::size_t classLetters(const std::string& name) {
    // An accidental counts only in second place: "F#m7" gives 2 and leaves "m7".
    return std::min<std::size_t>(name.size(), name.find_first_of("#b") == 1 ? 2 : 1);
}

}  // namespace

int parsePitchClass(const std::string& name, const Place& place) {
    // A letter's position in the string is its pitch class: C is at 0, E at 4, F at 5.
    const std::size_t natural = name.empty() ? std::string::npos : std::string("C D EF G A B").find(name[0]);
    if (natural == std::string::npos || name.size() != classLetters(name)) {
        place.fail("'" + name + "' is not a note");
    }
    // A flat adds 11 instead of taking 1 away, so the sum never goes negative: Cb is (0 + 11) % 12
    // = 11.
    const int shift = name.size() == 1 ? 0 : name[1] == '#' ? 1 : 11;
    return (static_cast<int>(natural) + shift) % 12;
}

int parseKey(const std::string& name, const Place& place) {
    const std::size_t letters = classLetters(name);
    if (name.size() != letters + 1 || name.back() < '0' || name.back() > '8') {
        place.fail("'" + name + "' is not a note with an octave");
    }
    // C4 is 0 + 12 * (4 + 1) = 60.
    return parsePitchClass(name.substr(0, letters), place) + 12 * (name.back() - '0' + 1);
}

Scale parseScale(const std::string& tonic, const std::string& mode, const Place& place) {
    const auto found = kModes.find(mode);
    if (found == kModes.end()) place.fail("unknown mode '" + mode + "'");
    const int root = parsePitchClass(tonic, place);
    Scale scale;
    for (int interval : found->second) scale.set(static_cast<std::size_t>((root + interval) % 12));
    return scale;
}

bool Chord::contains(int key) const {
    // The difference may be negative, but its remainder is still zero for a chord note in any
    // octave.
    return std::ranges::any_of(intervals, [&](int interval) { return (root + interval - key) % 12 == 0; });
}

// A C chord from 62 up gives 72, 64 and 67, which the sort turns into 64 67 72. Cmaj7 drops its
// root and keeps three keys.
std::vector<int> Chord::voicing(int lowest) const {
    std::vector<int> keys;
    for (int interval : intervals) {
        // A major seventh would rub against the root next to it, and the bass plays the root anyway.
        if (interval == 0 && intervals.back() == 11) continue;
        keys.push_back(keyFrom(lowest, root + interval));
    }
    std::ranges::sort(keys);
    return keys;
}

// "Am7/G" has root 9, bass 7 and the intervals of "m7"; without a slash the bass is the root.
Chord parseChord(const std::string& name, const Place& place) {
    const Words parts = split(name, '/');
    const std::size_t letters = classLetters(parts[0]);
    const auto quality = kQualities.find(parts[0].substr(letters));
    if (quality == kQualities.end() || parts.size() > 2) place.fail("unknown chord '" + name + "'");
    const int root = parsePitchClass(parts[0].substr(0, letters), place);
    return {name, root, parts.size() == 2 ? parsePitchClass(parts[1], place) : root, quality->second};
}

int keyFrom(int lowest, int pitchClass) {
    // In C++ a remainder keeps the sign of the dividend, hence the second one. For 60 and pitch
    // class 4, -56 % 12 is -8, which becomes 4 and gives 64. pitchClass may exceed 11, as a root
    // plus an interval often does.
    return lowest + ((pitchClass - lowest) % 12 + 12) % 12;
}

}  // namespace bake_sound
