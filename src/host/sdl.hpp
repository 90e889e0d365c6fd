#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/geometry.hpp"

// Ownership and exceptions for SDL's handles and error codes.

namespace host::sdl {

/// Throws "DOING: SDL's reason".
[[noreturn]] void fail(std::string_view doing);

inline void check(int result, std::string_view doing) {
    if (result < 0) fail(doing);
}

struct Deleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using Handle = std::unique_ptr<T, Deleter>;

template <class T>
Handle<T> own(T* made, std::string_view doing) {
    if (!made) fail(doing);
    return Handle<T>(made);
}

inline SDL_Point rounded(engine::Vec2 point) {
    return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

inline SDL_Rect rounded(const engine::Rect& rect) {
    const SDL_Point min = rounded(rect.min);
    const SDL_Point max = rounded(rect.max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

inline engine::Vec2 toVec2(SDL_Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// Keeps SDL's video running.
class Video {
public:
    enum Need { DISPLAY, UNSEEN };

    /// Throws if a display is needed and there is none.
    explicit Video(Need need);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Silences standard error while it lives. The libraries under SDL print screenfuls about a missing sound
/// card or a bad picture, which we say in one line.
class Hush {
public:
    Hush();
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush();

private:
    int standardError_;
};

}  // namespace host::sdl
