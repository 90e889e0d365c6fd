#include <ranges>

#include "drive/canvas.hpp"
#include "game/hud/play-screen.hpp"
#include "game/screens/screen-fixture.hpp"
#include "support/drawn-letters.hpp"
#include "support/views.hpp"

namespace game {
namespace {

using namespace testing;

/// A new user, from an empty documents folder.
struct Newcomer {
    explicit Newcomer(const host::Options& options = support::VIEWS[2].options()) : run(options) {
        run.waitForMenu();
    }

    void begin(GameMode mode) {
        run.play(mode);
        playTo(Tut::STEP_1);
    }

    void playTo(int wanted) {
        ASSERT_TRUE(player.playUntil([&] { return run.game() && step() == wanted; }, 30));
        run.wait(1);
    }

    int step() const { return run.game()->tutorialStep; }
    bool isTutored() { return run.app().game.swipeEngine.isShowingFirstTutorial(); }

    drive::Harness run;
    support::Player player{run};
    const Path red = tutorialChains()[0].path;
    const Path purple = tutorialChains()[1].path;
};

struct Tutorial : Newcomer, Test {};
struct TutorialInMode : Newcomer, TestWithParam<GameMode> {};

INSTANTIATE_TEST_SUITE_P(EveryMode, TutorialInMode, ValuesIn(ALL_MODES));

TEST_P(TutorialInMode, RefusesWrongMovesAndHoldsTheClockUntilItsEnd) {
    begin(GetParam());
    run.wait(1);
    const int time = run.game()->remainingTime;
    run.down(run.cellPos(red[0]));
    EXPECT_THAT(spritesShown(run, "TUTORIAL-ARROW"), IsEmpty());
    run.up(run.cellPos(red[0]));
    run.swipe(purple);
    run.swipe(std::span(red).first(5));
    run.takeSounds();
    run.tapButton("pause-button.png");
    EXPECT_THAT(run.takeSounds(), Contains("hit-button.wav"))
        << "the button hears its touch through the shade";
    EXPECT_FALSE(run.paused());
    EXPECT_EQ(run.game()->score, 0);
    EXPECT_THAT(spritesShown(run, "TUTORIAL-ARROW.png"), SizeIs(1));

    playTo(Tut::STEP_2);
    run.swipe(std::span(purple).first(6));
    EXPECT_EQ(run.game()->score, 60);
    EXPECT_THAT(spritesShown(run, "vexo-blur.png"), IsEmpty()) << "the refused chain's halo";

    playTo(Tut::STEP_3);
    run.swipe(support::findChain(*run.game()));
    run.wait(2);
    EXPECT_THAT(run.texts(), Contains("This is a power up. Double tap to use."));

    playTo(Tut::STEP_5);
    EXPECT_EQ(run.game()->remainingTime, time);
    run.takeSounds();
    run.tapButton("clock.png");
    EXPECT_THAT(run.takeSounds(), Contains("hit-button.wav"));
    run.wait(1.1);
    EXPECT_FALSE(isTutored());
    EXPECT_FALSE(run.paused());
    EXPECT_EQ(run.game()->remainingTime, time - 1);
    EXPECT_THAT(run.texts(), Each(Not(HasSubstr("Zen"))));
    EXPECT_FALSE(isFrameLoaded(run, "touch-hand.png", DataBlocks::gettutorialAssetId()));
    run.restart();
    EXPECT_EQ(run.app().records.state.showedTutorial, true);
}

TEST_F(Tutorial, ADoubleTapRunsThroughTheLastTwoSteps) {
    begin(GAME_MODE_ARCADE);
    playTo(Tut::STEP_4);
    run.doubleTap({3, 3});
    EXPECT_FALSE(isTutored());
}

/// A double tap's second touch leaves the hint on screen, and its lift ends the tutorial. The last finger to
/// come down on the hint owns it, whether it takes the hint off or, a third quick tap, leaves it there.
struct ZenHintOwner : Newcomer, TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(ByATapElsewhereOrAThirdTap, ZenHintOwner, Bool());

TEST_P(ZenHintOwner, IsTheLastFingerDownOnIt) {
    const bool isThirdTap = GetParam();
    begin(GAME_MODE_ARCADE);
    playTo(Tut::STEP_4);
    const Vec2 anywhere = run.cellPos({3, 3});
    const Vec2 third = isThirdTap ? anywhere : run.cellPos({5, 5});
    run.tap(anywhere);
    run.down(anywhere, 1);
    ASSERT_EQ(step(), Tut::STEP_5);
    run.down(third, 2);
    EXPECT_EQ(step(), isThirdTap ? Tut::STEP_5 : 0);
    run.up(anywhere, 1);
    EXPECT_TRUE(isTutored());
    run.up(third, 2);
    EXPECT_FALSE(isTutored());
}

/// A call, a notification or a palm takes a touch away, and it never lifts. Nothing may wait for that lift.
TEST_F(Tutorial, ACancelledTouchShowsItsStepAgain) {
    begin(GAME_MODE_ARCADE);
    const Vec2 lit = run.cellPos(red[0]);
    run.down(lit);
    run.move(run.cellPos(red[1]));
    EXPECT_THAT(spritesShown(run, "TUTORIAL-ARROW"), IsEmpty());
    run.cancel(lit);
    EXPECT_THAT(spritesShown(run, "TUTORIAL-ARROW"), SizeIs(1));

    playTo(Tut::STEP_4);
    const int time = run.game()->remainingTime;
    const Vec2 anywhere = run.cellPos({3, 3});
    run.down(anywhere);
    run.background();
    run.foreground();
    EXPECT_EQ(step(), Tut::STEP_4) << "the background took the touch away";
    run.wait(0.5);
    for (const int shown : {Tut::STEP_4, Tut::STEP_5}) {
        run.down(anywhere);
        EXPECT_EQ(step(), 0) << "the touch-down takes step " << shown << " off";
        run.cancel(anywhere);
        EXPECT_EQ(step(), shown);
        run.tap(anywhere);
        run.wait(0.5);
    }
    EXPECT_FALSE(isTutored());
    run.wait(1.1);
    EXPECT_EQ(run.game()->remainingTime, time - 1);
}

/// The back button pauses at once and its dialog opens a step later. Whether the finger lifts in between,
/// when no one hears it, or over the open dialog, the step comes back with the game.
TEST(TutorialOnAndroid, APauseUnderAFingerBringsTheStepBackWithTheGame) {
    Newcomer user(support::VIEWS[5].options());
    drive::Harness& run = user.run;
    user.begin(GAME_MODE_SCORE_PANIC);
    const Vec2 anywhere = run.cellPos({3, 3});
    const struct {
        int step;
        double liftAfter;
    } cases[]{{Tut::STEP_4, 0}, {Tut::STEP_5, 1}};
    for (const auto& [shown, liftAfter] : cases) {
        user.playTo(shown);
        run.down(anywhere);
        ASSERT_TRUE(run.back());
        run.wait(liftAfter);
        run.up(anywhere);
        run.wait(1);
        run.tapButton("close-button.png");
        run.wait(1);
        EXPECT_FALSE(run.paused());
        EXPECT_EQ(user.step(), shown);
        run.tap(anywhere);
    }
    EXPECT_FALSE(user.isTutored());
}

/// The refill after the bomb shows step 4 with its first piece grown in, and grows the others after it.
TEST_F(Tutorial, ARefillDoesNotMoveOnAStepThatAFingerTookOff) {
    begin(GAME_MODE_ARCADE);
    playTo(Tut::STEP_3);
    const auto board = run.game().value().board;
    run.doubleTap(
        *std::ranges::find_if(ALL_INDEXES, [&](Index cell) { return isSpecialValue(board[cell].value); }));
    ASSERT_TRUE(run.waitUntil([&] { return step() == Tut::STEP_4; }, 5));
    const Vec2 anywhere = run.cellPos({3, 3});
    run.down(anywhere);
    run.wait(1);
    EXPECT_EQ(run.app().game.swipeEngine.tutHandler()->step, Tut::STEP_4) << "moved on with the finger down";
    run.up(anywhere);
    EXPECT_EQ(step(), Tut::STEP_5);
}

/// Only the finger whose touch-down took a step off the screen moves the tutorial on.
TEST_F(Tutorial, ASecondFingerNeitherMovesItOnNorBringsThePointerBack) {
    begin(GAME_MODE_ARCADE);
    run.down(run.cellPos(red[0]));
    run.move(run.cellPos(red[1]));
    run.down(run.cellPos(red[4]), 1);
    run.cancel(run.cellPos(red[4]), 1);
    EXPECT_THAT(spritesShown(run, "TUTORIAL-ARROW"), IsEmpty()) << "over the swipe in progress";
    for (std::size_t i = 2; i < red.size(); ++i) run.move(run.cellPos(red[i]));
    run.up(run.cellPos(red.back()));

    playTo(Tut::STEP_4);
    const Vec2 anywhere = run.cellPos({3, 3});
    run.down(anywhere, 0);
    run.down(anywhere + Vec2{0, 40}, 1);
    run.up(anywhere, 0);
    EXPECT_EQ(step(), Tut::STEP_5);
    run.up(anywhere + Vec2{0, 40}, 1);
    run.wait(1);
    EXPECT_TRUE(isTutored()) << "the second lift ended the tutorial";
    EXPECT_EQ(step(), Tut::STEP_5) << "the Zen hint went before it could be read";
}

TEST_F(Tutorial, IsNotPartOfASavedGame) {
    begin(GAME_MODE_GEM_COLLECTOR);
    playTo(Tut::STEP_2);
    run.background();
    run.restart();
    run.waitForMenu();
    run.play(GAME_MODE_GEM_COLLECTOR, drive::Harness::CONTINUE);
    run.wait(4);
    EXPECT_FALSE(isTutored());
    run.swipe(std::span(purple).first(3));
    EXPECT_EQ(run.game()->score, 90);
}

TEST_F(Tutorial, AfterAResetItComesWithTheNextLevelInEveryMode) {
    for (const GameMode mode : ALL_MODES) {
        SCOPED_TRACE(mode);
        player.start(mode);
        run.app().records.state.isShowGameplayTut = true;
        run.app().game.swipeEngine.prepareLevelUp();
        playTo(Tut::STEP_1);
        EXPECT_EQ(run.game()->level, 2);
        EXPECT_TRUE(player.playUntil([&] { return !isTutored(); }, 30));
        player.leave();
    }
}

struct TutorialDrawn : TestWithParam<support::View> {};

INSTANTIATE_TEST_SUITE_P(EveryView, TutorialDrawn, ValuesIn(support::VIEWS), PrintToStringParamName());

TEST_P(TutorialDrawn, LightsItsPathAndHalvesTheRest) {
    Newcomer user(GetParam().options());
    drive::Harness& run = user.run;
    user.begin(GAME_MODE_ARCADE);
    spritesShown(run, "TUTORIAL-ARROW").at(0)->setVisible(false);
    const auto brightness = [&] {
        run.canvas().draw();
        Grid<float> sums;
        for (const Index cell : ALL_INDEXES) {
            const Vec2 pos = run.cellPos(cell);
            const drive::Pixel pixel = run.canvas().pixel(static_cast<int>(pos.x), static_cast<int>(pos.y));
            sums[cell] = static_cast<float>(pixel[0] + pixel[1] + pixel[2]);
        }
        return sums;
    };
    const Grid<float> dimmed = brightness();
    for (const auto& prop : run.app().game.gameBoard.controlLayer().props()) prop->setVisible(false);
    const Grid<float> plain = brightness();
    for (const Index cell : ALL_INDEXES) {
        EXPECT_NEAR(dimmed[cell] / plain[cell], std::ranges::count(user.red, cell) > 0 ? 1 : 0.5, 0.05)
            << "row " << cell.row << ", column " << cell.col;
    }
}

/// Relative luminance, from 0 to 1.
float luminance(const drive::Pixel& pixel) {
    const auto linear = [](std::uint8_t channel) {
        const float value = static_cast<float>(channel) / 255;
        return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(pixel[0]) + 0.7152f * linear(pixel[1]) + 0.0722f * linear(pixel[2]);
}

float contrast(float lighter, float darker) {
    return (lighter + 0.05f) / (darker + 0.05f);
}

/// Whether two readings of the same pixels agree, but for rounding.
bool isSame(const std::vector<drive::Pixel>& one, const std::vector<drive::Pixel>& other) {
    return std::ranges::equal(one, other, [](const drive::Pixel& a, const drive::Pixel& b) {
        return std::ranges::equal(a, b, [](int x, int y) { return std::abs(x - y) <= 2; });
    });
}

struct CaptionDrawn : TestWithParam<std::tuple<support::View, GameMode>> {
    static std::string nameOf(const TestParamInfo<ParamType>& info) {
        return PrintToString(std::get<0>(info.param)) + "_mode" + std::to_string(std::get<1>(info.param));
    }

    /// All that the game scene's layers hold, back to front.
    std::vector<engine::Prop*> props() {
        std::vector<engine::Prop*> found;
        for (const auto& entry : run.engine().renderList) {
            if (const auto layer = std::dynamic_pointer_cast<const qv::Layer>(entry.lock())) {
                for (const auto& prop : layer->props()) found.push_back(prop.get());
            }
        }
        return found;
    }

    qv::TextLabel& caption() {
        const auto& props = run.app().game.gameBoard.controlLayer().props();
        std::vector<qv::TextLabel*> labels;
        for (const auto& prop : props) {
            if (auto* label = dynamic_cast<qv::TextLabel*>(prop.get())) labels.push_back(label);
        }
        EXPECT_THAT(labels, SizeIs(1));
        return *labels.at(0);
    }

    engine::Prop& board() { return *spritesShown(run, "caption-ground.png").at(0); }

    /// Draws the frame without the caption's letters and without the props named, to read its pixels.
    void drawWithout(std::vector<engine::Prop*> hidden = {}) {
        hidden.push_back(&caption());
        std::vector<bool> visible;
        for (engine::Prop* prop : hidden) visible.push_back(prop->getVisible());
        for (engine::Prop* prop : hidden) prop->setVisible(false);
        run.canvas().draw();
        for (std::size_t i = 0; i < hidden.size(); ++i) hidden[i]->setVisible(visible[i]);
    }

    std::vector<drive::Pixel> pixels(const engine::Rect& area) { return run.canvas().pixels(area); }

    Newcomer user{std::get<0>(GetParam()).options()};
    drive::Harness& run = user.run;
};

/// The modes whose first game a player can choose.
const auto CHOSEN_MODES =
    Values(GAME_MODE_ARCADE, GAME_MODE_GEM_COLLECTOR, GAME_MODE_SCORE_PANIC, GAME_MODE_MONSTER_FIGHT);

INSTANTIATE_TEST_SUITE_P(EveryView, CaptionDrawn, Combine(ValuesIn(support::VIEWS), CHOSEN_MODES),
                         CaptionDrawn::nameOf);
INSTANTIATE_TEST_SUITE_P(Scaled, CaptionDrawn, Combine(ValuesIn(support::SCALED_SCREENS), CHOSEN_MODES),
                         CaptionDrawn::nameOf);

// The caption lies on the counter, the progress bar, the guardians and the monkey, and hangs on a board of
// its own from the beam above them. Nothing shows through the board, nor is a count cut in two by its end,
// nor does it lie on the beam and the title's sign.
TEST_P(CaptionDrawn, LiesOnASolidDarkBoardThatHidesACountWholeOrNotAtAll) {
    user.begin(std::get<1>(GetParam()));
    const engine::Rect screen{{}, run.engine().window.screenSize};
    // The beam and the title's sign end in the frame picture's row 57, of 268.
    const engine::Rect frame = onScreen(*spritesShown(run, "hud.png").at(0));
    const float beamFoot = frame.min.y + frame.size().y * 57 / 268;
    const auto overlap = [](const engine::Rect& one, const engine::Rect& other) {
        return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y &&
               other.min.y < one.max.y;
    };
    for (int step = Tut::STEP_1; step <= Tut::STEP_5; ++step) {
        SCOPED_TRACE(step);
        if (step > Tut::STEP_1) user.playTo(step);
        qv::TextLabel& label = caption();
        const engine::Rect lines = onScreen(label, label.getStringBounds().value());
        const engine::Rect onBoard = onScreen(board());
        const engine::Rect underLines = lines.intersection({onBoard.min + Vec2{0, 1}, onBoard.max});
        const engine::Rect beam{{onBoard.min.x, 0}, {onBoard.max.x, beamFoot}};
        std::vector<engine::Prop*> others = props();
        std::erase(others, &board());
        struct Text {
            qv::TextLabel* label;
            engine::Rect area;
            std::vector<drive::Pixel> shown;
            std::vector<drive::Pixel> bare;
        };
        std::vector<Text> texts;  // the HUD's that the board's picture reaches
        for (engine::Prop* prop : others) {
            auto* const text = dynamic_cast<qv::TextLabel*>(prop);
            const auto bounds = text && text->isShown() ? text->getStringBounds() : std::nullopt;
            if (!bounds || text == &label) continue;
            const engine::Rect area = onScreen(*text, *bounds).intersection(screen);
            if (overlap(area, onBoard)) texts.push_back({text, area, {}, {}});
        }

        run.canvas().draw();
        const std::vector<drive::Pixel> letters = pixels(lines);
        drawWithout();
        const std::vector<drive::Pixel> ground = pixels(lines);
        const std::vector<drive::Pixel> onItsOwn = pixels(underLines);
        const std::vector<drive::Pixel> beamShown = pixels(beam);
        for (Text& text : texts) text.shown = pixels(text.area);
        ASSERT_EQ(letters.size(), ground.size());
        float brightest = 0;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (luminance(letters[i]) > 0.8f) brightest = std::max(brightest, luminance(ground[i]));
        }
        EXPECT_GT(contrast(1, brightest), 7) << "white letters stand out from all that lies under them";

        drawWithout(others);
        EXPECT_TRUE(isSame(onItsOwn, pixels(underLines))) << "nothing shows through the board";
        drawWithout({&board()});
        EXPECT_TRUE(isSame(beamShown, pixels(beam))) << "the board leaves the beam";
        for (Text& text : texts) text.bare = pixels(text.area);
        for (Text& text : texts) {
            SCOPED_TRACE(text.label->getText());
            drawWithout({text.label});
            EXPECT_TRUE(isSame(text.shown, pixels(text.area)) || isSame(text.shown, text.bare))
                << "the board hides the text whole or not at all";
        }
    }
    // The lights still work through the frame's alpha: the clock shows as it does without the tutorial.
    const Vec2 clock = run.findButton("clock.png").value().pos;
    const engine::Rect middle{clock - Vec2{4, 4}, clock + Vec2{4, 4}};
    const auto meanOf = [&] {
        run.canvas().draw();
        const std::vector<drive::Pixel> pixels = run.canvas().pixels(middle);
        float sum = 0;
        for (const drive::Pixel& pixel : pixels) sum += luminance(pixel);
        return sum / static_cast<float>(pixels.size());
    };
    const float lit = meanOf();
    for (const auto& prop : run.app().game.gameBoard.controlLayer().props()) {
        if (prop->getPriority() >= 1020) prop->setVisible(false);
    }
    EXPECT_NEAR(lit / meanOf(), 1, 0.02);
}

/// How the letters on the screen are drawn: the pixels of the screen that a pixel of a letter's picture
/// covers, along the axis where that comes closest to 1, and along the other.
struct LetterScales {
    float worstFiner = 0;  ///< The largest distance from 1.
    float coarsest = 1;
    std::size_t letters = 0;
};

LetterScales letterScales(const engine::Engine& engine) {
    engine::DrawList list;
    engine.render(list);
    LetterScales found;
    for (const support::DrawnLetter& letter : support::drawnLetters(list)) {
        const Vec2 scale = letter.pixelsPerTexel;
        const float finer = std::abs(scale.x - 1) < std::abs(scale.y - 1) ? scale.x : scale.y;
        found.worstFiner = std::max(found.worstFiner, std::abs(finer - 1));
        found.coarsest = std::min({found.coarsest, scale.x, scale.y});
        ++found.letters;
    }
    return found;
}

struct FirstGameOnAnyScreen : TestWithParam<support::View> {};

INSTANTIATE_TEST_SUITE_P(EveryView, FirstGameOnAnyScreen, ValuesIn(support::VIEWS), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Scaled, FirstGameOnAnyScreen, ValuesIn(support::SCALED_SCREENS),
                         PrintToStringParamName());

// Letters rendered smaller than they are shown blur, and larger ones lose their thin strokes. A screen that
// stretches the world a little draws them a few hundredths smaller along one axis, never larger.
TEST_P(FirstGameOnAnyScreen, DrawsEveryLetterAtThePixelsItWasRenderedAt) {
    Newcomer user(GetParam().options());
    const auto expectSharp = [&](std::string_view what) {
        SCOPED_TRACE(what);
        const LetterScales scales = letterScales(user.run.engine());
        EXPECT_GT(scales.letters, 20u);
        EXPECT_LT(scales.worstFiner, 1e-3);
        EXPECT_GT(scales.coarsest, 0.95);
    };
    user.run.play(GAME_MODE_SCORE_PANIC);
    ASSERT_TRUE(user.run.waitUntil([&] { return user.run.currentScene() == HELP_SCENE; }, 10));
    user.run.wait(1);
    expectSharp("the rules page, over the HUD");
    user.playTo(Tut::STEP_5);
    expectSharp("the last step's caption, over the HUD");
}

}  // namespace
}  // namespace game
