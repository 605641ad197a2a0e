/*
 * Tests RunLeaderVote at progress 5: the scenes around Mash's question and how the answers given
 * change the army's troops. Every path ends at the rebel base with LeaveScene set and the progress
 * unchanged.
 */
#include <gtest/gtest.h>

#include "story/scenes.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

using testing::CountOf;

class LeaderVoteTest : public testing::StoryFixture {
protected:
    void SetUp() override {
        g.state.StoryProgress = 5;
        g.state.Scene = static_cast<int16_t>(SceneId::LeaderVote);
    }
};

constexpr const char* kQuestion =
    "マッシュ\n 「さて、ランベルト殿。この仕事をやり遂げてくれますか？」 [▼]\n\n"
    "---【セレクトメニュー】---\n1] はい\n2] いいえ\n--------------------------\n\nInput Number>>";
constexpr const char* kPlea = "マッシュ\n 「革命軍の、いや、この国の未来はあなたにかかっているのです。\n　 お願いします。」 [▼]\n\n";

TEST_F(LeaderVoteTest, AnswersAndTheTroops) {
    // Answering 1 first raises the troops from 2000 to 2500. Answering 2 first gets a plea and the
    // question again, and a later 1 then leaves them at 2000. An invalid number gets the error
    // message without any plea and does not cost the bonus.
    struct Case {
        std::vector<const char*> Answers;
        int Troops;
        int Pleas;
        int Invalid;
    } cases[] = {
        {{"1"}, 2500, 0, 0},
        {{"7", "1"}, 2500, 0, 1},
        {{"", "1"}, 2500, 0, 1},  // an empty line reads as 0
        {{"2", "1"}, 2000, 1, 0},
        {{"2", "9", "2", "1"}, 2000, 2, 1},
    };
    for (const Case& c : cases) {
        // Troops and scene are reset for each case, because every run moves the scene to the rebel
        // base.
        g.state.ArmyTroops = 2000;
        g.state.Scene = static_cast<int16_t>(SceneId::LeaderVote);
        for (const char* a : c.Answers) Answer(a);
        RunLeaderVote(g);
        std::string out = Out();
        EXPECT_EQ(g.state.ArmyTroops, c.Troops) << c.Answers.size();
        EXPECT_EQ(CountOf(out, kPlea), c.Pleas);
        EXPECT_EQ(CountOf(out, "＊：「正規の数字を代入してください」 [▼]"), c.Invalid);
        EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::RebelBase));
        EXPECT_EQ(g.flags.LeaveScene, 1);
        EXPECT_EQ(g.state.StoryProgress, 5);
        // Every case's answers are all read, so the question stops being asked as soon as a 1
        // arrives.
        EXPECT_EQ(console.AnswersLeft(), 0u);
    }
}

TEST_F(LeaderVoteTest, ScreensAroundTheQuestion) {
    Answer("1");
    RunLeaderVote(g);
    std::string out = Out();
    EXPECT_TRUE(out.starts_with("ランベルト：\n 「")) << out.substr(0, 80);
    // The three headings that do not wait, with the speakers that follow them.
    EXPECT_NE(out.find("」 [▼]\n\n\n\n\n【赤月帝国】\n\n一般人A：\n"), std::string::npos);
    EXPECT_NE(out.find("」 [▼]\n\n\n\n\n【大きな樫の木の下】\n\nレイシス\n "), std::string::npos);
    EXPECT_NE(out.find("」 [▼]\n\n\n\n\n【テイル湖の古城】\n\nキール\n "), std::string::npos);
    EXPECT_NE(out.find(kQuestion), std::string::npos);
    EXPECT_NE(out.find("」 [▼]\n\n\nそして、一夜が明けた。 [▼]\n\n\nレイシス\n "), std::string::npos);
    EXPECT_NE(out.find("ランベルト\n 「分かった。俺の仕事は『仲間集め』と『同盟の要請』だな。」 [▼]\n\n"), std::string::npos);
    EXPECT_NE(out.find("」 [▼]\n\n\n\n\n\n\n【赤月帝国～レガード師団陣営～】 [▼]\n\n\nレガード：\n"), std::string::npos);
    EXPECT_NE(out.find("ランベルト\n 「！？」 [▼]\n\n"), std::string::npos);
    EXPECT_TRUE(out.ends_with("フルブライト将軍：\n 「ありがとうございます。」 [▼]\n\n\n"));
    // Names without "：" only between the oak and the Empire's camp.
    std::size_t oak = out.find("【大きな樫の木の下】");
    std::size_t camp = out.find("【赤月帝国～");
    EXPECT_EQ(out.substr(oak, camp - oak).find("：\n "), std::string::npos);
    // Equal counts mean that every speech opening after the camp, and every one before the oak,
    // uses the "：" form.
    EXPECT_EQ(CountOf(out.substr(camp), "\n 「"), CountOf(out.substr(camp), "：\n 「"));
    EXPECT_EQ(CountOf(out.substr(0, oak), "\n 「"), CountOf(out.substr(0, oak), "：\n 「"));
}

}  // namespace
}  // namespace lambert
