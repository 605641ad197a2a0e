/*
 * Feeds scripted answers to the new-game questionnaire and checks the statistics it leaves, the
 * save it writes and the re-asking after an invalid answer. The answers raise the effective Power,
 * Defense and Speed while the bases stay at 5.
 */
#include "core/questionnaire.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/main_loop.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::GameFixture;

class Questionnaire : public GameFixture {
protected:
    // The opening pause, then ten answers, the closing pause and the save's pause.
    void AnswerAll(const std::string& answer) {
        console.AddInput("\n");
        for (int i = 0; i < 10; ++i) console.AddInput(answer + "\n");
        console.AddInput("\n\n");
    }
};

TEST_F(Questionnaire, AnsweringOneEverywhere) {
    AnswerAll("1");
    RunNewGameQuestionnaire(g);
    EXPECT_EQ(g.state.Power, 10);
    EXPECT_EQ(g.state.Defense, 9);
    EXPECT_EQ(g.state.Speed, 6);
    EXPECT_EQ(g.state.BasePower, 5);
    EXPECT_EQ(g.state.BaseDefense, 5);
    EXPECT_EQ(g.state.BaseSpeed, 5);
    EXPECT_EQ(g.state.SpeedOutsideBattle, 5);
    EXPECT_EQ(g.state.StoryProgress, 1);
    // The questionnaire ends by saving, and 210 bytes is the record size the save tests check as
    // well.
    EXPECT_EQ(std::filesystem::file_size(SavePath()), 210u);
    std::string out = Out();
    EXPECT_NE(out.find("　「あなたの資質は見極めました。さぁ、旅立つのです。」 [▼]\n\n\nデータを保存しました [▼]\n\n"),
              std::string::npos);
    EXPECT_EQ(console.InputLeft(), 0u);
}

TEST_F(Questionnaire, InvalidAnswerAtQuestionFiveAsksAgain) {
    // The input holds the opening pause, four answers, the invalid 3 and its pause, six answers
    // for questions 5 to 10, and then the closing and save pauses.
    console.AddInput("\n1\n1\n1\n1\n3\n\n1\n1\n1\n1\n1\n1\n\n\n");
    RunNewGameQuestionnaire(g);
    std::string out = Out();
    const std::string q5 = "セイファート：\n 「戦闘中のあなたの心理状態は？」\n\n"
                           "-----------<<セレクトメニュー>>-----------\n"
                           "1] 本能のおもむくままに戦う\n"
                           "2] 冷静に状況を判断する\n"
                           "------------------------------------------\n"
                           "\nInput Number>>\n";
    std::string expected = q5 + "＊：「正規の数字を代入してください」 [▼]\n\n\n" + q5 + "\n";
    EXPECT_NE(out.find(expected), std::string::npos);
    EXPECT_EQ(g.state.Power, 10);
}

TEST_F(Questionnaire, EndOfInputEndsTheProgramWithoutASave) {
    // Only two answers arrive before the input ends, so RunProgram returns 0 without writing a
    // save.
    console.AddInput("\n1\n2\n");
    EXPECT_EQ(RunProgram(g), 0);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

}  // namespace
}  // namespace lambert
