/*
 * Records commands as lines of text and turns the steps counted between them into "wait" lines in
 * seconds.
 */
#include "drive/transcript.hpp"

#include <array>
#include <charconv>

#include "engine/loop.hpp"

namespace drive {
namespace {

/// The shortest text that reads back as the very same number.
std::string exact(float value) {
    std::array<char, 32> text;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

}  // namespace

void Transcript::command(const std::string& line) {
    // The wait comes first, because its steps ran before this command.
    lines_ += pendingWait() + line + '\n';
    steps_ = 0;
}

void Transcript::touch(const std::string& name, engine::Vec2 pos, int finger) {
    command(name + ' ' + exact(pos.x) + ' ' + exact(pos.y) + ' ' + std::to_string(finger));
}

std::string Transcript::pendingWait() const {
    if (steps_ == 0) return {};
    // The cast keeps fractions: half a second's worth of steps gives 0.5, not 0.
    return "wait " + std::to_string(static_cast<double>(steps_) / engine::STEPS_PER_SECOND) + '\n';
}

}  // namespace drive
