/*
 * Plays the game's sound cues through the audio player into a mixer, once as iOS and once as
 * Android. The mixer's start callback records the file name and volume of a sound, and started()
 * hands that list over and empties it, while playing() looks at what can be heard at this moment.
 * With these two views the tests check volumes, repeat guards, the countdown, the music fades and
 * the off switches.
 */
#include "game/effects/swipe-audio.hpp"

#include "host/android-audio.hpp"
#include "support/engine-fixture.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

/// The parameter is the operating system, and so the audio back end.
struct SoundCues : testing::TestWithParam<const char*>, support::TestEngine {
    using Plays = std::vector<std::pair<std::string, float>>;

    SoundCues() : TestEngine({GetParam(), 768, 1024}) {
        player.init();
        if (zbt.isAndroid()) cues.loadSoundForAndroids();
        engine.mixer.onStart = [this](const engine::Sound& sound) {
            plays.emplace_back(sound.file().stem(), sound.getVolume());
        };
    }

    /// The base name and volume of what has started since the last call.
    Plays started() {
        // Has the mixer report its starts first, so that they are in the list when it is taken.
        // The exchange leaves an empty list for the next call.
        engine.mixer.reportStarts();
        return std::exchange(plays, {});
    }

    Plays playing() const {
        Plays found;
        for (const auto& sound : engine.mixer.sounds()) {
            if (sound->isPlaying()) found.emplace_back(sound->file().stem(), sound->getVolume());
        }
        return found;
    }

    // The order of these members matters: the player is given zbt and android, and the cues are
    // given the player.
    zbt::ZBT zbt{engine.environment};
    host::AndroidAudio android{engine};
    zbt::ZbTAudio player{engine, zbt, &android};
    SwipeAudio cues{engine, zbt, player, "com.example.test"};
    Plays plays;
};

INSTANTIATE_TEST_SUITE_P(On, SoundCues, testing::Values("iOS", "Android"),
                         [](const auto& test) { return std::string(test.param); });

TEST_P(SoundCues, EachVariantHasItsOwnFile) {
    const struct {
        void (SwipeAudio::*play)(int);
        std::string name;
        int variants;
    } families[]{{&SwipeAudio::playPunchSound, "punch-", SwipeAudio::PUNCH_VARIANTS},
                 {&SwipeAudio::playMonsterGrowlSound, "monster-growl-", SwipeAudio::GROWL_VARIANTS},
                 {&SwipeAudio::playMonsterDieSound, "monster-die-", SwipeAudio::DEATH_VARIANTS}};
    for (const auto& family : families) {
        for (int variant = 1; variant <= family.variants; ++variant) {
            (cues.*family.play)(variant);
            EXPECT_THAT(started(), ElementsAre(Pair(family.name + std::to_string(variant), 1)));
        }
    }
}

TEST_P(SoundCues, EveryNameHasASoundFile) {
    for (const std::string_view name : SOUND_NAMES) {
        EXPECT_NO_THROW(player.play({.soundFile = std::string(name) + zbt.getSfxFormat()})) << name;
    }
}

TEST_P(SoundCues, TheLevelJinglesAreSofterExceptOnAndroid) {
    player.setMasterSoundVolume(0.5);
    cues.playLevelStartSound();
    cues.playLevelClearSound();
    cues.playTimeUpSound();
    // The two level jingles play at 0.7 of the master volume, so 0.5 becomes 0.35, except on
    // Android. The time-up sound keeps 0.5 on both.
    const auto soft = FloatEq(zbt.isAndroid() ? 0.5f : 0.35f);
    EXPECT_THAT(started(),
                ElementsAre(Pair("level_start", soft), Pair("level-clear", soft), Pair("game-over", 0.5f)));
}

TEST_P(SoundCues, AGuardedCueSoundsOncePerWindowWhichRefusalsDoNotLengthen) {
    const auto request = [&] {
        cues.playMatch3BombExplodeSound();
        cues.playPieceDropSound();
        cues.playFruitDropSound();
        return started();
    };
    EXPECT_THAT(request(), SizeIs(3));
    // The bomb and the drop are refused at 0.15 seconds but sound again at 0.2. If the refusal had
    // started a new window, they would still be blocked then.
    wait(0.15);
    EXPECT_THAT(request(), ElementsAre(Pair("piece-drop-fruit", 1)));
    wait(0.05);
    EXPECT_THAT(request(), SizeIs(3));
}

TEST_P(SoundCues, AGuardReopensWhenItsGameIsPausedAndLeft) {
    cues.playMatch3BombExplodeSound();
    cues.playPieceDropSound();
    // Sets the running actions aside and later throws them away, as when a paused game is left. A
    // guard that waits for such an action to reopen it would stay shut for good.
    engine.actions.detachRoot();
    wait(1);
    engine.actions.dropDetachedRoot();
    // Discards the starts of the first round, so only the second one is checked.
    started();
    cues.playMatch3BombExplodeSound();
    cues.playPieceDropSound();
    EXPECT_THAT(started(), ElementsAre(Pair("match3-bomb-explode", 1), Pair("piece-drop", 1)));
}

TEST_P(SoundCues, TheCountdownIsSingleTicksOnAndroidAndASwellingLoopElsewhere) {
    constexpr auto TICK = "countdown-timer-tick";
    cues.playCountdownSound(0);
    wait(5);
    cues.playCountdownSound(0.5);
    // Each call starts a new tick on Android. Elsewhere the second call finds the loop running and
    // only raises its volume from 0 to 0.5.
    EXPECT_THAT(started(), SizeIs(zbt.isAndroid() ? 2 : 1));
    EXPECT_THAT(playing(), ElementsAre(Pair(TICK, zbt.isAndroid() ? 1 : 0.5f)));
    cues.stopCountdownSound();
    // On Android the stop lets the last tick play to its end, while the loop elsewhere falls
    // silent at once.
    EXPECT_THAT(playing(), SizeIs(zbt.isAndroid() ? 1 : 0));
    cues.playCountdownSound(1);
    EXPECT_THAT(started(), ElementsAre(Pair(TICK, 1)));
}

TEST_P(SoundCues, MusicLoopsUntilItIsFadedOutOrStopped) {
    MusicRecord menu{
        .soundFile = "menu", .soundExt = zbt.getMusicFormat(), .loop = true, .fadeOut = true, .time = 2};
    cues.playMusic(menu);
    // Five minutes of waiting show that the music loops instead of running out.
    wait(300);
    cues.stopMusic(menu);
    wait(1);
    EXPECT_THAT(playing(), ElementsAre(Pair("menu", testing::Gt(0))));
    wait(2);
    EXPECT_THAT(playing(), IsEmpty());

    // The same music must come back at its usual 0.5, not at the level where the fade ended.
    cues.playMusic(menu);
    EXPECT_THAT(playing(), ElementsAre(Pair("menu", 0.5f)));
    // Without fadeOut the stop takes effect immediately, with no wait in between.
    menu.fadeOut = false;
    cues.stopMusic(menu);
    EXPECT_THAT(playing(), IsEmpty());
}

/// As a level is won: the track fades under the level-clear cue, and must not swell first.
TEST_P(SoundCues, MusicPlaysAtOneLevelOnEitherPhoneAndFadesDownFromIt) {
    player.setMasterMusicVolume(0.8);
    const MusicRecord track{
        .soundFile = "track2", .soundExt = zbt.getMusicFormat(), .loop = true, .fadeOut = true, .time = 2};
    cues.playMusic(track);
    wait(1);
    // Music plays at half the master volume, so 0.8 gives 0.4.
    ASSERT_THAT(playing(), ElementsAre(Pair("track2", FloatEq(0.4f))));
    cues.stopMusic(track);
    // Starts at the playing volume, so a jump upward in the very first step of the fade is caught
    // too.
    float last = 0.4f;
    int steps = 0;
    // The limit of 600 steps, or ten seconds, turns a fade that never ends into a failed test
    // instead of a hang.
    while (!playing().empty() && steps < 600) {
        const float now = playing().at(0).second;
        EXPECT_LE(now, last) << steps << " steps into the fade";
        last = now;
        wait(1.0 / 60);
        ++steps;
    }
    EXPECT_LT(steps, 200) << "silent within about 2 s and then let go";
}

TEST_P(SoundCues, NothingStartsWhileSwitchedOff) {
    player.enableSFX(false);
    player.enableMusic(false);
    cues.playButtonSound();
    cues.playCountdownSound(1);
    // With sound effects off no countdown was started, so this also covers a stop that has nothing
    // to stop.
    cues.stopCountdownSound();
    cues.playMusic({.soundFile = "track1", .soundExt = zbt.getMusicFormat()});
    EXPECT_THAT(started(), IsEmpty());
}

}  // namespace
}  // namespace game
