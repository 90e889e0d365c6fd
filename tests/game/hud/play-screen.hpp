#pragma once

#include "game/rules/played-game.hpp"

namespace game {

using Sprites = std::vector<std::shared_ptr<qv::AtlasSprite>>;

/// The atlas sprites being drawn whose frame's name starts with `prefix`, back to front.
inline Sprites spritesShown(drive::Harness& run, std::string_view prefix) {
    Sprites found;
    for (const auto& entry : run.engine().renderList) {
        const auto layer = std::dynamic_pointer_cast<const qv::Layer>(entry.lock());
        if (!layer) continue;
        for (const auto& prop : layer->props()) {
            const auto sprite = std::dynamic_pointer_cast<qv::AtlasSprite>(prop);
            if (sprite && sprite->isShown() && sprite->getDeck() && sprite->frameName.starts_with(prefix))
                found.push_back(sprite);
        }
    }
    return found;
}

/// Asks without the harness's alarm for a missing frame.
inline bool isFrameLoaded(drive::Harness& run, std::string_view frame, const qv::AtlasId& atlas) {
    qv::TexturePacker& packer = run.app().kit.texturePacker;
    auto alarm = std::exchange(packer.onMissingFrame, {});
    const bool isLoaded = packer.getTextureDeckFromTP(frame, atlas).has_value();
    packer.onMissingFrame = std::move(alarm);
    return isLoaded;
}

/// A played game that is judged by what its play screen draws.
struct PlayScreen : PlayedGame {
    static LevelData levelOf(GameMode mode, int level = 3) {
        return {.level = level, .remainingTime = 80, .mode = mode};
    }

    Sprites sprites(std::string_view prefix) { return spritesShown(run, prefix); }
    std::shared_ptr<qv::AtlasSprite> sprite(std::string_view prefix) { return sprites(prefix).at(0); }
    const std::vector<std::shared_ptr<engine::Prop>>& hudProps() {
        return sprite("hud.png")->layer()->props();
    }

    /// Draws the snake's first cells and keeps the finger down.
    void hold(int length) {
        run.down(run.cellPos({0, 0}));
        for (const Index cell : support::snake(length)) run.move(run.cellPos(cell));
    }
};

}  // namespace game
