/*
 * Plays sound effects and music through one player, choosing the route by platform. Android plays
 * cues by ids loaded beforehand and music by resource path, while other platforms use file names
 * with their extension. On Android, loadSoundForAndroids therefore has to run before cues can be
 * heard.
 */
#include "game/effects/swipe-audio.hpp"

#include "zbt/zbt-timer.hpp"

namespace game {

SwipeAudio::SwipeAudio(engine::Engine& engine, const zbt::ZBT& zbt, zbt::ZbTAudio& player,
                       const std::string& packageId)
    : ANDROID_RES_RAW_PATH("android.resource://" + packageId + "/raw/"),
      zbt_(zbt),
      player_(player),
      scope_(engine.actions) {}

void SwipeAudio::loadSoundForAndroids() {
    // Ids are stored in the order of SOUND_NAMES, and play looks them up by `cue.index`, so both
    // must follow the same order.
    std::ranges::transform(SOUND_NAMES, androidIds_.begin(), [this](std::string_view name) {
        return player_.loadSoundForAndroid(std::string(name) + zbt_.getSfxFormat());
    });
}

void SwipeAudio::play(Cue cue, double volume) {
    if (!zbt_.isAndroid()) {
        // A cue without a loaded id is skipped silently.
        player_.play({.soundFile = fileOf(cue), .volume = volume});
    } else if (const auto id = androidIds_.at(cue.index)) {
        player_.playSoundForAndroid(*id, 0);
    }
}

/// A burst of requests sounds once. The guard is shut exactly while its timer lives, so it also reopens
/// when the timer is dropped with a game that was left.
void SwipeAudio::playGuarded(Cue cue, engine::ActionHandle& guard) {
    // A refused request does not prolong the wait: of requests at 0, 0.1 and 0.25 seconds, the
    // first and third sound.
    if (guard.isActive()) return;
    play(cue);
    guard = zbt::ZBTTimer::startTimer(scope_, 0.2, [] {});
}

void SwipeAudio::playCountdownSound(double volume) {
    constexpr Cue TICK = "countdown-timer-tick";
    if (zbt_.isAndroid()) return play(TICK);
    const zbt::SoundRequest tick{
        .soundFile = fileOf(TICK), .soundId = fileOf(TICK), .volume = volume, .loop = true};
    // Repeated calls adjust the running loop instead of starting a second one.
    if (player_.isPlaying(tick)) {
        player_.setVolume(tick);
    } else {
        player_.play(tick);
    }
}

void SwipeAudio::stopCountdownSound() {
    player_.stopSound({.soundId = fileOf("countdown-timer-tick")});
}

void SwipeAudio::playMusic(const MusicRecord& music) {
    if (zbt_.isAndroid()) {
        player_.playMusicForAndroid(music.channelType, ANDROID_RES_RAW_PATH + music.soundFile, music.loop);
    } else {
        player_.play({.soundFile = music.soundFile + music.soundExt,
                      .channelType = music.channelType,
                      .loop = music.loop});
    }
}

void SwipeAudio::stopMusic(const MusicRecord& music) {
    const zbt::SoundRequest stop{
        .soundId = music.soundFile + music.soundExt, .fadeOut = music.fadeOut, .time = music.time};
    if (zbt_.isAndroid()) {
        // Channel and path must be put together exactly as in playMusic, since they name the track
        // to stop.
        player_.stopMusicForAndroid(music.channelType, ANDROID_RES_RAW_PATH + music.soundFile, stop);
    } else {
        player_.stopSound(stop);
    }
}

}  // namespace game
