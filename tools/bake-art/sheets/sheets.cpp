#include "bake-art/sheets/sheets.hpp"

#include "bake-art/sheets/frames.hpp"

namespace bake::sheets {

std::span<const Sheet> allSheets() {
    // Edges and frame counts must match the game's table of sheet animations.
    static constexpr Sheet sheets[] = {
        {"blaster-flash", 128, 16, 4, false, blasterFlash},
        {"blend-mark", 128, 16, 4, false, blendMark},
        {"tile-break", 128, 16, 4, false, tileBreak},
        {"power-up-arrival", 128, 8, 4, false, powerUpArrival},
        {"wave-sweep", 128, 16, 4, true, waveSweep},
        {"freeze", 128, 12, 4, false, freeze},
        {"thaw", 128, 9, 3, false, thaw},
        {"flying-jewel", 64, 8, 4, true, flyingJewel},
        {"bottle-fizz", 128, 12, 4, false, bottleFizz},
        {"fire-ball", 64, 8, 4, true, fireBall},
        {"beam", 128, 8, 4, true, beam},
        {"beam-impact", 128, 8, 4, false, beamImpact},
        {"monster-poof", 128, 16, 4, false, monsterPoof},
        {"gull", 64, 8, 4, true, gull},
        {"surf", 128, 4, 2, true, surf},
    };
    return sheets;
}

Bitmap drawSheet(const Sheet& sheet) {
    const int edge = sheet.edge * 2;
    const int rows = (sheet.frames + sheet.columns - 1) / sheet.columns;
    Bitmap master(sheet.columns * edge, rows * edge);
    for (int i = 0; i < sheet.frames; ++i) {
        // A frame that plays once shows the middle of its time, so neither the first nor the last is blank.
        Tile tile(sheet.edge);
        sheet.drawFrame(tile, (i + (sheet.loops ? 0 : 0.5)) / sheet.frames);
        paste(master, tile.bitmap(), i % sheet.columns * edge, i / sheet.columns * edge);
    }
    return master;
}

}  // namespace bake::sheets
