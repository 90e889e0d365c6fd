/*
 * Tables of positions, scales and text sizes for five screen profiles, from which hudLayout hands
 * out the one that fits the given ZBT. Two are written out in full and the other three copy a
 * finished one and overwrite what differs. A change to TABLET_4_3 therefore also reaches
 * WIDE_16_10 and, through it, WIDE_16_9, while SHORT_PHONE passes its values on to TALL_PHONE.
 */
#include "game/hud/hud-layout.hpp"

namespace game {
namespace {

// One unit is one pixel of the art here, so HudLayout::at puts the frame's point {384, 29} at {0,
// 29 - 512} = {0, -483}. A number left out of this list would become zero without an error.
constexpr HudLayout TABLET_4_3{
    .world = {768, 1024},
    .unitsPerPixel = 1,
    .BOARD_HUD_SCALE = 1,
    .BACKGROUND_SCALE = 1,
    .COLUMN_POS = {368, 158},
    .COLUMN_SCALE = {1, 1},
    .BOTTOM_BORDER_POS_Y = 522,
    .CLOCK_POS = {-310, -436},
    .CLOCK_SCALE = 1,
    .PLAY_GAME_BTN_BACK_MENU_POS = {357, -478},
    .METER_BAR_SCALE = {1, 0.8f},
    .METER_MAX_SIZE = 350,
    .LARGE_MESSAGE_TEXT_FONT_SIZE = 60,
    .GAME_MODE_TEXT = {38, {500, 120}},
    .SCORE_TEXT = {40, {340, 120}},
    .LEVEL_TEXT = {28, {170, 50}},
    .SCORE_PANIC_FONT_SIZE = 32,
    .TIME_ATTACK_FONT_SIZE = 37,
    .COLLECTIBLE_TEXT = {26, {85, 80}},
    .POWER_LEVEL_TEXT_SIZE = 30,
    .MONSTER_TEXT = {50, {120, 60}},
    .TUT_TEXT = {30, {450, 200}},
    .COLLECTIBLE_SLOT_SCALE = 1,
    .COLLECTIBLE_SLOT_BAR_SCALE = 0.8f,
    .COLLECTIBLE_METER_SCALE = 0.7f,
    .SCORE_PANIC_KID_SCALE = 0.8f,
    .MONSTER_SCALE = 1,
    .FIGHTER_SCALE = 0.9f,
    .MONSTER_HEALER_SCALE = 0.8f,
    .PIECE_SCL = {{1.75f, 2, 2, 2, 3}},
};

// At half a unit to a pixel, the frame's 768 pixels take 768 * 0.85 * 0.5 = 326.4 units, slightly
// more than the screen's 320.
constexpr HudLayout SHORT_PHONE{
    .world = {320, 480},
    .unitsPerPixel = 0.5f,
    .BOARD_HUD_SCALE = 0.85f,
    .BACKGROUND_SCALE = 1,
    .COLUMN_POS = {165, 76},
    .COLUMN_SCALE = {1, 1},
    .BOTTOM_BORDER_POS_Y = 249,
    .CLOCK_POS = {-132, -206},
    .CLOCK_SCALE = 0.8f,
    .PLAY_GAME_BTN_BACK_MENU_POS = {150, -224},
    .METER_BAR_SCALE = {0.9f, 0.8f},
    .METER_MAX_SIZE = 158,
    .LARGE_MESSAGE_TEXT_FONT_SIZE = 30,
    .GAME_MODE_TEXT = {18, {200, 25}},
    .SCORE_TEXT = {18, {170, 30}},
    .LEVEL_TEXT = {12, {170, 30}},
    .SCORE_PANIC_FONT_SIZE = 14,
    .TIME_ATTACK_FONT_SIZE = 14,
    .COLLECTIBLE_TEXT = {10, {40, 40}},
    .POWER_LEVEL_TEXT_SIZE = 15,
    .MONSTER_TEXT = {22, {60, 30}},
    .TUT_TEXT = {16, {220, 100}},
    .COLLECTIBLE_SLOT_SCALE = 0.85f,
    .COLLECTIBLE_SLOT_BAR_SCALE = 0.7f,
    .COLLECTIBLE_METER_SCALE = 0.6f,
    .SCORE_PANIC_KID_SCALE = 0.6f,
    .MONSTER_SCALE = 0.8f,
    .FIGHTER_SCALE = 0.7f,
    .MONSTER_HEALER_SCALE = 0.7f,
    .PIECE_SCL = {{1.5f, 1.5f, 1.25f, 1.75f, 2}},
};

// The other profiles are stated by how they differ.

constexpr HudLayout TALL_PHONE = [] {
    HudLayout layout = SHORT_PHONE;
    layout.world = {320, 568};
    layout.BACKGROUND_SCALE = 1.11f;
    // The board is enlarged here, so the walls stand where they do on the short phone and cover the tips
    // of its outer cells, rather than at the screen's edge, where almost nothing of them would show.
    layout.COLUMN_POS = {165, 93};
    layout.COLUMN_SCALE = {1, 1.3f};
    // The lower edge of the screen lies (568 - 480) / 2 = 44 units further from the middle, and
    // the border moves with it, to 293.5.
    layout.BOTTOM_BORDER_POS_Y = SHORT_PHONE.BOTTOM_BORDER_POS_Y + 44.5f;
    layout.CLOCK_POS = {-132, -245};
    layout.PLAY_GAME_BTN_BACK_MENU_POS = {150, -270};
    layout.MONSTER_HEALER_SCALE = 0.8f;
    return layout;
}();

constexpr HudLayout WIDE_16_10 = [] {
    HudLayout layout = TABLET_4_3;
    layout.world = {800, 1280};
    // Makes the frame 768 * 1.042, or about 800 units, wide: the width of this world.
    layout.BOARD_HUD_SCALE = 1.042f;
    layout.BACKGROUND_SCALE = 1.25f;
    layout.COLUMN_POS = {418, 164};
    layout.COLUMN_SCALE = {1.2f, 1.3f};
    layout.BOTTOM_BORDER_POS_Y = 634;
    layout.CLOCK_POS = {-330, -570};
    layout.PLAY_GAME_BTN_BACK_MENU_POS = {370, -614};
    // ProgressMeter scales the bar by this but takes the fill's full width from METER_MAX_SIZE, so
    // the two have to be changed together.
    layout.METER_BAR_SCALE = {0.95f, 1};
    layout.METER_MAX_SIZE = 336;
    layout.GAME_MODE_TEXT = {40, {500, 50}};
    layout.SCORE_TEXT = {40, {340, 50}};
    layout.SCORE_PANIC_FONT_SIZE = 37;
    layout.COLLECTIBLE_TEXT = {26, {85, 70}};
    layout.COLLECTIBLE_SLOT_BAR_SCALE = 0.9f;
    layout.PIECE_SCL = {{2, 2, 1.75f, 2.5f, 3}};
    return layout;
}();

constexpr HudLayout WIDE_16_9 = [] {
    // Both wide worlds are 1280 high, so the bottom border and the background scale carry over
    // unchanged.
    HudLayout layout = WIDE_16_10;
    layout.world = {720, 1280};
    layout.BOARD_HUD_SCALE = 0.9375f;
    layout.COLUMN_POS = {378, 137};
    layout.CLOCK_POS = {-294, -570};
    layout.PLAY_GAME_BTN_BACK_MENU_POS = {330, -614};
    // The box stays {340, 50}.
    layout.SCORE_TEXT.size = 38;
    layout.COLLECTIBLE_SLOT_SCALE = 0.9f;
    layout.COLLECTIBLE_SLOT_BAR_SCALE = 0.85f;
    layout.MONSTER_SCALE = 0.85f;
    layout.FIGHTER_SCALE = 0.75f;
    return layout;
}();

constexpr std::array LAYOUTS{TABLET_4_3, SHORT_PHONE, TALL_PHONE, WIDE_16_10, WIDE_16_9};

}  // namespace

const HudLayout& hudLayout(const zbt::ZBT& zbt) {
    return forProfile(LAYOUTS, zbt);
}

}  // namespace game
