#pragma once

#include <concepts>
#include <utility>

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

/// The three records that live for the whole run, read at start-up. A change to the player's state is
/// saved by the `update` that makes it. The settings change as their controls move, and are saved when
/// their dialog closes; the audit is carried along with every saved game.
class Records {
public:
    explicit Records(const GameData& files) : files_(files) {}

    /// A record that can't be read is replaced whole by its default.
    void load();

    template <std::invocable<PlayerState&> Change>
    void update(Change&& change) {
        std::forward<Change>(change)(state);
        files_.saveState(state);
    }
    void saveConfig() const { files_.saveConfig(gameConfig); }
    void saveAudit() const { files_.saveAudit(audit); }

    PlayerState state;
    GameConfig gameConfig;
    Audit audit;

private:
    const GameData& files_;
};

}  // namespace game
