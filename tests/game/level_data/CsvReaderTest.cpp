// The text form of the level tables: rows, separators, quotes, the header,
// defaults for what a row leaves out, and what makes a text unreadable.

#include "level_data/CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_data/DB_LevelChallenge.h"
#include "level_data/DB_LevelConfig.h"
#include "level_data/DB_LevelOrder.h"

using Vornic::DB_LevelOrder;

namespace {

using Rows = std::vector<std::vector<std::string>>;

} // namespace

TEST(CsvReaderTest, RowsAndFieldsFollowTheSeparatorsAndQuotes) {
    struct Case {
        const char* text;
        Rows rows;
    };
    const std::vector<Case> cases = {
        {"a,b\r\n1,2\n\n3,4\r", {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
        {"a,b,\n1,,3", {{"a", "b"}, {"1", "", "3"}}},                // a trailing separator has no field
        {" a , b", {{" a ", " b"}}},                                  // taken as written
        {"\"x,y\",z", {{"x,y", "z"}}},                                // a quoted separator is literal
        {"\"line\nbreak\",1", {{"line\nbreak", "1"}}},                // so is a quoted line break
        {"\"say \"\"hi\"\"\",\"a\\\"b\",\"c\\nd\"", {{"say \"hi\"", "a\"b", "c\nd"}}},
        {"\"\",x", {{"", "x"}}},                                      // a quoted empty field is kept
        {"\"ab\"c,d", {{"ab", "c", "d"}}},                            // a lone quote ends the field at once
        {"", {}},
        {"\n\r\n", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvReader::SplitRows(c.text), c.rows) << c.text;
}

TEST(CsvReaderTest, TheHeaderNamesTheFieldsAndRowsKeepDefaultsForWhatTheyLeaveOut) {
    auto rows = CsvReader::Read<DB_LevelOrder>(
        "LevelType,Level,Extra,BunbleUse,LevelUse\n"
        "1,10,ignored,bundle_a,7\n"
        "2,11\n"
        ",12,,,\n");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0].Level, 10);
    EXPECT_EQ((*rows)[0].LevelUse, 7);
    EXPECT_EQ((*rows)[0].LevelType, 1);
    EXPECT_EQ((*rows)[0].BunbleUse, "bundle_a");
    EXPECT_EQ((*rows)[1].Level, 11); // a short row
    EXPECT_EQ((*rows)[1].LevelUse, 0);
    EXPECT_EQ((*rows)[1].BunbleUse, "");
    EXPECT_EQ((*rows)[2].LevelType, 0); // empty values
    EXPECT_EQ((*rows)[2].Level, 12);

    // A header without rows is an empty table; no row at all does not read.
    auto empty = CsvReader::Read<DB_LevelOrder>("Level,LevelUse\n");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_FALSE(CsvReader::Read<DB_LevelOrder>(""));
    // The header is case-sensitive: a column of another case fills nothing.
    auto other = CsvReader::Read<DB_LevelOrder>("level\n5\n");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->at(0).Level, 0);
}

TEST(CsvReaderTest, NumbersAndArraysReadByTheFieldsType) {
    auto rows = CsvReader::Read<DB_LevelConfig>(
        "Level,TimeLimit,Difficulty,PeriodTime\n"
        "2.5,3.5,4,30|45|60\n"
        "-7,-2.5,255,1.5|2.5\n");
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0].Level, 2);     // halves to even
    EXPECT_EQ((*rows)[0].TimeLimit, 4);
    EXPECT_EQ((*rows)[0].Difficulty, 4);
    EXPECT_EQ((*rows)[0].PeriodTime, (std::vector<int>{30, 45, 60}));
    EXPECT_EQ((*rows)[1].Level, -7);
    EXPECT_EQ((*rows)[1].TimeLimit, -2);
    EXPECT_EQ((*rows)[1].Difficulty, 255);
    EXPECT_EQ((*rows)[1].PeriodTime, (std::vector<int>{2, 2}));

    auto challenge = CsvReader::Read<Vornic::DB_LevelChallenge>("Level,PeriodTime\n\"9\",\"90|75\"\n");
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->at(0).Level, 9);
    EXPECT_EQ(challenge->at(0).PeriodTime, (std::vector<int>{90, 75}));
}

TEST(CsvReaderTest, AnyValueThatDoesNotReadMakesTheWholeTextUnreadable) {
    for (const char* text : {
             "Level,Level\n1,2\n",               // a header name twice
             "Level\nabc\n",                     // letters in a number
             "Level\n1x\n",
             "Difficulty\n2.5\n",                // a byte refuses a decimal
             "Difficulty\n256\n",                // out of the byte's range
             "Difficulty\n-1\n",
             "Level\n2147483648\n",              // out of the int's range
             "Level\n1e10\n",
             "PeriodTime\n30||60\n",             // an empty array element
             "PeriodTime\n30|\n",
             "Level,TimeLimit\n1,2\n3,x\n",      // a bad value in a later row
         }) {
        EXPECT_FALSE(CsvReader::Read<DB_LevelConfig>(text)) << text;
    }
}
