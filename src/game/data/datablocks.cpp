/*
 * Builds effect sprites from their table entries and keeps the shared pictures loaded.
 */
#include "game/data/datablocks.hpp"

#include <numeric>

namespace game {

std::shared_ptr<engine::Texture> DataBlocks::textureOf(const SheetEntry& entry) const {
    return kit_.textureManager.request(kit_.zbt.packPath(entry.texture, ".webp"));
}

void DataBlocks::loadAnimTextures() {
    std::ranges::transform(sheets::SHARED, sharedTextures_.begin(),
                           [this](auto* entry) { return textureOf(*entry); });
}

DataBlocks::Sheet DataBlocks::createAnim(const SheetEntry& entry) const {
    auto sheet = qv::SpriteSheet::create(kit_, textureOf(entry));
    // Tile edges are given for "@1x", so an edge of 64 becomes 128 at a pack factor of 2.
    const float edge = entry.tileEdge * kit_.zbt.packFactor();
    sheet->setTiledSheets({.tile = {edge, edge}});
    std::vector<int> indexes(static_cast<std::size_t>(entry.frames));
    // Frame numbers start at 1: a sheet of 4 frames plays 1, 2, 3, 4.
    std::iota(indexes.begin(), indexes.end(), 1);
    sheet->setSheetAnim({std::string(entry.animation), std::move(indexes), entry.sec, entry.mode});
    return sheet;
}

}  // namespace game
