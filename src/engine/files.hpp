#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

/// The file's first `limit` bytes; nothing if it cannot be opened or read.
std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t limit = std::string::npos);

/// Writes a temporary file, syncs it and renames it over the target, so that a crash or a full disk
/// leaves the old file whole. Makes the folder if need be.
std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes);

bool fileExists(const std::filesystem::path& path);

}  // namespace engine
