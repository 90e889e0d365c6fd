#include "zbt/zbt-audio.hpp"

#include "zbt/zbt-timer.hpp"

namespace zbt {
namespace {

int nativeChannel(Channel type) {
    return type == CHANNEL_AMBIENT ? 1 : 0;
}

std::string soundPath(const std::string& fileName) {
    return std::string(SOUND_DIR) + '/' + fileName;
}

}  // namespace

ZbTAudio::ZbTAudio(engine::Engine& engine, const ZBT& zbt, ZBTVEXOAudioAndroid* android)
    : engine_(engine), zbt_(zbt), android_(android), scope_(engine.actions) {}

void ZbTAudio::init() {
    if (zbt_.isChrome()) return;
    if (zbt_.isAndroid()) {
        android_->init(100);
        android_->enablePlaySoundInstantly(true);
    } else {
        engine_.mixer.masterVolume = 1;
    }
    setMaxMusicVolume(0.5);
}

double ZbTAudio::cap(Channel type) const {
    return type == CHANNEL_MUSIC ? maxMusicVolume_ : 1;
}

double ZbTAudio::outputLevel(Channel type) const {
    return channel(type).master * cap(type);
}

void ZbTAudio::setMaster(Channel type, std::optional<double> volume) {
    if (!volume) return;
    channel(type).master = *volume;
    if (type == CHANNEL_SFX) return;
    const double level = outputLevel(type);
    if (zbt_.isAndroid()) {
        android_->updateMusicVolume(nativeChannel(type), level, level);
        return;
    }
    for (const SoundNode& node : nodes_) {
        if (node.channelType == type) node.sound->setVolume(static_cast<float>(node.baseVolume * level));
    }
}

std::shared_ptr<engine::Sound> ZbTAudio::play(const SoundRequest& request) {
    if (!channel(request.channelType).enabled) return nullptr;
    const double base = std::min(request.volume, 1.0);
    auto sound = engine_.mixer.load(engine_.asset(soundPath(request.soundFile)));
    sound->play();
    sound->setVolume(static_cast<float>(base * outputLevel(request.channelType)));
    sound->setLooping(request.loop);
    nodes_.add({request.soundFile, sound, request.channelType, base});
    freeMemory();
    return sound;
}

std::shared_ptr<engine::Sound> ZbTAudio::fadeIn(SoundRequest request) {
    const double target = std::exchange(request.volume, 0);
    auto sound = play(request);
    if (!sound) return nullptr;
    nodes_.getLast()->baseVolume = target;
    sound->seekVolume(scope_, static_cast<float>(target * channel(request.channelType).master),
                      request.time.value_or(DEFAULT_FADE_IN_TIME));
    return sound;
}

bool ZbTAudio::isPlaying(const SoundRequest& request) {
    const SoundNode* node = getSoundNode(request.soundId);
    return node && (node->sound->isPlaying() || node->sound->isLooping());
}

void ZbTAudio::pauseSound(const SoundRequest& request) {
    if (const SoundNode* node = getSoundNode(request.soundId)) node->sound->pause();
}

void ZbTAudio::resumeSound(SoundRequest request) {
    if (const SoundNode* node = getSoundNode(request.soundId)) {
        if (!node->sound->isPlaying()) node->sound->play();
        return;
    }
    request.soundFile = request.soundId;
    fadeIn(request);
}

void ZbTAudio::stopSound(const SoundRequest& request) {
    SoundNode* node = soundToStop(request);
    if (!node) return;
    node->sound->setLooping(false);
    if (!request.fadeOut) return deleteNode(*node->sound);

    const double time = request.time.value_or(DEFAULT_FADE_OUT_TIME);
    node->sound->seekVolume(scope_, 0, time);
    // The very sound that faded goes: by then a newer one of its id may be playing.
    const auto finish = [this, sound = std::weak_ptr(node->sound)] {
        if (const auto faded = sound.lock()) deleteNode(*faded);
    };
    node->fadeOut = ZBTTimer::startTimer(scope_, time + 1, finish).whenDropped(finish);
}

/// A sound fades out once. Faded again, it would fall slower, and the first fade's removal would cut it while
/// still heard. So a second fade-out leaves a fading sound to its fade and takes a newer sound of the id, if
/// one plays; only a stop at once cuts a fade short.
ZbTAudio::SoundNode* ZbTAudio::soundToStop(const SoundRequest& request) {
    SoundNode* fading = nullptr;
    for (SoundNode& node : nodes_) {
        if (node.soundId != request.soundId) continue;
        if (!node.fadeOut.isActive()) return &node;
        if (!fading) fading = &node;
    }
    return request.fadeOut ? nullptr : fading;
}

void ZbTAudio::setVolume(const SoundRequest& request) {
    SoundNode* node = getSoundNode(request.soundId);
    if (!node) return;
    node->baseVolume = request.volume;
    node->sound->setVolume(static_cast<float>(request.volume * channel(node->channelType).master));
}

ZbTAudio::SoundNode* ZbTAudio::getSoundNode(const std::string& soundId) {
    const auto found = std::ranges::find(nodes_, soundId, &SoundNode::soundId);
    return found == nodes_.end() ? nullptr : &*found;
}

void ZbTAudio::deleteSound(const std::string& soundId) {
    if (const SoundNode* node = getSoundNode(soundId)) deleteNode(*node->sound);
}

void ZbTAudio::deleteNode(const engine::Sound& sound) {
    const auto found =
        std::ranges::find(nodes_, &sound, [](const SoundNode& node) { return node.sound.get(); });
    if (found == nodes_.end()) return;
    found->fadeOut.stop();
    found->sound->stop();
    nodes_.removeObjectAtIndex(static_cast<int>(found - nodes_.begin()) + 1);
}

void ZbTAudio::freeMemory() {
    nodes_.iterate([this](int position, const SoundNode& node) {
        if (!node.sound->isPlaying()) nodes_.removeObjectAtIndex(position);
    });
}

std::optional<int> ZbTAudio::loadSoundForAndroid(const std::string& fileName) {
    if (!zbt_.isAndroid()) return std::nullopt;
    return android_->loadSound(soundPath(fileName), true);
}

std::optional<int> ZbTAudio::playSoundForAndroid(int soundId, int loopCount, double volume) {
    if (!zbt_.isAndroid() || !isSFXConfigured()) return std::nullopt;
    return android_->playSound(soundId, loopCount, volume * getMasterSoundVolume());
}

void ZbTAudio::playMusicForAndroid(Channel type, const std::string& path, bool loop) {
    if (!isMusicConfigured()) return;
    // The track is wanted again, and the last step of its fade would stop it.
    fadesForAndroid_[path].stop();
    if (android_->isMusicPlayerExist(path)) return android_->playMusic(path);
    const double level = outputLevel(type == CHANNEL_AMBIENT ? CHANNEL_AMBIENT : CHANNEL_MUSIC);
    android_->loadMusic(nativeChannel(type), path, loop, level, level);
}

void ZbTAudio::stopMusicForAndroid(Channel type, const std::string& path, const SoundRequest& request) {
    ZBTTimer::Handle& fade = fadesForAndroid_[path];
    if (!request.fadeOut) {
        fade.stop();
        return android_->stopMusic(path);
    }
    // One fade a track. A second one would start again from the top, and its steps fall between the first
    // one's: the track would swell and flutter until both had ended. The first one ends as it would have.
    if (fade.isActive()) return;
    const Channel kind = type == CHANNEL_AMBIENT ? CHANNEL_AMBIENT : CHANNEL_MUSIC;
    fadeOutMusicForAndroid(path, kind, channel(kind).master, request.time.value_or(2) * 0.1);
}

void ZbTAudio::fadeOutMusicForAndroid(const std::string& path, Channel type, double level, double stepDelay) {
    const auto finish = [this, path] { android_->stopMusic(path); };
    if (level <= 0) return finish();
    const double lower = std::max(level - 0.1, 0.0);
    setMusicVolumeForAndroid(path, lower, type);
    fadesForAndroid_[path] = ZBTTimer::startTimer(scope_, stepDelay, [=, this] {
                                 fadeOutMusicForAndroid(path, type, lower, stepDelay);
                             }).whenDropped(finish);
}

/// A fade runs on the master's scale, from the master down; the player hears it under the channel's cap, as
/// it heard the track. Sent as a share of the master again, the first step would swell the music by half.
void ZbTAudio::setMusicVolumeForAndroid(const std::string& path, double level, Channel type) {
    const double heard = level * cap(type);
    android_->setMusicVolume(path, heard, heard);
}

void ZbTAudio::resumeAllMusicsForAndroid() {
    if (isMusicConfigured()) android_->resumeAllMusics();
}

}  // namespace zbt
