/*
 * Reads commands as lines of text, carries them out on a harness and answers each with one line of
 * JSON. For each line, serve calls obey, which splits it with Words and has readDeed turn the
 * command and its arguments into a Deed, a closure that runs only once finish has found nothing
 * left over. The command "state" has no Deed: its answer is built by the two toJson overloads,
 * while a deed that succeeds answers an empty object. Errors travel as exceptions up to serve,
 * which answers them and goes on only after a Refusal.
 */
#include "drive/protocol.hpp"

#include <climits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

constexpr double MAX_SECONDS = 1e6;
constexpr float MAX_COORDINATE = 1e6;

/// To a hundredth of a pixel, which hides the noise of single precision.
double coordinate(float value) {
    // The factor is a double, so the result is the double nearest to the hundredth and prints
    // short: 12.3456 becomes 1234.56, then 1235, then 12.35.
    return std::round(value * 100.0) / 100;
}

Json toJson(const GameState& game) {
    Json board = Json::array();
    for (const game::Index index : game::ALL_INDEXES) {
        const CellState& cell = game.board[index];
        // The board starts as an empty array. Indexing past its end adds a null, and push_back
        // turns that null into the row's array, so no row has to be made beforehand.
        board[static_cast<std::size_t>(index.row)].push_back({{"value", cell.value},
                                                              {"lock", cell.lock},
                                                              {"ice", cell.ice},
                                                              {"tile", cell.tile},
                                                              {"x", coordinate(cell.pos.x)},
                                                              {"y", coordinate(cell.pos.y)}});
    }
    return {{"mode", game.mode},
            {"level", game.level},
            {"score", game.score},
            {"remainingTime", game.remainingTime},
            {"zen", game.zen},
            {"engineState", game.engineState},
            {"boardReady", game.boardReady},
            {"tutorialStep", game.tutorialStep},
            {"board", board}};
}

Json toJson(const State& state) {
    Json buttons = Json::array();
    for (const auto& [image, pos] : state.buttons) {
        buttons.push_back({{"image", image}, {"x", coordinate(pos.x)}, {"y", coordinate(pos.y)}});
    }
    Json calls = Json::array();
    for (const auto& [name, arguments] : state.bridgeCalls) {
        // A call becomes one flat array, its name first and then its arguments: two arguments make
        // an array of three.
        Json& call = calls.emplace_back(Json::array({name}));
        for (const auto& argument : arguments) {
            std::visit([&](const auto& value) { call.push_back(value); }, argument);
        }
    }
    // The names bind by position, so they must follow the order of Live's fields. All three are
    // sizes, and a swap would still compile.
    const auto& [props, actions, textureBytes] = state.live;
    return {{"scenes", state.scenes},
            {"paused", state.paused},
            {"texts", state.texts},
            {"buttons", buttons},
            {"sounds", state.sounds},
            {"music", state.music},
            {"bridgeCalls", calls},
            {"live", {{"props", props}, {"actions", actions}, {"textureBytes", textureBytes}}},
            {"game", state.game ? toJson(*state.game) : Json()}};
}

/// A command's words, taken from the left. Whatever is missing, malformed or left over is refused.
class Words {
public:
    explicit Words(const std::string& line) : line_(line) {}

    // Blanks at the end of a line don't count as words. Asking again at the end gives the same
    // answer, since the end-of-file mark stays set.
    bool atEnd() { return (line_ >> std::ws).eof(); }

    std::string next(const std::string& what) {
        std::string word;
        if (!(line_ >> word)) throw Refusal("missing " + what);
        return word;
    }

    // Both bounds are allowed values, and their common type decides how the word is parsed. A NaN
    // would fail the comparisons and so be refused.
    template <class T>
    T number(const std::string& what, T least, T most) {
        const std::string word = next(what);
        const auto value = host::parseNumber<T>(word);
        if (value && *value >= least && *value <= most) return *value;
        throw Refusal("bad " + what + ": " + word);
    }

    /// A file name may hold spaces.
    std::string rest(const std::string& what) {
        // The first word is read by next, so a missing name is refused and leading blanks are
        // dropped. The remainder is added as it stands and blanks at the end are cut: "a b.png "
        // gives "a b.png".
        std::string text = next(what);
        if (std::string more; std::getline(line_, more)) text += more;
        return text.erase(text.find_last_not_of(" \t\r") + 1);
    }

    void finish() {
        if (!atEnd()) throw Refusal("unexpected " + next(""));
    }

private:
    std::istringstream line_;
};

using Deed = std::function<void(Harness&)>;

Deed readTouch(Words& words, void (Harness::*touch)(Vec2, int)) {
    // Braces make the order of evaluation left to right, so X is read before Y. Arguments of an
    // ordinary function call would have no such guarantee.
    const Vec2 pos{words.number("X", -MAX_COORDINATE, MAX_COORDINATE),
                   words.number("Y", -MAX_COORDINATE, MAX_COORDINATE)};
    const int finger = words.atEnd() ? 0 : words.number("FINGER", 0, INT_MAX);
    return [=](Harness& harness) { (harness.*touch)(pos, finger); };
}

Deed readPlay(Words& words) {
    const auto mode = static_cast<game::GameMode>(words.number("MODE", 0, game::GAME_MODE_COUNT - 1));
    const std::string start = words.next("new|continue");
    if (start != "new" && start != "continue") throw Refusal("bad new|continue: " + start);
    return [=](Harness& harness) { harness.play(mode, start == "new" ? Harness::NEW : Harness::CONTINUE); };
}

Deed readRestart(Words& words) {
    if (words.atEnd()) return [](Harness& harness) { harness.restart(); };
    // Any other word is refused rather than taken for a plain restart.
    if (const std::string who = words.next("new-player"); who != "new-player") {
        throw Refusal("bad new-player: " + who);
    }
    return [](Harness& harness) { harness.restart(Harness::NEW_PLAYER); };
}

Deed readDeed(const std::string& command, Words& words) {
    if (command == "wait") {
        // The capture is evaluated as the lambda is made, so a bad number throws here, before the
        // harness is touched. The other commands with arguments also read them before they return
        // their deed.
        return [seconds = words.number("SECONDS", 0.0, MAX_SECONDS)](Harness& h) { h.wait(seconds); };
    }
    if (command == "frames") return [count = words.number("N", 0, INT_MAX)](Harness& h) { h.frames(count); };
    if (command == "shot") return [file = words.rest("FILE")](Harness& h) { h.shot(file); };
    if (command == "down") return readTouch(words, &Harness::down);
    if (command == "move") return readTouch(words, &Harness::move);
    if (command == "up") return readTouch(words, &Harness::up);
    if (command == "cancel") return readTouch(words, &Harness::cancel);
    if (command == "play") return readPlay(words);
    if (command == "back") return &Harness::back;
    if (command == "background") return &Harness::background;
    if (command == "foreground") return &Harness::foreground;
    if (command == "restart") return readRestart(words);
    if (command == "close") return &Harness::closeWindow;
    throw Refusal("unknown command: " + command);
}

/// A line is read whole before anything is done, so a bad one changes nothing.
Json obey(Harness& harness, const std::string& line) {
    Words words(line);
    const std::string command = words.next("command");
    // An empty Deed stands for "state", which has to return a value and changes nothing. The call
    // to finish must stay ahead of both branches, or a line with words left over would be carried
    // out before it is refused.
    const Deed deed = command == "state" ? nullptr : readDeed(command, words);
    words.finish();
    if (!deed) return toJson(harness.state());
    deed(harness);
    return Json::object();
}

}  // namespace

void serve(Harness& harness, std::istream& commands, std::ostream& answers) {
    const auto answer = [&](const Json& json) {
        // An indent of -1 keeps the answer on one line, and line breaks inside strings are
        // escaped. Invalid UTF-8 is replaced, where the default handler would throw. The flush
        // lets a caller wait for this answer before it sends the next command.
        answers << json.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    };
    for (std::string line; std::getline(commands, line);) {
        try {
            answer(obey(harness, line));
        } catch (const std::exception& error) {
            answer({{"error", error.what()}});
            // The answer is already written by now, so the caller learns the reason even when the
            // exception goes on and ends the loop.
            if (!dynamic_cast<const Refusal*>(&error)) throw;
        }
    }
}

}  // namespace drive
