/*
 * Draws shrunken pictures with their labels onto one sheet for people to look over. `proofOf` and
 * `labelOf` prepare what goes into a `Proof`, and `drawContactSheet` lets `layOut` place the
 * proofs before it creates the bitmap, because the height depends on the rows. Areas and proofs
 * are matched by index, so both must keep the same order.
 */
#include "bake-art/contact-sheet.hpp"

#include <algorithm>

namespace bake {
namespace {

constexpr int sheetWidth = 1600;
constexpr int gap = 8;
constexpr int labelHeight = 16;
constexpr int narrowestCell = 96;
constexpr int letterWidth = 6;
constexpr Size largestProof{1024, 512};

std::vector<Rect> layOut(const std::vector<Proof>& proofs) {
    std::vector<Rect> areas;
    int x = gap, y = gap, rowHeight = 0;
    for (const auto& [label, bitmap] : proofs) {
        // The cell is as wide as the picture, the minimum or the estimated label, whichever is
        // largest, so that neighbouring labels stay apart. The area below keeps the bitmap's own
        // width.
        const int width =
            std::max({bitmap.width, narrowestCell, letterWidth * static_cast<int>(label.size())});
        if (x + width + gap > sheetWidth) {
            x = gap;
            y += rowHeight + labelHeight + gap;
            rowHeight = 0;
        }
        areas.push_back({x, y, bitmap.width, bitmap.height});
        x += width + gap;
        rowHeight = std::max(rowHeight, bitmap.height);
    }
    return areas;
}

void drawProof(cairo_t* cr, const Proof& proof, Rect area) {
    cairo_set_source_rgb(cr, 0.29, 0.38, 0.42);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_fill(cr);
    // Cairo holds its own reference to the surface, so the temporary may go at the end of this
    // statement.
    cairo_set_source_surface(cr, proof.bitmap.surface().get(), area.x, area.y);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.85);
    cairo_move_to(cr, area.x, area.bottom() + labelHeight - 4);
    cairo_show_text(cr, proof.label.c_str());
}

}  // namespace

std::string labelOf(const Picture& picture) {
    const fs::path name = fs::path(picture.name).filename();
    // An image's name has no format in it, so a dot there belongs to the name and is kept.
    return (picture.kind == Picture::Kind::image ? name : name.stem()).string();
}

Bitmap proofOf(const Picture& picture, const Bitmap& painted) {
    // Painted at 3000 by 600 without a cover, a picture is too wide at factor 2 (3000 > 2048) but
    // fits at 3 (3000 <= 3072), which gives a proof of 1000 by 200.
    int factor = picture.cover ? 1 : 2;
    while (painted.width > largestProof.width * factor || painted.height > largestProof.height * factor)
        ++factor;
    return shrink(painted, factor);
}

Bitmap drawContactSheet(const std::vector<Proof>& proofs) {
    const std::vector<Rect> areas = layOut(proofs);
    int bottom = 0;
    for (const Rect& area : areas) bottom = std::max(bottom, area.bottom());

    Bitmap sheet(sheetWidth, bottom + labelHeight + gap);
    const Context cr = sheet.draw();
    cairo_set_source_rgb(cr.get(), 0.2, 0.27, 0.3);
    cairo_paint(cr.get());
    cairo_select_font_face(cr.get(), "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr.get(), 11);
    for (std::size_t i = 0; i < proofs.size(); ++i) drawProof(cr.get(), proofs[i], areas[i]);
    return sheet;
}

std::string contactSheetName(std::string family) {
    std::ranges::replace(family, '/', '-');
    return "contact-" + family + ".png";
}

}  // namespace bake
