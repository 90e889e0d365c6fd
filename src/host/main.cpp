#include <ctime>
#include <random>

#include "host/window.hpp"

namespace {

/// "palmora" in the user's data folder; empty for a user who has none.
std::filesystem::path userDocuments() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "palmora"), SDL_free);
    return folder ? folder.get() : "";
}

int localHour() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return local.tm_hour;
}

void play(const host::Options& options) {
    // First, since starting the game uses up its first run.
    const host::sdl::Video video(host::sdl::Video::DISPLAY);

    host::Device device(options,
                        {.assetDirectory = host::findAssets(),
                         .documentDirectory = options.documents ? *options.documents : userDocuments(),
                         .seed = options.seed.value_or(std::random_device()()),
                         .localHour = localHour,
                         .log = host::logToStandardError});
    device.engine.log("seed " + std::to_string(device.engine.environment.seed));
    host::Window(device).run();
}

}  // namespace

int main(int argc, char** argv) {
    return host::runProgram(argc, argv, "Palmora: swipe chains of matching pieces.", play);
}
