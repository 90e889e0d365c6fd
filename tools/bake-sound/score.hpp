#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake-sound/harmony.hpp"
#include "bake-sound/sampler.hpp"

namespace bake_sound {

/// A note as written. Times are in steps, the shortest note of the score.
struct Note {
    int start = 0;
    int length = 0;
    std::vector<int> keys;  ///< In the order they are strummed.
    double force = 1;       ///< Scales the voice's velocity.
};

struct Voice {
    std::string name;
    Place place;
    Instrument instrument;
    std::map<char, int> drums;  ///< Grid letter to key; empty for a pitched voice.
    double level = 0;           ///< Loudness against the other voices, in dB.
    double pan = 0;             ///< -1 is left, 1 is right.
    double reverb = 0;
    int velocity = 0;
    int lowest = 0;                 ///< The key that chords and bass figures are built up from.
    double hold = 0;                ///< The share of its written length that a note is held.
    double strum = 0;               ///< Seconds from one note of a chord to the next.
    int roll = 0;                   ///< Notes of this many steps or more are rolled; 0 for never.
    std::optional<double> lowPass;  ///< In hertz; mellows an instrument that would tire the ear.
    std::vector<Note> notes;
};

struct Score {
    double tempo = 0;  ///< Beats a minute.
    int beatsPerBar = 0;
    int stepsPerBeat = 0;
    double swing = 0;  ///< The share of a step by which every second step is late.
    double loudness = 0;
    Scale scale;
    int steps = 0;
    std::vector<Voice> voices;

    int stepsPerBar() const { return beatsPerBar * stepsPerBeat; }
    double stepSeconds() const { return 60 / tempo / stepsPerBeat; }
    double seconds() const { return steps * stepSeconds(); }
};

/// Reads and checks a score (see sound/README.md), laying its sections end to end.
Score parseScore(const std::string& text, const std::string& file);

}  // namespace bake_sound
