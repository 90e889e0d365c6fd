#pragma once

#include <string>
#include <vector>

#include "bake-art/catalog.hpp"

namespace bake {

struct Proof {
    std::string label;
    Bitmap bitmap;
};

std::string labelOf(const Picture& picture);

/// The painted picture at "@2x", or smaller if it would crowd a contact sheet.
Bitmap proofOf(const Picture& picture, const Bitmap& painted);

/// The proofs in labelled rows, each on a plate that shows its canvas.
Bitmap drawContactSheet(const std::vector<Proof>& proofs);

std::string contactSheetName(std::string family);

}  // namespace bake
