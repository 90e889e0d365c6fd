/*
 * Runs column and row layouts over a view's children and compares the view's new size and the
 * children's centres with worked-out values. Positions are relative to the middle of the view and
 * y grows downwards, so a box of 300 by 200 has its top left corner at -150, -100. An update both
 * places the children and sets the size of the view.
 */
#include "qv/layout/box-layout.hpp"

#include "support/kit-fixture.hpp"

namespace qv {
namespace {

using Layouts = support::KitFixture;

TEST_F(Layouts, PlaceChildrenInABoxCentredOnTheComponent) {
    struct Case {
        const char* what;
        BoxLayout layout;
        std::vector<Vec2> children;
        Vec2 size;
        std::vector<Vec2> centers;
    };
    constexpr Vec2 BOX{300, 200};
    constexpr Align TOP_CENTER{HAlign::CENTER, VAlign::TOP};
    const Case cases[]{
        {"a column",
         VBoxLayout({TOP_CENTER, {}, {10, 10}, BOX}),
         {{100, 40}, {200, 60}},
         BOX,
         {{0, -80}, {0, -20}}},
        {"a row",
         HBoxLayout({{}, {1, 2, 0, 0}, {10, 0}, BOX}),
         {{100, 40}, {20, 60}},
         BOX,
         {{-99, -78}, {-29, -68}}},
        {"centring rounds down",
         VBoxLayout({.align = TOP_CENTER, .size = BOX}),
         {{101, 40}},
         BOX,
         {{-0.5f, -80}}},
        {"the far corner",
         VBoxLayout({{HAlign::RIGHT, VAlign::BOTTOM}, {0, 0, 7, 0}, {}, BOX}),
         {{100, 40}},
         BOX,
         {{93, 80}}},
        {"overflow reaches right and down, and a lone child keeps its gap",
         VBoxLayout({.size = BOX}),
         {{400, 300}},
         {400, 305},
         {{50, 50}}},
        {"nothing but padding", VBoxLayout({.padding = {1, 2, 3, 4}}), {}, {4, 6}, {}},
    };
    // One view serves all the cases, so the children and size left by one case must not affect the
    // next.
    const auto view = View::create(kit, *openScene());
    for (const Case& c : cases) {
        Group::Children children;
        for (const Vec2 size : c.children) children.push_back(Graphics::create(kit, size));
        view->setChildren(children);
        c.layout.update(*view);
        EXPECT_EQ(view->getSize(), c.size) << c.what;
        std::vector<Vec2> centers;
        for (const auto& child : children) centers.push_back(child->getPos());
        EXPECT_EQ(centers, c.centers) << c.what;
    }
}

TEST_F(Layouts, MeasureChildrenAsTheyShowAndSkipThoseLeftOut) {
    const auto scene = openScene();
    const auto view = View::create(kit, *scene);
    const auto flipped = Graphics::create(kit, {200, 100});
    // A negative scale mirrors the child but must not give it a negative size: 200 by 100 at half
    // scale counts as 100 by 50.
    flipped->setScl({-0.5f, 0.5f});
    const auto leftOut = View::create(kit, *scene);
    leftOut->setIncludeLayout(false);
    view->setChildren({flipped, leftOut});

    VBoxLayout layout({.padding = {0, 0, 0, 3}});
    // Setting the top alone leaves the bottom padding of 3 as it was. The 5 in the expected height
    // is the default gap, counted once because the child left out adds none.
    layout.setPadding({.top = 10});
    layout.update(*view);
    EXPECT_EQ(view->getSize(), (Vec2{100, 10 + 50 + 5 + 3}));
    EXPECT_EQ(leftOut->getPos(), Vec2{});
}

}  // namespace
}  // namespace qv
