#pragma once

#include <string>
#include <vector>

#include "bake-art/catalog.hpp"
#include "bake-art/packer.hpp"
#include "bake-art/packs.hpp"

namespace bake {

struct FrameMaster {
    std::string name;
    Bitmap master;
};

/// In pixels of the "@1x" pack, so that one layout has whole pixels in every pack.
struct AtlasFrame {
    std::string name;
    Size source;
    Rect kept;  ///< the part of the source that trimming leaves
    Placement stored;
};

struct Atlas {
    AtlasPlan plan;
    std::vector<AtlasFrame> frames;  ///< in byte order of their names
    Bitmap master;
};

/// Throws, naming the atlas, if the frames do not fit.
Atlas buildAtlas(const AtlasPlan& plan, std::vector<FrameMaster> masters);

/// The text of the atlas's descriptor file in one pack.
std::string describeAtlas(const Atlas& atlas, Pack pack);

}  // namespace bake
