/*
 * Runs a game in real time by turning SDL's events into touches and keys, stepping the engine as
 * time passes, and keeping picture and sound supplied. While the window is showing, a turn of
 * run() drains the events, runs the steps due, feeds the speaker, draws, and sleeps until the next
 * frame is due. The handlers steer that loop through isOpen_ and isMinimized_. Mouse and finger
 * positions pass through toGame() before they reach the input manager.
 */
#include "host/window.hpp"

#include <chrono>
#include <thread>

#include "host/fit.hpp"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr auto FRAME = std::chrono::duration_cast<Clock::duration>(Seconds(engine::STEP));
constexpr int MOUSE_FINGER = 0;
constexpr int MIN_WINDOW_EDGE = 120;
constexpr float TITLE_BAR_ALLOWANCE = 48;
/// About the longest that decoding one picture takes.
constexpr double DECODING_SECONDS = 0.1;

/// The device's screen at its own size, or scaled down to what the desktop has room for.
SDL_Point openingSize(engine::Vec2 screen) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) < 0) return sdl::rounded(screen);
    // The usable bounds leave out the desktop's panels but not this window's own title bar. With
    // 1920 by 1048 usable, the room is 1920 by 1000, and a 2048 by 1536 screen shrinks by 0.651 to
    // 1333 by 1000.
    const engine::Vec2 room = sdl::toVec2({desktop.w, desktop.h}) - engine::Vec2{0, TITLE_BAR_ALLOWANCE};
    return sdl::rounded(screen * std::min({1.0f, room.x / screen.x, room.y / screen.y}));
}

sdl::Handle<SDL_Window> openWindow(const Device& device) {
    // The mouse and the touch screen are both read, so neither is to imitate the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const auto [width, height] = openingSize(device.screenSize());
    auto window = sdl::own(
        SDL_CreateWindow(device.engine.window.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), MIN_WINDOW_EDGE, MIN_WINDOW_EDGE);
    // SDL turns text input on by itself on desktops, and an input method could then take key
    // presses meant for the game.
    SDL_StopTextInput();
    return window;
}

}  // namespace

Window::Window(Device& device)
    : device_(device),
      input_(device.engine.input),
      window_(openWindow(device)),
      renderer_(device.engine, *window_, SDL_RENDERER_PRESENTVSYNC) {}

void Window::run() {
    engine::Engine& engine = device_.engine;
    present();  // before the audio device, which may be slow to open
    speaker_.emplace(engine);
    // Set only now because it needs the speaker. Feeding for 0.1 seconds asks for a lead of twice
    // that, 0.2, which is the most the speaker queues.
    renderer_.beforeDecoding = [this] { speaker_->feed(DECODING_SECONDS); };

    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    while (isOpen_) {
        SDL_Event event;
        if (isMinimized_) {
            if (SDL_WaitEvent(&event)) handle(event);
            // Time spent minimized must not count as elapsed, or the game would be asked to make
            // up for it on return.
            lastFrame = Clock::now();
            continue;
        }
        while (isOpen_ && SDL_PollEvent(&event)) handle(event);
        // An event just handled may have closed or minimized the window, and then no further step
        // may run.
        if (!isOpen_ || isMinimized_) continue;

        const auto now = Clock::now();
        const double elapsed = Seconds(now - std::exchange(lastFrame, now)).count();
        const int steps = engine.loop.stepsDue(elapsed);
        for (int i = 0; i < steps; ++i) engine.step();

        speaker_->feed(elapsed);
        present();
        renderer_.warmUp();

        // With vsync at 60 Hz this moment has passed already. Without it, the loop must not spin.
        nextFrame = std::max(nextFrame + FRAME, Clock::now());
        // A late frame is not made up for. With frames of 16 ms, one due at 116 that ends at 140
        // moves nextFrame to 140, so the one after is due at 156, not 132.
        std::this_thread::sleep_until(nextFrame);
    }
    device_.close();
}

void Window::present() {
    renderer_.draw();
    SDL_RenderPresent(renderer_.get());
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: isOpen_ = false; break;
        case SDL_WINDOWEVENT: onWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onMouseButton(event.button); break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) {
                input_.touchMove(MOUSE_FINGER, toGame(sdl::toVec2({event.motion.x, event.motion.y})));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: onFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: onKey(event.key); break;
        default: break;
    }
}

void Window::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window, which would leave a touch held down. Clearing
            // the slots as well makes onFinger ignore what is left of those gestures.
            input_.cancelAllTouches();
            fingers_.clear();
            break;
        case SDL_WINDOWEVENT_MINIMIZED: setMinimized(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setMinimized(false); break;
        default: break;
    }
}

void Window::setMinimized(bool minimized) {
    // Repeats stop here, so the device's background and foreground calls alternate. Maximizing a
    // window that was not minimized does nothing.
    if (std::exchange(isMinimized_, minimized) == minimized) return;
    if (minimized) {
        device_.enterBackground();
    } else {
        device_.enterForeground();
    }
}

void Window::onMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const engine::Vec2 pos = toGame(sdl::toVec2({event.x, event.y}));
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        input_.touchDown(MOUSE_FINGER, pos);
    } else {
        input_.touchUp(MOUSE_FINGER, pos);
    }
}

void Window::onFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad reports fingers too, at places that are not the screen's.
    const SDL_TouchDeviceType kind = SDL_GetTouchDeviceType(event.touchId);
    if (kind == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || kind == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    auto slot = std::ranges::find(fingers_, std::optional(event.fingerId));
    if (slot == fingers_.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        // If fingers 0 and 1 are down and 0 lifts, the next finger takes 0 while the other keeps
        // 1.
        slot = std::ranges::find_if(fingers_, [](const auto& finger) { return !finger; });
        if (slot == fingers_.end()) slot = fingers_.emplace(slot);
        *slot = event.fingerId;
    }
    const int finger = static_cast<int>(slot - fingers_.begin());
    // SDL gives finger positions as fractions of the window: 0.25 across a width of 800 is 200.
    const engine::Vec2 pos = toGame(engine::Vec2{event.x, event.y} * size());
    if (event.type == SDL_FINGERDOWN) {
        input_.touchDown(finger, pos);
    } else if (event.type == SDL_FINGERMOTION) {
        input_.touchMove(finger, pos);
    } else {
        // The slot is emptied, not erased, because erasing would shift the index of the fingers
        // after it.
        slot->reset();
        input_.touchUp(finger, pos);
    }
}

void Window::onKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const bool isDown = event.type == SDL_KEYDOWN;
    input_.key(event.keysym.sym, isDown);
    if (isDown && event.keysym.sym == SDLK_ESCAPE && !device_.pressBack()) isOpen_ = false;
}

// In window coordinates, as mouse events are. On a high-density display the count of pixels can be
// larger.
engine::Vec2 Window::size() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return sdl::toVec2(size);
}

engine::Vec2 Window::toGame(engine::Vec2 point) const {
    return fitInto(device_.engine.window.screenSize, size()).unapply(point);
}

}  // namespace host
