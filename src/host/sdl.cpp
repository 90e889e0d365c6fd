#include "host/sdl.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace host::sdl {

void fail(std::string_view doing) {
    throw std::runtime_error(std::string(doing) + ": " + SDL_GetError());
}

Video::Video(Need need) {
    // The environment's SDL_VIDEODRIVER overrides this. Left to itself, SDL would open a window that nobody
    // can see when there is no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, need == DISPLAY ? "x11,wayland,kmsdrm" : "offscreen,x11,wayland");
    // Signals become quit events, which only a real window reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, need == DISPLAY ? "0" : "1");
    const Hush hush;
    check(SDL_InitSubSystem(SDL_INIT_VIDEO), need == DISPLAY ? "no display" : "cannot start drawing");
}

Hush::Hush() : standardError_(::dup(STDERR_FILENO)) {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    if (standardError_ >= 0) ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

Hush::~Hush() {
    if (standardError_ < 0) return;
    ::dup2(standardError_, STDERR_FILENO);
    ::close(standardError_);
}

}  // namespace host::sdl
