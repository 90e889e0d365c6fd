#pragma once

#include "engine/engine.hpp"
#include "game/data/saved-records.hpp"

namespace game {

/// The game's only store: one file per record in the documents folder, written and read whole.
/// A save that fails is logged and play goes on; a file that cannot be read counts as missing.
class GameData {
public:
    explicit GameData(const engine::Engine& engine) : engine_(engine) {}

    void saveState(const PlayerState& state) const { saveData("state-data", toRecord(state)); }
    void saveConfig(const GameConfig& config) const { saveData("config-data", toRecord(config)); }
    void saveAudit(const Audit& audit) const { saveData("audit-data", audit.record); }
    void saveGame(GameMode mode, const PointData& points, const LevelData& level,
                  const BoardData& board) const;

    std::optional<PlayerState> loadState() const;
    std::optional<GameConfig> loadConfig() const;
    std::optional<Audit> loadAudit() const;
    std::optional<SavedGame> loadGame(GameMode mode) const;

    /// The cloud-save conflict rule: true keeps the local value, false takes the cloud's. There is no
    /// answer for a key that is not a saved game's.
    static std::optional<bool> handleGameDataConflicts(std::string_view key, std::string_view localValue,
                                                       std::string_view cloudValue);

private:
    std::filesystem::path pathOf(const std::string& name) const;
    void saveData(const std::string& name, const zbt::Record& record) const;
    zbt::Record loadFile(const std::string& name) const;

    const engine::Engine& engine_;
};

/// The three records that live for the whole run. Whoever changes one saves it.
struct Records {
    PlayerState state;
    GameConfig gameConfig;
    Audit audit;
};

}  // namespace game
