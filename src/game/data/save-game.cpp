/*
 * Reads and writes the player's records as files in the document folder, and compares a local
 * snapshot with a cloud one. Saving turns a structure into a record and replaces the file; loading
 * goes back through the record reader and yields nothing for an absent record. `Records::load`
 * then puts defaults in place of what is missing.
 */
#include "game/data/save-game.hpp"

#include "engine/files.hpp"

namespace game {
namespace {

std::string gameFile(GameMode mode) {
    // The number comes first: mode 3 is stored as "3game-data".
    return std::to_string(mode) + "game-data";
}

template <class Read>
auto unlessAbsent(const zbt::Record& record, Read read) {
    return record.isAbsent() ? std::nullopt : std::optional(read(record));
}

std::optional<double> levelOf(std::string_view snapshot) {
    return zbt::readRecord(snapshot)["levelData"]["level"].number();
}

}  // namespace

std::filesystem::path GameData::pathOf(const std::string& name) const {
    const auto& folder = engine_.environment.documentDirectory;
    // Without a document folder, files go to the working directory.
    return (folder.empty() ? "." : folder) / name;
}

void GameData::saveData(const std::string& name, const zbt::Record& record) const {
    // A failed save is only logged; the caller is not told.
    if (const auto error = engine::replaceFile(pathOf(name), zbt::writeRecord(record))) {
        engine_.log("ERROR: cannot save " + pathOf(name).string() + ": " + error.message());
    }
}

zbt::Record GameData::loadFile(const std::string& name) const {
    // One byte over the limit is enough for the reader to refuse the file.
    return zbt::readRecord(engine::readFile(pathOf(name), zbt::MAX_RECORD_BYTES + 1).value_or(""));
}

void GameData::saveGame(GameMode mode, const PointData& points, const LevelData& level,
                        const BoardData& board) const {
    saveData(gameFile(mode), toRecord(SavedGame{level, points, board}));
}

std::optional<PlayerState> GameData::loadState() const {
    return unlessAbsent(loadFile("state-data"), readPlayerState);
}

std::optional<GameConfig> GameData::loadConfig() const {
    return unlessAbsent(loadFile("config-data"), readGameConfig);
}

std::optional<Audit> GameData::loadAudit() const {
    return unlessAbsent(loadFile("audit-data"), [](const zbt::Record& record) { return Audit{record}; });
}

std::optional<SavedGame> GameData::loadGame(GameMode mode) const {
    // Checked first so that a mode with no saved game returns quietly, and the error is logged
    // only for a file that exists but cannot be used.
    if (!engine::fileExists(pathOf(gameFile(mode)))) return std::nullopt;
    auto game = readSavedGame(loadFile(gameFile(mode)));
    if (!game) engine_.log("ERROR: invalid game data!");
    return game;
}

void Records::load() {
    // Each record falls back by itself, so a lost config does not cost the player the state or the
    // audit.
    state = files_.loadState().value_or(PlayerState{});
    gameConfig = files_.loadConfig().value_or(GameConfig{});
    audit = files_.loadAudit().value_or(Audit{});
}

std::optional<bool> GameData::handleGameDataConflicts(std::string_view key, std::string_view localValue,
                                                      std::string_view cloudValue) {
    // Only "game" and one more character is handled here, such as "game3"; nothing is returned for
    // other keys.
    if (key.size() != 5 || !key.starts_with("game")) return std::nullopt;
    const auto local = levelOf(localValue);
    // True if the local level is at least the cloud's, so a tie of 7 and 7 gives true. A missing
    // cloud level ranks below any number; a missing local level gives false.
    return local && local >= levelOf(cloudValue);
}

}  // namespace game
