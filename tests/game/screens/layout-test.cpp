#include <functional>

#include "drive/canvas.hpp"
#include "game/screens/dialog-constants.hpp"
#include "game/screens/overlay.hpp"
#include "game/screens/screen-fixture.hpp"
#include "game/screens/scroll-page.hpp"
#include "qv/gui/button2.hpp"
#include "qv/gui/scroller.hpp"
#include "support/drawn-letters.hpp"
#include "support/views.hpp"

namespace game {
namespace {

using engine::Rect;

constexpr float SLACK = 1;  ///< Pixels.

constexpr auto bytesOf(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255 + 0.5f); };
    return std::array{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
constexpr auto TITLE_COLOR = bytesOf(DIALOG_TITLE_COLOR);
constexpr auto BODY_COLOR = bytesOf(DIALOG_TEXT_COLOR);

bool holds(const Rect& outer, const Rect& inner) {
    const Rect loose{outer.min - Vec2{SLACK, SLACK}, outer.max + Vec2{SLACK, SLACK}};
    return loose.contains(inner.min) && loose.contains(inner.max);
}

bool overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = a.intersection(b).size();
    return shared.x > SLACK && shared.y > SLACK;
}

struct ScreenLayout : testing::TestWithParam<support::View> {
    /// Android, for its sign-in question, on every view but those of the two retina phones, which it lacks.
    static host::Platform platformOf(zbt::PixelSize screen) {
        return screen.width == 640 ? host::Platform::IOS : host::Platform::ANDROID;
    }

    Rect screen() { return {{}, run.engine().window.screenSize}; }

    /// What the board's frame leaves free.
    Rect parchment() {
        const qv::AtlasSprite& board = *run.sprites("dialog-board").at(0);
        const Vec2 share = board.frameName == "dialog-board.png" ? Vec2{0.83f, 0.89f} : Vec2{0.91f, 0.92f};
        EXPECT_TRUE(holds(screen(), onScreen(board)));
        return onScreen(board, Rect::centered(board.getSize() * share));
    }

    /// The texts and buttons of the current overlay lie on its parchment, apart, and each text in its box.
    void expectTidy(std::string_view what) {
        SCOPED_TRACE(what);
        const Rect inside = parchment();
        std::vector<Rect> placed;
        const auto place = [&](const engine::Prop& prop, const Rect& rect, const std::string& name) {
            const Rect window = prop.layer()->screenRect();
            EXPECT_TRUE(rect.min.x >= window.min.x && rect.max.x <= window.max.x) << name;
            if (!overlap(window, rect)) return;
            const Rect seen = window.intersection(rect);
            EXPECT_TRUE(holds(inside, seen)) << name;
            for (const Rect& other : placed) EXPECT_FALSE(overlap(other, seen)) << name;
            placed.push_back(seen);
        };
        for (const auto* label : run.props<qv::TextLabel>()) {
            const Rect text = onScreen(*label, label->getStringBounds().value());
            EXPECT_TRUE(holds(onScreen(*label), text)) << label->getText();
            place(*label, text, label->getText());
        }
        for (const auto* button : run.props<qv::Button2>()) {
            const auto* image = dynamic_cast<const qv::AtlasSprite*>(button->getButtonImage().get());
            if (!image) continue;
            if (image->frameName == "close-button.png") {
                EXPECT_TRUE(holds(screen(), onScreen(*image)));
            } else {
                place(*image, onScreen(*image), image->frameName);
            }
        }
    }

    /// The page rests with its first item at its top, and scrolls until its last is at its bottom.
    void expectWholePage(std::string_view what) {
        SCOPED_TRACE(what);
        const qv::Scroller& scroller = *run.props<qv::Scroller>().at(0);
        const auto items = scroller.getLayoutChildren();
        const auto rectOf = [](const qv::DisplayObject& item) {
            return onScreen(item, Rect::centered(item.getSize()));
        };
        const Rect window = scroller.layer()->screenRect();
        const float margin = window.size().y / 15;
        const float above = rectOf(*items.front()).min.y - window.min.y;
        EXPECT_TRUE(above >= -SLACK && above < margin) << above;
        expectTidy("at rest");

        run.scrollToEnd();
        const float below = window.max.y - rectOf(*items.back()).max.y;
        EXPECT_TRUE(below >= -SLACK && below < margin) << below;
        expectTidy("at its end");
    }

    /// From the chooser: each mode's rules page and then the About page, with `expect` on each.
    void visitTextPages(const std::function<void(const std::string&)>& expect) {
        for (int row = 0; row < 4; ++row) {
            run.tapButton("information-button.png", row);
            expect("rules " + std::to_string(row));
            run.press({"close-button.png"});
        }
        run.press({"close-button.png", "credits-button.png"});
        expect("credits");
    }

    Visit run{{.platform = platformOf(GetParam().screen), .screen = GetParam().screen}};
};

TEST_P(ScreenLayout, PagesShowTheirFirstLineAndReachTheirLast) {
    run.arriveAs(Visit::regular(10));
    expectWholePage("reward");
    run.press({"close-button.png"});
    visitTextPages([&](const std::string& page) { expectWholePage(page); });
}

TEST_P(ScreenLayout, NothingIsCutOffOrOverlaps) {
    PlayerState state = Visit::regular();
    state.showedGameCircleDialog.reset();
    run.arriveAs(state);
    if (run.app().ZBT.isAndroid()) {
        expectTidy("sign-in");
        run.press({"no-button.png"});
    }
    EXPECT_TRUE(holds(onScreen(*run.props<qv::Sprite>().at(0)), screen())) << "the island fills the screen";
    for (const auto* sprite : run.props<qv::AtlasSprite>()) {
        if (sprite->frameName.starts_with("menu-")) continue;  // the posts may stand below the screen's edge
        EXPECT_TRUE(holds(screen(), onScreen(*sprite))) << sprite->frameName;
    }

    const auto visit = [&](std::initializer_list<std::string_view> images) {
        run.press(images);
        expectTidy(*std::rbegin(images));
    };
    visit({"options-button .png"});
    visit({"reset-tutorial.png"});
    visit({"no-button.png", "close-button.png", "play-button.png"});
    support::Player(run).start(GAME_MODE_ARCADE);
    visit({"clock.png"});
    visit({"no-button.png", "pause-button.png"});
    run.press({"menu-button.png"});
    run.wait(1);
    visit({"play-button.png", "arcade-button.png"});
    run.press({"continue-button.png"});
    run.runOutOfTime();
    expectTidy("time up");
}

/// The letters of one label, in the order of its text, with those of every other label hidden. A page's fold
/// is lifted, which would cut the letters that it crosses and fade them.
std::vector<support::DrawnLetter> drawnLetters(Visit& run, const qv::TextLabel& shown) {
    std::vector<qv::TextLabel*> hidden;
    std::vector<std::pair<engine::Layer*, engine::Layer::LowerFade>> folds;
    for (const auto& entry : run.engine().renderList) {
        const auto layer = entry.lock();
        if (!layer) continue;
        for (const auto& prop : layer->props()) {
            auto* label = dynamic_cast<qv::TextLabel*>(prop.get());
            if (label && label != &shown && label->isShown()) hidden.push_back(label);
            if (auto& fold = prop->layer()->lowerFade;
                fold && (folds.empty() || folds.back().first != prop->layer()))
                folds.emplace_back(prop->layer(), *std::exchange(fold, {}));
        }
    }
    for (auto* label : hidden) label->setVisible(false);
    engine::DrawList list;
    run.engine().render(list);
    for (auto* label : hidden) label->setVisible(true);
    for (const auto& [layer, fold] : folds) layer->lowerFade = fold;
    return support::drawnLetters(list);
}

bool isBlank(char c) {
    return c == ' ' || c == '\n';
}

/// In pixels, between the inks of neighbours on a line.
struct Gaps {
    float widestLetterGap = -100;
    float narrowestWordGap = 100;
};

/// `letters` are those of `text`, one for each character but the blanks.
Gaps gapsOf(std::string_view text, const std::vector<support::DrawnLetter>& letters) {
    Gaps gaps;
    for (std::size_t at = 0, letter = 0; at < text.size(); ++at) {
        if (isBlank(text[at])) continue;
        const std::size_t next = text.find_first_not_of(' ', at + 1);
        const bool isLast = ++letter == letters.size() || text[next] == '\n';
        // A wrapped line starts to the left; the hooks of "f" and "j" reach over the blank beside them.
        if (isLast || letters[letter].ink.min.x < letters[letter - 1].ink.min.x || text[at] == 'f' ||
            text[next] == 'j')
            continue;
        const float gap = letters[letter].ink.min.x - letters[letter - 1].ink.max.x;
        if (next == at + 1) {
            gaps.widestLetterGap = std::max(gaps.widestLetterGap, gap);
        } else {
            gaps.narrowestWordGap = std::min(gaps.narrowestWordGap, gap);
        }
    }
    return gaps;
}

const qv::TextLabel& longestLabel(Visit& run) {
    const auto labels = run.props<qv::TextLabel>();
    return **std::ranges::max_element(labels, {}, [](const auto* label) { return label->getText().size(); });
}

// The body's face is condensed and its own blank narrow: at 14 pixels its words ran together.
TEST_P(ScreenLayout, RulesSpaceTheirWordsWiderThanTheirLettersAndHeadTheirLastSection) {
    constexpr std::string_view QUESTION = "How do I swipe?";
    run.arriveAs(Visit::regular());
    run.press({"play-button.png"});
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        run.tapButton("information-button.png", row);
        run.wait(0.5);
        const qv::TextLabel& body = longestLabel(run);
        const std::string text = body.getText();
        const auto letters = drawnLetters(run, body);
        ASSERT_EQ(letters.size(),
                  static_cast<std::size_t>(std::ranges::count_if(text, std::not_fn(isBlank))));
        const std::size_t question = text.find(QUESTION);
        ASSERT_NE(question, std::string::npos);

        int miscoloured = 0;
        for (std::size_t at = 0, letter = 0; at < text.size(); ++at) {
            if (isBlank(text[at])) continue;
            const bool inQuestion = at >= question && at < question + QUESTION.size();
            miscoloured += letters[letter++].color != (inQuestion ? TITLE_COLOR : BODY_COLOR);
        }
        const Gaps gaps = gapsOf(text, letters);
        EXPECT_GT(gaps.narrowestWordGap, gaps.widestLetterGap) << "pixels";
        EXPECT_EQ(miscoloured, 0) << "the question in the title's colour, the rest in the text's";
        run.press({"close-button.png"});
    }
}

// The About page's face and size are the phone's rules pages', and on 320x480 its words ran together.
TEST_P(ScreenLayout, AboutSpacesItsWordsWiderThanItsLetters) {
    run.arriveAs(Visit::regular());
    run.press({"credits-button.png"});
    const qv::TextLabel& maker = longestLabel(run);
    const Gaps gaps = gapsOf(maker.getText(), drawnLetters(run, maker));
    EXPECT_GT(gaps.narrowestWordGap, gaps.widestLetterGap) << "pixels";
}

/// A page's window, and what its fold shows: how deep the fade and how opaque the arrow.
struct Fold {
    Rect window;
    float depth = 0;
    float cue = 0;
    Rect cueRect;
};

/// Of the page made last.
Fold foldOf(Visit& run) {
    const engine::Layer& layer = *run.props<qv::Scroller>().back()->layer();
    const qv::AtlasSprite& cue = *run.sprites("more-below.png").back();
    return {.window = layer.screenRect(),
            .depth = layer.lowerFade ? layer.lowerFade->depth : 0,
            .cue = cue.getColor().a,
            .cueRect = onScreen(cue)};
}

// The scroll bar shows only at a touch, so a newcomer never learnt that the swipe help lay below the fold.
TEST_P(ScreenLayout, APageThatGoesOnBelowItsWindowSaysSoUntilItsEnd) {
    const auto expectFold = [&](const std::string& what) {
        SCOPED_TRACE(what);
        const qv::Scroller& scroller = *run.props<qv::Scroller>().back();
        const Fold atRest = foldOf(run);
        if (scroller.getSize().y <= scroller.getParent()->getSize().y) {
            EXPECT_EQ(atRest.depth, 0) << "it fits";
            EXPECT_EQ(atRest.cue, 0);
            return;
        }
        EXPECT_EQ(atRest.depth, 1);
        EXPECT_EQ(atRest.cue, 1);
        EXPECT_NEAR(atRest.cueRect.min.y, atRest.window.max.y, 2 * SLACK) << "it hangs from the window";
        EXPECT_TRUE(holds(onScreen(*run.sprites("dialog-board").at(0)), atRest.cueRect)) << "on the board";
        run.scrollToEnd();
        const Fold atEnd = foldOf(run);
        EXPECT_EQ(atEnd.depth, 0) << "the last line whole";
        EXPECT_EQ(atEnd.cue, 0);
    };
    run.arriveAs(Visit::regular());
    run.press({"play-button.png"});
    visitTextPages(expectFold);

    // One that its window holds whole, on top.
    const Stage& stage = run.app().game.stage;
    ScrollPage(stage, *stage.kit.sceneManager.getCurrentScene(), {.size = {200, 200}})
        .setContent({createDialogLabel(stage, {.text = "Thanks for playing!", .size = {150, 0}})})
        .markFold();
    expectFold("short");
}

INSTANTIATE_TEST_SUITE_P(, ScreenLayout, testing::ValuesIn(support::VIEWS),
                         testing::PrintToStringParamName());

struct AboutDrawn : ScreenLayout {};

// At rest, the About page's window ended a few pixels into the engine's logo, whose blue edge showed there.
TEST_P(AboutDrawn, ShowsNoSliverOfTheLogoAtItsFold) {
    run.arriveAs(Visit::regular());
    run.press({"credits-button.png"});
    const Rect window = run.props<qv::Scroller>().back()->layer()->screenRect();
    const Rect page = window.intersection(parchment());
    run.canvas().draw();
    const auto fold = run.canvas().pixels({{page.min.x, page.max.y - page.size().y / 8}, page.max});
    // The parchment, the letters and the arrow are all warmer than blue.
    const auto isBlue = [](const drive::Pixel& pixel) { return pixel[2] > pixel[0]; };
    EXPECT_EQ(std::ranges::count_if(fold, isBlue), 0) << "pixels";
}

INSTANTIATE_TEST_SUITE_P(EveryView, AboutDrawn, testing::ValuesIn(support::VIEWS),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Scaled, AboutDrawn, testing::ValuesIn(support::SCALED_SCREENS),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
