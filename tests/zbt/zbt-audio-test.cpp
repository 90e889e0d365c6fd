/*
 * Exercises the audio class against a simulated engine, on its own sound nodes and, for Android,
 * through a bridge that records commands as text. The fixture sets up engine, device profile,
 * bridge and audio and puts both masters at 0.8. A test then sends requests, moves time on with
 * step, wait or stepsUntil, and checks volumes, nodes or recorded lines. There are 60 steps to a
 * second, so the length of a fade can be compared exactly. Reading the recorded lines also empties
 * them, so a check covers what came after the one before it.
 */
#include "zbt/zbt-audio.hpp"

#include <ranges>
#include <sstream>

#include "support/engine-fixture.hpp"

namespace zbt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const SoundRequest MUSIC{
    .soundFile = "menu.mp3", .soundId = "menu.mp3", .channelType = CHANNEL_MUSIC, .loop = true};
const SoundRequest EFFECT{.soundFile = "game-over.wav", .soundId = "game-over.wav"};

// Works on its own copy, so MUSIC itself stays without a fade. An empty time is handed on as it
// is, which leaves the length to the audio code.
SoundRequest fadingOut(SoundRequest request, std::optional<double> time) {
    request.fadeOut = true;
    request.time = time;
    return request;
}

// Stands in for the device's audio: it plays nothing and turns commands into lines such as "play
// menu". It answers with a fixed id and with the set of paths loaded so far.
class RecordingBridge : public ZBTVEXOAudioAndroid {
public:
    /// What was called since the last look.
    std::vector<std::string> calls() { return std::exchange(calls_, {}); }

    void init(int maxStreams) override { note("init", maxStreams); }
    void enablePlaySoundInstantly(bool enabled) override { note("instantly", enabled); }
    int loadSound(const std::string& path, bool) override { return note("loadSound", path); }
    int playSound(int id, int loops, double level) override { return note("playSound", id, loops, level); }
    // True from the first loadMusic on. Stopping does not take a path out of players_, so a track
    // played again gets "play" without another "loadMusic".
    bool isMusicPlayerExist(const std::string& path) override { return players_.contains(path); }
    void loadMusic(int channel, const std::string& path, bool loop, double left, double right) override {
        players_.insert(path);
        note("loadMusic", channel, path, loop, left, right);
    }
    void playMusic(const std::string& path) override { note("play", path); }
    void stopMusic(const std::string& path) override { note("stop", path); }
    void pauseMusic(const std::string& path) override { note("pause", path); }
    void setMusicVolume(const std::string&, double left, double) override {
        // Records just the number, without a name or path. Subtracting 0.05 again and again
        // gathers floating-point error, and rounding to hundredths keeps that out of the text.
        note(std::round(left * 100) / 100);
    }
    void updateMusicVolume(int channel, double left, double) override { note("level", channel, left); }
    void pauseAllMusics() override { note("pauseAll"); }
    void resumeAllMusics() override { note("resumeAll"); }

private:
    // Joins its arguments with spaces; a bool prints as 1 or 0. The 7 it returns serves as the id
    // from loadSound and playSound, which is why "playSound 7" turns up in the expected lines.
    int note(const auto& first, const auto&... rest) {
        std::ostringstream line;
        line << first;
        ((line << ' ' << rest), ...);
        calls_.push_back(line.str());
        return 7;
    }

    std::vector<std::string> calls_;
    std::set<std::string> players_;
};

// With both masters at 0.8, an effect of full volume is heard at 0.8 and music at 0.4, since the
// music channel plays at half its master. The numbers in the tests rest on these levels.
struct Audio : testing::Test, support::TestEngine {
    explicit Audio(const std::string& osBrand = "iOS") : TestEngine({osBrand}) {
        audio.init();
        audio.setMasterSoundVolume(0.8);
        audio.setMasterMusicVolume(0.8);
    }

    // audio is built from zbt and the address of bridge, so both are declared before it and
    // outlive it.
    ZBT zbt{engine.environment};
    RecordingBridge bridge;
    ZbTAudio audio{engine, zbt, &bridge};
};

TEST_F(Audio, ASoundPlaysAtItsBaseTimesItsChannelsLevel) {
    // An effect gives 0.7 * 0.8 = 0.56, and music 1 * 0.4. A volume of 1.5 is capped at 1 and
    // gives 0.8. The fixture does not set the ambient level, which is still 1.
    const std::tuple<Channel, double, float> cases[]{{CHANNEL_SFX, 0.7, 0.56f},
                                                     {CHANNEL_SFX, 1.5, 0.8f},
                                                     {CHANNEL_SFX, 0, 0},
                                                     {CHANNEL_MUSIC, 1, 0.4f},
                                                     {CHANNEL_AMBIENT, 0.5, 0.5f}};
    for (const auto& [channel, volume, heard] : cases) {
        const auto sound = audio.play({.soundFile = "slash.wav", .volume = volume, .channelType = channel});
        EXPECT_FLOAT_EQ(sound->getVolume(), heard);
    }
    EXPECT_FALSE(audio.loadSoundForAndroid("slash.ogg") || audio.playSoundForAndroid(7, 0));
    EXPECT_THAT(bridge.calls(), IsEmpty());
}

TEST_F(Audio, OnlyMusicFollowsItsMasterAndASwitchOnlyGatesLaterPlays) {
    const auto music = audio.play(MUSIC);
    const auto effect = audio.play(EFFECT);
    audio.setMasterMusicVolume(1);
    // An empty value changes nothing: the music stays at 1 * 0.5 from the line before.
    audio.setMasterMusicVolume({});
    audio.setMasterSoundVolume(0.1);
    EXPECT_FLOAT_EQ(music->getVolume(), 0.5f);
    EXPECT_FLOAT_EQ(effect->getVolume(), 0.8f);

    audio.enableMusic(false);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(audio.play(MUSIC) || audio.fadeIn(MUSIC));
}

TEST_F(Audio, AnIdMeansTheOldestSoundOfThatFile) {
    const auto older = audio.play(MUSIC);
    const auto newer = audio.play(MUSIC);
    // The request names no channel, so 0.25 is multiplied by the effects' 0.8 and not by music's
    // 0.4, which gives 0.2.
    audio.setVolume({.soundId = MUSIC.soundId, .volume = 0.25});
    EXPECT_FLOAT_EQ(older->getVolume(), 0.2f);
    audio.stopSound(MUSIC);
    // No sound with this id is playing, and the stop has to pass without touching the music.
    audio.stopSound(EFFECT);
    EXPECT_FALSE(older->isPlaying());
    EXPECT_TRUE(newer->isPlaying());
}

TEST_F(Audio, AFadeOutRemovesItsSoundASecondAfterItFallsSilent) {
    const auto music = audio.play(MUSIC);
    audio.stopSound(fadingOut(MUSIC, 1.5));
    // 1.5 s are 90 steps to silence, and the silent node then stays for 60 more.
    EXPECT_EQ(stepsUntil([&] { return music->getVolume() == 0; }), 90);
    EXPECT_EQ(stepsUntil([&] { return !audio.getSoundNode(MUSIC.soundId); }), 60);
    EXPECT_FALSE(music->isPlaying());
}

/// Time Up fades the track, and Menu or Retry stops it again while it fades.
TEST_F(Audio, ATrackStoppedTwiceInItsFadeFallsSilentOnceAndOnlyThenGoes) {
    // The fade takes 2 s and the removal one more, counted from the first stop. A second stop
    // after 0.8 s leaves 2.2 s, or 132 steps, and one after 1.5 s leaves 90 steps.
    for (const double between : {0.8, 1.5}) {
        const auto music = audio.play(MUSIC);
        audio.stopSound(fadingOut(MUSIC, 2));
        wait(between);
        audio.stopSound(fadingOut(MUSIC, 2));
        std::vector<float> heard;
        const int steps = stepsUntil([&] {
            // The -1 marks the step at which the sound is gone. It is popped before the checks, so
            // that back() is the last volume heard; the size check makes sure that one is left.
            heard.push_back(music->isPlaying() ? music->getVolume() : -1);
            return !music->isPlaying();
        });
        EXPECT_EQ(steps, engine::stepsIn(3 - between)) << "gone a second after the first fade";
        ASSERT_GE(heard.size(), 2U) << between << " s apart";
        heard.pop_back();
        EXPECT_TRUE(std::ranges::is_sorted(heard, std::greater()))
            << "never rises, " << between << " s apart";
        EXPECT_EQ(heard.back(), 0) << "silent before it goes, " << between << " s apart";
        EXPECT_FALSE(audio.getSoundNode(MUSIC.soundId));
        // Lets the second stop's own 3 s run out, so that nothing of it reaches the next round.
        wait(3);
    }
}

/// A track that fades is no longer the one that plays. Whatever plays of its id after it must not go with it.
TEST_F(Audio, AFadeOutEndsOnlyTheSoundThatFades) {
    // Counted from the first stop, the older sound goes at 3 s. The newer one starts and fades at
    // 1 s, is down to 0.2 at 2 s, is silent but present at 3 s and goes at 4 s. The second stop
    // has to pass over the older sound, though both have the same id.
    const auto older = audio.play(MUSIC);
    audio.stopSound(fadingOut(MUSIC, 2));
    wait(1);
    const auto newer = audio.play(MUSIC);
    audio.stopSound(fadingOut(MUSIC, 2));
    wait(1);
    EXPECT_FLOAT_EQ(newer->getVolume(), 0.2f) << "the newer one fades, halfway down";
    wait(1);
    EXPECT_FALSE(older->isPlaying());
    EXPECT_TRUE(newer->isPlaying());
    wait(1);
    EXPECT_FALSE(newer->isPlaying());

    // A stop too many while a track fades: the next play of the track goes on after both stops' times.
    audio.play(MUSIC);
    audio.stopSound(fadingOut(MUSIC, 2));
    wait(1.5);
    audio.stopSound(fadingOut(MUSIC, 2));
    wait(1.6);
    // This play comes 3.1 s after the first stop, when the old track is gone. The second stop's
    // removal would fall due at 1.5 + 3 = 4.5 s, which lies within the wait below.
    const auto next = audio.play(MUSIC);
    wait(5);
    EXPECT_TRUE(next->isPlaying());
    EXPECT_FLOAT_EQ(next->getVolume(), 0.4f);

    audio.stopSound(fadingOut(MUSIC, 2));
    wait(0.5);
    audio.stopSound(MUSIC);
    EXPECT_FALSE(next->isPlaying()) << "a stop at once cuts a fade short";
    EXPECT_FALSE(audio.getSoundNode(MUSIC.soundId));
}

TEST_F(Audio, AFadeOutIsWoundUpWhenItsPauseEnds) {
    const auto music = audio.play(MUSIC);
    // The stop arrives while the actions are detached. Reattaching has to finish it by itself,
    // since no step is run before the check.
    engine.actions.detachRoot();
    audio.stopSound(fadingOut(MUSIC, {}));
    engine.actions.reattachRoot();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(Audio, PausedMusicResumesOrIfItWasCleanedUpFadesInAnew) {
    const auto paused = audio.play(MUSIC);
    audio.pauseSound(MUSIC);
    EXPECT_TRUE(audio.isPlaying(MUSIC)) << "it still loops";
    audio.resumeSound(MUSIC);
    EXPECT_TRUE(paused->isPlaying());

    audio.pauseSound(MUSIC);
    // Playing another sound drops the paused music, so the resume below has to start the track
    // again from its id and channel.
    audio.play(EFFECT);
    EXPECT_FALSE(audio.isPlaying(MUSIC));
    audio.resumeSound({.soundId = MUSIC.soundId, .channelType = CHANNEL_MUSIC});
    const auto anew = audio.getSoundNode(MUSIC.soundId)->sound;
    EXPECT_EQ(anew->getVolume(), 0);
    // The comparison is exact, so the rise has to reach 0.8f itself, 300 steps or 5 s after it
    // began.
    EXPECT_EQ(stepsUntil([&] { return anew->getVolume() == 0.8f; }), 300);
}

// Checks the start-up calls and, by reading them, clears them for the test. Channel 0 is music, at
// 0.8 * 0.5 = 0.4; the effects' master sends nothing to the bridge.
struct AndroidAudio : Audio {
    AndroidAudio() : Audio("Android") {
        EXPECT_THAT(bridge.calls(), ElementsAre("init 100", "instantly 1", "level 0 0.4"));
    }
};

TEST_F(AndroidAudio, PlaysThroughTheBridgeWhileItsSwitchIsOn) {
    const int id = *audio.loadSoundForAndroid("slash.ogg");
    // The menu is played twice on purpose: the first play loads it, and the second finds its
    // player and just plays it.
    const auto playEverything = [&] {
        audio.playSoundForAndroid(id, 0, 0.5);
        audio.playMusicForAndroid(CHANNEL_MUSIC, "menu", true);
        audio.playMusicForAndroid(CHANNEL_MUSIC, "menu", true);
        audio.playMusicForAndroid(CHANNEL_AMBIENT, "surf", false);
        audio.resumeAllMusicsForAndroid();
    };
    playEverything();
    audio.setMasterAmbientVolume(0.3);
    EXPECT_THAT(bridge.calls(),
                ElementsAre("loadSound audio/slash.ogg", "playSound 7 0 0.4", "loadMusic 0 menu 1 0.4 0.4",
                            "play menu", "loadMusic 1 surf 0 1 1", "resumeAll", "level 1 0.3"));
    audio.enableSFX(false);
    audio.enableMusic(false);
    // With effects and music off, the ambient track and the resume are held back as well.
    playEverything();
    EXPECT_THAT(bridge.calls(), IsEmpty());
}

TEST_F(AndroidAudio, AFadeOutStepsDownFromTheLevelTheMusicPlaysAt) {
    audio.stopMusicForAndroid(CHANNEL_MUSIC, "menu", fadingOut({}, {}));
    // The first drop, to 0.35, comes with the stop itself. Nine volumes over 108 steps come to 12
    // steps each, so after 107 the track has not yet been stopped.
    step(107);
    EXPECT_THAT(bridge.calls(), ElementsAre("0.35", "0.3", "0.25", "0.2", "0.15", "0.1", "0.05", "0", "0"))
        << "the music played at 0.4";
    step();
    EXPECT_THAT(bridge.calls(), ElementsAre("stop menu"));

    // Dropping the detached actions still has to stop the track, or no fade would be left to end
    // it. The second track starts from a level of 0, has nothing to step down from and is stopped
    // at once.
    audio.stopMusicForAndroid(CHANNEL_MUSIC, "frozen", fadingOut({}, 1));
    engine.actions.detachRoot();
    engine.actions.dropDetachedRoot();
    audio.setMasterMusicVolume(0);
    audio.stopMusicForAndroid(CHANNEL_MUSIC, "silent", fadingOut({}, 1));
    EXPECT_THAT(bridge.calls(), ElementsAre("0.35", "stop frozen", "level 0 0", "stop silent"));
}

TEST_F(AndroidAudio, ATrackStoppedTwiceInItsFadeStepsDownOnce) {
    audio.stopMusicForAndroid(CHANNEL_MUSIC, "menu", fadingOut({}, {}));
    wait(0.8);
    audio.stopMusicForAndroid(CHANNEL_MUSIC, "menu", fadingOut({}, {}));
    wait(3);
    EXPECT_THAT(bridge.calls(),
                ElementsAre("0.35", "0.3", "0.25", "0.2", "0.15", "0.1", "0.05", "0", "0", "stop menu"));
}

TEST_F(AndroidAudio, APlayOrAStopAtOnceEndsAFadeAndTheAmbientFadesUnderItsOwnCap) {
    audio.playMusicForAndroid(CHANNEL_MUSIC, "menu", true);
    audio.stopMusicForAndroid(CHANNEL_MUSIC, "menu", fadingOut({}, {}));
    wait(0.5);
    // This play ends the menu's fade after three drops, and no late stop may follow. The plain
    // stop does the same for track1, and the 3 s wait would bring out any drop left over.
    audio.playMusicForAndroid(CHANNEL_MUSIC, "menu", true);
    audio.stopMusicForAndroid(CHANNEL_MUSIC, "track1", fadingOut({}, {}));
    wait(0.5);
    audio.stopMusicForAndroid(CHANNEL_MUSIC, "track1", {});
    wait(3);
    EXPECT_THAT(bridge.calls(), ElementsAre("loadMusic 0 menu 1 0.4 0.4", "0.35", "0.3", "0.25", "play menu",
                                            "0.35", "0.3", "0.25", "stop track1"));

    // The ambient falls by 0.1 from its level of 1, where music falls by 0.05 from 0.4.
    audio.setMasterAmbientVolume(1);
    audio.stopMusicForAndroid(CHANNEL_AMBIENT, "surf", fadingOut({}, {}));
    wait(0.3);
    EXPECT_THAT(bridge.calls(), ElementsAre("level 1 1", "0.9", "0.8"));
}

}  // namespace
}  // namespace zbt
