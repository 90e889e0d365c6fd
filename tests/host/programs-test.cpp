/*
 * Runs the built programs as separate processes and judges them by their exit status, output and
 * error text. Most failures go through one helper that demands a single complaint naming the
 * cause. The process helper clears the display variables and turns sound off, so a test that needs
 * a certain video driver puts it in front of its command. The last tests copy a program and its
 * assets into a temporary tree, where files can be damaged without touching the real ones.
 */
#include <gmock/gmock.h>

#include "host/process.hpp"

namespace {

namespace fs = std::filesystem;
using support::Process;
using support::program;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

/// The last line, which is the only complaint, names the cause.
void expectFailure(const std::string& command, const std::string& cause, std::string_view input = {}) {
    SCOPED_TRACE(command);
    Process process(command, input);
    // The status is empty after a crash or a hang, so this asks for an orderly exit with a code
    // other than zero. Waiting for it first also means that the error text is complete when it is
    // read.
    EXPECT_THAT(process.exitStatus(), testing::Optional(testing::Ne(0)));
    // Lines about the seed or the missing audio device may come first, then exactly one error line
    // ends the text. A second error line would not match.
    EXPECT_THAT(process.errors(),
                AllOf(MatchesRegex("((seed|no audio device)[^\n]*\n)*error: [^\n]*\n"), HasSubstr(cause)));
}

TEST(Programs, ABadOptionIsNamed) {
    // The expected cause is the bad value where that says most, or else the option, as when its
    // value is missing.
    const std::pair<const char*, const char*> cases[] = {
        {"--platform amiga", "amiga"}, {"--screen 640", "--screen"},     {"--screen 0x480", "0x480"},
        {"--screen 9x9x9", "9x9x9"},   {"--variant watch", "watch"},     {"--seed -1", "--seed"},
        {"--seed", "--seed"},          {"--fullscreen", "--fullscreen"},
    };
    for (const auto& [options, cause] : cases) expectFailure(program("palmora") + " " + options, cause);
}

TEST(Programs, TheMonkeyRefusesWhatIsNotALengthOfTime) {
    // Common number parsers accept nan and inf, so these must be refused by a check of their own,
    // as must zero and negative lengths.
    for (const char* minutes : {"-5", "nan", "inf", "0", "half"})
        expectFailure(program("palmora-monkey") + " --runs 1 --minutes " + minutes, minutes);
}

TEST(Programs, TheDesktopSaysThatItPlaysAScreenOfItsOwn) {
    // No platform is given, so the driver plays as the desktop. The option draws a warning but is
    // no error, and the commands still run.
    Process process(program("palmora-drive") + " --screen 640x1136", "state\n");
    EXPECT_EQ(process.exitStatus(), 0);
    EXPECT_THAT(process.errors(), HasSubstr("warning: --screen is for ios and android"));
}

TEST(Programs, HelpListsTheOptionsWithoutADisplay) {
    for (const char* name : {"palmora", "palmora-drive"}) {
        // The process has no display, so help must be answered before the program tries to open
        // one.
        Process process(program(name) + " --help");
        EXPECT_EQ(process.exitStatus(), 0);
        EXPECT_THAT(process.output(), AllOf(HasSubstr("--platform"), HasSubstr("--documents")));
    }
}

TEST(Programs, WithNoDisplayTheGameSaysSoAndKeepsItsFirstRun) {
    const support::TempFolder documents;
    // Naming the x11 driver keeps SDL from falling back to one that needs no display.
    expectFailure("SDL_VIDEODRIVER=x11 " + program("palmora") + " --documents " + documents.path().string(),
                  "no display");
    // Nothing may be written before the display has opened, or the next start would no longer be a
    // first run.
    EXPECT_TRUE(fs::is_empty(documents.path()));
}

TEST(Programs, TheDriverKeepsItsLogOutOfItsAnswers) {
    Process driver(program("palmora-drive") + " --platform ios", "wait 1\nbackground\n");
    EXPECT_EQ(driver.exitStatus(), 0);
    // Two commands give exactly two empty answers, although the second also causes a log line,
    // which belongs in the error text.
    EXPECT_EQ(driver.output(), "{}\n{}\n");
    EXPECT_THAT(driver.errors(), HasSubstr("appDidEnterBackground"));
}

/// A program laid out as `cmake --install` does it, with assets that a test may spoil.
struct DrawnFromAnInstalledTree : testing::Test {
    std::string install(const std::string& name) {
        fs::create_directories(root.path() / "bin");
        fs::copy(program(name), root.path() / "bin");
        fs::create_directories(assets);
        fs::copy(PALMORA_ASSETS_DIR, assets, fs::copy_options::recursive);
        // The saves folder is relative, and each process runs in a temporary folder of its own, so
        // no run finds the saves of an earlier one.
        return "SDL_VIDEODRIVER=offscreen " + (root.path() / "bin" / name).string() + " --documents saves";
    }

    support::TempFolder root;
    // Built from root, so it has to be declared after it.
    fs::path assets = root.path() / "share/palmora";
};

TEST_F(DrawnFromAnInstalledTree, TheGameNamesACorruptOrMissingAsset) {
    const std::string game = install("palmora");
    const std::string splash = "images/splash/game-splash-768x1024.jpg";
    // The damage grows from a truncated file to a missing one to no assets at all, so one
    // installed tree serves the three checks, in this order.
    fs::resize_file(assets / splash, 5000);
    expectFailure(game, splash);
    fs::remove(assets / splash);
    expectFailure(game, splash);
    fs::remove_all(assets);
    expectFailure(game, "no assets");
}

TEST_F(DrawnFromAnInstalledTree, TheDriverStopsAtACorruptSound) {
    const std::string driver = install("palmora-drive");
    // The file is still there but has no usable sound in it. The driver must end with an error and
    // not go on to answer.
    fs::resize_file(assets / "audio/menu.mp3", 3);
    expectFailure(driver, "audio/menu.mp3", "wait 5\nstate\n");
}

}  // namespace
