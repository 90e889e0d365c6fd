/*
 * Turns the command line into `Options` and runs a program's body with them. Each option has a
 * parser that gives nothing for bad text, and one shared helper turns that into an error naming
 * the form it wanted. `runProgram` maps the outcome to an exit status: success or help, a bad
 * option, or a failure in the body.
 */
#include "host/options.hpp"

#include <CLI/CLI.hpp>
#include <iostream>

#include "game/app/application.hpp"

namespace host {
namespace {

constexpr int MAX_SCREEN_EDGE = 8192;
constexpr int EXIT_BAD_OPTION = 2;

std::optional<Platform> parsePlatform(const std::string& text) {
    if (text == "desktop") return Platform::DESKTOP;
    if (text == "ios") return Platform::IOS;
    if (text == "android") return Platform::ANDROID;
    return std::nullopt;
}

std::optional<zbt::PixelSize> parseScreen(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    // A part that is no number becomes 0 and fails the range check below. In "640x1136x2" the
    // second part is "1136x2", which is not wholly a number, so the text is refused.
    const int width = parseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = parseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SCREEN_EDGE) return std::nullopt;
    return zbt::PixelSize{width, height};
}

std::optional<std::string> parseVariant(const std::string& text) {
    // Checks the name but keeps the text; the variant itself is looked up again when the device is
    // made.
    return game::BuildVariant::named(text) ? std::optional(text) : std::nullopt;
}

std::optional<std::filesystem::path> parseFolder(const std::string& text) {
    // Made absolute at once, so a later change of working directory cannot move it.
    return text.empty() ? std::nullopt : std::optional(std::filesystem::absolute(text));
}

void declareOptions(CLI::App& app, Options& options) {
    const auto add = [&app](const std::string& name, const std::string& form, auto& field, auto parse,
                            const std::string& help) {
        // Runs during `parse`, after this helper has returned: the name, form and parser are
        // therefore copied, while the field is held by reference and must still exist then.
        const auto store = [=, &field](const std::string& text) {
            const auto value = parse(text);
            if (!value) throw CLI::ValidationError(name + " takes " + form + ", not \"" + text + '"');
            field = *value;
        };
        app.add_option_function<std::string>(name, store, help)->type_name(form);
    };
    add("--platform", "desktop|ios|android", options.platform, parsePlatform,
        "The device to stand in for; desktop by default");
    add("--screen", "WxH", options.screen, parseScreen,
        "Its screen in pixels, such as 640x1136; ios and android only, as the desktop plays 768x1024");
    add("--variant", "amazon|debug|phone|tablet", options.variant, parseVariant, "The Android build variant");
    add("--documents", "DIR", options.documents, parseFolder, "Where saved files go");
    // Unsigned, so "-1" is refused and not wrapped round.
    add("--seed", "N", options.seed, parseNumber<std::uint64_t>,
        "The random seed: the same seed and touches give the same game");
}

}  // namespace

void logToStandardError(std::string_view line) {
    std::cerr << line << '\n';
}

int runProgram(int argc, const char* const* argv, const std::string& description,
               void (*body)(const Options&)) {
    Options options;
    try {
        CLI::App app(description);
        declareOptions(app, options);
        try {
            // Asking for help also arrives as a `ParseError`. It is caught here, where `app` can
            // still print the text; the outer handler would report it as a bad option.
            app.parse(argc, argv);
        } catch (const CLI::CallForHelp& help) {
            return app.exit(help);
        }
        // Only a warning: the program goes on without the screen.
        if (options.platform == Platform::DESKTOP && options.screen) {
            std::cerr << "warning: --screen is for ios and android; the desktop plays 768x1024\n";
        }
        body(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // Must stand before the general handler, since a `ParseError` is a `std::exception` too
        // and would otherwise return `EXIT_FAILURE`.
        std::cerr << "error: " << error.what() << " (see --help)\n";
        return EXIT_BAD_OPTION;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace host
