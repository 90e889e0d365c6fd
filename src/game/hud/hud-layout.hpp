#pragma once

#include "game/data/swipe-constants.hpp"

namespace game {

// Draw priorities of the play screen.
inline constexpr int GAME_BOARD_BACKGROUND_LAYER = 0;
inline constexpr int GAME_BOARD_LAYER = 1;
inline constexpr int BEHIND_FRAME_LAYER = GAME_BOARD_LAYER - 1;  ///< Seen through the frame's windows.
inline constexpr int GAME_BOARD_MAIN_MENU_BUTTON_LAYER = 7;
inline constexpr int GAME_BOARD_COLLECTIBLE_ITEMS_LAYER = 50;

inline constexpr Color TEXT_GAME_MODE_COLOR{0.32f, 0.21f, 0.07f, 1};
inline constexpr Color TEXT_LEVEL_COLOR = TEXT_GAME_MODE_COLOR;
inline constexpr Color TEXT_COLLECT_SCORE_COLOR = TEXT_GAME_MODE_COLOR;
inline constexpr Color TEXT_SCORE_COLOR{1, 0.85f, 0.59f, 1};
inline constexpr Color TEXT_ARCADE_SCORE_COLOR = TEXT_SCORE_COLOR;
inline constexpr Color TEXT_TIME_ATTACK_COLOR = TEXT_SCORE_COLOR;
inline constexpr Color TEXT_ON_WOOD_COLOR{0.27f, 0.17f, 0.07f, 1};
inline constexpr Color TEXT_POWER_LEVEL_COLOR = engine::WHITE;

/// Where things sit on the frame's picture, in its "@2x" pixels from the top left. The frame fills the
/// top of every screen, so `HudLayout::at` turns these into positions for all of them.
namespace on_frame {

inline constexpr Vec2 SIZE{768, 268};
inline constexpr Vec2 BOARD_HUD_POS = SIZE / 2;
inline constexpr Vec2 BOARD_PATTERN_POS = SIZE / 2;
inline constexpr Vec2 GAME_MODE_TEXT_POS{384, 29};
inline constexpr Vec2 SCORE_TEXT_RIGHT_END{684, 29};
inline constexpr Vec2 SCORE_TEXT_LEFT_END{564, 29};  ///< As far inside the score's well as the right end.
inline constexpr Vec2 LEVEL_TEXT_POS{75, 206};
inline constexpr Vec2 SCORE_PANEL_POS{222, 80};
inline constexpr Vec2 METER_POS{490, 80};
inline constexpr std::array<Vec2, 3> CROCODILE_EYELID_POS{{{205, 226}, {575, 232}, {700, 214}}};
inline constexpr PerColor<Vec2> PIECE_POS{{{{290, 170}, {365, 205}, {445, 190}, {520, 165}, {650, 140}}}};
/// Just under the title, above the faces in every mode's scene.
inline constexpr Vec2 TUT_TEXT_POS{384, 88};
/// The caption's board hangs from the top beam's lower edge, the first row that the beam and the title's sign
/// leave to the window, and covers at least this: the counter's tag (116 by 44 at SCORE_PANEL_POS) whole, so
/// that it hides all of the count or none of it, whatever its digits.
inline constexpr engine::Rect TUT_BOARD_LEAST{{160, 57}, {608, 104}};

/// From the left: yellow, green, blue, purple, red.
inline constexpr PerColor<Vec2> COLLECTIBLE_SLOT_POS{
    {{{565, 150}, {445, 150}, {325, 150}, {685, 150}, {205, 150}}}};
inline constexpr Vec2 COLLECTIBLE_BACK_ADJ{0, -4};
inline constexpr Vec2 COLLECTIBLE_BAR_ADJ{22, 78};
/// On the tomb's step, left of the count's sign.
inline constexpr Vec2 COLLECTIBLE_PIECE_ADJ{-34, 78};
inline constexpr Vec2 COLLECTIBLE_METER_POS{451, 155};
inline constexpr Vec2 TIME_ATTACK_TEXT_POS{451, 180};
inline constexpr Vec2 SCORE_PANIC_KID_POS{384, 240};
inline constexpr Vec2 SCORE_PANIC_COLLECT_POS{384, 168};

inline constexpr std::array<Vec2, 2> FIGHTER_POS{{{215, 168}, {305, 168}}};
inline constexpr Vec2 POWER_METER_POS{250, 236};
inline constexpr Vec2 POWER_LEVEL_TEXT_POS{360, 234};
inline constexpr Vec2 MONSTER_POS{555, 176};
inline constexpr Vec2 MONSTER_HEALER_POS{700, 160};
inline constexpr Vec2 MONSTER_TEXT_POS{650, 140};  ///< Beside the boss, whose flinch should be seen.

}  // namespace on_frame

struct TextStyle {
    float size;
    Vec2 box;
};

/// The play screen of one screen profile, in world units from the middle of the screen.
struct HudLayout {
    Vec2 world;
    float unitsPerPixel;  ///< Of "@2x" art at scale 1.

    float BOARD_HUD_SCALE;  ///< Also of the scene behind the frame.
    float BACKGROUND_SCALE;
    Vec2 COLUMN_POS;  ///< Of the right wall; the left one mirrors it.
    Vec2 COLUMN_SCALE;
    float BOTTOM_BORDER_POS_Y;
    Vec2 CLOCK_POS;
    float CLOCK_SCALE;
    Vec2 PLAY_GAME_BTN_BACK_MENU_POS;
    Vec2 METER_BAR_SCALE;
    float METER_MAX_SIZE;

    float LARGE_MESSAGE_TEXT_FONT_SIZE;
    TextStyle GAME_MODE_TEXT;
    TextStyle SCORE_TEXT;
    TextStyle LEVEL_TEXT;
    float SCORE_PANIC_FONT_SIZE;
    float TIME_ATTACK_FONT_SIZE;
    TextStyle COLLECTIBLE_TEXT;
    float POWER_LEVEL_TEXT_SIZE;
    TextStyle MONSTER_TEXT;
    TextStyle TUT_TEXT;

    float COLLECTIBLE_SLOT_SCALE;
    float COLLECTIBLE_SLOT_BAR_SCALE;
    float COLLECTIBLE_METER_SCALE;
    float SCORE_PANIC_KID_SCALE;
    float MONSTER_SCALE;
    float FIGHTER_SCALE;
    float MONSTER_HEALER_SCALE;
    PerColor<float> PIECE_SCL;

    constexpr Vec2 at(Vec2 framePoint) const {
        return (framePoint - Vec2{on_frame::SIZE.x / 2, 0}) * (BOARD_HUD_SCALE * unitsPerPixel) -
               Vec2{0, world.y / 2};
    }
};

const HudLayout& hudLayout(const zbt::ZBT& zbt);

constexpr Vec2 uniform(float scale) {
    return {scale, scale};
}

}  // namespace game
