#pragma once

#include "qv/display/graphics.hpp"
#include "qv/kit.hpp"
#include "support/engine-fixture.hpp"

namespace support {

/// Half a world unit per pixel, "@2x" art.
inline const Device RETINA_PHONE{"iOS", 640, 960};
/// Half a world unit per pixel, "@4x" art.
inline const Device RETINA_TABLET{"iOS", 1536, 2048};
/// One world unit per pixel, "@1x" art.
inline const Device SMALL_PHONE{"iOS", 320, 480};
/// The 800x1280 view on a smaller screen, "@1x" art.
inline const Device DOWNSCALED_PHONE{"Android", 480, 768};

/// An engine, a device profile and the display kit, with no game on them.
struct TestKit : TestEngine {
    explicit TestKit(const Device& device = {})
        : TestEngine(device), zbt(engine.environment, device.androidBuildApk), kit(engine, zbt) {
        kit.texturePacker.onMissingFrame = [this](std::string_view name) {
            missingFrames.emplace_back(name);
        };
    }
    TestKit(const TestKit&) = delete;
    TestKit& operator=(const TestKit&) = delete;
    ~TestKit() { kit.sceneManager.destroyAllScenes(); }

    /// Opens a scene whose handler does nothing.
    std::shared_ptr<qv::Scene> openScene(std::string_view path = "test") {
        return kit.sceneManager.openScene(path, {.handler = std::make_shared<qv::SceneHandler>()});
    }

    /// A layer of the current scene, which is opened if there is none. It is drawn from now on.
    std::shared_ptr<qv::Layer> newLayer(bool touchEnabled = false) {
        if (!kit.sceneManager.getCurrentScene()) openScene();
        auto layer = qv::Layer::create(kit, {kit.sceneManager.getCurrentScene(), touchEnabled});
        kit.sceneManager.forceUpdateRender();
        return layer;
    }

    /// Touches, at points of a full-screen layer's world.
    void down(engine::Vec2 point, int finger = 0) { engine.input.touchDown(finger, onScreen(point)); }
    void move(engine::Vec2 point, int finger = 0) { engine.input.touchMove(finger, onScreen(point)); }
    void up(engine::Vec2 point, int finger = 0) { engine.input.touchUp(finger, onScreen(point)); }
    void tap(engine::Vec2 point) {
        down(point);
        up(point);
    }

    engine::Vec2 onScreen(engine::Vec2 point) const {
        return engine.window.screenSize / 2 + point / zbt.worldUnitsPerPixel();
    }

    std::vector<std::string> missingFrames;
    zbt::ZBT zbt;
    qv::Kit kit;
};

struct KitFixture : testing::Test, TestKit {
    using TestKit::TestKit;
};

}  // namespace support
