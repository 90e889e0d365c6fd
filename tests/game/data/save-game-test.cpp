/*
 * Checks how saved records survive storage: they go through GameData to files in a test folder and
 * are loaded again, with whole games compared by their serialized text. The fixture holds a
 * GameData over a test engine with a captured log, so a test can plant a damaged file, load it and
 * look at both the result and the logged lines. Damaged level or score data loses the whole game,
 * while a damaged board loses only the board. The last tests make the writing itself fail, through
 * a blocked path, a file size limit and a kill between system calls, and the old save has to
 * survive until a new one is complete.
 */
#include "game/data/save-game.hpp"

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/files.hpp"
#include "support/engine-fixture.hpp"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The damage tests search the serialized text of this game for fragments such as "level = 7",
// "score = 1230" and "value = 999", so a changed value here has to be changed in their tables too.
SavedGame gameAtLevel(int level) {
    SavedGame game{{.level = level, .score = 1230, .remainingTime = 171, .mode = GAME_MODE_GEM_COLLECTOR},
                   {.levelPoints = 90},
                   BoardData{.piecesGroup = 3}};
    game.levelData.collectibleItems = {{1, 2, 3, 4, 5}};
    for (auto& row : game.boardData->board) row.fill({.value = 1});
    // This is the one cell given a color, which lets an edit of "colorValue = 4" hit exactly this
    // cell.
    game.boardData->board[0][6] = {MULTI_DESTROY_PIECE_VALUE, 4, true, false, true};
    game.boardData->board[6][0] = {.value = BLOCKED_VALUE};
    return game;
}

// Two games count as equal when their records give the same text, so a field that toRecord leaves
// out would go unnoticed.
std::string textOf(const SavedGame& game) {
    return zbt::writeRecord(toRecord(game));
}

struct SavedFiles : support::EngineFixture {
    static constexpr GameMode MODE = GAME_MODE_GEM_COLLECTOR;

    // The game needs a board, because value() throws on an empty optional.
    void save(const SavedGame& game) const {
        data.saveGame(MODE, game.pointData, game.levelData, game.boardData.value());
    }

    /// 0 when there is no usable save.
    int savedLevel() const { return data.loadGame(MODE).value_or(SavedGame{}).levelData.level; }

    /// Loads a sound save in which the first `sound` has become `edited`.
    std::optional<SavedGame> loadEdited(const std::string& sound, const std::string& edited) {
        // Only the first match is replaced. A fragment that is not in the text makes find return
        // npos and replace throw std::out_of_range, so a renamed key fails the test instead of
        // quietly loading a sound save.
        std::string text = textOf(gameAtLevel(7));
        folder.write("1game-data", text.replace(text.find(sound), sound.size(), edited));
        // Drops the lines of earlier cases, so that the caller sees only what this load logs.
        log.clear();
        return data.loadGame(MODE);
    }

    GameData data{engine};
};

TEST_F(SavedFiles, EachRecordComesBackAsItWasSavedInAFolderMadeForIt) {
    // None of these folders exists, so the loads below must cope with a missing path and the first
    // save has to create all of it.
    engine.environment.documentDirectory /= "not/there/yet";
    EXPECT_FALSE(data.loadState() || data.loadConfig() || data.loadAudit() || data.loadGame(MODE));

    data.saveState({.firstRun = false, .rewardCheckCount = 10, .showedGameContextHelp = {GAME_MODE_ARCADE}});
    // One third has no finite binary or decimal form, so the exact comparison below fails if the
    // number is written with too few digits.
    data.saveConfig({.music = false, .sfxVolume = 1.0 / 3});
    data.saveAudit({});
    save(gameAtLevel(7));

    const PlayerState state = *data.loadState();
    EXPECT_EQ(state.firstRun, false);
    // A field that was never set must come back as absent, which is different from false.
    EXPECT_EQ(state.didRateApp, std::nullopt);
    EXPECT_EQ(state.rewardCheckCount, 10);
    EXPECT_THAT(state.showedGameContextHelp, ElementsAre(GAME_MODE_ARCADE));
    EXPECT_FALSE(data.loadConfig()->isMusicOn());
    EXPECT_EQ(data.loadConfig()->sfxVolume, 1.0 / 3);
    EXPECT_EQ(data.loadAudit()->record["levelsPlayed"].number(), 0);
    EXPECT_EQ(textOf(*data.loadGame(MODE)), textOf(gameAtLevel(7)));
    EXPECT_FALSE(data.loadGame(GAME_MODE_ARCADE));

    // The set sorts the names, as directory iteration has no fixed order. The full listing also
    // proves that no temporary file stays behind.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(engine.environment.documentDirectory)) {
        files.insert(entry.path().filename());
    }
    EXPECT_THAT(files, ElementsAre("1game-data", "audit-data", "config-data", "state-data"));
    EXPECT_TRUE(log.empty());
}

TEST_F(SavedFiles, AGameIsStoredUnderItsLastingKeys) {
    // The numbers 11, 12 and 13 differ from each other, so two swapped keys cannot cancel out.
    SavedGame game = gameAtLevel(7);
    game.levelData.itemAnyQty = 11;
    game.levelData.scorePanicScore = 12;
    game.levelData.attackedHP = 13;
    save(game);
    // Reads the raw record instead of going through loadGame. A key renamed in both saving and
    // loading would pass the round trip at the end, yet games already on disk would lose that
    // field.
    const zbt::Record record = zbt::readRecord(*engine::readFile(folder.path() / "1game-data"));
    const zbt::Record& level = record["levelData"];
    EXPECT_EQ(level["collectibleItems"]["item5Qty"].number(), 5);
    EXPECT_EQ(level["collectibleAnyItems"]["itemAnyQty"].number(), 11);
    EXPECT_EQ(level["scorePanicMode"]["score"].number(), 12);
    EXPECT_EQ(level["monsterFight"]["attackedHP"].number(), 13);
    EXPECT_EQ(record["pointData"]["levelPoints"].number(), 90);
    EXPECT_EQ(record["boardData"]["board"][0][6]["colorValue"].number(), 4);
    EXPECT_EQ(textOf(*data.loadGame(MODE)), textOf(game));
}

TEST_F(SavedFiles, AFieldOfTheWrongKindIsAbsentAndNoDefaultIsMergedIn) {
    folder.write("config-data", R"(return { music = 0, musicVolume = "loud" })");
    const GameConfig config = *data.loadConfig();
    // These are optionals, so the test is about presence: even a stored false would fail here. The
    // next line shows that absent music and sfx count as on.
    EXPECT_FALSE(config.music || config.sfx || config.musicVolume || config.sfxVolume);
    EXPECT_TRUE(config.isMusicOn() && config.isSfxOn());

    // Volumes are clamped to the range 0 to 1: 40 becomes 1 and -1 becomes 0.
    folder.write("config-data", "return { musicVolume = 40, sfxVolume = -1 }");
    EXPECT_EQ(data.loadConfig()->musicVolume, 1);
    EXPECT_EQ(data.loadConfig()->sfxVolume, 0);

    // The list is keyed by mode, with true as the mark. Entry 1 holds a number instead of true,
    // entry 2 is valid and 9 is no mode, so one mode remains. The count 1.5 is dropped because it
    // is not whole.
    folder.write(
        "state-data",
        "return { firstRun = {}, rewardCheckCount = 1.5, showedGameContextHelp = { 1, true, [9] = true } }");
    const PlayerState state = *data.loadState();
    EXPECT_FALSE(state.firstRun || state.isShowGameplayTut || state.rewardCheckCount);
    EXPECT_THAT(state.showedGameContextHelp, ElementsAre(GAME_MODE_SCORE_PANIC));

    // A file cut off in the middle of a word cannot be parsed, and then the whole state is absent
    // instead of partly filled.
    folder.write("state-data", "return { firstRun = fal");
    EXPECT_FALSE(data.loadState());
}

TEST_F(SavedFiles, ADamagedGameIsLoggedAndCountsAsNone) {
    // Each row breaks one thing: the syntax, a required section, a type or a range. For example,
    // 1e18 does not fit an int and 1e999 overflows a double.
    const std::pair<const char*, const char*> damage[]{
        {"return", ""},
        {"levelData", "lost"},
        {"pointData", "lost"},
        {"level = 7", "level = true"},
        {"level = 7", "level = -1"},
        {"level = 7", "level = 1e18"},
        {"score = 1230", "score = 1e999"},
        {"mode = 1", "mode = 5"},
        {"remainingTime = 171", "remainingTime = -171"},
        {"item2Qty = 2", "item2Qty = -2"},
    };
    for (const auto& [sound, broken] : damage) {
        EXPECT_FALSE(loadEdited(sound, broken)) << sound << " -> " << broken;
        EXPECT_THAT(log, ElementsAre("ERROR: invalid game data!"));
    }
}

TEST_F(SavedFiles, ADamagedBoardCostsOnlyTheBoard) {
    // Renaming key [3] to [9] leaves the board without its row 3, and the [5] edit takes a cell
    // out of a row in the same way. The later rows keep the layout but use numbers that are not
    // accepted.
    const std::pair<const char*, const char*> damage[]{
        {"boardData", "lost"},
        {"board =", "lost ="},
        {"[3] = { [0]", "[9] = { [0]"},
        {"[5] = { colorValue", "[9] = { colorValue"},
        {"value = 999", "value = 998"},
        {"value = 999", "value = 6"},
        {"value = 999", "value = 1.5"},
        {"colorValue = 4", "colorValue = 6"},
        {"piecesGroup = 3", "piecesGroup = 14"},
    };
    for (const auto& [sound, broken] : damage) {
        const auto game = loadEdited(sound, broken);
        ASSERT_TRUE(game) << sound << " -> " << broken;
        EXPECT_FALSE(game->boardData) << sound << " -> " << broken;
        // Both sides leave out the board, so this compares just the level and point data, which
        // must be untouched.
        EXPECT_EQ(textOf({game->levelData, game->pointData}),
                  textOf({gameAtLevel(7).levelData, gameAtLevel(7).pointData}));
        EXPECT_THAT(log, testing::IsEmpty()) << "the game says so when it lays a fresh board";
    }
}

TEST_F(SavedFiles, WhatTheGameCanRepairIsNoDamage) {
    // A missing field is treated more mildly than a wrong one: without its value the blocked cell
    // becomes 0 and the board is kept, whereas 998 in the same place costs the board.
    EXPECT_EQ(loadEdited("value = 999", "lost = 1").value().boardData.value().board[6][0].value, 0);
    EXPECT_EQ(loadEdited("colorValue = 4", "lost = 1").value().boardData.value().board[0][6].colorValue, 0);
    EXPECT_FALSE(loadEdited("collectibleItems", "lost").value().levelData.collectibleItems);
    EXPECT_FALSE(loadEdited("piecesGroup", "lost").value().boardData.value().piecesGroup);
    EXPECT_FALSE(loadEdited("gameOver = false", "gameOver = 1").value().levelData.gameOver);
}

TEST(CloudConflicts, TheHigherLevelWinsAndATieStaysLocal) {
    const auto at = [](int level) {
        return "return { levelData = { level = " + std::to_string(level) + " } }";
    };
    const std::string noLevel = "return { levelData = {} }";
    // True keeps the local text, false takes the cloud's, and no value means the key is not "game"
    // plus exactly one character. A text without a readable level loses even to level 0, and if
    // both lack one the cloud's is taken.
    const std::tuple<const char*, std::string, std::string, std::optional<bool>> cases[]{
        {"game0", at(7), at(7), true},         {"gameX", at(6), at(7), false},
        {"game0", at(0), "junk", true},        {"game0", at(0), noLevel, true},
        {"game0", "", at(0), false},           {"game0", noLevel, "junk", false},
        {"game", at(7), at(1), std::nullopt},  {"game10", at(7), at(1), std::nullopt},
        {"Game0", at(7), at(1), std::nullopt},
    };
    for (const auto& [key, local, cloud, keepsLocal] : cases) {
        EXPECT_EQ(GameData::handleGameDataConflicts(key, local, cloud), keepsLocal) << key << local << cloud;
    }
}

TEST_F(SavedFiles, ASaveThatCannotOpenOrRenameItsFileLogsOneLineAndTheNextOneWorks) {
    save(gameAtLevel(1));
    // A save writes to this name first and then renames it. A directory in its place makes the
    // opening fail before the old file is touched.
    std::filesystem::create_directory(folder.path() / "1game-data.tmp");
    save(gameAtLevel(2));
    EXPECT_EQ(savedLevel(), 1);
    std::filesystem::remove(folder.path() / "1game-data.tmp");
    save(gameAtLevel(3));
    EXPECT_EQ(savedLevel(), 3);

    // Turns config-data itself into a directory, so the temporary file can be written but not
    // renamed over it. The save then has to remove that temporary file.
    folder.write("config-data/in the way", "");
    data.saveConfig({});
    EXPECT_FALSE(data.loadConfig());
    EXPECT_FALSE(engine::fileExists(folder.path() / "config-data.tmp"));
    EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr("1game-data"), HasSubstr("Is a directory")),
                                 HasSubstr("config-data")));
}

TEST_F(SavedFiles, ADiskThatFillsUpLeavesTheOldGame) {
    save(gameAtLevel(1));
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error that the save can report.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The limits stop the save at its first byte, after 100 bytes and just one byte short of the
    // end.
    for (const rlim_t room : {rlim_t{0}, rlim_t{100}, rlim_t{textOf(gameAtLevel(2)).size() - 1}}) {
        log.clear();
        // Lowers the soft limit and keeps the hard one, because an ordinary process could not
        // raise a hard limit again.
        const rlimit tight{room, usual.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tight);
        save(gameAtLevel(2));
        ::setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_THAT(log, ElementsAre(HasSubstr("File too large")));
        EXPECT_EQ(savedLevel(), 1);
    }
    std::signal(SIGXFSZ, usualHandler);
}

TEST_F(SavedFiles, AProcessKilledAtAnySystemCallOfASaveLeavesTheOldGameOrTheNew) {
    std::set<int> levels;
    // Round n lets the child pass n system call stops and then kills it. PTRACE_SYSCALL stops at
    // the entry and at the exit of a call, so the kills fall on both sides of each. The loop ends
    // with the round in which the child finishes by itself.
    for (int calls = 0, status = 0; calls == 0 || WIFSTOPPED(status); ++calls) {
        save(gameAtLevel(1));  // over whatever the last victim left behind
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child is a copy of the whole test process, so it leaves through _exit, which runs no
        // destructors and none of the remaining tests.
        if (child == 0) {
            if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(1);
            std::raise(SIGSTOP);
            save(gameAtLevel(2));
            ::_exit(0);
        }
        ::waitpid(child, &status, 0);
        // If tracing is refused, the child exits before it raises SIGSTOP, and the parent sees an
        // exit instead of a stop.
        if (!WIFSTOPPED(status)) GTEST_SKIP() << "this machine does not let a process be traced";
        for (int i = 0; i < calls && WIFSTOPPED(status); ++i) {
            ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
            ::waitpid(child, &status, 0);
        }
        // The killed child is reaped with a null status, so status still says stopped and the
        // outer loop goes on.
        if (WIFSTOPPED(status)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        levels.insert(savedLevel());
    }
    // Round 0 kills the child before its save and gives 1, and the last round completes the save
    // and gives 2. A save broken halfway would add a 0 to the set.
    EXPECT_THAT(levels, ElementsAre(1, 2));
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace game
