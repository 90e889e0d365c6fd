#pragma once

#include "engine/engine.hpp"
#include "zbt/bridges.hpp"

namespace host {

/// Android's sound pool and music players, played through the engine's mixer. The game never pans, so the
/// two sides' levels are averaged.
class AndroidAudio final : public zbt::ZBTVEXOAudioAndroid {
public:
    explicit AndroidAudio(engine::Engine& engine) : engine_(engine) {}

    // The mixer plays any number of sounds, and each at once.
    void init(int /*maxStreams*/) override {}
    void enablePlaySoundInstantly(bool /*enabled*/) override {}

    int loadSound(const std::string& path, bool isAsset) override;
    /// A negative loop count loops for ever; any other plays once.
    int playSound(int soundId, int loopCount, double level) override;

    bool isMusicPlayerExist(const std::string& path) override { return players_.contains(path); }
    void loadMusic(int channel, const std::string& path, bool loop, double left, double right) override;
    void playMusic(const std::string& path) override;
    void stopMusic(const std::string& path) override;
    void pauseMusic(const std::string& path) override;
    void setMusicVolume(const std::string& path, double left, double right) override;
    void updateMusicVolume(int channel, double left, double right) override;
    void pauseAllMusics() override;
    /// Leaves a stopped player stopped.
    void resumeAllMusics() override;

private:
    struct Player {
        std::shared_ptr<engine::Sound> sound;
        int channel = 0;
        float usualLevel = 1;  ///< What a fade-out started from, and the next play returns to.
    };

    Player* find(const std::string& path);
    std::filesystem::path fileOf(std::string_view path) const;

    engine::Engine& engine_;
    std::vector<std::filesystem::path> effects_;  ///< By sound id, which counts from 1.
    int streams_ = 0;
    std::map<std::string, Player> players_;
};

}  // namespace host
