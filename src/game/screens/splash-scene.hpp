/*
 * Puts the splash picture on a touch-enabled layer of its own, choosing the image file by the
 * background suffix in the kit's settings. Of the game, it keeps only the kit.
 */
#pragma once

#include "game/rules/game.hpp"

namespace game {

/// One picture, shown while the game starts.
class SplashScene final : public qv::SceneHandler {
public:
    explicit SplashScene(Game& game) : kit_(game.stage.kit) {}

    void onCreate(const qv::OpenParams& /*params*/) override {
        const auto layer = qv::Layer::create(kit_, {.scene = scene, .touchEnabled = true});
        qv::Sprite::create(kit_, {.texture = "images/splash/game-splash" + kit_.zbt.BG_SUFFIX + ".jpg",
                                  .layer = layer.get()});
    }

private:
    qv::Kit& kit_;
};

}  // namespace game
