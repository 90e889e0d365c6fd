/*
 * Builds the credits dialog: a tall board with a page on it that scrolls. The page is a column of
 * centred labels, links and a logo, made by small local functions that share one width and text
 * size. A link is a button whose image is a label, and a click on it ends in onCreditsUrlClick,
 * which opens the address.
 */
#include "game/rules/game.hpp"
#include "game/screens/dialog.hpp"
#include "game/screens/scroll-page.hpp"

namespace game {
namespace {

constexpr ScrollPage::Layout LARGE_PAGE{
    .center = {0, 39}, .size = {680, 710}, .topMargin = 10, .bottomMargin = 30};
// The margins stay at the defaults of ScrollPage::Layout.
constexpr ScrollPage::Layout SMALL_PAGE{.center = {0, 20}, .size = {300, 340}};
constexpr float LOGO_SHARE = 0.85f;  ///< Of the page's width.

constexpr std::string_view MAKER_TEXT =
    "Zorbelt is a small studio that makes bright, friendly games for spare minutes and long afternoons.\n\n"
    "Whether you loved your time on the island or something spoiled it, please tell us: we read every word.";

// The tags carry the colour, so the links leave their label's own colour at white.
std::string heading(std::string_view text) {
    return "<c:470404>" + std::string(text) + "</>";
}

std::string entry(std::string_view title, std::string_view detail) {
    return heading(title) + "\n<c:890606>" + std::string(detail) + "</>";
}

}  // namespace

BasicDialog DialogScene::createCreditsDialog(DialogParams params) {
    params.title = "About Us";
    BasicDialog dialog = createBasicDialog(params, DialogBoard::TALL);
    const Stage& stage = game_.stage;
    const ScrollPage::Layout& page = stage.zbt.isPhone() ? SMALL_PAGE : LARGE_PAGE;

    // The boxes are a number of text sizes high, and their spare height spaces the entries. Their words are
    // spaced as the rules pages' are, or on a phone they run together; there the spaced lines hold fewer
    // words, and a box that its text would overrun grows to a text size below it.
    const float width = std::min(dialog.textWidth(), dialog.board.innerWidth());
    // The height counts text sizes, not units: 3 at a text size of 16 asks for 48. A height of 0
    // leaves the label as high as it was made.
    const auto label = [&](std::string text, float height, Color color = engine::WHITE) {
        auto made = createDialogLabel(stage, {.text = std::move(text),
                                              .size = {width, height * layout_.DIALOG_TEXT_FONT_SIZE},
                                              .textSize = layout_.DIALOG_TEXT_FONT_SIZE,
                                              .align = {qv::HAlign::CENTER, qv::VAlign::TOP},
                                              .color = color,
                                              .wordSpacing = DISPLAY_FONT_WORD_SPACING});
        const float least = made->getHeight();
        made->fitHeight();
        // least / height gives back one text size. With a box of 48 and a height of 3, text that
        // needs 40 keeps the 48, while text that needs 56 gets 56 + 16 = 72. The test for a height
        // above 0 also guards the division.
        made->setHeight(made->getHeight() > least && height > 0 ? made->getHeight() + least / height : least);
        return made;
    };
    const auto link = [&](std::string text, const std::string& url, float height = 3) {
        // The address is copied into the handler, because the argument may be a temporary that is
        // gone before the click.
        return qv::Button2::create(stage.kit, {.image = label(std::move(text), height),
                                               .onClick = [this, url] { onCreditsUrlClick(url); }});
    };
    const auto logo = qv::Sprite::create(stage.kit, {.texture = "images/menu/vexo.png"});
    // One factor for both axes keeps the logo's proportions. It becomes 578 units wide on the
    // large page of 680, and 255 on the small one of 300.
    logo->setScl(uniform(LOGO_SHARE * page.size.x / logo->getWidth()));

    const AppLinks& app = game_.services.appDelegate;
    const BuildSettings& urls = app.settings;
    // The page object itself ends with this statement, so what it shows must live on in the scene.
    // It is given the scene and not the dialog's group, so taking the group off its layer doesn't
    // by itself hide the page.
    ScrollPage(stage, *scene, page)
        .setContent({
            label(std::string(MAKER_TEXT), 7, DIALOG_TEXT_COLOR),
            link(entry("Our Website", urls.zorbeltUrl), urls.zorbeltUrl),
            link(entry("Find us on Facebook", urls.fbUrl), urls.fbUrl),
            link(entry("Follow us on Twitter", urls.twitterUrl), urls.twitterUrl),
            link(entry("Like " + app.name, app.getFBUrlText()), app.getFBUrl()),
            label("Thanks for playing!", 3, DIALOG_TEXT_COLOR),
            logo,
            link(entry("Made with Vexo", urls.engineUrl) + '\n' + heading("Zorbelt's own 2D game engine"),
                 urls.engineUrl, 5),
            label("Fonts: Yanone Kaffeesatz and Quicksand\n(SIL Open Font License)\n\n"
                  "Instrument samples: MuseScore General\nby S. Christian Collins,\n"
                  "after Frank Wen's FluidR3 (MIT License)",
                  0, DIALOG_TEXT_COLOR),
        })
        .markFold();
    return dialog;
}

void DialogScene::onCreditsUrlClick(const std::string& url) {
    // The links are made directly as Button2 and not through createDialogButton, and their handler
    // plays the click itself.
    game_.stage.swipeAudio.playButtonSound();
    game_.services.appDelegate.openUrl(url);
}

}  // namespace game
