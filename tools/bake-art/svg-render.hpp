#pragma once

#include <optional>

#include "bake-art/bitmap.hpp"
#include "bake-art/template.hpp"

namespace bake {

/// Renders at twice the document's size, which is the "@4x" pack; or scaled to cover `cover`, centred.
Bitmap renderSvg(const Expansion& svg, const fs::path& source, std::optional<Size> cover);

}  // namespace bake
