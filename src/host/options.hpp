#pragma once

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "zbt/zbt-config.hpp"

namespace host {

enum class Platform { DESKTOP, IOS, ANDROID };

/// The command line that the game and its driver share. Each has its own default for what is absent.
struct Options {
    Platform platform = Platform::DESKTOP;
    std::optional<zbt::PixelSize> screen;  ///< Counts on iOS and Android.
    std::string variant;                   ///< Counts on Android. A name of `game::BuildVariant`, or none.
    std::optional<std::filesystem::path> documents;
    std::optional<std::uint64_t> seed;
};

/// A program's `main`: reads the options or prints the help, calls `body`, and reports whatever goes wrong
/// as one line on standard error. Returns the exit status.
int runProgram(int argc, const char* const* argv, const std::string& description,
               void (*body)(const Options&));

void logToStandardError(std::string_view line);

/// The whole text as a number, or nothing.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace host
