/*
 * Numbers the game modes and gives each a name.
 */
#pragma once

#include <string_view>

namespace game {

/// The numbers are stored in saved files and name them.
enum GameMode : int {
    GAME_MODE_ARCADE = 0,
    GAME_MODE_GEM_COLLECTOR = 1,
    GAME_MODE_SCORE_PANIC = 2,
    GAME_MODE_TIME_ATTACK = 3,
    GAME_MODE_MONSTER_FIGHT = 4,
};

// Has to grow with the enum, whose numbers run from 0 without a gap.
inline constexpr int GAME_MODE_COUNT = 5;

constexpr std::string_view getGameModeName(GameMode mode) {
    switch (mode) {
        case GAME_MODE_ARCADE: return "Deruzed Azezadi";
        case GAME_MODE_GEM_COLLECTOR: return "Dava Riroda";
        case GAME_MODE_SCORE_PANIC: return "Rorod Edovi";
        case GAME_MODE_TIME_ATTACK: return "Time Attack";
        case GAME_MODE_MONSTER_FIGHT: return "Zeduriv Ozavur";
    }
    // Reached by a number that is no mode, such as 7, which the int-based enum can still hold.
    return "";
}

}  // namespace game
