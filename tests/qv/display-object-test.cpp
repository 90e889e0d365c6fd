/*
 * Exercises display objects from plain sprites to sprite sheets and text labels, both through
 * their getters and through the vertices that render() produces. The first tests deal with
 * geometry, parents and ownership, the next with timed wobbles and colour changes, and the last
 * with frame animation and text fitting. On this screen one unit is two pixels and the middle is
 * at pixel 768, 1024. Time advances by engine steps, sixty to a second.
 */
#include "qv/display/display-object.hpp"

#include "qv/display/sprite-sheet.hpp"
#include "qv/display/text-label.hpp"
#include "support/kit-fixture.hpp"
#include "support/tiny-font.hpp"

namespace qv {
namespace {

using support::IsAt;
using testing::ElementsAre;
using testing::IsEmpty;

struct Display : support::KitFixture {
    Display() : KitFixture(support::RETINA_TABLET) {}

    std::shared_ptr<Sprite> newSprite() { return Sprite::create(kit, {.texture = picture}); }

    std::string picture = folder.writePicture("picture.png", 256, 128);
    std::shared_ptr<Layer> layer = newLayer();
};

TEST_F(Display, ASpriteIsCentredSizedByItsFirstTextureAndScaledByMultiplying) {
    const auto sprite = newSprite();
    sprite->setScale({1.2f, 1.2f});
    sprite->flipVertical();
    // The factor multiplies the resting scale: 0.5 * 1.2 = 0.6, and the flip then negates y.
    EXPECT_THAT(sprite->getScl(), IsAt(0.6, -0.6));
    sprite->setTexture(folder.writePicture("second.png", 8, 8).string());
    EXPECT_EQ(sprite->getLeft(), -128) << "whatever the scale";
    // Edges are measured from the first texture's 256 by 128 pixels, unscaled. The right edge at 0
    // puts the centre at -128, and the top edge at 0 puts it at 64.
    sprite->setRight(0);
    sprite->setTop(0);
    EXPECT_THAT(sprite->getPos(), IsAt(-128, 64));
    EXPECT_THAT([&] { sprite->setTexture(std::shared_ptr<engine::Texture>()); },
                testing::ThrowsMessage<std::invalid_argument>("texture nil value!"));
}

TEST_F(Display, HitTestsSeeThroughParentsAndLayers) {
    const auto target = Graphics::create(kit, {20, 20});
    const auto probe = Graphics::create(kit, {10, 10});
    const auto group = Group::create(kit, {});
    group->addChild(probe);
    group->setPos({15, 0});
    // The half widths add up to 10 + 5 = 15, exactly the distance between the centres, so touching
    // edges count as a hit. One more unit inside the group separates them.
    EXPECT_TRUE(target->hitTestObject(*probe));
    probe->setPos({1, 0});
    EXPECT_FALSE(target->hitTestObject(*probe));

    // Without a layer there is no way to turn a screen position into units, and the call throws.
    // On the layer, the half width of 10 units is 20 pixels, so 19 hits and 21 misses.
    EXPECT_THROW(target->hitTestScreen({}), std::logic_error);
    target->setLayer(layer.get());
    EXPECT_TRUE(target->hitTestScreen({768 + 19, 1024}));
    EXPECT_FALSE(target->hitTestScreen({768 + 21, 1024}));
}

TEST_F(Display, ChildrenFollowTheirGroupAndBelongToOneAtATime) {
    const auto first = Group::create(kit, {});
    const auto second = Group::create(kit, {.layer = layer.get()});
    const auto child = newSprite();
    first->addChild(child);
    second->setPriority(7);
    // The argument is taken from the very list that is losing the child. The two calls after it
    // add the child to the parent it already has, which must not duplicate or drop it.
    second->addChild(first->getChildren()[0]);
    child->setParent(second.get());
    second->setChildren(second->getChildren());
    EXPECT_THAT(first->getChildren(), IsEmpty());
    EXPECT_THAT(second->getChildren(), ElementsAre(child));
    EXPECT_EQ(child->getNestLevel(), 2);
    EXPECT_EQ(child->getPriority(), 7);

    second->setPos({100, 0});
    second->setColor({1, 0, 0, 1});
    // The group's 100 units are 200 pixels, and the corner lies half the picture, 128 by 64
    // pixels, up and left of its centre.
    EXPECT_THAT(render().vertices()[0].position, IsAt(768 + 200 - 128, 1024 - 64));
    EXPECT_THAT(render().vertices()[0].color, ElementsAre(255, 0, 0, 255));
    second->setVisible(false);
    EXPECT_TRUE(render().vertices().empty());
}

TEST_F(Display, DisposingAGroupFreesEverythingInItAndAChildMayOutliveItsGroup) {
    const auto before = engine.propCount();
    // The returned shared pointer is dropped at once, so the layer is what keeps this group alive,
    // and the group in turn keeps its children.
    Group* outer = Group::create(kit, {.layer = layer.get()}).get();
    outer->addChild(Group::create(kit, {}));
    {
        const auto sprite = newSprite();
        sprite->setParent(static_cast<Group*>(outer->getChildren()[0].get()));
        // The running wobble must not hold on to the sprite: disposing the group has to bring both
        // props and actions back to where they were.
        sprite->bounce();
    }
    outer->dispose();
    EXPECT_EQ(engine.propCount(), before);
    EXPECT_EQ(engine.actions.size(), 0u);

    const auto orphan = newSprite();
    // The group is a temporary and dies at the end of this statement, leaving the child without a
    // parent rather than with a dangling one.
    Group::create(kit, {})->addChild(orphan);
    EXPECT_EQ(orphan->getParent(), nullptr);
    EXPECT_TRUE(orphan->isShown());
}

TEST_F(Display, AWobbleStaysNearItsFirstScaleAndEndsThere) {
    const auto sprite = newSprite();
    std::set<float> scales;
    for (int i = 0; i < 60; ++i) {
        sprite->bounce();
        wait(1.25);
        sprite->stopBounce();
        // Every wobble is broken off midway, so one that started from the current scale would
        // drift over sixty rounds. Staying within a tenth of 0.5 shows that the first scale is
        // remembered.
        ASSERT_NEAR(sprite->getScl().x, 0.5, 0.0501);
        scales.insert(sprite->getScl().x);
    }
    EXPECT_GT(scales.size(), 30u);
    // stopBounce freezes the wobble without ending it; endBounce is what lets the scale settle at
    // exactly 0.5.
    EXPECT_TRUE(sprite->isBouncing());
    sprite->endBounce();
    wait(1);
    EXPECT_EQ(sprite->getScl(), (Vec2{0.5f, 0.5f}));
}

TEST_F(Display, AColourCycleBlushesForASecondAfterAtMostThreeWaits) {
    const auto sprite = newSprite();
    sprite->autoTransformColor();
    std::set<int> waits;
    for (int i = 0; i < 60; ++i) {
        // The step that first shows the blush is counted too, hence the minus one. The waits are
        // then multiples of 300 steps, or five seconds, from none to three.
        waits.insert(stepsUntil([&] { return sprite->getGreen() < 1; }) - 1);
        // Together with the step already taken this reaches step 30, the middle of the blush;
        // thirty more complete the second and must restore white.
        step(29);
        ASSERT_GE(sprite->getRed(), 0.6f);
        ASSERT_LE(sprite->getGreen(), 0.8f);
        step(30);
        ASSERT_EQ(sprite->getColor(), engine::WHITE);
    }
    EXPECT_THAT(waits, ElementsAre(0, 300, 600, 900));
    sprite->stopAutoTransformColor();
    EXPECT_EQ(engine.actions.size(), 0u);
}

struct Sheet : Display {
    Sheet() {
        sheet->setLayer(layer.get());
        sheet->setTiledSheets({.tile = {64, 64}});
        // At sixty steps a second, 0.05 seconds is 3 steps a frame and 0.2 seconds is 12.
        sheet->setSheetAnims({{"once", {5, 6, 7}, 0.05, SpriteSheet::Mode::ONCE}, {"", {1, 2, 3, 4}, 0.2}});
    }

    /// The frame that shows now and after each further `every` steps.
    std::string frames(int count, int every) {
        std::string shown;
        for (int i = 0; i < count; ++i, step(every)) shown += std::to_string(sheet->getIndex());
        return shown;
    }

    std::shared_ptr<SpriteSheet> sheet = SpriteSheet::create(kit, kit.textureManager.request(picture));
};

TEST_F(Sheet, IsCutRowByRow) {
    EXPECT_EQ(sheet->sheetSize(), 8);
    sheet->setIndex(5);
    // Frames count from 1 along the rows. With four tiles to a row, frame 5 is the first of the
    // second row.
    EXPECT_THAT(render().vertices()[0].uv, IsAt(0, 0.5));
    // Three columns end at 16 + 3 * 60 + 2 * 4 = 204 and a fourth would need 268 of the 256
    // pixels. Frame 5 is now the second in the second row, at 16 + 64 = 80 and 16 + 54 = 70.
    sheet->setTiledSheets({.tile = {60, 50}, .spacing = 4, .margin = 16});
    EXPECT_EQ(sheet->sheetSize(), 3 * 2);
    EXPECT_THAT(render().vertices()[0].uv * (Vec2{256, 128}), IsAt(80, 70));
    sheet->setTileSize(8, 1);
    EXPECT_EQ(sheet->getSize(), (Vec2{32, 128}));
    EXPECT_THROW(sheet->setTiledSheets({}), std::logic_error);
}

TEST_F(Sheet, ALoopShowsEachFrameEquallyLongAndNeverCallsBack) {
    EXPECT_TRUE(sheet->isCurrentAnim("unknown"));
    // The name "2" starts the four-frame loop, the second entry given to setSheetAnims. A loop has
    // no end, so its callback must not run.
    sheet->playAnimWithCallback("2", [](SpriteSheet&) { FAIL(); });
    EXPECT_EQ(frames(18, 6), "112233441122334411");
    // After 18 * 6 = 108 steps the loop stands at frame 2, so the 1 that comes first shows a real
    // restart.
    sheet->playAnim("unknown");
    EXPECT_EQ(frames(3, 12), "123") << "an unknown name starts the current one again";
}

TEST_F(Sheet, APlayOnceHoldsItsLastFrameAndItsCallbackMayDestroyTheSheet) {
    sheet->playAnimWithCallback("once", [](SpriteSheet&) { FAIL() << "stopped"; });
    // Three frames of 3 steps end at step 9, so stopping after 8 falls just before the callback
    // would be due.
    step(8);
    sheet->stopAnim();
    wait(1);
    sheet->playAnim("once");
    EXPECT_EQ(frames(12, 1), "555666777777");

    sheet->playAnimWithCallback("once", &SpriteSheet::dispose);
    // Gives up the fixture's reference and merely watches, so the sheet expires when the callback
    // disposes it at the end of the ninth step.
    const std::weak_ptr watched = std::exchange(sheet, nullptr);
    EXPECT_EQ(stepsUntil([&] { return watched.expired(); }), 9);
}

struct Label : Display {
    std::shared_ptr<TextLabel> newLabel(const std::string& text) {
        return TextLabel::create(kit, {.text = text,
                                       .layer = layer.get(),
                                       .pos = {30, 40},
                                       .size = {60, 100},
                                       .font = font,
                                       .textSize = 10,
                                       .align = ALIGN_CENTER});
    }

    std::string font = support::writeTinyFont(folder);
};

TEST_F(Label, FitsItsBoxToItsTextWithAnEvenPadding) {
    const auto label = newLabel("AAAAAAAAAAi\nA");
    label->fitHeight();
    // At a width of 60 the long line wraps and makes three lines; fitSize widens the box to 104
    // and leaves two, which is 20 units less in height.
    EXPECT_EQ(label->getSize(), (Vec2{60, 62}));
    label->fitSize();
    EXPECT_EQ(label->getSize(), (Vec2{104, 42}));
    EXPECT_EQ(label->getLeft(), -52) << "wherever the label stands";
    label->crop(3);
    EXPECT_EQ(label->getHeight(), 20);

    // The empty first line still counts, so the height is again that of two lines.
    label->setText("\n  AA");
    label->fitSize();
    EXPECT_EQ(label->getSize(), (Vec2{32, 42})) << "leading blanks need room too";
}

TEST_F(Label, FixScaleDoublesTheResolutionAndMovesNothing) {
    const auto label = newLabel("AV AAAAA");
    const auto before = render();
    label->fixScale();
    EXPECT_EQ(label->getTextSize(), 20);
    const auto after = render();
    // The blank draws nothing: seven visible letters with four vertices each. Their positions must
    // match exactly, although the text size has gone from 10 to 20.
    ASSERT_EQ(after.vertices().size(), 7u * 4);
    for (std::size_t i = 0; i < after.vertices().size(); ++i) {
        EXPECT_EQ(after.vertices()[i].position, before.vertices()[i].position);
    }
}

}  // namespace
}  // namespace qv
