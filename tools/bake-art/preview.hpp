#pragma once

#include <string>

#include "bake-art/files.hpp"

namespace bake {

/// Writes one family's pictures as loose "@2x" PNGs, and their contact sheet. No other family is read, so
/// work in progress elsewhere does no harm. Only names that contain `only` are drawn.
void previewFamily(const fs::path& artDir, const std::string& family, const std::string& only,
                   const fs::path& outDir);

}  // namespace bake
