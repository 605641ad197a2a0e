/*
 * Checks the rebel base scene, RunRebelBase, whose second menu line depends on MissionStage and
 * SiriaEvents. Stages 1 to 5 brief the next mission. At stage 6 a stranger's tale is offered until
 * it is recorded, and telling it multiplies SiriaEvents by 5. Stages out of range show the
 * briefing line, but answer 2 is refused. Other tests cover a free rest, the boat to Teim, saving
 * on an empty line, and the main loop passing from the vote to the base.
 */
#include <gtest/gtest.h>

#include "story/scenes.h"
#include "core/main_loop.h"
#include "core/save.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

using testing::CountOf;

class RebelBaseTest : public testing::StoryFixture {
protected:
    void SetUp() override { g.state.Scene = static_cast<int16_t>(SceneId::RebelBase); }
};

// An empty secondLine drops option 2 from the printed menu entirely.
std::string Menu(const char* secondLine) {
    return std::string("-------【テイル湖の古城】--------\n1] ステータスを見る\n") + secondLine +
           "3] 城で休憩する\n4] 港町テイムに向かう\n5] ゲームを終了する\n0] ゲームをセーブする\n"
           "---------------------------------\n\nInput Number>>";
}

TEST_F(RebelBaseTest, BriefingByMissionStage) {
    struct Case {
        int Stage;
        const char* Mission;
        const char* Way;
    } cases[] = {
        {1, "『仲間集め』と『同盟の要請』をお願いします。", "とりあえず、【カルデロン市】に向かってください。"},
        {2, "【トリスタンとの同盟】をお願いします。", "トリスタン市はカルデロン市の南方にあります。"},
        {3, "【ガイア騎士団との同盟】をお願いします。", "ガイア騎士団市はカルデロン市の西方にあります。"},
        {4, "【天楼閣との同盟】をお願いします。", "天楼閣市はトリスタン市の西方にあります。"},
        {5, "【ソン自治区との相互不可侵協定】をお願いします。", "ソン自治区は旧都ミリアの南方にあります。"},
    };
    // Each stage has its own mission line and direction line; answer 2 hears both, then 5 quits.
    for (const Case& c : cases) {
        g.state.MissionStage = Wrap16(c.Stage);
        Answer("2", "5");
        RunRebelBase(g);
        EXPECT_EQ(Out(), Menu("2] マッシュの話しを聞く\n") + "\nマッシュ：\n 「" + c.Mission + "」 [▼]\n\nマッシュ：\n 「" +
                             c.Way + "」 [▼]\n\n" + Menu("2] マッシュの話しを聞く\n") + "\nお疲れ様でした。 [▼]\n");
        EXPECT_EQ(g.flags.QuitRequested, 1);
    }
    EXPECT_FALSE(SaveExists()) << "quitting does not save";
}

TEST_F(RebelBaseTest, StrangersTaleOnceAtStageSix) {
    g.state.MissionStage = 6;
    // SiriaEvents starts at 6 here; the tale multiplies it by 5 to 30, which marks it as told.
    g.state.SiriaEvents = 2 * 3;  // other Siria events already recorded
    Answer("2", "2", "5");
    RunRebelBase(g);
    std::string out = Out();
    EXPECT_TRUE(out.starts_with(Menu("2] 謎の男の話を聞く\n") + "\n謎の男：\n 「")) << out.substr(0, 300);
    EXPECT_NE(out.find("謎の男：\n 「シリアの町の北に【白帝山】と言う山がある。」 [▼]\n\n"), std::string::npos);
    EXPECT_NE(out.find("【viviriz】"), std::string::npos);
    EXPECT_EQ(g.state.SiriaEvents, 2 * 3 * 5);
    // Told once: no second line now, and 2 is refused.
    EXPECT_NE(out.find("」 [▼]\n\n" + Menu("") + "\n＊：「正規の数字を代入してください」 [▼]\n\n" + Menu("")),
              std::string::npos);
    // All four of the stranger's lines come from the single telling, since the second 2 is
    // refused.
    EXPECT_EQ(CountOf(out, "謎の男："), 4);
}

TEST_F(RebelBaseTest, StageSixWithTheTaleAlreadyToldOrAStageOutOfRange) {
    struct Case {
        int Stage;
        int Siria;
        const char* SecondLine;
    } cases[] = {{6, 5, ""}, {6, 35, ""}, {0, 1, "2] マッシュの話しを聞く\n"}, {7, 1, "2] マッシュの話しを聞く\n"},
                 {-1, 1, "2] マッシュの話しを聞く\n"}};
    // SiriaEvents 5 and 35 are multiples of 5, so the tale counts as told and option 2 disappears.
    // Stages 0, 7 and -1 still print the briefing line, yet 2 is refused. SiriaEvents stays as set
    // in every case.
    for (const Case& c : cases) {
        g.state.MissionStage = Wrap16(c.Stage);
        g.state.SiriaEvents = Wrap16(c.Siria);
        Answer("2", "5");
        RunRebelBase(g);
        EXPECT_EQ(Out(), Menu(c.SecondLine) + "\n＊：「正規の数字を代入してください」 [▼]\n\n" + Menu(c.SecondLine) +
                             "\nお疲れ様でした。 [▼]\n")
            << c.Stage;
        EXPECT_EQ(g.state.SiriaEvents, c.Siria);
    }
}

TEST_F(RebelBaseTest, RestIsFreeAndRepeatable) {
    g.state.Hp = 3;
    g.state.Wp = 0;
    g.state.Gold = 12;
    Answer("3", "3", "5");
    RunRebelBase(g);
    std::string out = Out();
    // Each rest prints its line and returns to the base menu, so two answers of 3 give two
    // matches.
    EXPECT_EQ(CountOf(out, "\nランベルト\n 「少し休憩していこう。」 [▼]\n\n-------【テイル湖の古城】"), 2);
    EXPECT_EQ(g.state.Hp, g.state.MaxHp);
    EXPECT_EQ(g.state.Wp, g.state.MaxWp);
    // Resting costs nothing: gold stays at 12.
    EXPECT_EQ(g.state.Gold, 12);
}

TEST_F(RebelBaseTest, BoatToTeimWithoutARoad) {
    // With Route at 0 the boat still sails; Route stays 0 and the scene becomes Teim without a
    // quit.
    g.travel.Route = 0;
    Answer("4");
    RunRebelBase(g);
    EXPECT_EQ(Out(), Menu("2] マッシュの話しを聞く\n") + "\nアレン：\n 「それじゃ、テイムに行くぞ。」 [▼]\n\n\n");
    EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::Teim));
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.QuitRequested, 0);
    EXPECT_EQ(g.travel.Route, 0);
}

TEST_F(RebelBaseTest, EmptyLineSavesHere) {
    g.state.MissionStage = 3;
    // The empty line saves, 9 is the single refused number, 1 shows the status, and 5 quits.
    Answer("", "9", "1", "", "0", "5");
    RunRebelBase(g);
    std::string out = Out();
    EXPECT_NE(out.find("データを保存しました [▼]\n\n"), std::string::npos);
    EXPECT_EQ(CountOf(out, "＊：「正規の数字を代入してください」 [▼]"), 1);
    ASSERT_TRUE(SaveExists());
    // The save holds the base as its scene, so a load resumes here.
    Game loaded(console, rng, clock, (dir.Path() / kSaveFileName).string());
    // A new Game loading the same path shows that the base scene and stage 3 were written into the
    // save.
    ASSERT_EQ(LoadGame(loaded), 0);
    EXPECT_EQ(loaded.state.Scene, static_cast<int16_t>(SceneId::RebelBase));
    EXPECT_EQ(loaded.state.MissionStage, 3);
}

TEST_F(RebelBaseTest, MainLoopRunsVoteThenBase) {
    g.state.StoryProgress = 5;
    g.state.Scene = static_cast<int16_t>(SceneId::LeaderVote);
    Answer("1", "5");
    // Scenes are dispatched until a quit: answer 1 ends the vote and moves to the base, where 5
    // quits.
    g.flags.QuitRequested = 0;
    while (g.flags.QuitRequested == 0)
        if (!DispatchScene(g)) break;
    std::string out = Out();
    EXPECT_NE(out.find("レイラ"), std::string::npos);
    EXPECT_TRUE(out.ends_with(Menu("2] マッシュの話しを聞く\n") + "\nお疲れ様でした。 [▼]\n"));
    // The vote leaves ArmyTroops at 2500 on the way to the base.
    EXPECT_EQ(g.state.ArmyTroops, 2500);
}

}  // namespace
}  // namespace lambert
