#pragma once

#include "host/device.hpp"

// What can be seen of a running game. Positions are pixels of the device's screen, from the top left.

namespace drive {

using engine::Vec2;

struct Button {
    std::string image;  ///< The main image's frame name; a link's is its text.
    Vec2 pos;
};

/// What is alive, to tell whether anything leaks.
struct Live {
    std::size_t props = 0;
    std::size_t actions = 0;  ///< Paused ones too.
    std::size_t textureBytes = 0;

    bool operator==(const Live&) const = default;
};

struct CellState {
    int value = 0;
    bool lock = false;
    bool ice = false;
    bool tile = false;
    Vec2 pos;  ///< Where the cell is drawn, through its layer's own transform.

    bool operator==(const CellState&) const = default;
};

struct GameState {
    game::GameMode mode = game::GAME_MODE_ARCADE;
    int level = 0;
    int score = 0;
    int remainingTime = 0;
    bool zen = false;
    game::EngineState engineState = game::ENGINE_STATE_INIT;
    bool boardReady = false;  ///< A chain could start now.
    int tutorialStep = 0;     ///< 0 while no step shows.
    game::Grid<CellState> board;

    bool operator==(const GameState&) const = default;
};

/// Looks at a device's game without changing it.
class Inspector {
public:
    explicit Inspector(const host::Device& device);

    /// Their paths, bottom first.
    std::vector<std::string> scenes() const;
    /// Of every label being drawn.
    std::vector<std::string> texts() const;
    /// Those of the current scene that can be touched now.
    std::vector<Button> buttons() const;
    /// The file names of the tracks that can be heard now.
    std::vector<std::string> music() const;
    Live live() const;
    /// Nothing without a game scene.
    std::optional<GameState> game() const;

    /// From the screen that the game draws to the device's.
    const engine::Affine& toScreen() const { return toScreen_; }

private:
    const host::Device& device_;
    engine::Affine toScreen_;
};

bool isMusic(const engine::Sound& sound);

}  // namespace drive
