/*
 * Feeds hand-made SDL events to a host window and checks what the game behind it receives. Mouse
 * and finger events come out as engine touches in screen units, minimizing and restoring drive the
 * game's lifecycle, and Escape closes the window once the menu is up. The fixture records touches
 * as text, so a test can compare a whole sequence with its order, indices and positions.
 */
#include "host/window.hpp"

#include "drive/harness.hpp"
#include "support/engine-fixture.hpp"

namespace {

using testing::Contains;
using testing::ElementsAre;

/// A window of 400x400 showing a screen of 640x960, which takes the window's x from 66 to 333.
struct DrawnWindow : testing::Test {
    DrawnWindow() {
        SDL_SetWindowSize(window.get(), 400, 400);
        for (const auto& type : engine::TOUCH_EVENTS) {
            run.engine().input.addEventListener(type, [this](const auto& touch) {
                // One window pixel covers 960 / 400 = 2.4 screen units, so whole pixels miss round
                // positions by a little. Rounding to the nearest ten hides that: window x 333
                // lands near 639 and is recorded as 640.
                const auto [x, y] = host::sdl::rounded(touch.pos / 10);
                touches.push_back(std::string(touch.type) + " " + std::to_string(touch.idx) + " at " +
                                  std::to_string(x * 10) + "," + std::to_string(y * 10));
            });
        }
    }

    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        // SDL gives finger positions as fractions of the window, so 0.5 is pixel 200, which is 320
        // across and 480 down on the screen.
        window.handle({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    }
    void tell(SDL_WindowEventID what) {
        window.handle({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
    }
    void escape() { window.handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}); }

    // The order of these members matters: SDL's video must be up before the window is made, the
    // window needs the harness's device, and destruction runs the other way round.
    host::sdl::Video video{host::sdl::Video::UNSEEN};
    drive::Harness run{{.platform = host::Platform::ANDROID, .screen = {{640, 960}}, .variant = "amazon"}};
    host::Window window{run.device()};
    std::vector<std::string> touches;
};

TEST_F(DrawnWindow, TheMouseIsAFingerThatLostFocusCancels) {
    // The right button must leave no trace; the recorded touches begin with the left button's
    // press.
    window.handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    window.handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 66, .y = 0}});
    window.handle({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 333, .y = 400}});
    tell(SDL_WINDOWEVENT_FOCUS_LOST);
    // The lost focus has already ended the touch at its last position, so this late release must
    // not add a touchUp.
    window.handle({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
    EXPECT_THAT(touches,
                ElementsAre("touchDown 0 at 0,0", "touchMove 0 at 640,960", "touchCancel 0 at 640,960"));
}

TEST_F(DrawnWindow, FingersTakeTheLowestFreeIndex) {
    finger(SDL_FINGERDOWN, 70, 0.5f, 0);
    finger(SDL_FINGERDOWN, 71, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 70, 0.5f, 0);
    // Finger 70 has lifted, so its motion is dropped. Index 0 is free again and goes to finger 72,
    // while finger 71 keeps index 1 throughout.
    finger(SDL_FINGERMOTION, 70, 0.5f, 1);
    finger(SDL_FINGERMOTION, 71, 0.5f, 1);
    finger(SDL_FINGERDOWN, 72, 0.5f, 0);
    EXPECT_THAT(touches, ElementsAre("touchDown 0 at 320,0", "touchDown 1 at 320,480", "touchUp 0 at 320,0",
                                     "touchMove 1 at 320,960", "touchDown 0 at 320,0"));
}

TEST_F(DrawnWindow, MinimizingAndRestoringAreTheLifecycle) {
    run.waitForMenu();
    // A restore counts as coming back to the foreground only after a minimize.
    tell(SDL_WINDOWEVENT_RESTORED);  // as when it stops being maximized
    EXPECT_THAT(run.log(), Contains("appWillEnterForeground").Times(0));
    tell(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(window.isMinimized());
    EXPECT_THAT(run.music(), ElementsAre());
    tell(SDL_WINDOWEVENT_RESTORED);
    EXPECT_THAT(run.music(), ElementsAre("menu.ogg"));
}

TEST_F(DrawnWindow, EscapeQuitsOnlyFromTheMenu) {
    escape();
    EXPECT_TRUE(window.isOpen());
    run.waitForMenu();
    escape();
    EXPECT_FALSE(window.isOpen());
}

}  // namespace
