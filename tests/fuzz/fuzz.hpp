#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

/// Each target defines this. It aborts, or lets an exception out, when it finds a fault.
void fuzz(std::string_view input);

inline void require(bool holds) {
    if (!holds) std::abort();
}
