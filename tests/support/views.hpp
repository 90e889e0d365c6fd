#pragma once

#include <array>
#include <ostream>

#include "host/options.hpp"

namespace support {

struct View {
    host::Platform platform;
    zbt::PixelSize screen;

    host::Options options() const { return {.platform = platform, .screen = screen}; }

    /// Fit for a test's name.
    friend std::ostream& operator<<(std::ostream& out, const View& view) {
        return out << view.screen.width << 'x' << view.screen.height;
    }
};

/// One screen for each view that the game has. The last two are shown downscaled.
inline constexpr std::array<View, 11> VIEWS{{
    {host::Platform::IOS, {320, 480}},
    {host::Platform::IOS, {640, 960}},
    {host::Platform::IOS, {640, 1136}},
    {host::Platform::IOS, {768, 1024}},
    {host::Platform::IOS, {1536, 2048}},
    {host::Platform::ANDROID, {720, 1280}},
    {host::Platform::ANDROID, {800, 1280}},
    {host::Platform::ANDROID, {1440, 2560}},
    {host::Platform::ANDROID, {1600, 2560}},
    {host::Platform::ANDROID, {540, 960}},
    {host::Platform::ANDROID, {480, 800}},
}};

/// Screens that show one of the views above enlarged or shrunk, besides the two downscaled ones there.
inline constexpr std::array<View, 3> SCALED_SCREENS{{
    {host::Platform::ANDROID, {1080, 1920}},
    {host::Platform::IOS, {750, 1334}},
    {host::Platform::ANDROID, {900, 1600}},
}};

}  // namespace support
