/*
 * Checks how a message becomes text: fillPlaceholders puts values and a count into a format, and
 * Message::text does so for arguments that may be messages themselves.
 */
#include "data/message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quelmora {
namespace {

struct FillCase {
    const char* name;
    const char* format;
    std::vector<std::string> values;
    long long count;
    const char* filled;
};

// Text put in is not searched for placeholders: "%1 and %2" with the values "%2" and "b" gives "%2
// and b", not "b and b".
const FillCase kFillCases[] = {
    {"in order",
     "ファイル「%1」の %2 行目：%3",
     {"a.csv", "2", "x"},
     0,
     "ファイル「a.csv」の 2 行目：x"},
    {"out of order", "%2 then %1", {"one", "two"}, 0, "two then one"},
    {"a value is not filled again", "%1 and %2", {"%2", "b"}, 0, "%2 and b"},
    {"beyond the values stays", "%1 %3", {"a"}, 0, "a %3"},
    {"the count", "数値が %n つ", {}, 2, "数値が 2 つ"},
    {"a lone percent and its end", "100% of %", {}, 0, "100% of %"},
    {"an empty value", "つです%1。", {""}, 0, "つです。"},
};

TEST(Message, FillsItsPlaceholdersInOnePass) {
    for (const FillCase& row : kFillCases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fillPlaceholders(row.format, row.values, row.count), row.filled);
    }
}

// The original language's text of a message with nested messages, counted or not; a plain text
// is itself, percent signs and all.
TEST(Message, GivesItsTextInTheOriginalLanguage) {
    const Message inner{QUELMORA_MESSAGE_N("Test", "数値が %n つしかありません"), 2};
    // Placeholders count from 1 but arguments from 0, so %3 is arguments.at(2), the nested
    // message. The last value is itself "%1" and must come out unchanged.
    const Message outer{QUELMORA_MESSAGE("Test", "ファイル「%1」の %2 行目：%3（%4）"),
                        {std::string("a.csv"), std::string("7"), inner, std::string("%1")}};
    EXPECT_EQ(outer.text(), "ファイル「a.csv」の 7 行目：数値が 2 つしかありません（%1）");
    EXPECT_EQ(outer.context, "Test");
    EXPECT_TRUE(outer.arguments.at(2).isMessage());
    EXPECT_FALSE(outer.arguments.at(0).isMessage());
    EXPECT_EQ(Message("読めません %1。").text(), "読めません %1。");
    EXPECT_TRUE(Message("読めません。").context.empty());
}

}  // namespace
}  // namespace quelmora
