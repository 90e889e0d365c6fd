#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "zbt/bridges.hpp"
#include "zbt/zbt-config.hpp"
#include "zbt/zbt-list.hpp"

namespace zbt {

inline constexpr std::string_view SOUND_DIR = "audio";
inline constexpr double DEFAULT_FADE_IN_TIME = 5;
inline constexpr double DEFAULT_FADE_OUT_TIME = 5;

enum Channel { CHANNEL_SFX = 1, CHANNEL_MUSIC = 2, CHANNEL_AMBIENT = 3 };

/// Each operation reads the fields it needs.
struct SoundRequest {
    std::string soundFile;  ///< With its extension, in the audio folder.
    std::string soundId;    ///< The file of a sound that was played earlier.
    double volume = 1;
    Channel channelType = CHANNEL_SFX;
    bool loop = false;
    bool fadeOut = false;
    std::optional<double> time;  ///< Of a fade, in seconds.
};

/// The audio player: engine sounds on iOS and the desktop, the host's native players on Android.
class ZbTAudio {
public:
    struct SoundNode {
        std::string soundId;
        std::shared_ptr<engine::Sound> sound;
        Channel channelType = CHANNEL_SFX;
        double baseVolume = 1;  ///< Before any master volume.
        /// Runs from a fade-out's start until the sound is removed, a second after the fade.
        engine::ActionHandle fadeOut;
    };

    /// `android` is needed on Android only.
    ZbTAudio(engine::Engine& engine, const ZBT& zbt, ZBTVEXOAudioAndroid* android);

    void init();

    // A switch only gates later plays.
    void enableSFX(bool enabled) { channel(CHANNEL_SFX).enabled = enabled; }
    void enableMusic(bool enabled) { channel(CHANNEL_MUSIC).enabled = enabled; }
    void enableAmbient(bool enabled) { channel(CHANNEL_AMBIENT).enabled = enabled; }
    bool isSFXConfigured() const { return channel(CHANNEL_SFX).enabled; }
    bool isMusicConfigured() const { return channel(CHANNEL_MUSIC).enabled; }
    bool isAmbientConfigured() const { return channel(CHANNEL_AMBIENT).enabled; }

    /// Effects take the new volume at their next play; music and ambient sounds follow at once.
    void setMasterSoundVolume(std::optional<double> volume) { setMaster(CHANNEL_SFX, volume); }
    void setMasterMusicVolume(std::optional<double> volume) { setMaster(CHANNEL_MUSIC, volume); }
    void setMasterAmbientVolume(std::optional<double> volume) { setMaster(CHANNEL_AMBIENT, volume); }
    double getMasterSoundVolume() const { return channel(CHANNEL_SFX).master; }
    double getMasterMusicVolume() const { return channel(CHANNEL_MUSIC).master; }
    double getMasterAmbientVolume() const { return channel(CHANNEL_AMBIENT).master; }
    void setMaxMusicVolume(double volume) { maxMusicVolume_ = volume; }
    double getMaxMusicVolume() const { return maxMusicVolume_; }

    /// Null while the request's channel is switched off.
    std::shared_ptr<engine::Sound> play(const SoundRequest& request);
    std::shared_ptr<engine::Sound> fadeIn(SoundRequest request);
    // These act on the oldest sound of the request's id, and ignore an id that none has. A fade-out passes
    // over a sound that fades out already.
    bool isPlaying(const SoundRequest& request);
    void pauseSound(const SoundRequest& request);
    void resumeSound(SoundRequest request);
    void stopSound(const SoundRequest& request);
    void setVolume(const SoundRequest& request);
    SoundNode* getSoundNode(const std::string& soundId);
    void deleteSound(const std::string& soundId);
    /// Forgets sounds that are not playing.
    void freeMemory();

    std::optional<int> loadSoundForAndroid(const std::string& fileName);
    std::optional<int> playSoundForAndroid(int soundId, int loopCount, double volume = 1);
    void playMusicForAndroid(Channel type, const std::string& path, bool loop);
    void stopMusicForAndroid(Channel type, const std::string& path, const SoundRequest& request);
    /// `level` is on the scale of the channel's master volume, which the channel's cap brings down to the
    /// player's. Music has a cap; the ambient channel has none.
    void setMusicVolumeForAndroid(const std::string& path, double level, Channel type = CHANNEL_MUSIC);
    void pauseMusicForAndroid(const std::string& path) { android_->pauseMusic(path); }
    void pauseAllMusicsForAndroid() { android_->pauseAllMusics(); }
    void resumeAllMusicsForAndroid();

private:
    struct ChannelState {
        bool enabled = true;
        double master = 1;
    };

    ChannelState& channel(Channel type) { return channels_[static_cast<std::size_t>(type - 1)]; }
    const ChannelState& channel(Channel type) const { return channels_[static_cast<std::size_t>(type - 1)]; }
    /// What a channel's master volume is scaled by on its way to the speaker.
    double cap(Channel type) const;
    double outputLevel(Channel type) const;
    void setMaster(Channel type, std::optional<double> volume);
    SoundNode* soundToStop(const SoundRequest& request);
    void deleteNode(const engine::Sound& sound);
    void fadeOutMusicForAndroid(const std::string& path, Channel type, double level, double stepDelay);

    engine::Engine& engine_;
    const ZBT& zbt_;
    ZBTVEXOAudioAndroid* android_;
    ZBTList<SoundNode> nodes_;
    std::array<ChannelState, 3> channels_;
    double maxMusicVolume_ = 0.6;
    /// The next step of each track's fade-out, by path.
    std::map<std::string, engine::ActionHandle> fadesForAndroid_;
    engine::Scope scope_;
};

}  // namespace zbt
