#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zbt {

/// The tree of a saved file or an atlas descriptor: absent, a flag, a number, a text or a table.
/// Asking for the wrong kind, or for a key that is not there, gives "absent", never an error.
class Record {
public:
    using Key = std::variant<std::int64_t, std::string>;
    struct Field;
    using Table = std::vector<Field>;  ///< Sorted by key. A list is a table with the keys 1, 2, 3...

    Record() = default;
    Record(bool flag);
    Record(int number);
    Record(double number);
    Record(std::string text);
    Record(const char*) = delete;  // would become a flag
    template <class T>
    Record(const std::optional<T>& maybe);

    /// Absent values are left out; of two equal keys the later holds.
    static Record table(Table fields);
    static Record table();

    bool isAbsent() const { return value_.index() == 0; }
    std::optional<bool> flag() const { return get<bool>(); }
    std::optional<double> number() const { return get<double>(); }
    std::optional<std::string> text() const { return get<std::string>(); }
    /// A number without a fraction, from `low` to `high`.
    std::optional<int> whole(int low, int high) const;
    const Table* fields() const { return std::get_if<Table>(&value_); }

    const Record& operator[](const Key& key) const;

private:
    template <class T>
    std::optional<T> get() const {
        const T* held = std::get_if<T>(&value_);
        return held ? std::optional(*held) : std::nullopt;
    }

    std::variant<std::monostate, bool, double, std::string, Table> value_;
};

struct Record::Field {
    Key key;
    Record value;
};

// Below `Field`, because making a value needs all its alternatives complete.
inline Record::Record(bool flag) : value_(flag) {}
inline Record::Record(int number) : value_(static_cast<double>(number)) {}
inline Record::Record(double number) : value_(number) {}
inline Record::Record(std::string text) : value_(std::move(text)) {}
template <class T>
Record::Record(const std::optional<T>& maybe) : Record(maybe ? Record(*maybe) : Record()) {}

inline Record Record::table() {
    return table({});
}

inline constexpr std::size_t MAX_RECORD_BYTES = 1 << 20;

/// Reads `return { name = 1, [0] = { true, "text" } }` as data. Absent if the text is malformed, too long
/// or nested too deeply.
Record readRecord(std::string_view text);
std::string writeRecord(const Record& record);

}  // namespace zbt
