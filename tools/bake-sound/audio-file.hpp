#pragma once

#include <filesystem>

#include "bake-sound/signal.hpp"

namespace bake_sound {

/// Encodes by the path's extension: ".wav", ".ogg" or ".mp3". The file decodes to the same length, and with
/// its peak at or below -1 dBFS.
void writeAudio(const std::filesystem::path& path, Audio audio);

/// Refuses a file of another sample rate.
Audio readAudio(const std::filesystem::path& path);

}  // namespace bake_sound
