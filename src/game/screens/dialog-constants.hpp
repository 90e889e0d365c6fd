/*
 * Holds the colours, labels and measures of the dialogs. There is one layout for phones and one
 * for larger screens, with the same fields, and dialogLayout picks between them by device. Code
 * that places something reads the picked layout, so a new field needs a value in both tables: a
 * float left out of one becomes 0 without an error.
 */
#pragma once

#include <array>

#include "game/data/swipe-constants.hpp"

namespace game {

inline constexpr Color DIALOG_TITLE_COLOR{0.32f, 0.21f, 0.07f, 1};
inline constexpr Color DIALOG_TEXT_COLOR = engine::BLACK;
inline constexpr std::string_view MUSIC_OPTION_TEXT = "Ambient Music";
inline constexpr std::string_view SOUND_OPTION_TEXT = "Sound Effects";

/// Where the dialogs put things: centres in world units, from the middle of the screen, y down.
struct DialogLayout {
    float DIALOG_TITLE_FONT_SIZE;
    // Also the unit for the heights of the boxes on the credits page.
    float DIALOG_TEXT_FONT_SIZE;
    // The height of the body text's box before addText scales it.
    float DIALOG_TEXT_SIZE_H;

    Vec2 DIALOG_BOARD_POS;
    Vec2 DIALOG_CLOSE_BTN_POS;  ///< On the small board.
    Vec2 DIALOG_TEXT_POS;
    // The yes-no dialog moves this and the right position outwards and down on a large board.
    Vec2 DIALOG_BTN_LEFT_POS;
    Vec2 DIALOG_BTN_RIGHT_POS;
    Vec2 DIALOG_BTN_BELOW_POS;  ///< A single button below the sliders.

    float DIALOG_CHECKBOX_TEXT_SIZE_W;  ///< Of a slider's label.
    Vec2 DIALOG_MUSIC_TEXT_POS;
    Vec2 DIALOG_SOUND_TEXT_POS;
    Vec2 DIALOG_MUSIC_SLIDER_POS;
    Vec2 DIALOG_SOUND_SLIDER_POS;
    // At 140, a change from 0.25 to 0.75 moves the knob by 70 units.
    float DIALOG_SLIDER_SLIDE_WIDTH;  ///< The knob's move for a change of 1.
    Vec2 DIALOG_SLIDER_SLIDE_AREA;    ///< How far from the knob a dragging finger may stray.

    // One height for each row of MODE_ROWS, in the same order. The rows are evenly spaced, 135
    // units apart in the large layout and 64 in the small one.
    std::array<float, 4> DIALOG_GAME_MODE_BTN_Y;
    float DIALOG_GAME_MODE_BTN_INFO_X;
    float DIALOG_GAME_MODE_BTN_X;
};

inline constexpr DialogLayout LARGE_DIALOG_LAYOUT{
    .DIALOG_TITLE_FONT_SIZE = 60,
    .DIALOG_TEXT_FONT_SIZE = 30,
    .DIALOG_TEXT_SIZE_H = 200,
    .DIALOG_BOARD_POS = {0, 10},
    .DIALOG_CLOSE_BTN_POS = {280, -216},
    .DIALOG_TEXT_POS = {0, -14},
    .DIALOG_BTN_LEFT_POS = {-120, 160},
    .DIALOG_BTN_RIGHT_POS = {120, 160},
    .DIALOG_BTN_BELOW_POS = {0, 160},
    .DIALOG_CHECKBOX_TEXT_SIZE_W = 200,
    .DIALOG_MUSIC_TEXT_POS = {-110, -40},
    .DIALOG_SOUND_TEXT_POS = {-110, 40},
    .DIALOG_MUSIC_SLIDER_POS = {120, -40},
    .DIALOG_SOUND_SLIDER_POS = {120, 40},
    .DIALOG_SLIDER_SLIDE_WIDTH = 140,
    .DIALOG_SLIDER_SLIDE_AREA = {600, 50},
    .DIALOG_GAME_MODE_BTN_Y = {-165, -30, 105, 240},
    .DIALOG_GAME_MODE_BTN_INFO_X = -222,
    .DIALOG_GAME_MODE_BTN_X = 50,
};

// Not the large layout at half size: the text goes from 30 to 16 and the buttons from 120 to 54
// off the middle, so a change there can't simply be halved here.
inline constexpr DialogLayout SMALL_DIALOG_LAYOUT{
    .DIALOG_TITLE_FONT_SIZE = 30,
    .DIALOG_TEXT_FONT_SIZE = 16,
    .DIALOG_TEXT_SIZE_H = 100,
    .DIALOG_BOARD_POS = {0, 5},
    .DIALOG_CLOSE_BTN_POS = {126, -97},
    .DIALOG_TEXT_POS = {0, -5},
    .DIALOG_BTN_LEFT_POS = {-54, 73},
    .DIALOG_BTN_RIGHT_POS = {54, 73},
    .DIALOG_BTN_BELOW_POS = {0, 73},
    .DIALOG_CHECKBOX_TEXT_SIZE_W = 100,
    .DIALOG_MUSIC_TEXT_POS = {-52, -20},
    .DIALOG_SOUND_TEXT_POS = {-52, 20},
    .DIALOG_MUSIC_SLIDER_POS = {50, -20},
    .DIALOG_SOUND_SLIDER_POS = {50, 20},
    .DIALOG_SLIDER_SLIDE_WIDTH = 70,
    .DIALOG_SLIDER_SLIDE_AREA = {300, 50},
    .DIALOG_GAME_MODE_BTN_Y = {-78, -14, 50, 114},
    .DIALOG_GAME_MODE_BTN_INFO_X = -109,
    .DIALOG_GAME_MODE_BTN_X = 23,
};

// The result refers to a constant that lasts as long as the program, so a scene may keep the
// reference.
inline const DialogLayout& dialogLayout(const zbt::ZBT& zbt) {
    return zbt.isPhone() ? SMALL_DIALOG_LAYOUT : LARGE_DIALOG_LAYOUT;
}

}  // namespace game
