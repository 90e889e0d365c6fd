#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake-art/bitmap.hpp"
#include "bake-art/list-file.hpp"

namespace bake {

/// One line of `atlases.list`.
struct AtlasPlan {
    std::string where;
    std::string id;
    std::string path;  ///< without pack suffix and extension
    Size size;         ///< pixels of the "@2x" pack
    std::string format;
    bool trim = false;
    bool rotate = false;
};

/// One line of a family's `pictures.list`.
struct Picture {
    enum class Kind { frame, image, single, copy };

    Kind kind = Kind::image;
    std::string where;
    std::string family;
    std::string name;           ///< a frame's name; else the path under the assets folder
    std::string atlas;          ///< frames only
    std::string format;         ///< images and singles
    std::optional<Size> cover;  ///< singles only
    fs::path source;
    Parameters parameters;
    std::string sheet;  ///< the effect sheet that is drawn by code in place of a source
};

std::vector<AtlasPlan> readAtlases(const fs::path& artDir);
std::vector<Picture> readFamily(const fs::path& artDir, const std::string& family);

/// Every family in order of name, checked against each other and against the atlases.
std::vector<Picture> readAllFamilies(const fs::path& artDir, const std::vector<AtlasPlan>& atlases);

}  // namespace bake
