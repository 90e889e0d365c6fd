#pragma once

#include "bake-art/sheets/tile.hpp"

/// One function for each sheet: it draws the frame at time `t`, from 0 to 1.
namespace bake::sheets {

// On the board.
void blasterFlash(Tile& tile, double t);
void blendMark(Tile& tile, double t);
void tileBreak(Tile& tile, double t);
void powerUpArrival(Tile& tile, double t);
void waveSweep(Tile& tile, double t);

// Over the HUD.
void freeze(Tile& tile, double t);
void thaw(Tile& tile, double t);
void flyingJewel(Tile& tile, double t);
void bottleFizz(Tile& tile, double t);

// In the monster fight.
void fireBall(Tile& tile, double t);
void beam(Tile& tile, double t);
void beamImpact(Tile& tile, double t);
void monsterPoof(Tile& tile, double t);

// In the menu.
void gull(Tile& tile, double t);
void surf(Tile& tile, double t);

}  // namespace bake::sheets
