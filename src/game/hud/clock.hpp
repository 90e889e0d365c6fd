#pragma once

#include "qv/display/graphics.hpp"
#include "qv/display/group.hpp"

namespace game {

/// A pie-chart clock: a bezel, a fan that grows with the elapsed time, and a hand at the fan's edge.
class Clock {
public:
    struct Params {
        std::shared_ptr<qv::DisplayObject> bezel;
        std::shared_ptr<qv::DisplayObject> hand;  ///< Optional. Its picture points down.
        engine::Color fillColor;
        float time = 0;
        float maxTime = 60;
        bool antiClockwise = false;
    };

    Clock(qv::Kit& kit, const Params& params);

    /// Holds the fan, the bezel and the hand; placing, hiding or disposing it does so to the clock.
    const std::shared_ptr<qv::Group> group;

    void setTime(float time, float maxTime);
    /// These two do not redraw.
    void setCurrentTime(float time) { params_.time = time; }
    void setMaxTime(float maxTime) { params_.maxTime = maxTime; }
    float calcAngleForTime(float time) const { return std::min(time / params_.maxTime * 360, 360.0f); }
    void fillAngle(float angle);

private:
    Params params_;
    float radius_;
    std::shared_ptr<qv::Graphics> fan_;
};

/// The centre, then the rim from `start` to `end` degrees, two points to a degree.
std::vector<engine::Vec2> sectorPoints(float radius, float start, float end);

}  // namespace game
