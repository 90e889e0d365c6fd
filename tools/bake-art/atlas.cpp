/*
 * Packs the master pictures of an atlas into one large bitmap and writes the text that tells where
 * each frame lies. buildAtlas trims the masters, adds rim and gutter, has the packer place the
 * slots and pastes the pictures there; describeAtlas then turns the result into a Lua table for
 * one pack. The layout is counted in @1x pixels and multiplied by masterScale when pixels are
 * copied. Masters, frames, slots and placements are matched by index, so none may be reordered
 * after the sort by name.
 */
#include "bake-art/atlas.hpp"

#include <algorithm>
#include <sstream>

#include "bake-art/error.hpp"

namespace bake {
namespace {

/// Bilinear filtering reads up to one pixel beyond a frame, so one clear pixel lies between neighbours.
constexpr int gutter = 1;

// Rounds outwards to whole @1x pixels. At a masterScale of 4, visible columns 5 to 10 give left 5
// / 4 = 1 and right (11 + 3) / 4 = 3, a width of 2. A picture with nothing visible still keeps 1
// by 1, through the lower limit on its far edges.
Rect keptPart(const Bitmap& master, bool trim) {
    const Rect seen = trim ? visibleBounds(master) : Rect{0, 0, master.width, master.height};
    const int left = seen.x / masterScale;
    const int top = seen.y / masterScale;
    const auto roundUp = [](int edge) { return std::max(1, (edge + masterScale - 1) / masterScale); };
    return {left, top, roundUp(seen.right()) - left, roundUp(seen.bottom()) - top};
}

/// A picture that runs off its canvas would fade into the gutter and show a seam, so it gets a rim of one
/// more pixel that repeats its edge.
int rimOf(const Bitmap& master) {
    // The top byte is the alpha, so a pixel counts from about half opaque on. One such pixel on a
    // border is enough for a rim on all four sides.
    const auto solid = [&](int x, int y) { return master.at(x, y) >> 24 >= 128; };
    for (int x = 0; x < master.width; ++x) {
        if (solid(x, 0) || solid(x, master.height - 1)) return 1;
    }
    for (int y = 0; y < master.height; ++y) {
        if (solid(0, y) || solid(master.width - 1, y)) return 1;
    }
    return 0;
}

Rect grown(Rect rect, int by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

// The share can stay below 100%, since slots may fail to fit by their shapes alone.
Error overflow(const AtlasPlan& plan, const std::vector<Size>& slots, Size bin) {
    long area = 0;
    for (const Size slot : slots) area += slot.width * slot.height;
    return {plan.where, "atlas '" + plan.id + "' overflows: its " + std::to_string(slots.size()) +
                            " frames and their padding cover " +
                            std::to_string(100 * area / (bin.width * bin.height)) + "% of " + plan.path};
}

}  // namespace

Atlas buildAtlas(const AtlasPlan& plan, std::vector<FrameMaster> masters) {
    std::ranges::sort(masters, {}, &FrameMaster::name);
    // plan.size is in @2x pixels, and half of it is the @1x size.
    const Size size{plan.size.width / 2, plan.size.height / 2};
    Atlas atlas{plan, {}, Bitmap(size.width * masterScale, size.height * masterScale)};

    std::vector<Size> slots;
    for (const auto& [name, master] : masters) {
        const Rect kept = keptPart(master, plan.trim);
        atlas.frames.push_back({name, {master.width / masterScale, master.height / masterScale}, kept, {}});
        const Rect rimmed = grown(kept, rimOf(master));
        slots.push_back({rimmed.width + gutter, rimmed.height + gutter});
    }

    // The gutters of the last row and column have nothing to keep apart, and may hang over the edge.
    const Size bin{size.width + gutter, size.height + gutter};
    const auto placements = packRectangles(slots, bin, plan.rotate);
    if (!placements) throw overflow(plan, slots, bin);

    for (std::size_t i = 0; i < masters.size(); ++i) {
        const auto [slot, rotated] = (*placements)[i];
        const int rim = rimOf(masters[i].master);
        AtlasFrame& frame = atlas.frames[i];
        // Takes gutter and rim off the slot again. A kept part of 10 by 6 with a rim of 1 has a
        // slot of 13 by 9; placed at (20, 0) unrotated, its stored area is 10 by 6 at (21, 1).
        frame.stored = {grown({slot.x, slot.y, slot.width - gutter, slot.height - gutter}, -rim), rotated};
        const Bitmap part = crop(masters[i].master, grown(frame.kept, rim).times(masterScale));
        paste(atlas.master, rotated ? turnClockwise(part) : part, slot.x * masterScale, slot.y * masterScale);
    }
    return atlas;
}

std::string describeAtlas(const Atlas& atlas, Pack pack) {
    // These are doubles so that the divisions below give fractions. The fractions hold for each
    // pack, and just the pixel sizes are multiplied by its scale.
    const double width = atlas.plan.size.width / 2;
    const double height = atlas.plan.size.height / 2;
    std::ostringstream out;
    out << std::boolalpha << "return {\n"
        << "  texture = \"" << fs::path(atlas.plan.path).filename().string() << pack.suffix << '.'
        << atlas.plan.format << "\",\n"
        << "  frames = {\n";
    for (const AtlasFrame& frame : atlas.frames) {
        const Rect kept = frame.kept.times(pack.scale);
        const Rect area = frame.stored.area;
        out << "    {\n"
            << "      name = \"" << frame.name << "\",\n"
            << "      spriteColorRect = { x = " << kept.x << ", y = " << kept.y << ", width = " << kept.width
            << ", height = " << kept.height << " },\n"
            << "      uvRect = { u0 = " << area.x / width << ", v0 = " << area.y / height
            << ", u1 = " << area.right() / width << ", v1 = " << area.bottom() / height << " },\n"
            << "      spriteSourceSize = { width = " << frame.source.width * pack.scale
            << ", height = " << frame.source.height * pack.scale << " },\n"
            << "      spriteTrimmed = " << (Size{frame.kept.width, frame.kept.height} != frame.source)
            << ",\n"
            << "      textureRotated = " << frame.stored.rotated << ",\n"
            << "    },\n";
    }
    out << "  },\n}\n";
    return out.str();
}

}  // namespace bake
