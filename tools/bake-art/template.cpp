/*
 * Expands a template file into one text and notes where each line came from. The source is cut
 * into tokens: comments and the XML declaration are dropped, includes recurse with a scope of
 * their own, and the rest has its `${...}` references replaced. Scopes pass values down only, so
 * an included file cannot change the names of the file that includes it. All output goes into a
 * single Expansion, in reading order.
 */
#include "bake-art/template.hpp"

#include <algorithm>
#include <optional>

#include "bake-art/error.hpp"

namespace bake {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr int deepestInclude = 32;

/// The first `wanted` that is not inside a nested `${...}`.
std::size_t findUnnested(std::string_view text, char wanted) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Tested before the depth changes, so that a wanted '}' at depth 0 is found. In `a:${b}}
        // x` the result is 6, the second brace.
        if (text[i] == wanted && depth == 0) return i;
        if (text[i] == '{') ++depth;
        if (text[i] == '}') --depth;
    }
    return npos;
}

/// The names that one file can use.
struct Scope {
    // Held by reference, so the palette must outlive the scope and its copies.
    const Palette& palette;
    Parameters parameters;

    // Parameters hide palette colours of the same name. A name with a dot can also go through a
    // parameter: if `tint` is `gold`, then `tint.light` looks up `gold.light`.
    std::optional<std::string> find(const std::string& name) const {
        if (const auto found = parameters.find(name); found != parameters.end()) return found->second;
        std::string colour = name;
        if (const auto dot = name.find('.'); dot != npos) {
            const auto ramp = parameters.find(name.substr(0, dot));
            if (ramp != parameters.end()) colour = ramp->second + name.substr(dot);
        }
        if (const auto found = palette.colours.find(colour); found != palette.colours.end()) {
            return found->second;
        }
        return std::nullopt;
    }

    std::string substitute(std::string_view text, const std::string& where) const {
        std::string result;
        for (auto open = text.find("${"); open != npos; open = text.find("${")) {
            result += text.substr(0, open);
            text.remove_prefix(open + 2);
            const auto close = findUnnested(text, '}');
            if (close == npos) throw Error(where, "a '${' is not closed");
            result += valueOf(text.substr(0, close), where);
            text.remove_prefix(close + 1);
        }
        return result += text;
    }

    // The name may hold references itself. The default after the colon is expanded only when the
    // name is unknown, so `${edge:${tint:red}}` gives `red` if neither is set, and a bad name in
    // an unused default goes unnoticed.
    std::string valueOf(std::string_view reference, const std::string& where) const {
        const auto colon = findUnnested(reference, ':');
        const std::string name = substitute(reference.substr(0, colon), where);
        if (auto value = find(name)) return *value;
        if (colon == npos) throw Error(where, "no parameter or colour is called '" + name + "'");
        return substitute(reference.substr(colon + 1), where);
    }

    Scope with(const Parameters& more, const std::string& where) const {
        Scope inner = *this;
        // Values are expanded in the outer scope, so a parameter can be passed on under its own
        // name and the order of the list does not matter. Because of this, find can return them
        // without another pass.
        for (const auto& [key, value] : more) inner.parameters[key] = substitute(value, where);
        return inner;
    }
};

/// The length of the comment, instruction or reference that `text` starts with; else of its plain text.
std::size_t tokenLength(std::string_view text, const std::string& where) {
    const auto through = [&](std::size_t at, std::size_t length, const std::string& what) {
        if (at == npos) throw Error(where, what + " is not closed");
        return at + length;
    };
    if (text.starts_with("<!--")) return through(text.find("-->"), 3, "a comment");
    if (text.starts_with("<?")) return through(text.find("?>"), 2, "a '<?'");
    // The 3 counts the two characters skipped in front and the closing brace: for `${a}`, 1 + 3 =
    // 4.
    if (text.starts_with("${")) return through(findUnnested(text.substr(2), '}'), 3, "a '${'");
    // A line break is a token of its own, so that the text after it gets the next line number.
    if (text.starts_with('\n')) return 1;
    // Searching from 1 takes in a lone '<' or '$', so a token is never empty and the caller's loop
    // moves on.
    return std::min(text.find_first_of("<$\n", 1), text.size());
}

void expandInto(Expansion& out, const fs::path& file, const Scope& scope, const std::string& wantedAt,
                int depth) {
    if (depth > deepestInclude) throw Error(wantedAt, "includes run in a circle");
    const std::string source = readFile(file, wantedAt);
    std::ptrdiff_t line = 1;
    std::string where = file.string() + ":1";
    for (std::string_view rest = source; !rest.empty();) {
        const std::string_view token = rest.substr(0, tokenLength(rest, where));
        rest.remove_prefix(token.size());

        if (token.starts_with("<?include")) {
            // Cuts off the "<?" and "?>", which leaves "include", the file and then the
            // parameters.
            const auto words = splitWords(token.substr(2, token.size() - 4), where);
            if (words.size() < 2) throw Error(where, "an include needs a file");
            const Scope inner = scope.with(parseParameters(std::span(words).subspan(2), where), where);
            // The path is relative to the including file, not to the working directory.
            const fs::path included = file.parent_path() / scope.substitute(words[1], where);
            expandInto(out, included.lexically_normal(), inner, where, depth + 1);
        } else if (!token.starts_with("<!--") && !token.starts_with("<?xml ")) {
            for (const char c : scope.substitute(token, where)) {
                // Noted at a line's first character, so a line put together from several files
                // belongs to the one that began it. A value with line breaks adds an origin for
                // each line.
                if (out.text.empty() || out.text.back() == '\n') out.origins.push_back(where);
                out.text += c;
            }
        }

        // Counted after use, so an error in a token that spans lines names the line where it
        // starts.
        if (const auto breaks = std::ranges::count(token, '\n')) {
            line += breaks;
            where = file.string() + ":" + std::to_string(line);
        }
    }
}

}  // namespace

Expansion expandTemplate(const fs::path& file, const Parameters& parameters, const Palette& palette,
                         const std::string& wantedAt) {
    Expansion out;
    // The starting scope is empty, so references in these parameters can name palette colours
    // only.
    expandInto(out, file, Scope{palette, {}}.with(parameters, wantedAt), wantedAt, 0);
    return out;
}

}  // namespace bake
