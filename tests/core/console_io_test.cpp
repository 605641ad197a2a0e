/*
 * Checks the console helpers against a scripted console. It covers how LineNumber turns a typed
 * line into a wrapped 16-bit number and how menu prompts and pauses consume input: one character
 * per pause, whole lines per number, and CR LF treated as LF. It also checks that running out of
 * input throws InputClosed, and the exact text of spoken lines and stock messages.
 */
#include "core/console_io.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::GameFixture;

// LineNumber skips leading spaces, tabs and one sign, then reads digits up to the first non-digit,
// and the result wraps to 16 bits. So 65537 becomes 1 and 32768 becomes -32768, while a line with
// no leading ASCII digit gives 0.
TEST(LineNumberRule, Table) {
    struct Case {
        std::string line;
        int value;
    } cases[] = {
        {"65537", 1},
        {"65536", 0},
        {"32768", -32768},
        {"-32769", 32767},
        {"-1", -1},
        {"  +7", 7},
        {"\t 3", 3},
        {"5abc", 5},
        {"5 6", 5},
        {"- 5", 0},
        {"+-5", 0},
        {"abc", 0},
        {"", 0},
        {"１", 0},  // full-width digit
        {"12345678901234567890123", 17611},  // the value modulo 65536
    };
    for (const Case& c : cases) EXPECT_EQ(LineNumber(c.line), c.value) << "line: '" << c.line << "'";
}

class ConsoleIo : public GameFixture {};

TEST_F(ConsoleIo, ReadMenuChoicePromptsAndKeepsTheNumber) {
    Type("  +3");
    ReadMenuChoice(g);
    EXPECT_EQ(g.input.MenuChoice, 3);
    EXPECT_EQ(g.input.InputLine.View(), "  +3");
    EXPECT_EQ(Out(), "\nInput Number>>\n");
}

// The line is 5001 characters long and is read to its end, so the next read sees "2". Only
// kLineCapacity characters are kept in InputLine.
TEST_F(ConsoleIo, LongLineIsConsumedWholeAndCopyIsBounded) {
    std::string longLine(5000, 'x');
    longLine = "7" + longLine;
    Type(longLine, "2");
    ReadNumber(g, "番号>>", 1);
    EXPECT_EQ(g.input.MenuChoice, 7);
    EXPECT_EQ(g.input.InputLine.View(), longLine.substr(0, ConsoleInput::kLineCapacity));
    ReadMenuChoice(g);
    EXPECT_EQ(g.input.MenuChoice, 2);
}

TEST_F(ConsoleIo, PauseReadsOneCharacter) {
    console.AddInput("a\n");
    // The first pause takes only the "a" and leaves the line feed for the second pause. With the
    // trailing 1, the second pause is followed by one line feed instead of two.
    PrintAndWait(g, "一 [▼]");
    PrintAndWait(g, "二 [▼]", 1);  // returns at once on the waiting line feed
    EXPECT_EQ(console.InputLeft(), 0u);
    EXPECT_EQ(Out(), "一 [▼]\n\n二 [▼]\n");
}

TEST_F(ConsoleIo, CrLfInputBehavesLikeLf) {
    // The two CR LF pairs end the number line and the pause, and neither carriage return reaches
    // InputLine.
    console.AddInput("4\r\n\r\n");
    ReadMenuChoice(g);
    EXPECT_EQ(g.input.MenuChoice, 4);
    EXPECT_EQ(g.input.InputLine.View(), "4");
    WaitForEnter(g);
    EXPECT_EQ(console.InputLeft(), 0u);
}

TEST_F(ConsoleIo, EndOfInputThrowsAtMenusAndPauses) {
    EXPECT_THROW(ReadMenuChoice(g), InputClosed);
    EXPECT_THROW(WaitForEnter(g), InputClosed);
    console.AddInput("12");  // a last line without its line feed
    // A line only counts once its line feed arrives, so the unfinished "12" still ends in
    // InputClosed.
    EXPECT_THROW(ReadMenuChoice(g), InputClosed);
}

TEST_F(ConsoleIo, SayLineLayouts) {
    console.AddInput("\n\n");
    // The default layout puts the speaker on a line of its own and indents each further line with
    // a full-width space. OneLine keeps the speaker and the speech together.
    SayLine(g, "アレン", {"一行目", "二行目"});
    SayLine(g, "店主", {"いらっしゃい"}, 1, SayLayout::OneLine);
    EXPECT_EQ(Out(), "アレン：\n 「一行目\n　 二行目」 [▼]\n\n店主：「いらっしゃい」 [▼]\n");
}

TEST_F(ConsoleIo, QuitGameSetsTheFlagsAndPauses) {
    console.AddInput("\n");
    QuitGame(g);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    EXPECT_EQ(Out(), "お疲れ様でした。 [▼]\n");
}

TEST_F(ConsoleIo, InvalidNumberTexts) {
    console.AddInput("\n\n");
    ShowInvalidNumber(g);
    ShowInvalidNumberTalk(g);
    EXPECT_EQ(Out(), "＊：「正規の数字を代入してください」 [▼]\n\n＊：「正規の数値を代入してください。」 [▼]\n\n");
}

}  // namespace
}  // namespace lambert
