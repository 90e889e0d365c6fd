#pragma once

#include <string>

#include "engine/geometry.hpp"

namespace drive {

/// What has been done to a game, as the driver's commands that do it again.
class Transcript {
public:
    void step() { ++steps_; }
    void command(const std::string& line);
    void touch(const std::string& name, engine::Vec2 pos, int finger);

    std::string text() const { return lines_ + pendingWait(); }

private:
    std::string pendingWait() const;

    std::string lines_;
    int steps_ = 0;  ///< Since the last line.
};

}  // namespace drive
