#include "engine/mixer.hpp"

#include "support/engine-fixture.hpp"

namespace engine {
namespace {

using testing::Each;
using testing::FloatNear;

constexpr std::size_t FRAMES_PER_STEP = Mixer::SAMPLE_RATE / STEPS_PER_SECOND;

struct Mixing : support::EngineFixture {
    /// A mono WAV file that holds one level for half a second.
    std::shared_ptr<Sound> steady(float level) {
        constexpr int BYTES = Mixer::SAMPLE_RATE;
        std::string wav;
        const auto put = [&](std::string_view tag, std::initializer_list<int> words) {
            wav += tag;
            for (const int word : words) wav += {static_cast<char>(word), static_cast<char>(word >> 8)};
        };
        put("RIFF", {36 + BYTES, 0});
        put("WAVEfmt ", {16, 0, 1, 1, Mixer::SAMPLE_RATE, 0, 2 * Mixer::SAMPLE_RATE, 1, 2, 16});
        put("data", {BYTES, 0});
        for (int i = 0; i < BYTES / 2; ++i) put("", {static_cast<int>(level * 32768)});
        auto sound = engine.mixer.load(folder.write(std::to_string(level) + ".wav", wav));
        sound->play();
        return sound;
    }

    std::vector<float> mix(std::size_t frames = FRAMES_PER_STEP) {
        std::vector<float> stereo(2 * frames, 9.0f);
        engine.mixer.mix(stereo);
        return stereo;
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
    EXPECT_EQ(stepsUntil([&] { return !sound->isPlaying(); }), 20);
    EXPECT_EQ(starts, 1) << "going on after a pause is no start";

    sound->play();
    sound->setLooping(true);
    wait(5.25);
    sound->setLooping(false);
    EXPECT_EQ(stepsUntil([&] { return !sound->isPlaying(); }), 15);

    sound.reset();
    wait(1);
    EXPECT_TRUE(engine.mixer.sounds().empty());
}

TEST_F(Mixing, SoundsAddUpAtTheirVolumesAndAPileUpNeverClips) {
    steady(0.5f)->setVolume(0.5f);
    steady(0.25f);
    steady(0.125f)->pause();
    EXPECT_THAT(mix(), Each(FloatNear(0.5f, 1e-4f)));
    for (int i = 0; i < 40; ++i) steady(0.75f);
    EXPECT_THAT(mix(), Each(FloatNear(0.95f, 0.0501f)));
    mix(Mixer::SAMPLE_RATE / 2);
    EXPECT_THAT(mix(), Each(0));
}

TEST_F(Mixing, AFadeIsHeardAsOneSmoothSlope) {
    const auto sound = steady(0.5f);
    sound->setLooping(true);
    sound->seekVolume(scope, 9, 9);
    sound->seekVolume(scope, 0, 1);
    float last = mix().back();
    for (int i = 0; i < 60; ++i) {
        step();
        for (const float sample : mix()) ASSERT_NEAR(std::exchange(last, sample), sample, 1e-4);
    }
    EXPECT_EQ(sound->getVolume(), 0);
    EXPECT_EQ(engine.actions.size(), 0u);
}

TEST_F(Mixing, AFadeThatAResumeDropsEndsAtItsTarget) {
    const auto sound = steady(0.5f);
    sound->setVolume(0);
    engine.actions.detachRoot();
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
    for (once->play(); once->isPlaying(); clock.step()) listen();
    const std::size_t latest = heard.size();
    for (int i = 0; i < STEPS_PER_SECOND / 2; ++i) listen();

    const auto opening = std::span(heard).first(8 * FRAMES_PER_STEP);
    const auto same = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
    const auto seam = std::search(heard.begin() + static_cast<std::ptrdiff_t>(latest - FRAMES_PER_STEP),
                                  heard.end(), opening.begin(), opening.end(), same);
    ASSERT_LE(seam - heard.begin(), static_cast<std::ptrdiff_t>(latest)) << "the second round comes late";

    // The step across the seam must be no steeper than the sound itself is around there.
    float steepest = 0.002f;
    for (int i = -200; i <= 200; ++i) {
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
