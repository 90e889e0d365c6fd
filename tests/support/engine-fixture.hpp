#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "support/temp-folder.hpp"

namespace engine {

inline void PrintTo(Vec2 v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

inline void PrintTo(Color c, std::ostream* out) {
    *out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.min) << " to " << testing::PrintToString(rect.max);
}

}  // namespace engine

namespace support {

MATCHER_P2(IsAt, x, y, "is about (" + testing::PrintToString(x) + ", " + testing::PrintToString(y) + ")") {
    return std::hypot(arg.x - static_cast<float>(x), arg.y - static_cast<float>(y)) < 0.01f;
}

/// The device that a test stands in for; the desktop by default.
struct Device {
    std::string osBrand = "Linux";
    std::optional<int> width;
    std::optional<int> height;
    std::string androidBuildApk = "default";
    std::uint64_t seed = 1;
};

/// A bare engine on the baked assets, with an empty documents folder and a log that is kept.
struct TestEngine {
    explicit TestEngine(const Device& device = {})
        : engine({.osBrand = device.osBrand,
                  .horizontalResolution = device.width,
                  .verticalResolution = device.height,
                  .assetDirectory = PALMORA_ASSETS_DIR,
                  .documentDirectory = folder.path(),
                  .seed = device.seed,
                  .log = [this](std::string_view line) { log.emplace_back(line); }}) {}

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) engine.step();
    }
    void wait(double seconds) { step(engine::stepsIn(seconds)); }

    /// Steps until the condition holds, for at most a simulated minute, and answers how many it took.
    template <class Condition>
    int stepsUntil(Condition holds) {
        int count = 0;
        for (; !holds() && count < 60 * engine::STEPS_PER_SECOND; ++count) step();
        return count;
    }

    engine::DrawList render() const {
        engine::DrawList list;
        engine.render(list);
        return list;
    }

    TempFolder folder;
    std::vector<std::string> log;
    engine::Engine engine;
};

struct EngineFixture : testing::Test, TestEngine {
    engine::Scope scope{engine.actions};
};

}  // namespace support
