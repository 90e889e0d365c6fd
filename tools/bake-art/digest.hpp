#pragma once

#include <string>
#include <string_view>

namespace bake {

/// A short name for some bytes, in hexadecimal.
std::string digest(std::string_view bytes);

}  // namespace bake
