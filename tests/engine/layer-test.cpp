/*
 * Checks what a layer puts into a draw list, which prop a point hits, and how textures load and
 * are freed. Props are added as squares around a place, the scene is rendered, and the vertices,
 * indices and batches are compared with numbers worked out by hand. The world's origin falls at
 * (100, 50), the middle of the 200 by 100 viewport, unless a test moves it.
 */
#include "engine/layer.hpp"

#include "support/engine-fixture.hpp"

namespace engine {
namespace {

using support::IsAt;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Drawing : support::EngineFixture {
    Drawing() { engine.renderList.emplace_back(layer); }

    /// A square of 10 units.
    std::shared_ptr<Prop> add(Vec2 loc = {}, std::shared_ptr<Texture> texture = nullptr) {
        auto prop = std::make_shared<Prop>(engine);
        prop->setDeck(std::make_shared<QuadDeck>(texture ? texture : picture, Rect::centered({10, 10})));
        prop->setLoc(loc);
        prop->setLayer(layer.get());
        return prop;
    }

    std::shared_ptr<Texture> picture = engine.textures.blank(4, 4);
    // Must come before the layer, which is built on it and keeps following its later changes.
    Prop placement{engine};
    std::shared_ptr<Layer> layer = std::make_shared<Layer>(placement, Vec2{200, 100});
};

TEST_F(Drawing, LowerPrioritiesDrawFirstAndTiesKeepTheirOrder) {
    std::vector<std::shared_ptr<Prop>> p;
    for (const auto priority : std::initializer_list<std::optional<int>>{1000, {}, 100, 20, {}, 20}) {
        p.emplace_back(add())->setPriority(priority);
    }
    EXPECT_THAT(layer->props(), ElementsAre(p[3], p[5], p[2], p[1], p[4], p[0]));
    p[0]->setPriority(20);
    p[3]->setLayer(layer.get());
    // Ties go by when a prop joined the layer, so p[0] leads the others at 20, and joining the
    // same layer again moves nothing.
    EXPECT_THAT(layer->props(), ElementsAre(p[0], p[3], p[5], p[2], p[1], p[4]));

    p[4]->setVisible(false);
    EXPECT_EQ(layer->propForPoint({5, 5}), p[1]) << "the topmost that shows";
    EXPECT_EQ(layer->propForPoint({5.1f, 5}), nullptr);
    p[1]->setPickable(false);
    EXPECT_EQ(layer->propForPoint({5, 5}), p[2]) << "a shade lets the point through";
}

TEST_F(Drawing, NeighboursWithTheSameStateShareABatch) {
    add();
    add()->setVisible(false);
    add({}, engine.textures.blank(4, 4))->setColor(TRANSPARENT);
    add()->setColor({1, 0, 0, 1});
    add()->setBlendMode(BLEND_ADD);
    add({}, engine.textures.blank(4, 4));
    add()->setScissorRect(Rect{{0, 0}, {500, 10}});

    const DrawList list = render();
    const auto batches = list.batches();
    ASSERT_EQ(batches.size(), 4u);
    // The first and the fourth prop merge: the hidden and the transparent one between them draw
    // nothing, so the latter's other texture does not split the batch. Indices start again at 0 in
    // the next batch.
    EXPECT_EQ(batches[0].vertexCount, 8);
    EXPECT_THAT(list.indices().first(18), ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 0, 1, 2, 0, 2, 3));
    EXPECT_EQ(batches[1].firstVertex, 8);
    EXPECT_EQ(batches[1].blend, BLEND_ADD);
    EXPECT_EQ(batches[2].clip, std::nullopt);
    EXPECT_EQ(batches[3].clip, (Rect{{100, 50}, {200, 60}})) << "in pixels, and within the screen";
}

TEST_F(Drawing, APropIsScaledThenTurnedClockwiseThenMovedAndTinted) {
    const auto leader = std::make_shared<Prop>(engine);
    leader->setLoc({20, 0});
    const auto prop = add({0, 10});
    prop->linkLoc(leader);
    prop->setScl({2, 1});
    prop->setRot(90);
    prop->setColor({2, 0.4f, 0, 1});
    placement.setColor(WHITE * 0.5f);

    const Vertex topLeft = render().vertices()[0];
    // The corner (-5, -5) is scaled to (-10, -5), turned to (5, -10), moved by (20, 10) in all to
    // (25, 0) and then put on the screen. Red is 2 * 0.5 = 1 and gives 255, so the tints are
    // multiplied before the result is cut to its range.
    EXPECT_THAT(topLeft.position, IsAt(125, 50));
    EXPECT_THAT(topLeft.color, ElementsAre(255, 51, 0, 128));
    EXPECT_TRUE(prop->inside({20, 19}));
    EXPECT_FALSE(prop->inside({26, 10}));
    prop->setScl({});
    EXPECT_FALSE(prop->inside({20, 10}));
}

TEST_F(Drawing, TheViewportCameraAndPlacementMapTheWorldToTheScreen) {
    const auto expectAt = [&](float x, float y) {
        EXPECT_THAT(layer->worldToScreen()({10, 10}), IsAt(x, y));
        EXPECT_THAT(layer->screenToWorld({x, y}), IsAt(10, 10));
    };
    layer->viewport.scale = {100, -50};
    // The scale is the span in units: 100 over 200 pixels makes 2 pixels a unit, so x = 100 + 10 *
    // 2. The negative y lets the world's y grow downwards.
    expectAt(120, 70);
    placement.setScl({2, 2});
    expectAt(140, 90);
    placement.setScl({1, 1});
    layer->camera = std::make_shared<Camera>(Camera{{10, 0}});
    expectAt(100, 70);
    layer->viewport.offset = {-1, 1};
    // Offsets count in half viewports with y upwards: 100 pixels left and 50 up from (100, 70).
    expectAt(0, 20);
}

TEST_F(Drawing, ASmallViewportClipsBothDrawingAndTouches) {
    layer->viewport = {.size = {40, 20}, .scale = {40, -20}};
    placement.setLoc({30, 30});
    const auto prop = add({20, 0});
    EXPECT_EQ(render().batches()[0].clip, (Rect{{30, 30}, {70, 50}}));
    EXPECT_EQ(layer->propForPoint({18, 0}), prop);
    // The square reaches from 15 to 25, but the viewport ends at 20 units.
    EXPECT_EQ(layer->propForPoint({22, 0}), nullptr);
}

TEST_F(Drawing, ShapesAreUntexturedFansInTheirPenColour) {
    const auto shapes = std::make_shared<ShapeDeck>(Rect::centered({10, 10}));
    shapes->penColor = BLACK;
    shapes->fillRect();
    shapes->fillFan({{0, 0}, {1, 1}});
    shapes->fillFan({{0, 0}, {1, 0}, {2, 1}, {1, 2}, {0, 2}});
    add()->setDeck(shapes);
    const DrawList list = render();
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, nullptr);
    // Two triangles for the rectangle, none for two points and three for five points: 5 * 3
    // indices.
    EXPECT_EQ(list.indices().size(), 15u);
    EXPECT_THAT(list.vertices().back().color, ElementsAre(0, 0, 0, 255));
}

TEST_F(Drawing, ALowerFadeCutsWhatCrossesItsRowsAndFadesEvenlyToItsDepth) {
    // From row 20 to row 80 of the 100 that the viewport has, and another below, from 85 to 95.
    add()->setScl({1, 6});
    add({0, 40});
    const DrawList whole = render();
    ASSERT_EQ(whole.vertices().size(), 8u);
    const auto uvAt = [top = whole.vertices()[0].uv.y, bottom = whole.vertices()[2].uv.y](float row) {
        return top + (bottom - top) * (row - 20) / 60;
    };

    layer->lowerFade = {.from = 40, .to = 20, .depth = 0.5f};  // from row 60 to row 80
    const DrawList list = render();
    ASSERT_EQ(list.batches().size(), 1u);
    // The fade counts from the viewport's lower edge, 100 - 40 = 60, so the tall square is cut at
    // row 60 into two quads of four corners; the low one, wholly past the fade, stays whole.
    ASSERT_EQ(list.vertices().size(), 12u) << "above the fade, in it, and the one below";
    EXPECT_EQ(list.indices().size(), 18u);
    for (const Vertex& corner : list.vertices().first(8)) {
        const float row = corner.position.y;
        EXPECT_EQ(corner.color[3], row <= 60 ? 255 : 128) << row;
        EXPECT_NEAR(corner.uv.y, uvAt(row), 1e-5) << "the picture stays where it was";
    }
    EXPECT_THAT(list.vertices()[10].color, ElementsAre(128, 128, 128, 128)) << "as faded as the edge";

    layer->lowerFade->depth = 0;
    EXPECT_EQ(render().vertices().size(), 8u);
}

TEST_F(Drawing, ALayerOwnsItsPropsButMayGoBeforeThem) {
    const std::weak_ptr owned = add();
    const auto survivor = add();
    EXPECT_FALSE(owned.expired());
    // The render list does not keep the layer alive, so this destroys it; the survivor's dispose
    // must then manage without it.
    layer.reset();
    EXPECT_TRUE(owned.expired());
    survivor->dispose();
    EXPECT_TRUE(render().vertices().empty());
}

using Textures = support::EngineFixture;

TEST_F(Textures, SizesComeFromTheHeaderAndMemoryGoesWithTheLastOwner) {
    EXPECT_EQ(engine.textures.load(engine.asset("images/splash/game-splash-640x1136.jpg"))->size(),
              (Vec2{640, 1136}));
    EXPECT_EQ(engine.textures.load(engine.asset("images/dialog/dialog-asset-vexo@2x.webp"))->size(),
              (Vec2{1024, 2048}));
    const auto kept = engine.textures.load(folder.writePicture("kept.png", 300, 2), {.quantize = true});
    // Two bytes for each of 600 pixels; the pictures above had no lasting owner and no longer
    // count.
    EXPECT_EQ(engine.textures.bytes(), 1200u);
}

TEST_F(Textures, AMissingOrCorruptPictureIsNamed) {
    for (const auto& file :
         {folder.path() / "absent.png", folder.write("empty.png", ""), folder.write("cut.png", "\x89PNG\r\n"),
          folder.write("cut.jpg", "\xff\xd8\xff\xe0"), folder.writePicture("huge.png", 60000, 1)}) {
        EXPECT_THAT([&] { engine.textures.load(file); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(file.string())));
    }
}

}  // namespace
}  // namespace engine
