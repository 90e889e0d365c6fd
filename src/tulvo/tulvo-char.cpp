/*
 * Plays skeletal animations on characters built from data that is read once per id. The manager
 * must load an id before it can hand out its characters, and a character needs its data before it
 * can play. Each tick places the sprites from the current pose, then advances the animation state
 * and applies it to the pose for the next tick.
 */
#include "tulvo/tulvo-char.hpp"

#include "qv/kit.hpp"
#include "zbt/zbt-timer.hpp"

namespace tulvo {

void TulvoChar::loadData(std::shared_ptr<CharData> data, int id, bool support4xGfx) {
    data_ = std::move(data);
    setName(std::to_string(id));
    skeleton_.emplace(kit(), data_->skeleton, *this, id, support4xGfx);
}

void TulvoChar::playAnim(const Playback& playback, engine::Callback onComplete) {
    playback_ = playback;
    if (playback.isLoop) {
        // Throws for a name that was not among the looping animations given to loadChar.
        state_ = &data_->loops.at(std::string(playback.name));
    } else {
        state_ = &oneShot_.emplace(data_->skeleton);
        state_->setAnimation(playback.name, false);
        state_->onEnd = [this, onComplete = std::move(onComplete)] {
            stopAnimation();
            if (onComplete) onComplete();
        };
    }
    loop();
}

void TulvoChar::loop() {
    // Armed before the state moves on, so that a one-shot ending in this tick can cancel it
    // through stopAnimation.
    zbt::ZBTTimer::restartTimer(tick_, scope(), playback_.fps, [this] { loop(); });
    skeleton_->updateWorldTransform();
    state_->update(playback_.speed);
    state_->apply(skeleton_->pose);
}

void TulvoCharManager::loadChar(int id, const std::string& skeletonFile, std::string_view atlasBase,
                                std::span<const std::string_view> loopingAnims) {
    // Comes before the early return because unloadChar drops only the atlas: an id loaded again
    // needs its image back, while its skeleton and loops are still here.
    kit_.texturePacker.loadFromPack(id, atlasBase, ".webp");
    if (chars_.contains(id)) return;
    auto data = std::make_shared<CharData>();
    data->skeleton = engine::readSkeletonData(kit_.resourceManager.readFile(skeletonFile), skeletonFile);
    for (const std::string_view name : loopingAnims) {
        auto& state = data->loops.emplace(name, data->skeleton).first->second;
        state.setAnimation(name, true);
        // Characters that share a skeleton would otherwise breathe and blink as one.
        state.update(kit_.engine.scenery.real(0, 10));
    }
    chars_[id] = std::move(data);
}

std::shared_ptr<TulvoChar> TulvoCharManager::getChar(int id, bool support4xGfx) const {
    const auto found = chars_.find(id);
    if (found == chars_.end()) return nullptr;
    auto character = std::make_shared<TulvoChar>(kit_);
    character->loadData(found->second, id, support4xGfx);
    character->setScale(kit_.zbt.globalScale());
    return character;
}

void TulvoCharManager::unloadChar(int id) {
    kit_.texturePacker.removeTPTexture(id);
}

}  // namespace tulvo
