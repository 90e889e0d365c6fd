#pragma once

#include <array>
#include <cstddef>

#include "game/data/swipe-constants.hpp"

namespace game {

/// Where the main menu puts things: centres in world units, from the middle of the screen, y down.
struct MenuLayout {
    Vec2 MENU_TITLE_POS;
    Vec2 MENU_BOAT_POS;
    Vec2 MENU_GUIDE_COLUMN_POS;
    Vec2 MENU_BTN_RIGHT_COLUMN_POS;
    Vec2 MENU_BTN_PLAY_POS;
    Vec2 MENU_BTN_OPTIONS_POS;
    Vec2 MENU_BTN_ABOUT_US_POS;
    Vec2 MENU_BTN_LEADER_BOARD_POS;
    Vec2 MENU_BTN_MORE_GAMES_POS;
    /// The smoke and the ripple are born at twice their emitter's point, so these two are halved.
    Vec2 MENU_VOLCANO_SMOKE_POS;
    Vec2 MENU_RIPPLE_POS;
    std::array<Vec2, 11> MENU_WAVE_POS;
    float MENU_BG_SCALE;
    Vec2 MENU_RIPPLE_SIZE;
    Vec2 MENU_BIRD_POS;
};

namespace menu_art {

// Places in art/menu/background.svg, in pixels from its top left.
inline constexpr Vec2 PICTURE_CENTRE{384, 512};
inline constexpr Vec2 CRATER{400, 292};
inline constexpr Vec2 OPEN_SEA{384, 712};
inline constexpr Vec2 MOORING{532, 682};
/// Five on the island's shore, then six on the near beach, each where the shore runs at that wave's tilt.
inline constexpr std::array<Vec2, 11> SHORE{{
    {290, 603},
    {412, 603},
    {168, 594},
    {534, 592},
    {654, 563},
    {112, 862},
    {226, 864},
    {340, 862},
    {456, 858},
    {572, 837},
    {684, 791},
}};

// Centres of the signs from the centre of their post, in sprite pixels.
inline constexpr Vec2 PLAY_SIGN{14, -112};
inline constexpr Vec2 OPTIONS_SIGN{-4, -2};
inline constexpr Vec2 ABOUT_SIGN{6, 80};
inline constexpr Vec2 LEADERBOARD_SIGN{-2, 162};
inline constexpr Vec2 MORE_GAMES_SIGN{0, -24};

/// What differs between screens; the rest of a layout follows from the pictures.
struct Screen {
    /// World units to a sprite pixel.
    float spriteScale;
    float backgroundScale;
    Vec2 title;
    Vec2 guideColumn;
    Vec2 rightColumn;
    Vec2 rippleSize;
    Vec2 bird;
};

constexpr MenuLayout layOut(const Screen& screen) {
    const float zoom = screen.spriteScale * screen.backgroundScale;
    const auto inPicture = [](Vec2 pixel, float scale) {
        return Vec2{(pixel.x - PICTURE_CENTRE.x) * scale, (pixel.y - PICTURE_CENTRE.y) * scale};
    };
    const auto onPost = [&screen](Vec2 post, Vec2 sign) {
        return Vec2{post.x + sign.x * screen.spriteScale, post.y + sign.y * screen.spriteScale};
    };

    std::array<Vec2, SHORE.size()> waves{};
    for (std::size_t i = 0; i < waves.size(); ++i) {
        waves[i] = inPicture(SHORE[i], zoom);
    }
    return {
        .MENU_TITLE_POS = screen.title,
        .MENU_BOAT_POS = inPicture(MOORING, zoom),
        .MENU_GUIDE_COLUMN_POS = screen.guideColumn,
        .MENU_BTN_RIGHT_COLUMN_POS = screen.rightColumn,
        .MENU_BTN_PLAY_POS = onPost(screen.guideColumn, PLAY_SIGN),
        .MENU_BTN_OPTIONS_POS = onPost(screen.guideColumn, OPTIONS_SIGN),
        .MENU_BTN_ABOUT_US_POS = onPost(screen.guideColumn, ABOUT_SIGN),
        .MENU_BTN_LEADER_BOARD_POS = onPost(screen.guideColumn, LEADERBOARD_SIGN),
        .MENU_BTN_MORE_GAMES_POS = onPost(screen.rightColumn, MORE_GAMES_SIGN),
        .MENU_VOLCANO_SMOKE_POS = inPicture(CRATER, zoom / 2),
        .MENU_RIPPLE_POS = inPicture(OPEN_SEA, zoom / 2),
        .MENU_WAVE_POS = waves,
        .MENU_BG_SCALE = screen.backgroundScale,
        .MENU_RIPPLE_SIZE = screen.rippleSize,
        .MENU_BIRD_POS = screen.bird,
    };
}

}  // namespace menu_art

inline constexpr std::array<MenuLayout, 5> MENU_LAYOUTS{
    // A world of 768 by 1024.
    menu_art::layOut({
        .spriteScale = 1,
        .backgroundScale = 1,
        .title = {0, -372},
        .guideColumn = {-170, 228},
        .rightColumn = {210, 392},
        .rippleSize = {800, 200},
        .bird = {500, -150},
    }),
    // A world of 320 by 480.
    menu_art::layOut({
        .spriteScale = 0.5f,
        .backgroundScale = 1,
        .title = {0, -177},
        .guideColumn = {-83, 106},
        .rightColumn = {89, 186},
        .rippleSize = {350, 120},
        .bird = {300, -70},
    }),
    // A world of 320 by 568.
    menu_art::layOut({
        .spriteScale = 0.5f,
        .backgroundScale = 1.3f,
        .title = {0, -214},
        .guideColumn = {-83, 149},
        .rightColumn = {89, 235},
        .rippleSize = {350, 120},
        .bird = {300, -110},
    }),
    // A world of 800 by 1280.
    menu_art::layOut({
        .spriteScale = 1,
        .backgroundScale = 1.4f,
        .title = {0, -476},
        .guideColumn = {-200, 350},
        .rightColumn = {244, 514},
        .rippleSize = {850, 300},
        .bird = {600, -250},
    }),
    // A world of 720 by 1280.
    menu_art::layOut({
        .spriteScale = 1,
        .backgroundScale = 1.4f,
        .title = {0, -476},
        .guideColumn = {-186, 350},
        .rightColumn = {212, 514},
        .rippleSize = {850, 300},
        .bird = {600, -250},
    }),
};

}  // namespace game
