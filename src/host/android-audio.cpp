/*
 * Plays the game's Android audio calls through the engine's mixer. Effects are known by number and
 * are fetched from the mixer at each play; music is known by its path, with one player for each in
 * `players_`. A music call for a path that was never loaded does nothing. Each player remembers
 * its usual level apart from the sound's present volume, so a fade can be undone.
 */
#include "host/android-audio.hpp"

#include "zbt/zbt-audio.hpp"

namespace host {
namespace {

float average(double left, double right) {
    return static_cast<float>((left + right) / 2);
}

}  // namespace

/// A raw resource, "android.resource://PACKAGE/raw/NAME", is the audio folder's "NAME.ogg".
std::filesystem::path AndroidAudio::fileOf(std::string_view path) const {
    if (!path.starts_with("android.resource://")) return engine_.asset(path);
    return (engine_.asset(zbt::SOUND_DIR) / std::filesystem::path(path).filename()).replace_extension(".ogg");
}

AndroidAudio::Player* AndroidAudio::find(const std::string& path) {
    const auto found = players_.find(path);
    return found == players_.end() ? nullptr : &found->second;
}

int AndroidAudio::loadSound(const std::string& path, bool /*isAsset*/) {
    effects_.push_back(engine_.mixer.load(fileOf(path))->file());
    // The size after the push is the new id: the first sound gets 1, which `playSound` turns back
    // into index 0.
    return static_cast<int>(effects_.size());
}

int AndroidAudio::playSound(int soundId, int loopCount, double level) {
    // An id that was never given out throws; 0 wraps to a huge index and throws too.
    const auto sound = engine_.mixer.load(effects_.at(static_cast<std::size_t>(soundId - 1)));
    sound->setVolume(static_cast<float>(level));
    sound->setLooping(loopCount < 0);
    sound->play();
    return ++streams_;
}

void AndroidAudio::loadMusic(int channel, const std::string& path, bool loop, double left, double right) {
    // Stops an earlier player of this path before its entry is overwritten, since afterwards no
    // call could reach its sound.
    stopMusic(path);
    const auto sound = engine_.mixer.load(fileOf(path));
    sound->setLooping(loop);
    players_[path] = {sound, channel, average(left, right)};
    playMusic(path);
}

void AndroidAudio::playMusic(const std::string& path) {
    const Player* player = find(path);
    if (!player) return;
    // Undoes what `setMusicVolume` did, even if the music is still playing.
    player->sound->setVolume(player->usualLevel);
    if (!player->sound->isPlaying()) player->sound->play();
}

void AndroidAudio::stopMusic(const std::string& path) {
    if (const Player* player = find(path)) player->sound->stop();
}

void AndroidAudio::pauseMusic(const std::string& path) {
    if (const Player* player = find(path)) player->sound->pause();
}

void AndroidAudio::setMusicVolume(const std::string& path, double left, double right) {
    // Leaves `usualLevel` alone, so the change lasts only until the next play.
    if (const Player* player = find(path)) player->sound->setVolume(average(left, right));
}

void AndroidAudio::updateMusicVolume(int channel, double left, double right) {
    for (auto& [path, player] : players_) {
        if (player.channel != channel) continue;
        player.usualLevel = average(left, right);
        player.sound->setVolume(player.usualLevel);
    }
}

void AndroidAudio::pauseAllMusics() {
    for (const auto& [path, player] : players_) player.sound->pause();
}

void AndroidAudio::resumeAllMusics() {
    for (const auto& [path, player] : players_) {
        if (player.sound->isPaused()) player.sound->play();
    }
}

}  // namespace host
