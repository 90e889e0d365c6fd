#include <fstream>

#include "fuzz.hpp"
#include "support/player.hpp"

/// A file that is accepted must load, play, draw, and save as a file that is accepted again.
void fuzz(std::string_view input) {
    const auto saved = game::readSavedGame(zbt::readRecord(input));
    if (!saved) return;

    drive::Harness run;
    support::becomeVeteran(run);
    // The file's name gives the mode, whatever the file itself says.
    const auto mode = static_cast<game::GameMode>(input.size() % game::GAME_MODE_COUNT);
    std::ofstream(run.documents() / (std::to_string(mode) + "game-data")) << input;
    run.play(mode, drive::Harness::CONTINUE);
    (void)drive::Player(run).playUntil([] { return false; }, 8);

    engine::DrawList list;
    run.engine().render(list);
    run.closeWindow();
    require(run.app().gameData.loadGame(mode).has_value());
}
