/*
 * Measures launch time and memory in child processes, so that one run cannot warm up or burden the
 * next. A child does the work, writes the bytes of its result to a pipe and exits, while the
 * parent reads them. Launches of the game and of a bare window alternate and yield medians; memory
 * comes from one long game and one window.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "drive/canvas.hpp"
#include "measure.hpp"

namespace bench {
namespace {

namespace sdl = host::sdl;

constexpr int LAUNCHES = 7;

/// Does the work in a process of its own, which has loaded and started nothing yet.
template <class Work>
auto inFreshProcess(Work work) {
    // The result crosses the pipe as raw bytes, so its type must be plain data without pointers,
    // as `double` and `Memory` are.
    decltype(work()) result{};
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("cannot make a pipe");
    if (::fork() == 0) {
        result = work();
        ::_exit(::write(pipe[1], &result, sizeof result) == sizeof result ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    ::close(pipe[1]);
    // The parent has closed its own write end by now. If the child dies without writing, or the
    // fork failed, the read returns 0 instead of blocking, and the exception below follows.
    const bool arrived = ::read(pipe[0], &result, sizeof result) == sizeof result;
    ::close(pipe[0]);
    ::wait(nullptr);
    if (!arrived) throw std::runtime_error("a measurement failed");
    return result;
}

double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;  // the second number
    // For example, 25600 pages of 4096 bytes are 100 megabytes.
    return pages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// A window that has shown one empty frame.
struct BareWindow {
    BareWindow() {
        SDL_RenderClear(renderer.get());
        SDL_RenderPresent(renderer.get());
    }

    // The members are built in this order before the constructor's body runs, and destroyed in
    // reverse: renderer, window, video.
    sdl::Video video{sdl::Video::UNSEEN};
    sdl::Handle<SDL_Window> window =
        sdl::own(SDL_CreateWindow("", 0, 0, 768, 1024, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL), "no window");
    sdl::Handle<SDL_Renderer> renderer =
        sdl::own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED), "no renderer");
};

double launchBare() {
    // Lives outside the timed work, so tearing the window down is not counted.
    std::optional<BareWindow> window;
    return timed([&] { window.emplace(); });
}

double launchGame() {
    std::optional<drive::Harness> run;
    return timed([&] { run.emplace().canvas().draw(); });
}

Memory playThirtyLevels() {
    drive::Harness run({}, {.log = [](std::string_view) {}});
    drive::Player player(run);
    Memory memory;
    int steps = 0;
    run.afterStep = [&] {
        // Samples once in two simulated seconds, and draws first so that the figure includes what
        // drawing needs.
        if (++steps % (2 * engine::STEPS_PER_SECOND) != 0) return;
        run.canvas().draw();
        double& most = run.app().game.levelManager.getCurrentLevelNo() <= 15 ? memory.early : memory.late;
        most = std::max(most, residentMegabytes());
        run.takeSounds();
    };
    run.waitForMenu();
    player.start(game::GAME_MODE_GEM_COLLECTOR);
    if (!player.playToLevel(31, 36000)) throw std::runtime_error("the player is stuck");
    memory.peak = std::max(memory.early, memory.late);
    return memory;
}

}  // namespace

Comparison measureLaunch() {
    std::vector<double> game;
    std::vector<double> bare;
    for (int i = 0; i < LAUNCHES; ++i) {
        game.push_back(inFreshProcess(launchGame));
        bare.push_back(inFreshProcess(launchBare));
    }
    return {median(game), median(bare)};
}

Memory measureMemory() {
    Memory memory = inFreshProcess(playThirtyLevels);
    memory.bare = inFreshProcess([] {
        const BareWindow window;
        return residentMegabytes();
    });
    return memory;
}

}  // namespace bench
