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

double ZbTAudio::outputLevel(Channel type) const {
    return channel(type).master * (type == CHANNEL_MUSIC ? maxMusicVolume_ : 1);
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
    const SoundNode* node = getSoundNode(request.soundId);
    if (!node) return;
    node->sound->setLooping(false);
    const auto finish = [this, id = request.soundId] { deleteSound(id); };
    if (!request.fadeOut) return finish();

    const double time = request.time.value_or(DEFAULT_FADE_OUT_TIME);
    node->sound->seekVolume(scope_, 0, time);
    ZBTTimer::startTimer(scope_, time + 1, finish).whenDropped(finish);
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
    SoundNode* node = getSoundNode(soundId);
    if (!node) return;
    node->sound->stop();
    nodes_.removeObjectAtIndex(static_cast<int>(node - nodes_.objectAtIndex(1)) + 1);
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
    if (android_->isMusicPlayerExist(path)) return android_->playMusic(path);
    const double level = outputLevel(type == CHANNEL_AMBIENT ? CHANNEL_AMBIENT : CHANNEL_MUSIC);
    android_->loadMusic(nativeChannel(type), path, loop, level, level);
}

void ZbTAudio::stopMusicForAndroid(Channel type, const std::string& path, const SoundRequest& request) {
    if (!request.fadeOut) return android_->stopMusic(path);
    const double from = type == CHANNEL_AMBIENT ? getMasterAmbientVolume() : getMasterMusicVolume();
    fadeOutMusicForAndroid(path, from, request.time.value_or(2) * 0.1);
}

void ZbTAudio::fadeOutMusicForAndroid(const std::string& path, double level, double stepDelay) {
    const auto finish = [this, path] { android_->stopMusic(path); };
    if (level <= 0) return finish();
    const double lower = std::max(level - 0.1, 0.0);
    setMusicVolumeForAndroid(path, lower);
    ZBTTimer::startTimer(scope_, stepDelay, [=, this] {
        fadeOutMusicForAndroid(path, lower, stepDelay);
    }).whenDropped(finish);
}

/// A fade runs on the master's scale, from the master down; the player hears it under the music's cap, as
/// it heard the music. Sent as a share of the master again, the first step would swell the track by half.
void ZbTAudio::setMusicVolumeForAndroid(const std::string& path, double level) {
    android_->setMusicVolume(path, level * getMaxMusicVolume(), level * getMaxMusicVolume());
}

void ZbTAudio::resumeAllMusicsForAndroid() {
    if (isMusicConfigured()) android_->resumeAllMusics();
}

}  // namespace zbt
