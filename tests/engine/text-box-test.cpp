/*
 * Lays out and draws text in a box and checks bounds, vertices and glyph pages, then reads kerning
 * from a table built by hand. Most layout tests use a tiny bitmap font whose numbers are easy to
 * add up: at size 10 the letters A and V are 10 wide, a blank is 5 and a line is 20 high. A test
 * changes the style through restyle() and the text through setString(), then asks for
 * stringBounds() or draws into a DrawList with four vertices to a letter.
 */
#include "engine/text-box.hpp"

#include "engine/kerning-table.hpp"
#include "support/engine-fixture.hpp"
#include "support/tiny-font.hpp"

namespace engine {
namespace {

using support::IsAt;
using testing::ElementsAre;

constexpr const char* GAME_FONTS[]{"fonts/arial-rounded.ttf", "fonts/MisterEarlBT-Bold.ttf"};

struct Text : support::EngineFixture {
    Text() {
        // The box is 50 wide, which holds exactly five letters A. It is 100 high, so vertical
        // alignment has room to show.
        box.restyle() = {.font = loadBitmapFont(support::writeTinyFont(folder), engine.textures),
                         .size = 10,
                         .rect = {{0, 0}, {50, 100}}};
    }

    DrawList draw() const {
        DrawList list;
        box.draw(list, {}, 1);
        return list;
    }

    TextBox box;
};

TEST_F(Text, WrapsAtBlanksAndKerns) {
    // Kerning takes 3 off "AV". In "AA AAA" the whole line would be 20 + 5 + 30 = 55, which is
    // over 50, so the second word moves down. A letter the font lacks takes no width.
    const std::tuple<const char*, const char*, Vec2> cases[]{
        {"plain", "VA", {20, 20}},
        {"kerned", "AV", {17, 20}},
        {"an exact fit", "AAAAA", {50, 20}},
        {"blanks hang over the edge", "AAAAA   A", {50, 40}},
        {"a word moves down whole", "AA AAA", {30, 40}},
        {"a word too long is cut", "AAAAAAA", {50, 40}},
        {"empty lines count", "A\n\nA", {10, 60}},
        {"two bytes, one letter", "éé", {14, 20}},
        {"a letter the font lacks", "A?A", {20, 20}},
        {"markup takes no room", "A<c:ff0000>V</>", {17, 20}},
        {"cut-off UTF-8", "A\xe2\x82", {10, 20}},
    };
    for (const auto& [what, text, size] : cases) {
        box.setString(text);
        EXPECT_EQ(box.stringBounds(), (Rect{{}, size})) << what;
    }
    box.setString("AA AAA");
    // A count limits the bounds to that many letters from the start, here the first A.
    EXPECT_EQ(box.stringBounds(1), (Rect{{}, {10, 20}}));
    box.restyle().rect = {};
    // The five letters stand on five lines of 20, and the blank gets no line to itself.
    EXPECT_EQ(box.stringBounds()->max.y, 100) << "a box with no room still takes a letter a line";
    box.setString(" \n");
    EXPECT_EQ(box.stringBounds(), std::nullopt);
}

TEST_F(Text, AlignsEachLineWithoutItsTrailingBlank) {
    box.setString("AA AAAA");
    // The lines are 20 and 40 wide and together 40 high. Centred, the first starts at (50 - 20) /
    // 2 = 15 and the block at (50 - 40) / 2 = 5, both at (100 - 40) / 2 = 30. A trailing blank
    // that counted would shift the first line.
    const std::tuple<Justify, Vec2, Vec2> cases[]{{Justify::START, {0, 0}, {0, 0}},
                                                  {Justify::CENTER, {15, 30}, {5, 30}},
                                                  {Justify::END, {30, 60}, {10, 60}}};
    for (const auto& [justify, firstLine, block] : cases) {
        box.restyle().horizontal = box.restyle().vertical = justify;
        EXPECT_EQ(box.stringBounds(2)->min, firstLine);
        EXPECT_EQ(box.stringBounds()->min, block);
    }
}

TEST_F(Text, BalancedLinesAreAboutEquallyLongAndKeepWordsWhole) {
    box.restyle().balanced = true;
    // Filling lines greedily would put "AA AA" above a lone "A", 45 wide. Balanced, "AA" stands
    // above "AA A", which is 20 + 5 + 10 = 35 wide on the same two lines.
    const std::tuple<const char*, const char*, Vec2> cases[]{
        {"one line stays as it is", "AA AA", {45, 20}},
        {"no word is left alone", "AA AA A", {35, 40}},
        {"no narrower than a word", "AAAAA A", {50, 40}},
        {"a word too long is still cut", "AAAAAAA", {50, 40}},
        {"a break of its own stays", "A\nAA AA", {45, 40}},
    };
    for (const auto& [what, text, size] : cases) {
        box.setString(text);
        EXPECT_EQ(box.stringBounds(), (Rect{{}, size})) << what;
    }
    // Each line is centred in the whole box, not in the narrower width it was wrapped at.
    box.restyle().horizontal = Justify::CENTER;
    box.setString("AA AA A");
    EXPECT_EQ(box.stringBounds(2), (Rect{{15, 0}, {35, 20}}));
    EXPECT_EQ(box.stringBounds(), (Rect{{7.5f, 0}, {42.5f, 40}}));
}

TEST_F(Text, WordSpacingWidensOnlyTheBlanksAndWrapsWithThem) {
    box.restyle().wordSpacing = 0.6f;  // 6 pixels more a blank
    // "A A" is 10 + 5 + 6 + 10 = 31. "AAA A" would fit at 45 without the extra, but comes to 51
    // with it and wraps.
    const std::tuple<const char*, Vec2> cases[]{{"A A", {31, 20}}, {"AAAAA", {50, 20}}, {"AAA A", {30, 40}}};
    for (const auto& [text, size] : cases) {
        box.setString(text);
        EXPECT_EQ(box.stringBounds(), (Rect{{}, size})) << text;
    }
}

TEST_F(Text, AHaloDrawsSoftCopiesBeneathEveryLetter) {
    box.setString("AV");
    const DrawList plain = draw();
    const Color rim{0.2f, 0.1f, 0, 0.8f};
    box.restyle().halo = {.color = rim, .spread = 0.2f, .offset = {0, 0.1f}};
    EXPECT_EQ(box.stringBounds(), (Rect{{}, {17, 20}})) << "the halo takes no room";
    const DrawList list = draw();

    // Each letter is one quad of four vertices, so what is left after the two letters themselves
    // are the halo's quads.
    const std::size_t copies = list.vertices().size() / 4 - 2;
    ASSERT_GT(copies, 0u);
    ASSERT_EQ(copies % 2, 0u);
    // The letters come last and are as they were without the halo.
    const auto letters = list.vertices().last(8);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(letters[i].position, plain.vertices()[i].position);
        EXPECT_EQ(letters[i].color, plain.vertices()[i].color);
    }
    // The copies of each letter lie round it, down by the offset, and reach as far as the spread.
    Vec2 sum;
    float reach = 0;
    float alpha = 1;
    for (std::size_t copy = 0; copy < copies / 2; ++copy) {
        // The first half of the copies belongs to the first letter, so each is compared with that
        // letter's own corner.
        const Vertex& corner = list.vertices()[copy * 4];
        const Vec2 shift = corner.position - plain.vertices()[0].position;
        sum = sum + shift;
        // Spread and offset are shares of the font size: at size 10, 0.2 reaches 2 pixels and 0.1
        // moves the halo down by 1. That 1 is taken off before the distance is measured.
        reach = std::max(reach, std::hypot(shift.x, shift.y - 1));
        EXPECT_LT(corner.color[0], 255 * rim.r) << "each copy is faint";
        // Each layer lets 1 - alpha through, so the product is what still shows through all of
        // them, and 1 minus it is their joint opacity.
        alpha *= 1 - static_cast<float>(corner.color[3]) / 255;
    }
    EXPECT_THAT(sum / static_cast<float>(copies / 2), IsAt(0, 1));
    EXPECT_NEAR(reach, 2, 0.01);
    EXPECT_NEAR(1 - alpha, rim.a, 0.05) << "together they are as dark as the rim";

    // A label that fades takes its halo with it.
    DrawList faded;
    box.draw(faded, {.color = Color{1, 1, 1, 1} * 0.5f}, 1);
    EXPECT_LT(faded.vertices()[0].color[3], list.vertices()[0].color[3]);
}

TEST_F(Text, ABitmapFontDrawsFromItsPageAtAnySize) {
    box.restyle().size = 20;
    box.setString("AV");
    const DrawList list = draw();
    ASSERT_EQ(list.vertices().size(), 8u);
    // Vertices come four to a letter, with corners 0 and 2 opposite each other. Index 6 is thus
    // the far corner of the V, and index 4 is its first.
    EXPECT_THAT(list.vertices()[0].position, IsAt(2, 10));
    // At size 20 everything doubles: the A advances 20 and the kerning takes 6, so the V starts at
    // 14 and its far edge lies 20 beyond that.
    EXPECT_THAT(list.vertices()[6].position, IsAt(34, 30));
    EXPECT_THAT(list.vertices()[4].uv, IsAt(0.25, 0.5));
}

TEST_F(Text, MarkupColoursRunsAndAnythingElseIsText) {
    box.setString("A<c:ff0000>A<c:0000FF>A</>A</>A");
    const DrawList list = draw();
    std::vector<int> redAndBlue;
    for (std::size_t i = 0; i < list.vertices().size(); i += 4) {
        // Red goes in the high byte and blue in the low one, so white gives 0xffff, red 0xff00 and
        // blue 0x00ff. The fourth letter is red again because a closing tag returns to the
        // enclosing colour.
        redAndBlue.push_back(list.vertices()[i].color[0] << 8 | list.vertices()[i].color[2]);
    }
    EXPECT_THAT(redAndBlue, ElementsAre(0xffff, 0xff00, 0x00ff, 0xff00, 0xffff));
    EXPECT_EQ(box.plainText(), "AAAAA");
    box.setString("A" + TextBox::colored({0.32f, 0.21f, 0.07f, 1}, "V") + "A");
    EXPECT_EQ(box.plainText(), "AVA");
    // Vertex 4 opens the second letter, the V. The channels are rounded to the nearest byte: 0.32
    // * 255 = 81.6 becomes 82.
    EXPECT_EQ(draw().vertices()[4].color, (std::array<std::uint8_t, 4>{82, 54, 18, 255}))
        << "made by a colour";

    // Too few digits, digits that are not hexadecimal, a closing tag with nothing open and a tag
    // that never ends are all kept as plain letters.
    for (const char* text : {"<c:ff00>", "<c:gg0000>A", "A</>", "<c:ff0000"}) {
        box.setString(text);
        EXPECT_EQ(box.plainText(), text);
    }
}

TEST_F(Text, TheGamesFontsKernAndWrap) {
    for (const char* file : GAME_FONTS) {
        SCOPED_TRACE(file);
        const auto font = loadTrueTypeFont(engine.asset(file), engine.textures);
        EXPECT_LT(font->kerning('A', 'V', 100), -1);
        EXPECT_LT(font->kerning('T', 'o', 100), -1);
        EXPECT_EQ(font->kerning('H', 'H', 100), 0);

        box.restyle() = {.font = font, .size = 30, .rect = {{0, 0}, {200, 10}}};
        box.setString("Swipe across three or more pieces of one colour");
        const Vec2 size = box.stringBounds()->size();
        EXPECT_LE(size.x, 200);
        // The box is only 10 high, so this also shows that text running past the bottom is still
        // laid out.
        EXPECT_GE(size.y, 3 * font->line(30).height);
    }
}

TEST_F(Text, GlyphsArePaintedOnlyWhenDrawnAndSpillOntoFurtherPages) {
    box.restyle() = {.font = loadTrueTypeFont(engine.asset(GAME_FONTS[0]), engine.textures),
                     .size = 400,
                     .rect = {{0, 0}, {1e5, 10}}};
    box.setString("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Measuring needs only the font's metrics, so no page may exist yet.
    box.stringBounds();
    EXPECT_TRUE(engine.textures.living().empty());

    const DrawList list = draw();
    EXPECT_EQ(list.vertices().size(), 26u * 4);
    // A batch has one texture, and more than one batch here means that the large letters did not
    // fit on a single page.
    EXPECT_GT(list.batches().size(), 1u);
    for (const Vertex& vertex : list.vertices()) ASSERT_TRUE((Rect{{}, {1, 1}}).contains(vertex.uv));
    for (const auto& page : engine.textures.living()) {
        // Some pixel is fully covered, so the glyphs really were painted. The rows from dirtyTop
        // to dirtyBottom mark what has changed on the page and must not be empty.
        EXPECT_EQ(std::ranges::max(page->coverage), 255);
        EXPECT_LT(page->dirtyTop, page->dirtyBottom);
    }
}

TEST_F(Text, LettersShownLargerAreRenderedAtThePixelsTheyCoverAndSnapToThem) {
    box.restyle() = {.font = loadTrueTypeFont(engine.asset(GAME_FONTS[1]), engine.textures),
                     .size = 20,
                     .rect = {{0, 0}, {200, 40}}};
    box.setString("Hi");
    // Besides doubling, this shifts the text by a quarter of a pixel, so corners reach whole
    // pixels only if drawing snaps them.
    const Pen doubled{.toScreen = Affine::of({0.25f, 0.25f}, 0, {2, 2})};
    const auto drawn = [&](float pixelsPerUnit) {
        box.restyle().pixelsPerUnit = pixelsPerUnit;
        DrawList list;
        box.draw(list, doubled, 1);
        return list;
    };
    // At 1 pixel a unit the glyphs are made at size 20 and stretched to 40; at 2 they are made at
    // the size they are shown at.
    const DrawList blurred = drawn(1);
    const DrawList sharp = drawn(2);
    ASSERT_EQ(sharp.vertices().size(), 8u);
    // Turns uv distances into texels. It comes from the page of the sharp letters but is used for
    // both lists, so their pages need the same height.
    const auto texels = static_cast<float>(sharp.batches()[0].texture->height);
    for (std::size_t corner = 0; corner < 8; ++corner) {
        const Vec2 at = sharp.vertices()[corner].position;
        EXPECT_EQ(at, (Vec2{std::round(at.x), std::round(at.y)})) << "on whole pixels";
    }
    const auto middleOf = [](const DrawList& list, std::size_t letter) {
        // Corners 0 and 2 are opposite, so their mean is the middle of the quad. Snapping may move
        // it by up to a pixel.
        return (list.vertices()[letter * 4].position + list.vertices()[letter * 4 + 2].position) * 0.5f;
    };
    for (const std::size_t letter : {0u, 1u}) {
        EXPECT_NEAR(middleOf(sharp, letter).x, middleOf(blurred, letter).x, 1) << "in the same place";
        EXPECT_NEAR(middleOf(sharp, letter).y, middleOf(blurred, letter).y, 1) << "in the same place";
    }
    // The first letter's height in pixels of the screen, and in texels of its picture.
    const auto tallness = [&](const DrawList& list) {
        const auto corners = list.vertices().first(4);
        return Vec2{corners[2].position.y - corners[0].position.y,
                    (corners[2].uv.y - corners[0].uv.y) * texels};
    };
    EXPECT_NEAR(tallness(blurred).x, tallness(sharp).x, 3) << "as large, but for the clear rim";
    EXPECT_NEAR(tallness(blurred).y / tallness(blurred).x, 0.5, 0.05) << "a texel is two pixels";
    EXPECT_NEAR(tallness(sharp).y / tallness(sharp).x, 1, 1e-3) << "a texel is a pixel";
}

TEST_F(Text, ACorruptFontIsNamed) {
    const auto file = folder.write("broken", "not a font");
    // Both loaders have the same signature, so one loop can check that each puts the file's path
    // in its message.
    for (const auto load : {loadTrueTypeFont, loadBitmapFont}) {
        EXPECT_THAT([&] { load(file, engine.textures); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file.string())));
    }
}

TEST(Kerning, ReadsPairListsAndClassGridsAndSurvivesACutTable) {
    // Each number is a 16-bit word, and an offset counts bytes from the start of the structure
    // that holds it. Lookup 0 lies at 26 + 6 = 32 and lookup 1 at 26 + 40 = 66. Adding or removing
    // a word shifts all that follows, so the offsets that reach across it must change too.
    const std::vector<std::vector<int>> structures{
        {1, 0, 0, 10, 26},                          // header: features at 10, lookups at 26
        {1, 0x6b65, 0x726e, 8, 0, 2, 0, 1},         // one "kern" feature, of lookups 0 and 1
        {2, 6, 40},                                 // the lookups
        {2, 0, 1, 8},                               // 0: pairs
        {1, 12, 5, 0, 1, 18},                       //    glyph by glyph, with a placement and an advance
        {1, 1, 7},                                  //    for the left glyph 7
        {1, 8, 99, -30},                            //    and the right glyph 8
        {9, 0, 1, 8, 1, 2, 0, 8},                   // 1: pairs behind an extension
        {2, 24, 4, 0, 34, 42, 2, 2, 0, -1, 0, -5},  //  a grid of 2 by 2 classes
        {2, 1, 6, 7, 0},                            //    for the left glyphs 6 and 7
        {1, 7, 1, 1},                               //    of which 7 is in class 1
        {2, 1, 8, 9, 1},                            //    as are the right glyphs 8 and 9
    };
    std::vector<std::uint8_t> bytes;
    for (const auto& words : structures) {
        for (const int word : words) {
            // High byte first, as font tables are stored. A negative word comes out in two's
            // complement, so -30 is written as ff e2.
            bytes.insert(bytes.end(),
                         {static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word)});
        }
    }
    const KerningTable table(bytes);
    // Both lookups apply and add up: -30 from the pair list and -5 from the grid. The 99 is a
    // placement and does not count.
    EXPECT_EQ(table.adjustment(7, 8), -35);
    EXPECT_EQ(table.adjustment(7, 9), -5);
    // Glyph 6 is covered but has no class entry, so it falls in class 0, whose row holds 0 and -1.
    // Glyph 9 is in class 1 and picks the -1.
    EXPECT_EQ(table.adjustment(6, 9), -1);
    EXPECT_EQ(table.adjustment(7, 7), 0);
    // Glyph 5 is in neither lookup's coverage, so nothing applies, although 8 is a known right
    // glyph.
    EXPECT_EQ(table.adjustment(5, 8), 0);
    // Cuts off one byte at a time and looks up a pair in what is left. The result does not matter;
    // offsets and counts that now point past the end must not be followed.
    for (; !bytes.empty(); bytes.pop_back()) KerningTable(bytes).adjustment(7, 8);
}

}  // namespace
}  // namespace engine
