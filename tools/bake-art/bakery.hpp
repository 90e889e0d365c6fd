#pragma once

#include <optional>

#include "bake-art/files.hpp"

namespace bake {

struct BakeOptions {
    fs::path artDir;
    fs::path outDir;
    fs::path cacheDir;
    std::optional<fs::path> contactSheetDir;
    std::string toolVersion;  ///< results of another version are not reused
};

/// Brings every picture, atlas and font in the assets folder up to date. Gives the number of files written.
int bakeAll(const BakeOptions& options);

}  // namespace bake
