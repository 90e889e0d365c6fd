#pragma once

#include "game/data/datablocks.hpp"
#include "game/data/swipe-constants.hpp"
#include "game/effects/particle-generate.hpp"
#include "game/effects/swipe-audio.hpp"

namespace game {

/// What anything on screen needs to be seen and heard. The application owns all of it.
struct Stage {
    engine::Engine& engine;
    const zbt::ZBT& zbt;
    qv::Kit& kit;
    DataBlocks& dataBlocks;
    ParticleHelper& particleHelper;
    SwipeAudio& swipeAudio;

    /// A frame of the play-screen atlas.
    struct Frame {
        std::string_view name;
        qv::Layer* layer = nullptr;
        Vec2 pos;
        std::optional<int> priority;
        Vec2 scale{1, 1};  ///< On top of the global graphics scale.
    };

    std::shared_ptr<qv::AtlasSprite> sprite(const Frame& frame) const {
        auto made =
            kit.texturePacker.newSpriteFromSheet(frame.name, DataBlocks::getGameAssetId(), frame.layer);
        made->setPos(frame.pos);
        made->setPriority(frame.priority);
        made->setScale(frame.scale);
        return made;
    }
};

}  // namespace game
