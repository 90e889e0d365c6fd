#pragma once

#include <string>

#include "bake-art/catalog.hpp"
#include "bake-art/svg-source.hpp"

namespace bake {

/// Makes a picture's pixels, from its SVG source or its drawing code.
class Painter {
public:
    explicit Painter(const fs::path& artDir) : composer_(artDir) {}

    /// A text that changes whenever the picture would, and is far cheaper to get than the pixels.
    std::string recipe(const Picture& picture) const;

    /// The master; for a single, the picture at its final size.
    Bitmap paint(const Picture& picture) const;

private:
    SvgComposer composer_;
};

}  // namespace bake
