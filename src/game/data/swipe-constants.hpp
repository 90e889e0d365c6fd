#pragma once

#include <array>
#include <string_view>

#include "zbt/zbt-config.hpp"

namespace game {

using engine::Color;
using engine::Vec2;

inline constexpr int BOARD_ROWS = 7;
inline constexpr int BOARD_COLS = 7;
inline constexpr int BOARD_CELLS = BOARD_ROWS * BOARD_COLS;

/// Where the cells lie, in the board layer's world units.
struct BoardLayout {
    float BOARD_CELL_WIDTH;  ///< From column to column.
    float BOARD_CELL_HEIGHT;
    float BOARD_CELL_ADJ;     ///< Added to half a width, it is how much lower the even columns sit.
    float BOARD_LEFT_MARGIN;  ///< The x of column 0.
    float BOARD_TOP_MARGIN;   ///< The y of row 0 in the odd columns.
    float layerScale;         ///< The taller screens enlarge the whole board layer.
};

/// The row of a layout table for the screen in hand. Rows are in the order of `zbt::ScreenProfile`.
template <class Row>
const Row& forProfile(const std::array<Row, 5>& table, const zbt::ZBT& zbt) {
    return table[static_cast<std::size_t>(zbt.profile())];
}

inline constexpr std::array<BoardLayout, 5> BOARD_LAYOUTS{{
    {83, 97, 6, -249, -180, 1},
    {41.5f, 48.5f, 3, -125, -102, 1},
    {41.5f, 48.5f, 3, -125, -105, 1.04f},
    {83, 97, 6, -249, -210, 1.28f},
    {83, 97, 6, -249, -210, 1.15f},
}};

// Piece values. 0 is an empty cell, and 1 to 5 are the colours.
inline constexpr int MAX_PIECES = 5;
inline constexpr int BOMB_PIECE_VALUE = 101;
inline constexpr int MULTI_COLOR_PIECE_VALUE = 102;    ///< The seeker.
inline constexpr int MULTI_DESTROY_PIECE_VALUE = 103;  ///< The colour blend.
inline constexpr int CROSS_DESTROY_PIECE_VALUE = 104;
inline constexpr int FREEZE_TIME_PIECE_VALUE = 105;
inline constexpr int LEFT_BLOWING_PIECE_VALUE = 106;
inline constexpr int RIGHT_BLOWING_PIECE_VALUE = 107;
inline constexpr int VERTICAL_BLOWING_PIECE_VALUE = 108;
inline constexpr int HORIZONTAL_LEFT_BLOWING_PIECE_VALUE = 109;   ///< North-west to south-east.
inline constexpr int HORIZONTAL_RIGHT_BLOWING_PIECE_VALUE = 110;  ///< North-east to south-west.
inline constexpr int ICE_COVER_VALUE = 901;                       ///< The covers' values name effects only.
inline constexpr int LOCK_COVER_VALUE = 902;
inline constexpr int BLOCKED_VALUE = 999;

constexpr bool isColorValue(int value) {
    return value >= 1 && value <= MAX_PIECES;
}

constexpr bool isSpecialValue(int value) {
    return value >= BOMB_PIECE_VALUE && value <= HORIZONTAL_RIGHT_BLOWING_PIECE_VALUE;
}

/// Something for each of the five colours, looked up by piece value.
template <class T>
struct PerColor : std::array<T, MAX_PIECES> {
    constexpr T& of(int value) { return this->at(static_cast<std::size_t>(value - 1)); }
    constexpr const T& of(int value) const { return this->at(static_cast<std::size_t>(value - 1)); }
};

inline constexpr PerColor<std::string_view> COLOR_NAMES{{"purple", "blue", "green", "red", "yellow"}};

// The art groups of the colour pieces: gems and treasure, fruit, and the fight's stones.
inline constexpr int LAST_GEM_GROUP = 9;
inline constexpr int FIRST_FRUIT_GROUP = 10;
inline constexpr int LAST_FRUIT_GROUP = 13;
inline constexpr int STONE_GROUP = 22;

// Draw priorities.
inline constexpr int TILE_LAYER_LEVEL = 15;
inline constexpr int PIECE_BACK_LAYER_LEVEL = 16;
inline constexpr int PIECE_LAYER_LEVEL = 20;
inline constexpr int PIECE_EFFECT_LAYER_LEVEL = 25;

inline constexpr Vec2 PIECE_SCALE{1, 1};
inline constexpr Vec2 TILE_SCALE{1, 1};
inline constexpr Vec2 MARK_PIECE_SCALE{1.5f, 1.5f};

// Speed factors of `zbt::moveTo`.
inline constexpr float DROP_SPEED = 0.3f;
inline constexpr float MOVE_SPEED = 0.5f;
inline constexpr float SEEKER_SPEED = 0.4f;

inline constexpr double GEM_COLLECT_SPEED = 0.5;  ///< Seconds, not a factor.
inline constexpr int FREEZE_TIME_DURATION = 10;   ///< Ticks of the countdown.

/// The face of every title, number and body text.
inline constexpr std::string_view DISPLAY_FONT = "fonts/MisterEarlBT-Bold.ttf";
/// In ems, added to every blank of a text that runs on for lines. The face is condensed, and its own blank
/// is a seventh of an em: set small, its word gaps come out no wider than its letter gaps.
inline constexpr float DISPLAY_FONT_WORD_SPACING = 0.1f;

/// A pressed button shows its picture smaller and greyer.
inline constexpr Vec2 BTN_PRESS_SCALE{0.75f, 0.75f};
inline constexpr Color BTN_PRESS_COLOR{0.5f, 0.5f, 0.5f, 1};

// Which parts of the play screen and of the level rules exist.
inline constexpr bool COUNTDOWN_TIMER_METER_CONFIGURED = true;
inline constexpr bool PROGRESS_METER_CONFIGURED = true;
inline constexpr bool GAME_BACKGROUND_MANAGER_CONFIGURED = true;
inline constexpr int GAME_BACKGROUND_MANAGER_NUM_BACKGROUNDS = 8;
inline constexpr bool GAME_MAIN_MENU_BUTTON_CONFIGURED = true;
inline constexpr bool GAME_LEVEL_TEXT_CONFIGURED = true;
inline constexpr bool GAME_MODE_TEXT_CONFIFURED = true;
inline constexpr bool GET_READY_MESSAGE_CONFIGURED = true;
inline constexpr bool LEVEL_TIMER_CONFIGURED = true;
inline constexpr bool LEVEL_COUNTDOWN_SOUND_CONFIGURED = true;
inline constexpr int LEVEL_COUNTDOWN_SOUND_TRIGGER = 20;  ///< Percent of the time left.

}  // namespace game
