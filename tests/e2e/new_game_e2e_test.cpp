// Runs the built game in an empty folder with piped input and checks its bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/sjis.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

// Reads the whole file as raw bytes; a missing file gives an empty string, so a later size check
// fails instead of throwing.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the game in the folder with the input, returns its standard output.
std::string RunGame(const std::filesystem::path& folder, const std::string& input, int* status) {
    std::filesystem::path in = folder / "input.txt";
    std::filesystem::path out = folder / "output.txt";
    std::ofstream(in, std::ios::binary) << input;
    // The game runs with the folder as its working directory, so its save file lands there, and
    // its output goes to a file so the raw Shift-JIS bytes are kept. The status is std::system's
    // raw result, which is 0 only for a normal exit with code 0.
    std::string cmd = "cd '" + folder.string() + "' && '" + LAMBERT_BINARY + "' < input.txt > output.txt";
    *status = std::system(cmd.c_str());
    return ReadFile(out);
}

std::string Sjis(const std::string& utf8) {
    std::string out;
    EncodeCp932(utf8, out);
    return out;
}

TEST(NewGameEndToEnd, QuestionnaireWritesTheFirstSave) {
    testing::TempDir dir;
    // One empty line for the opening pause, "1" for each of the ten questions, then two empty
    // lines for the closing pauses.
    std::string input = "\n";
    for (int i = 0; i < 10; ++i) input += "1\n";
    input += "\n\n";
    int status = 0;
    std::string out = RunGame(dir.Path(), input, &status);
    EXPECT_EQ(status, 0);
    // An rfind from position 0 that answers 0 means the output starts with this text.
    EXPECT_EQ(out.rfind(Sjis("セイファート：\n"), 0), 0u);
    EXPECT_NE(out.find(Sjis("「守護神を決定します。あなたの守護神はどれですか？」")), std::string::npos);
    EXPECT_NE(out.find("\x81\xA5"), std::string::npos);  // the pause mark, in Shift-JIS
    EXPECT_NE(out.find(Sjis("データを保存しました [▼]\n\n")), std::string::npos);
    std::string save = ReadFile(dir.Path() / "ZUNA4.sdf");
    ASSERT_EQ(save.size(), 210u);
    EXPECT_EQ(save[30], 1);  // story progress
    EXPECT_EQ(save[31], 0);
    EXPECT_EQ(save[12], 10);  // power raised by the answers
    EXPECT_EQ(save[106], 5);  // base power untouched
}

TEST(NewGameEndToEnd, EndOfInputMidwayWritesNothing) {
    testing::TempDir dir;
    int status = 0;
    // Input ends after the first answer, so the game stops mid-questionnaire but still exits with
    // 0.
    RunGame(dir.Path(), "\n1\n", &status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "ZUNA4.sdf"));
}

}  // namespace
}  // namespace lambert

#include "e2e/driver.h"

namespace lambert {
namespace {

TEST(NewGameEndToEnd, DrivenByItsScreens) {
    testing::TempDir dir;
    testing::GameDriver game(dir.Path(), "2026-01-01 00:00:00");
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.Expect("私の問いに答えてください。」 [▼]"));
    game.Type("");
    // Expect searches only past the previous match, so each prompt is a new question; the fifth
    // question gets 2 and all others get 3.
    for (int q = 0; q < 10; ++q) {
        ASSERT_TRUE(game.Expect("Input Number>>")) << "question " << q + 1;
        game.Type(q == 4 ? "2" : "3");
    }
    ASSERT_TRUE(game.Expect("さぁ、旅立つのです。」 [▼]"));
    game.Type("");
    ASSERT_TRUE(game.Expect("データを保存しました [▼]"));
    game.Type("");
    // Closing the input lets the game end; Wait then drains its output and returns the exit code.
    game.CloseInput();
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(std::filesystem::file_size(dir.Path() / "ZUNA4.sdf"), 210u);
}

}  // namespace
}  // namespace lambert
