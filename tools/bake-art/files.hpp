#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

namespace fs = std::filesystem;

/// `wantedAt` is the place that named the file, and takes the blame if it is missing.
std::string readFile(const fs::path& file, const std::string& wantedAt);

/// Makes the folders on the way. An interrupted bake never leaves half a file under the real name.
void writeFile(const fs::path& file, std::string_view bytes);

}  // namespace bake
