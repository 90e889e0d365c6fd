#pragma once

#include <cstdint>
#include <string>

namespace bake_sound {

/// Replaces the stream's serial number on every page. libsndfile draws it from the clock, which would make
/// every bake's files different.
void setOggSerial(std::string& bytes, std::uint32_t serial);

}  // namespace bake_sound
