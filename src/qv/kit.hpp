#pragma once

#include "engine/engine.hpp"
#include "qv/manager/font-manager.hpp"
#include "qv/manager/resource-manager.hpp"
#include "qv/manager/scene-manager.hpp"
#include "qv/manager/texture-manager.hpp"
#include "qv/texture-packer.hpp"
#include "zbt/zbt-config.hpp"

namespace qv {

/// The display kit: the managers that display objects share. It outlives every one of those objects.
struct Kit {
    /// Starts the window and the input handling.
    Kit(engine::Engine& runningEngine, const zbt::ZBT& profile);

    engine::Engine& engine;
    const zbt::ZBT& zbt;
    engine::Callback buttonSound;  ///< Played by every button's click.
    ResourceManager resourceManager;
    TextureManager textureManager;
    FontManager fontManager;
    TexturePacker texturePacker;
    SceneManager sceneManager;
};

}  // namespace qv
