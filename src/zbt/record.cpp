/*
 * Reads and writes the text form of a Record: the word return, then one table. The Reader descends
 * through table, key and value, cutting what it has read off the front of its view. A part it
 * can't parse comes back absent and makes the tables around it absent too, so no partial record
 * gets out. The writers spell keys and texts the way the Reader takes them back. Record::table
 * puts the fields in the order that operator[] needs for its search.
 */
#include "zbt/record.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zbt {
namespace {

// The outermost table has depth 1, so sixteen levels are read and a seventeenth makes the whole
// text absent. This bounds the recursion between table and value.
constexpr int MAX_DEPTH = 16;

bool startsName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool continuesName(char c) {
    return startsName(c) || (c >= '0' && c <= '9');
}

class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    Record document() {
        if (name() != "return" || !accept('{')) return {};
        Record record = table(1);
        skipSpace();
        return rest_.empty() ? std::move(record) : Record();
    }

private:
    void skipSpace() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n\f\v"), rest_.size())); }

    // If the character isn't next, only white space has been consumed, so the caller can go on to
    // try another.
    bool accept(char c) {
        skipSpace();
        if (!rest_.starts_with(c)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    std::string_view name() {
        skipSpace();
        if (rest_.empty() || !startsName(rest_.front())) return {};
        const std::string_view word(rest_.begin(), std::ranges::find_if_not(rest_, continuesName));
        rest_.remove_prefix(word.size());
        return word;
    }

    template <class Number>
    std::optional<Number> number() {
        skipSpace();
        Number result{};
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), result);
        if (error != std::errc() || !std::isfinite(static_cast<double>(result))) return std::nullopt;
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return result;
    }

    /// After the opening quote.
    std::optional<std::string> quoted() {
        std::string text;
        for (std::size_t i = 0; i < rest_.size(); ++i) {
            if (rest_[i] == '"') {
                rest_.remove_prefix(i + 1);
                return text;
            }
            // A backslash makes the next character literal, whatever it is. One at the very end
            // leaves the text unclosed, so it is absent.
            if (rest_[i] == '\\' && ++i == rest_.size()) break;
            text += rest_[i];
        }
        return std::nullopt;
    }

    Record value(int depth) {
        if (accept('{')) return table(depth + 1);
        if (accept('"')) return quoted();
        const std::string_view word = name();
        // Words are tried before numbers, so inf and nan count as words. Any word but true and
        // false, nil included, is absent and fails the table around it.
        if (word.empty()) return number<double>();
        return word == "true" || word == "false" ? Record(word == "true") : Record();
    }

    /// A field without a key of its own takes the next list position.
    std::optional<Record::Key> key(std::int64_t& position) {
        if (accept('[')) {
            std::optional<Record::Key> inBrackets;
            if (accept('"')) {
                inBrackets = quoted();
            } else {
                inBrackets = number<std::int64_t>();
            }
            if (!accept(']') || !accept('=')) return std::nullopt;
            return inBrackets;
        }
        // In { true, 5 } the word true is a value: no = follows it, so the reader steps back to
        // before the word and gives the field key 1. Fields with a key of their own don't advance
        // the position.
        const std::string_view before = rest_;
        if (const std::string_view word = name(); !word.empty() && accept('=')) return std::string(word);
        rest_ = before;
        return ++position;
    }

    /// After the opening brace.
    Record table(int depth) {
        if (depth > MAX_DEPTH) return {};
        Record::Table fields;
        std::int64_t position = 0;
        // Testing for the brace here also allows an empty table and a comma after the last field.
        while (!accept('}')) {
            auto fieldKey = key(position);
            if (!fieldKey) return {};
            fields.push_back({std::move(*fieldKey), value(depth)});
            if (fields.back().value.isAbsent()) return {};
            if (accept('}')) break;
            if (!accept(',')) return {};
        }
        return Record::table(std::move(fields));
    }

    std::string_view rest_;
};

void writeText(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

void writeKey(std::string& out, const Record::Key& key) {
    const auto* name = std::get_if<std::string>(&key);
    // These are the tests Reader::name uses, so a bare key reads back whole. A key such as my key,
    // or an empty one, goes in brackets and quotes.
    if (name && !name->empty() && startsName(name->front()) && std::ranges::all_of(*name, continuesName)) {
        out += *name;
        return;
    }
    out += '[';
    if (name) {
        writeText(out, *name);
    } else {
        out += std::to_string(std::get<std::int64_t>(key));
    }
    out += ']';
}

void writeNumber(std::string& out, double number) {
    std::array<char, 32> digits{};
    // A whole number below 1e15 is spelled out without an exponent and fits the buffer easily.
    // Others take the shortest form that reads back as the same double.
    const bool isWhole = number == std::trunc(number) && std::abs(number) < 1e15;
    const auto format = isWhole ? std::chars_format::fixed : std::chars_format::general;
    out.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number, format).ptr);
}

void writeValue(std::string& out, const Record& record) {
    if (const auto* fields = record.fields()) {
        out += '{';
        for (const auto& field : *fields) {
            out += &field == fields->data() ? " " : ", ";
            writeKey(out, field.key);
            out += " = ";
            writeValue(out, field.value);
        }
        out += " }";
    } else if (const auto number = record.number()) {
        writeNumber(out, *number);
    } else if (const auto text = record.text()) {
        writeText(out, *text);
    } else {
        out += record.flag().value_or(false) ? "true" : "false";
    }
}

}  // namespace

Record Record::table(Table fields) {
    std::erase_if(fields, [](const Field& field) { return field.value.isAbsent(); });
    // unique keeps the first of equal keys, so the later field has to come first. From a = 1, a =
    // 2 the reversal gives 2, 1, the stable sort keeps that order, and 2 stays.
    std::ranges::reverse(fields);
    std::ranges::stable_sort(fields, {}, &Field::key);
    fields.erase(std::ranges::unique(fields, {}, &Field::key).begin(), fields.end());
    Record record;
    record.value_ = std::move(fields);
    return record;
}

std::optional<int> Record::whole(int low, int high) const {
    const auto held = number();
    // NaN passes both range tests but never equals its own trunc, so it is refused here. The range
    // test also keeps the cast below within int.
    if (!held || *held < low || *held > high || *held != std::trunc(*held)) return std::nullopt;
    return static_cast<int>(*held);
}

// A hit refers into this record's own table and lasts no longer than that table. A miss refers to
// one shared absent record, on which further lookups stay absent, so they can be chained.
const Record& Record::operator[](const Key& key) const {
    static const Record ABSENT;
    const Table* all = fields();
    if (!all) return ABSENT;
    const auto found = std::ranges::lower_bound(*all, key, {}, &Field::key);
    return found != all->end() && found->key == key ? found->value : ABSENT;
}

Record readRecord(std::string_view text) {
    return text.size() > MAX_RECORD_BYTES ? Record() : Reader(text).document();
}

std::string writeRecord(const Record& record) {
    std::string text = "return ";
    writeValue(text, record);
    return text + '\n';
}

}  // namespace zbt
