#pragma once

#include "host/device.hpp"
#include "host/renderer.hpp"
#include "host/speaker.hpp"

namespace host {

/// The desktop window that shows a device's game and passes it the mouse, the touch screen and the keys.
class Window {
public:
    /// SDL's video must be running.
    explicit Window(Device& device);

    /// Plays in real time until the player quits, and then saves.
    void run();

    void handle(const SDL_Event& event);
    SDL_Window* get() const { return window_.get(); }
    bool isOpen() const { return isOpen_; }
    bool isMinimized() const { return isMinimized_; }
    /// Draws and shows the present frame.
    void present();

private:
    void onWindow(const SDL_WindowEvent& event);
    void onMouseButton(const SDL_MouseButtonEvent& event);
    void onFinger(const SDL_TouchFingerEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void setMinimized(bool minimized);
    engine::Vec2 size() const;
    /// From window coordinates to the game's screen.
    engine::Vec2 toGame(engine::Vec2 point) const;

    Device& device_;
    engine::InputManager& input_;
    sdl::Handle<SDL_Window> window_;
    Renderer renderer_;
    std::optional<Speaker> speaker_;
    /// The fingers that are down, by the game's finger index: each takes the lowest one that is free.
    std::vector<std::optional<SDL_FingerID>> fingers_;
    bool isOpen_ = true;
    bool isMinimized_ = false;
};

}  // namespace host
