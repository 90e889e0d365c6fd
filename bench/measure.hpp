#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

#include "drive/player.hpp"

// Everything is measured on the desktop's 768x1024 screen. Times are in seconds.

namespace bench {

template <class Work>
double timed(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> samples) {
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

/// The game's figure beside that of a bare SDL program, from the same run.
struct Comparison {
    double game = 0;
    double bare = 0;

    double ratio() const { return game / bare; }
};

struct Frames {
    Comparison quiet;    ///< Against the same triangles.
    Comparison blast;    ///< Against the same triangles.
    Comparison sprites;  ///< The quiet board against a background and 150 sprites.
    int drawCalls = 0;
};
Frames measureFrames();

struct Play {
    double slowestStep = 0;
    double speed = 0;  ///< In times real time.
};
Play measurePlay();

// These two fork, so they come before anything that starts SDL's threads.
Comparison measureLaunch();

/// Resident megabytes.
struct Memory {
    double bare = 0;
    double peak = 0;
    double early = 0;  ///< The most in levels 1 to 15.
    double late = 0;   ///< The most in levels 16 to 30.
};
Memory measureMemory();

}  // namespace bench
