/*
 * Takes the four measurements in turn, then prints each figure beside its limit and says whether
 * it was met. The table starts only when the last measurement is done, so a failure in one of them
 * leaves no half-filled table. The exit status tells whether the measuring worked; a missed limit
 * does not change it.
 */
#include <cstdio>

#include "measure.hpp"

namespace {

struct Target {
    enum Kind { AT_MOST, AT_LEAST } kind;
    double limit;
};

void report(const char* what, double figure, const char* unit, Target target) {
    // Both kinds of limit include the limit itself: 25 draw calls against at most 25 are met.
    const bool isMet = target.kind == Target::AT_MOST ? figure <= target.limit : figure >= target.limit;
    std::printf("%-52s %8.2f %-2s  %s %-5g %s\n", what, figure, unit,
                target.kind == Target::AT_MOST ? "at most " : "at least", target.limit,
                isMet ? "met" : "MISSED");
}

void report(const char* what, bench::Comparison times, double limit) {
    report(what, times.ratio(), "x", {Target::AT_MOST, limit});
    std::printf("    %.2f ms against %.2f ms\n", times.game * 1000, times.bare * 1000);
}

}  // namespace

// The try block is the whole body of the function, so an exception from any measurement reaches
// the handler below.
int main() try {
    const bench::Comparison launch = bench::measureLaunch();
    const bench::Memory memory = bench::measureMemory();
    const bench::Play play = bench::measurePlay();
    const bench::Frames frames = bench::measureFrames();

    report("quiet frame, against its bare triangles", frames.quiet, 1.15);
    report("blast frame, against its bare triangles", frames.blast, 1.15);
    report("quiet frame, against a background and 150 sprites", frames.sprites, 2);
    report("draw calls on a quiet board", frames.drawCalls, "", {Target::AT_MOST, 25});
    // Steps are measured in seconds and reported in milliseconds: 0.0015 is printed as 1.50.
    report("slowest step", play.slowestStep * 1000, "ms", {Target::AT_MOST, 2});
    report("play without drawing, against real time", play.speed, "x", {Target::AT_LEAST, 500});
    report("launch to first frame, against a bare window", launch, 2);
    report("memory above a bare window's", memory.peak - memory.bare, "MB", {Target::AT_MOST, 120});
    report("its growth from levels 1-15 to levels 16-30", memory.late - memory.early, "MB",
           {Target::AT_MOST, 5});
} catch (const std::exception& error) {
    std::fprintf(stderr, "palmora-bench: %s\n", error.what());
    return EXIT_FAILURE;
}
