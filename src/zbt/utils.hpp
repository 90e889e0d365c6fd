#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/ease.hpp"
#include "zbt/zbt-config.hpp"

namespace zbt {

/// Disposes the object, if there is one, and forgets it.
template <class T>
void safeDestroy(std::shared_ptr<T>& object) {
    if (const auto doomed = std::exchange(object, nullptr)) doomed->dispose();
}

/// From screen pixels to view units around the middle of the screen, undoing the layer's own scale.
float convertTouchPosX(const ZBT& zbt, float x, const engine::Prop* layer = nullptr);
float convertTouchPosY(const ZBT& zbt, float y, const engine::Prop* layer = nullptr);

struct Move {
    Vec2 to;
    float speed = 1;  ///< Seconds per 400 units of a large view: more is slower.
    double delay = 0;
    engine::Ease ease = engine::Ease::LINEAR;
    engine::Callback onComplete;
};

/// The standard move, in the object's own scope. Its offset is taken now and adds to any other move.
engine::ActionHandle moveTo(const ZBT& zbt, engine::Prop& object, Move move);

/// Freezes everything that runs; what starts afterwards runs under a temporary root.
inline void pauseEngine(engine::Engine& engine) {
    engine.actions.detachRoot();
}

/// What the pause froze goes on; what started during the pause is dropped.
inline void resumeEngine(engine::Engine& engine) {
    engine.actions.reattachRoot();
}

inline engine::ActionHandle newThreadWhenPauseEngine(engine::Scope& scope, engine::Callback function) {
    return scope.nextStep(std::move(function));
}

inline int currentHour(const engine::Engine& engine) {
    return engine.environment.localHour();
}

/// 1234567 as "1,234,567".
std::string commaVvalue(double number);

float calcDistance(Vec2 from, Vec2 to);
/// Degrees from -180 to 180, clockwise on screen from the right.
float calcAngleRotation(Vec2 from, Vec2 to);
/// Whether the point lies in a box of that size and centre, edges included.
bool isTouchAtObjectEx(Vec2 size, Vec2 center, Vec2 point);

}  // namespace zbt
