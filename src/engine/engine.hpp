#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/action.hpp"
#include "engine/input.hpp"
#include "engine/layer.hpp"
#include "engine/loop.hpp"
#include "engine/mixer.hpp"
#include "engine/random.hpp"
#include "engine/texture.hpp"

namespace engine {

/// What the host tells the engine about the device it runs on.
struct Environment {
    std::string osBrand = "Linux";
    std::string osVersion;
    std::string manufacturer;
    std::optional<int> horizontalResolution;
    std::optional<int> verticalResolution;
    std::filesystem::path assetDirectory;
    std::filesystem::path documentDirectory;  ///< Empty where the device has none.
    std::uint64_t seed = 1;
    std::function<int()> localHour = [] { return 12; };
    std::function<void(std::string_view line)> log = [](std::string_view) {};
};

/// The window that the game asks its host for.
struct Window {
    std::string title;
    Vec2 screenSize;  ///< Pixels, upright.
    Vec2 viewSize;
};

inline constexpr EventType<> EVENT_ENTER_FRAME{"enterFrame"};
/// Android's activity events, which the host dispatches on the engine.
inline constexpr EventType<> EVENT_ACTIVITY_START{"activityStart"};
inline constexpr EventType<> EVENT_ACTIVITY_STOP{"activityStop"};

/// One simulation and everything it needs. It must outlive every prop and scope made on it.
class Engine : public EventDispatcher {
    // First, so that it is still there when the members below let go of their props.
    friend class Prop;
    std::size_t propCount_ = 0;

public:
    explicit Engine(Environment device);

    Environment environment;
    Window window;
    Loop loop;
    TextureStore textures;
    Mixer mixer;
    ActionTree actions;
    InputManager input{time_};
    Random random;   ///< For everything that decides the game.
    Random scenery;  ///< For particles and decoration, so that effects never change a board.
    std::vector<std::weak_ptr<const Layer>> renderList;  ///< Back to front.

    /// One fixed step: the actions, the sounds' clocks, then `EVENT_ENTER_FRAME`, which no pause holds.
    void step();
    /// Replaces the list's contents with the present frame.
    void render(DrawList& list) const;

    /// Simulated seconds since the start, paused or not.
    double time() const { return time_; }
    std::size_t propCount() const { return propCount_; }

    /// Where an asset's path leads; an absolute path stays as it is.
    std::filesystem::path asset(std::string_view path) const { return environment.assetDirectory / path; }
    void log(std::string_view line) const { environment.log(line); }
    void warn(std::initializer_list<std::string_view> fields) const;

private:
    std::int64_t steps_ = 0;
    double time_ = 0;
};

}  // namespace engine
