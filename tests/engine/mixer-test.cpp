/*
 * Drives the mixer in simulated steps with no audio device and checks the samples it yields. Many
 * tests write WAV files that hold one constant level, so an expected mix is a plain sum of levels
 * times their gains. Calls to step() move simulated time and let sounds start and end, while mix()
 * takes the samples a device would ask for. The tests on baked effects and tracks measure peak,
 * energy and the loop seam instead, as those files have no single level to compare with.
 */
#include "engine/mixer.hpp"

#include <filesystem>

#include "support/engine-fixture.hpp"

namespace engine {
namespace {

using testing::Each;
using testing::FloatNear;

constexpr std::size_t FRAMES_PER_STEP = Mixer::SAMPLE_RATE / STEPS_PER_SECOND;
/// What a new player's effects are heard at.
constexpr float EFFECTS_VOLUME = 0.8f;

// The result is rounded down to a whole frame. Buffers are interleaved stereo, so the left sample
// of that frame lies at twice this index.
constexpr std::size_t framesIn(double milliseconds) {
    return static_cast<std::size_t>(milliseconds * Mixer::SAMPLE_RATE / 1000);
}

struct Mixing : support::EngineFixture {
    /// A mono WAV file that holds one level for half a second or longer, named after the level unless a name
    /// is given.
    std::shared_ptr<Sound> steady(float level, std::string name = "", int halfSeconds = 1) {
        // A mono sample takes two bytes, so half a second is SAMPLE_RATE / 2 samples and exactly
        // SAMPLE_RATE bytes.
        const int BYTES = Mixer::SAMPLE_RATE * halfSeconds;
        std::string wav;
        // Appends a tag and then 16-bit words, low byte first as WAV wants them. Larger numbers
        // are passed as two words, the low half first.
        const auto put = [&](std::string_view tag, std::initializer_list<int> words) {
            wav += tag;
            for (const int word : words) wav += {static_cast<char>(word), static_cast<char>(word >> 8)};
        };
        put("RIFF", {(36 + BYTES) & 0xffff, (36 + BYTES) >> 16});
        // The rate goes out with a high word of 0 and the byte rate with a high word of 1. That
        // holds only for rates from 32768 to 65535: at 44100 the byte rate is 88200, which is
        // 65536 + 22664.
        put("WAVEfmt ", {16, 0, 1, 1, Mixer::SAMPLE_RATE, 0, 2 * Mixer::SAMPLE_RATE, 1, 2, 16});
        put("data", {BYTES & 0xffff, BYTES >> 16});
        // A level of 0.5 becomes 16384. Levels must stay below 1, since 32768 would wrap round to
        // a negative sample.
        for (int i = 0; i < BYTES / 2; ++i) put("", {static_cast<int>(level * 32768)});
        // Sounds of equal level get the same file name and so count as copies of each other. Tests
        // that need different sounds at one level pass names of their own.
        if (name.empty()) name = std::to_string(level);
        auto sound = engine.mixer.load(folder.write(name + ".wav", wav));
        sound->play();
        return sound;
    }

    std::vector<float> mix(std::size_t frames = FRAMES_PER_STEP) {
        // No test expects a 9, so a sample that the mixer leaves unwritten shows up in the
        // comparisons.
        std::vector<float> stereo(2 * frames, 9.0f);
        engine.mixer.mix(stereo);
        return stereo;
    }

    struct Heard {
        float peak = 0;  ///< Before the limiter.
        double energy = 0;
    };

    /// Baked effects started at the effects volume, a list of them in each step, as the game plays them: a
    /// step, then a device buffer. Listens until all have ended.
    Heard listen(const std::vector<std::vector<std::string>>& steps) {
        Heard heard;
        const auto hear = [&] {
            const auto stereo = mix();
            heard.peak = std::max(heard.peak, engine.mixer.loudestBeforeLimit());
            for (const float sample : stereo) heard.energy += sample * sample;
        };
        for (const auto& names : steps) {
            for (const std::string& name : names) {
                const auto sound = engine.mixer.load(engine.asset("audio") / (name + ".wav"));
                sound->play();
                // The volume is set before the step and the mix that follow, so no sample is heard
                // at full volume. The handle goes out of scope here and the mixer's own list keeps
                // the sound until it ends.
                sound->setVolume(EFFECTS_VOLUME);
            }
            step();
            hear();
        }
        while (!engine.mixer.sounds().empty()) {
            step();
            hear();
        }
        return heard;
    }
};

TEST_F(Mixing, PlayingFollowsSimulatedTimeWithNoDevice) {
    int starts = 0;
    engine.mixer.onStart = [&](const Sound&) { ++starts; };
    auto sound = steady(0.5f);
    step(10);
    sound->pause();
    wait(2);
    sound->play();
    // Half a second is 30 steps. Ten were played before the pause and the two seconds of pause
    // took none, which leaves 20.
    EXPECT_EQ(stepsUntil([&] { return !sound->isPlaying(); }), 20);
    EXPECT_EQ(starts, 1) << "going on after a pause is no start";

    sound->play();
    sound->setLooping(true);
    // 5.25 seconds are 315 steps, or ten rounds of 30 and half of another. With looping off, the
    // sound plays out the round it is in, which has 15 steps left.
    wait(5.25);
    sound->setLooping(false);
    EXPECT_EQ(stepsUntil([&] { return !sound->isPlaying(); }), 15);

    sound.reset();
    wait(1);
    EXPECT_TRUE(engine.mixer.sounds().empty());
}

TEST_F(Mixing, SoundsAddUpAtTheirVolumesAndAPileUpNeverClips) {
    // The steps between the sounds keep them from starting together, which would stagger them and
    // set them back. What is heard is 0.5 * 0.5 + 0.25 = 0.5, and the paused sound adds nothing.
    steady(0.5f)->setVolume(0.5f);
    step();
    steady(0.25f);
    step();
    steady(0.125f)->pause();
    step();
    EXPECT_THAT(mix(), Each(FloatNear(0.5f, 1e-4f)));
    EXPECT_NEAR(engine.mixer.loudestBeforeLimit(), 0.5f, 1e-4f);
    for (int i = 0; i < 20; ++i) {
        // The levels run from 0.70 to 0.89, each with a file name of its own, so none damps
        // another. They add up to 15.9 before the limiter.
        steady(0.7f + 0.01f * static_cast<float>(i));
        step();
    }
    // The tolerance lets the limited output lie between about 0.9 and 1, but not above.
    EXPECT_THAT(mix(), Each(FloatNear(0.95f, 0.0501f)));
    EXPECT_GT(engine.mixer.loudestBeforeLimit(), 10);
    mix(Mixer::SAMPLE_RATE / 2);
    EXPECT_THAT(mix(), Each(0));
}

TEST_F(Mixing, CopiesStartedTogetherAreAFewHeardApartAndAllPlay) {
    int starts = 0;
    engine.mixer.onStart = [&](const Sound&) { ++starts; };
    std::vector<std::shared_ptr<Sound>> copies;
    for (int i = 0; i < 9; ++i) copies.push_back(steady(0.3f));
    step();
    EXPECT_EQ(starts, 9);
    EXPECT_TRUE(std::ranges::all_of(copies, &Sound::isPlaying));

    // Three are heard, 0, 7 and 17 ms in, each at 1/sqrt(3): together as loud as one.
    const auto heard = mix(framesIn(30));
    // Three parts at 0.3 / sqrt(3) = 0.173 have the energy of one sound at 0.3. The left sample
    // climbs to 0.173, 0.346 and 0.520 as they come in.
    const float share = 0.3f / std::sqrt(3.0f);
    for (const auto& [ms, level] : {std::pair{3.0, share}, {10.0, 2 * share}, {25.0, 3 * share}}) {
        EXPECT_NEAR(heard[2 * framesIn(ms)], level, 1e-3) << ms << " ms";
    }
    // The step above took one of the 30, and a copy that is not heard still lasts its full time.
    EXPECT_EQ(stepsUntil([&] { return !copies.back()->isPlaying(); }), 29);
}

TEST_F(Mixing, DifferentSoundsStartedTogetherAreStaggeredAndSetBackALittle) {
    steady(0.4f, "rattle");
    steady(0.4f, "hum");
    step();
    const auto heard = mix(framesIn(10));
    // Two sounds are each divided by the fourth root of 2, about 1.189, which makes 0.336 here.
    // The second is not yet in at 3 ms and is at 8 ms.
    const float each = 0.4f / std::pow(2.0f, 0.25f);
    EXPECT_NEAR(heard[2 * framesIn(3)], each, 1e-3);
    EXPECT_NEAR(heard[2 * framesIn(8)], 2 * each, 1e-3);
}

/// The moment is the effects'. A track that starts with a cue is heard from its first sample, as loud as
/// ever.
TEST_F(Mixing, MusicAndLoopsStandApartFromTheEffectsThatStartWithThem) {
    steady(0.2f, "track", 16);  // long enough to be streamed
    steady(0.1f, "tick")->setLooping(true);
    steady(0.25f, "rattle");
    steady(0.25f, "hum");
    step();
    const auto heard = mix(framesIn(10));
    const float each = 0.25f / std::pow(2.0f, 0.25f);
    // At frame 0 the track and the loop are at full level beside one effect at 0.25 / 1.189 =
    // 0.210, which makes 0.510. Had they counted as effects, they would be delayed or quieter.
    EXPECT_NEAR(heard[0], 0.2f + 0.1f + each, 1e-3);
    EXPECT_NEAR(heard[2 * framesIn(8)], 0.2f + 0.1f + 2 * each, 1e-3);
}

TEST_F(Mixing, ACopyThatStartsDampsThoseStillSoundingAndVariantsAreCopies) {
    steady(0.4f, "beep-1");
    step();
    steady(0.2f, "hum");
    step();
    steady(0.4f, "beep-12");
    step();
    // The second beep halves the first, from 0.4 to 0.2, though their numbers differ. The hum
    // keeps its 0.2 and the new beep its 0.4.
    EXPECT_THAT(mix(), Each(FloatNear(0.2f + 0.2f + 0.4f, 1e-3f)));
}

TEST_F(Mixing, StepsMixedTogetherKeepTheirSpacing) {
    steady(0.5f);
    step();
    steady(0.25f);
    step();
    const auto heard = mix(2 * FRAMES_PER_STEP);
    // This is the left sample of the last frame of the first step; the next frame opens the second
    // step. Had both sounds been put at the start of the buffer, 0.75 would be heard here already.
    EXPECT_NEAR(heard[2 * FRAMES_PER_STEP - 2], 0.5f, 1e-3);
    EXPECT_NEAR(heard[2 * FRAMES_PER_STEP], 0.75f, 1e-3);
}

/// Every baked effect: a burst of nine copies in one step, against one copy.
TEST_F(Mixing, CopiesOfAnEffectStartedTogetherAreAboutAsLoudAsOne) {
    for (const auto& entry : std::filesystem::directory_iterator(engine.asset("audio"))) {
        if (entry.path().extension() != ".wav") continue;
        const std::string name = entry.path().stem();
        SCOPED_TRACE(name);
        const Heard one = listen({{name}});
        const Heard burst = listen({std::vector(9, name)});
        // Below the knee the limiter leaves the burst alone, so the energies compared further down
        // are those of the plain mix.
        EXPECT_LT(burst.peak, Mixer::LIMIT_KNEE);
        EXPECT_LT(burst.peak, 1.5f * one.peak);
        EXPECT_GT(burst.energy, 0.4 * one.energy) << "a burst is still heard";
        EXPECT_LT(burst.energy, 2 * one.energy);
    }
}

TEST_F(Mixing, MomentsOfPlayStayBelowTheLimiter) {
    using Steps = std::vector<std::vector<std::string>>;
    const std::vector<std::string> refill(9, "piece-drop-fruit");
    const struct {
        const char* name;
        Steps steps;
    } moments[]{
        {"a refill, 15 pieces in two steps", {refill, std::vector(6, refill[0])}},
        {"a fire attack with the first punch", {{"piece-destroy", "fire-blast", "punch-1"}}},
        {"a fire attack with the second punch", {{"piece-destroy", "fire-blast", "punch-2"}}},
        {"a fire attack with the third punch", {{"piece-destroy", "fire-blast", "punch-3"}}},
        {"a bomb that sets off four more",
         {{"piece-destroy", "match3-bomb-explode", "match3-cross-destroy", "match3-cross-destroy",
           "match3-multi-destroy", "match3-multi-destroy"}}},
    };
    for (const auto& moment : moments) {
        EXPECT_LT(listen(moment.steps).peak, Mixer::LIMIT_KNEE) << moment.name;
    }
}

TEST_F(Mixing, AFadeIsHeardAsOneSmoothSlope) {
    const auto sound = steady(0.5f);
    sound->setLooping(true);
    sound->seekVolume(scope, 9, 9);
    // The second fade has to replace the first. If the one towards 9 went on, the volume would not
    // end at 0 and an action would be left over.
    sound->seekVolume(scope, 0, 1);
    float last = mix().back();
    for (int i = 0; i < 60; ++i) {
        step();
        // One second of fade from 0.5 changes a sample by about 0.00001. A volume that moved only
        // once a step would jump by 0.5 / 60 = 0.008 and fail.
        for (const float sample : mix()) ASSERT_NEAR(std::exchange(last, sample), sample, 1e-4);
    }
    EXPECT_EQ(sound->getVolume(), 0);
    EXPECT_EQ(engine.actions.size(), 0u);
}

TEST_F(Mixing, AFadeThatAResumeDropsEndsAtItsTarget) {
    const auto sound = steady(0.5f);
    sound->setVolume(0);
    engine.actions.detachRoot();
    // Started while the former root is set aside, this fade belongs to the root that
    // reattachRoot() drops. It has run one step of its five seconds by then, so the target has to
    // be set by the drop itself.
    sound->seekVolume(scope, 0.8f, 5);
    step();
    engine.actions.reattachRoot();
    EXPECT_EQ(sound->getVolume(), 0.8f);
}

TEST_F(Mixing, AMissingOrCorruptSoundIsNamed) {
    for (const auto& file : {folder.path() / "absent.wav", folder.write("broken.ogg", "OggS and no more")}) {
        EXPECT_THAT([&] { engine.mixer.load(file); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file.string())));
    }
}

struct Looping : Mixing, testing::WithParamInterface<const char*> {};

TEST_P(Looping, HasNoGapAndNoClick) {
    const auto file = engine.asset("audio") / GetParam();
    const auto sound = engine.mixer.load(file);
    sound->play();
    sound->setLooping(true);
    std::vector<float> heard;
    const auto listen = [&] {
        const auto stereo = mix();
        for (std::size_t i = 0; i < stereo.size(); i += 2) heard.push_back(stereo[i]);
    };

    // A second play that does not loop tells the length, to within a step.
    Mixer clock;
    const auto once = clock.load(file);
    // Each turn takes one step's frames from the looping sound and moves the other mixer by one
    // step, so the two stay in line.
    for (once->play(); once->isPlaying(); clock.step()) listen();
    const std::size_t latest = heard.size();
    for (int i = 0; i < STEPS_PER_SECOND / 2; ++i) listen();

    // Taken only after the last listen(), because push_back may move the buffer that the span
    // points into.
    const auto opening = std::span(heard).first(8 * FRAMES_PER_STEP);
    const auto same = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
    // Looks for the sound's opening, from one step before the measured end onwards. If it is not
    // found, the result is heard.end(), which the assertion below rejects before the samples
    // around the seam are read.
    const auto seam = std::search(heard.begin() + static_cast<std::ptrdiff_t>(latest - FRAMES_PER_STEP),
                                  heard.end(), opening.begin(), opening.end(), same);
    ASSERT_LE(seam - heard.begin(), static_cast<std::ptrdiff_t>(latest)) << "the second round comes late";

    // The step across the seam must be no steeper than the sound itself is around there.
    float steepest = 0.002f;
    for (int i = -200; i <= 200; ++i) {
        // The step at 0 is the seam itself and must not raise its own limit. The floor of 0.002
        // keeps quiet passages from asking for less than that.
        if (i != 0) steepest = std::max(steepest, std::abs(seam[i] - seam[i - 1]));
    }
    EXPECT_LE(std::abs(seam[0] - seam[-1]), 1.5f * steepest);

    if (file.stem() == "countdown-timer-tick") return;  // which is silent between its ticks
    // An encoder's padding would show as a millisecond or more of silence on either side.
    for (const auto side : {seam - 44, seam}) {
        EXPECT_TRUE(std::any_of(side, side + 44, [](float sample) { return std::abs(sample) > 0.002f; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Baked, Looping,
                         testing::Values("menu.mp3", "track1.mp3", "track2.mp3", "track3.mp3", "menu.ogg",
                                         "track1.ogg", "track2.ogg", "track3.ogg", "countdown-timer-tick.wav",
                                         "countdown-timer-tick.ogg"));

}  // namespace
}  // namespace engine
