#pragma once

#include <string>

#include "bake-art/bitmap.hpp"

namespace bake {

/// The bytes of a "png", "webp" or "jpg" file. The first two are lossless and have straight alpha.
std::string encode(const Bitmap& bitmap, const std::string& format);

}  // namespace bake
