/*
 * Turns the player's state, the settings and a saved game into record trees and back. State and
 * settings are read field by field, and what can't be read is left absent. A saved game goes
 * through a reader that shares one soundness flag among its steps: level and points come first and
 * can refuse the whole game, then the board, which can only lose itself. Most keys are spelled
 * once in the writer and once in the reader, and the two must agree.
 */
#include "game/data/saved-records.hpp"

namespace game {
namespace {

using zbt::Record;

// Far beyond any real game, and low enough that no rule's arithmetic overflows.
constexpr int MAX_LEVEL = 1'000'000;
// Two such counts still add up within a 32-bit int: 2,000,000,000 against a limit of
// 2,147,483,647.
constexpr int MAX_COUNT = 1'000'000'000;

// Both directions walk this table, so a flag added here is written and read under the same key.
constexpr std::pair<const char*, PlayerState::Flag PlayerState::*> STATE_FLAGS[]{
    {"firstRun", &PlayerState::firstRun},
    {"showedTutorial", &PlayerState::showedTutorial},
    {"isShowGameplayTut", &PlayerState::isShowGameplayTut},
    {"isShowZenModeTut", &PlayerState::isShowZenModeTut},
    {"showedGameCircleDialog", &PlayerState::showedGameCircleDialog},
    {"didRateApp", &PlayerState::didRateApp},
    {"didFollowTwitter", &PlayerState::didFollowTwitter},
    {"didLikeZorbelt", &PlayerState::didLikeZorbelt},
    {"didLikeApp", &PlayerState::didLikeApp},
    {"didShareFB", &PlayerState::didShareFB},
};

std::string quantityKey(int color) {
    return "item" + std::to_string(color) + "Qty";
}

// False becomes an empty record, which the cell reader takes for false again.
Record onlyIfSet(bool flag) {
    return flag ? Record(true) : Record();
}

// The table itself tells that the value was set: a quantity of 0 gives a table holding 0, no value
// gives an empty record. `countIn` relies on that difference.
Record block(const char* key, std::optional<int> value) {
    return value ? Record::table({{key, *value}}) : Record();
}

Record toRecord(const LevelData& level) {
    Record::Table quantities;
    // The test on `collectibleItems` stands in the loop's condition, so the optional is never
    // dereferenced while empty.
    for (int color = 1; level.collectibleItems && color <= MAX_PIECES; ++color) {
        quantities.push_back({quantityKey(color), level.collectibleItems->of(color)});
    }
    return Record::table({
        {"gameOver", level.gameOver},
        {"level", level.level},
        {"score", level.score},
        {"remainingTime", level.remainingTime},
        {"mode", static_cast<int>(level.mode)},
        {"isActiveZenMode", level.isActiveZenMode},
        {"collectibleItems", level.collectibleItems ? Record::table(std::move(quantities)) : Record()},
        {"collectibleAnyItems", block("itemAnyQty", level.itemAnyQty)},
        {"scorePanicMode", block("score", level.scorePanicScore)},
        {"monsterFight", block("attackedHP", level.attackedHP)},
    });
}

// Rows and cells are keyed by their index from 0. The size is taken before the push, so the first
// cell gets 0 and the seventh 6, as `board` looks them up.
Record toRecord(const BoardData& data) {
    Record::Table rows;
    for (const auto& row : data.board) {
        Record::Table cells;
        for (const SavedCell& cell : row) {
            cells.push_back(
                {std::ssize(cells), Record::table({
                                        {"value", cell.value},
                                        {"colorValue", cell.colorValue},
                                        {"isContainLockedPiece", onlyIfSet(cell.isContainLockedPiece)},
                                        {"isContainFrozenPiece", onlyIfSet(cell.isContainFrozenPiece)},
                                        {"isContainTile", onlyIfSet(cell.isContainTile)},
                                    })});
        }
        rows.push_back({std::ssize(rows), Record::table(std::move(cells))});
    }
    return Record::table({{"board", Record::table(std::move(rows))}, {"piecesGroup", data.piecesGroup}});
}

/// Reads on past any damage, and remembers that there was some.
class SavedGameReader {
public:
    std::optional<SavedGame> read(const Record& record) {
        const LevelData levelData = level(table(record["levelData"]));
        const PointData pointData{count(table(record["pointData"])["levelPoints"])};
        // This check must stay between the two halves. The flag never recovers, so reading the
        // board any earlier would let a damaged board cost the whole game.
        if (!isSound_) return std::nullopt;
        // A damaged board costs only the board: the level, its score and its time are the player's.
        const BoardData boardData = board(table(record["boardData"]));
        return SavedGame{levelData, pointData, isSound_ ? std::optional(boardData) : std::nullopt};
    }

private:
    // Once false, the flag stays false, whatever later checks find.
    void require(bool condition) { isSound_ = isSound_ && condition; }

    // A record that is no table is marked as damage but still returned, so callers can go on
    // looking up fields without a branch.
    const Record& table(const Record& record) {
        require(record.fields() != nullptr);
        return record;
    }

    // A missing field or one of another kind comes back empty and does no harm; a number that
    // doesn't fit the range is damage. A level of -1 spoils the save, a score that isn't there
    // does not.
    std::optional<int> whole(const Record& record, int low, int high) {
        const auto value = record.whole(low, high);
        require(value || !record.number());
        return value;
    }

    int count(const Record& record) { return whole(record, 0, MAX_COUNT).value_or(0); }

    // A block that is there without its key counts as 0. A missing block is no damage, since a
    // save holds only its own mode's.
    std::optional<int> countIn(const Record& modeBlock, const char* key) {
        return modeBlock.fields() ? std::optional(count(modeBlock[key])) : std::nullopt;
    }

    LevelData level(const Record& record) {
        // The level is the one number a save can't do without: `whole` would let a missing one
        // pass, and it would become level 0.
        require(record["level"].number().has_value());
        // The mode is held below `GAME_MODE_COUNT` before the cast, and an absent one falls back
        // to 0.
        LevelData data{
            .gameOver = record["gameOver"].flag().value_or(false),
            .level = whole(record["level"], 0, MAX_LEVEL).value_or(0),
            .score = count(record["score"]),
            .remainingTime = count(record["remainingTime"]),
            .mode = static_cast<GameMode>(whole(record["mode"], 0, GAME_MODE_COUNT - 1).value_or(0)),
            .isActiveZenMode = record["isActiveZenMode"].flag().value_or(false),
            .itemAnyQty = countIn(record["collectibleAnyItems"], "itemAnyQty"),
            .scorePanicScore = countIn(record["scorePanicMode"], "score"),
            .attackedHP = countIn(record["monsterFight"], "attackedHP"),
        };
        if (const Record& items = record["collectibleItems"]; items.fields()) {
            auto& quantities = data.collectibleItems.emplace();
            for (int color = 1; color <= MAX_PIECES; ++color)
                quantities.of(color) = count(items[quantityKey(color)]);
        }
        return data;
    }

    SavedCell cell(const Record& record) {
        // Negative numbers are let in and raised to 0, so -3 reads as an empty cell, while 1000
        // exceeds `BLOCKED_VALUE` and is damage.
        const auto atMost = [&](const char* key, int high) {
            return std::max(whole(record[key], -MAX_COUNT, high).value_or(0), 0);
        };
        const int value = atMost("value", BLOCKED_VALUE);
        // The range alone would let 50 or 901 through. What passes is 0 to 5, 101 to 110, and 999.
        require(value <= MAX_PIECES || isSpecialValue(value) || value == BLOCKED_VALUE);
        // For anything but a blend the colour isn't even read, so a bad one there can't spoil the
        // board.
        return {value, value == MULTI_DESTROY_PIECE_VALUE ? atMost("colorValue", MAX_PIECES) : 0,
                record["isContainLockedPiece"].flag().value_or(false),
                record["isContainFrozenPiece"].flag().value_or(false),
                record["isContainTile"].flag().value_or(false)};
    }

    BoardData board(const Record& record) {
        BoardData data{.piecesGroup = whole(record["piecesGroup"], 1, STONE_GROUP)};
        // Groups 14 to 21 are refused. An absent group passes, because an empty optional compares
        // as less than any number.
        require(data.piecesGroup <= LAST_FRUIT_GROUP || data.piecesGroup == STONE_GROUP);
        for (int row = 0; auto& cells : data.board) {
            const Record& savedRow = record["board"][row++];
            // A missing row is caught here, through its cells. Rows and columns beyond the board's
            // size are not looked at.
            for (int column = 0; SavedCell & saved : cells) saved = cell(table(savedRow[column++]));
        }
        return data;
    }

    bool isSound_ = true;
};

// A volume out of range is pulled in, 1.7 to 1, rather than dropped.
std::optional<double> readVolume(const Record& record) {
    const auto volume = record.number();
    return volume ? std::optional(std::clamp(*volume, 0.0, 1.0)) : std::nullopt;
}

}  // namespace

Record Audit::initial() {
    return Record::table({{"playedMode", Record::table()},
                          {"maxLevelReached", Record::table()},
                          {"levelsPlayed", 0},
                          {"reportedReachedLevel", Record::table()},
                          {"reportedPlayedLevel", 0},
                          {"achievementsUnlocked", Record::table()}});
}

Record toRecord(const PlayerState& state) {
    Record::Table fields{{"rewardCheckCount", state.rewardCheckCount}};
    for (const auto& [key, flag] : STATE_FLAGS) fields.push_back({key, state.*flag});
    Record::Table modes;
    for (const int mode : state.showedGameContextHelp) modes.push_back({mode, true});
    if (!modes.empty()) fields.push_back({"showedGameContextHelp", Record::table(std::move(modes))});
    return Record::table(std::move(fields));
}

PlayerState readPlayerState(const Record& record) {
    PlayerState state;
    // This overwrites the struct's defaults: a file without `firstRun` leaves it absent, not true.
    for (const auto& [key, flag] : STATE_FLAGS) state.*flag = record[key].flag();
    state.rewardCheckCount = record["rewardCheckCount"].whole(0, MAX_COUNT);
    // Only known modes are looked up, so other keys in the table drop out.
    for (int mode = 0; mode < GAME_MODE_COUNT; ++mode) {
        if (record["showedGameContextHelp"][mode].flag() == true) {
            state.showedGameContextHelp.insert(static_cast<GameMode>(mode));
        }
    }
    return state;
}

Record toRecord(const GameConfig& config) {
    return Record::table({{"music", config.music},
                          {"sfx", config.sfx},
                          {"musicVolume", config.musicVolume},
                          {"sfxVolume", config.sfxVolume}});
}

GameConfig readGameConfig(const Record& record) {
    // The values are matched by position and must follow the order of the fields in `GameConfig`.
    return {record["music"].flag(), record["sfx"].flag(), readVolume(record["musicVolume"]),
            readVolume(record["sfxVolume"])};
}

// A game without a board gets an empty record in its place; on reading, that fails the table check
// and gives a game without a board again.
Record toRecord(const SavedGame& game) {
    return Record::table({{"levelData", toRecord(game.levelData)},
                          {"pointData", Record::table({{"levelPoints", game.pointData.levelPoints}})},
                          {"boardData", game.boardData ? toRecord(*game.boardData) : Record()}});
}

std::optional<SavedGame> readSavedGame(const Record& record) {
    // Each record needs a fresh reader, as the soundness flag is never reset.
    return SavedGameReader().read(record);
}

}  // namespace game
