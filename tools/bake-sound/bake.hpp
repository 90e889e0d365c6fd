#pragma once

#include <filesystem>

namespace bake_sound {

struct BakeSettings {
    std::filesystem::path sources;
    std::filesystem::path assets;
    std::filesystem::path cache;
    std::filesystem::path soundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
};

/// Brings the "audio" folder of the assets up to date, and returns how many sources it baked.
std::size_t bake(const BakeSettings& settings);

}  // namespace bake_sound
