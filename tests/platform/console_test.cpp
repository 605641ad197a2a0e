#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/rng.h"
#include "platform/sjis.h"

namespace lambert {
namespace {

std::string Hex(const std::string& bytes) {
    std::string out;
    char buf[4];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

TEST(Cp932, EncodesTheGamesMarks) {
    struct Case {
        const char* utf8;
        const char* hex;
    } cases[] = {
        {" [▼]", "20 5B 81 A5 5D"},
        {"ソ", "83 5C"},
        {"：", "81 46"},
        {"　", "81 40"},
        {"「」", "81 75 81 76"},
        {"～", "81 60"},
        {"Input Number>>\n", "49 6E 70 75 74 20 4E 75 6D 62 65 72 3E 3E 0A"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_TRUE(EncodeCp932(c.utf8, out)) << c.utf8;
        EXPECT_EQ(Hex(out), c.hex) << c.utf8;
    }
}

TEST(Cp932, ReportsTextWithoutAForm) {
    std::string out;
    EXPECT_FALSE(EncodeCp932("a😀b", out));
    EXPECT_EQ(out, "a?b");
    EXPECT_EQ(Cp932Width("ショートソード"), 14);
    EXPECT_EQ(Cp932Width("Lv 1"), 4);
}

TEST(ConsoleInputBytes, CarriageReturnBeforeLineFeedIsDropped) {
    ScriptedConsole c("a\r\n\r\nb\rc");
    EXPECT_EQ(c.ReadChar(), 'a');
    EXPECT_EQ(c.ReadChar(), '\n');
    EXPECT_EQ(c.ReadChar(), '\n');
    EXPECT_EQ(c.ReadChar(), 'b');
    EXPECT_EQ(c.ReadChar(), '\r');  // a lone carriage return stays
    EXPECT_EQ(c.ReadChar(), 'c');
    EXPECT_THROW(c.ReadChar(), InputClosed);
    EXPECT_THROW(c.ReadChar(), InputClosed);
}

TEST(Generator, FifteenBitLinearCongruential) {
    LcgRng r(1);
    // state 1 -> 1*214013+2531011 = 2745024, >>16 = 41
    EXPECT_EQ(r.Next(), 41);
    EXPECT_EQ(r.Next(), 18467);
    EXPECT_EQ(r.Next(), 6334);
    r.Seed(1);
    EXPECT_EQ(r.Next(), 41);
    LcgRng wide(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) {
        int d = wide.Next();
        ASSERT_GE(d, 0);
        ASSERT_LE(d, 32767);
    }
}

}  // namespace
}  // namespace lambert
