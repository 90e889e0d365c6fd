/*
 * Tests reading and writing records, which are texts of the form "return { ... }". Good texts are
 * read and looked up by key, values are written and read back, and texts that are malformed, too
 * long or too deeply nested must give an absent record instead of an exception.
 */
#include "zbt/record.hpp"

#include <gtest/gtest.h>

namespace zbt {
namespace {

std::string nested(std::size_t depth) {
    return "return " + std::string(depth, '{') + std::string(depth, '}');
}

TEST(RecordText, ReadsKeysListsAndAnyWhiteSpace) {
    // Entries without a key count from 1, so true and the string are at 1 and 2. The number 0 and
    // the text "0" are different keys.
    const Record record =
        readRecord("\r\n return{a=1,\t[0]={ true , \"x\\\"y\", },[ -2 ]=-0.5e1,[\"0\"]=false,a=2,}\n");
    EXPECT_EQ(record["a"].number(), 2) << "the later of two equal keys";
    EXPECT_EQ(record[0][1].flag(), true);
    EXPECT_EQ(record[0][2].text(), "x\"y");
    EXPECT_EQ(record[-2].number(), -5);
    EXPECT_EQ(record["0"].flag(), false);

    EXPECT_TRUE(record["a"]["b"][7].isAbsent());
    // A value of another kind, one outside the range (2 is not in 0 to 1) and a fraction all give
    // nullopt.
    EXPECT_EQ(record["a"].flag(), std::nullopt);
    EXPECT_EQ(record["a"].whole(0, 1), std::nullopt);
    EXPECT_EQ(Record(0.5).whole(0, 1), std::nullopt);
}

TEST(RecordText, WritesWhatItReadsBackExactly) {
    const Record row = Record::table({{0, Record::table({{"value", 1}})}, {"gone", Record()}});
    // The absent entry is left out and the keys come out sorted, whatever order they were given
    // in. A key with a blank in it needs brackets and quotes.
    EXPECT_EQ(writeRecord(Record::table({{"over", false}, {"a b", std::string("\\\"")}, {"row", row}})),
              "return { [\"a b\"] = \"\\\\\\\"\", over = false, row = { [0] = { value = 1 } } }\n");
    EXPECT_EQ(writeRecord(Record::table({{"n", 1000000}})), "return { n = 1000000 }\n");

    for (const double number :
         {0.1 + 0.2, 1.0 / 3, -7.0, 123456789012345.0, 1e300, -2.2250738585072014e-308}) {
        EXPECT_EQ(readRecord(writeRecord(Record::table({{"n", number}})))["n"].number(), number);
    }
}

TEST(RecordText, AnythingMalformedIsAbsent) {
    for (const char* text :
         {"{ a = 1 }", "return 1", "returns {}", "return {} x", "return {,}", "return { a = 1 b = 2 }",
          "return { a = }", "return { a = nil }", "return { a = nan }", "return { a = -inf }",
          "return { a = 1e999 }", "return { a = 0x10 }", "return { a = run() }", "return { [0.5] = 1 }",
          "return { [99999999999999999999] = 1 }", "return { [1 = 1 }", "return { a = \"\\"}) {
        EXPECT_TRUE(readRecord(text).isAbsent()) << text;
    }
    const std::string whole = R"(return { a = { [0] = -1.5, ["k"] = "t\"" }, b = true })";
    // If the whole text were refused, the loop below would pass without proving anything about
    // cut-off texts.
    ASSERT_FALSE(readRecord(whole).isAbsent());
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_TRUE(readRecord(whole.substr(0, length)).isAbsent()) << length;
    }
}

TEST(RecordText, SizeAndNestingAreBounded) {
    EXPECT_FALSE(readRecord(nested(16)).isAbsent());
    EXPECT_TRUE(readRecord(nested(17)).isAbsent());
    EXPECT_TRUE(readRecord(nested(400'000)).isAbsent());

    std::string padded = nested(1);
    // Blanks count towards the size: exactly the limit is read, and one more blank is refused.
    padded.resize(MAX_RECORD_BYTES, ' ');
    EXPECT_FALSE(readRecord(padded).isAbsent());
    EXPECT_TRUE(readRecord(padded + ' ').isAbsent());
}

}  // namespace
}  // namespace zbt
