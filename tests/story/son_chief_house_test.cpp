/*
 * Checks the Son chief's house, RunSonChiefHouse, at progress 15 and mission stage 5. A won war
 * writes progress 16 and stage 6 before the final question; then 1 storms the palace (scene 37)
 * and 2 returns to the castle town (scene 36). A lost war sets GameOver and QuitRequested and
 * leaves progress, stage and scene alone. Other progress values print only Wong's line or nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "story/scenes.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

using testing::CountOf;

const std::string kQuestion = "マッシュ：\n 「では、バレンシア王宮に突入しますか？」 [▼]\n\n";
const std::string kYesNo =
    "---【セレクトメニュー】---\n1] はい\n2] いいえ\n--------------------------\n\nInput Number>>\n";

class SonChiefHouse : public testing::StoryFixture {
protected:
    // The constructor sets the scene state, so WinTheWar and every test start from progress 15,
    // stage 5 and the Son scene.
    SonChiefHouse() {
        g.state.StoryProgress = 15;
        g.state.MissionStage = 5;
        g.state.Scene = static_cast<int16_t>(SceneId::Son);
    }
    // With every draw 0 the Empire always charges; archery against it wins in twenty exchanges.
    void WinTheWar() {
        g.state.ArmyTroops = 12000;
        for (int i = 0; i < 20; ++i) Answer("2");
    }
};

TEST_F(SonChiefHouse, ThePactTheLastWarAndStormingThePalace) {
    WinTheWar();
    Answer("1");
    RunSonChiefHouse(g);
    std::string out = Out();
    EXPECT_EQ(out.substr(0, out.find('\n')), "？？？：");
    EXPECT_NE(out.find("【テイル湖の古城】 [▼]\n\n\n"), std::string::npos);
    EXPECT_NE(out.find("【決戦前夜】 [▼]\n\n\n"), std::string::npos);
    EXPECT_NE(out.find("【翌日明朝】 [▼]\n\n\n"), std::string::npos);
    EXPECT_NE(out.find("革命兵：\n 「オー！」 [▼]\n\n\n【バレンシア王宮攻防戦】 [▼]\n\n\n-------【戦争メニュー】"),
              std::string::npos);
    EXPECT_EQ(CountOf(out, "【解放軍の勝利】 [▼]"), 1);
    EXPECT_TRUE(out.ends_with(kQuestion + kYesNo)) << "nothing is printed after はい";

    EXPECT_EQ(g.war.ImperialAttack, 650);
    EXPECT_EQ(g.war.ImperialDefense, 650);
    // Twenty exchanges, each costing the Empire 1545 troops from its starting 30000.
    EXPECT_EQ(g.war.ImperialTroops, 30000 - 20 * 1545);
    EXPECT_EQ(g.state.ArmyTroops, 12000);
    EXPECT_EQ(g.state.StoryProgress, 16);
    EXPECT_EQ(g.state.MissionStage, 6);
    // Answer 1 sets scene 37 and raises both LeaveScene and LeaveMenu.
    EXPECT_EQ(g.state.Scene, 37);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.LeaveMenu, 1);
    EXPECT_EQ(g.flags.GameOver, 0);
}

TEST_F(SonChiefHouse, NoAfterAWrongNumberGoesToTheCastleTown) {
    WinTheWar();
    // 9 is refused and only the yes/no menu reprints; then 2 declines.
    Answer("9", "2");
    RunSonChiefHouse(g);
    std::string out = Out();
    EXPECT_TRUE(out.ends_with(kQuestion + kYesNo + "＊：「正規の数字を代入してください」 [▼]\n\n" + kYesNo +
                              "マッシュ：\n 「では、準備ができたら話かけてください。」 [▼]\n\n"))
        << out;
    // The question itself is asked once; only its menu repeats after the refusal.
    EXPECT_EQ(CountOf(out, kQuestion), 1);
    EXPECT_EQ(g.state.Scene, 36);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.state.StoryProgress, 16);
}

TEST_F(SonChiefHouse, TheEndStateIsWrittenBeforeTheQuestion) {
    WinTheWar();
    // With no answer queued the question's read throws. Progress and stage are already updated by
    // then, while the scene is still Son.
    EXPECT_THROW(RunSonChiefHouse(g), InputClosed);  // no answer to the question
    Out();
    EXPECT_EQ(g.state.StoryProgress, 16);
    EXPECT_EQ(g.state.MissionStage, 6);
    EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::Son));
}

TEST_F(SonChiefHouse, ALostWarChangesNothing) {
    // 100 troops lose the war, so the scene ends before any select menu is shown.
    g.state.ArmyTroops = 100;
    Answer("1");
    RunSonChiefHouse(g);
    std::string out = Out();
    EXPECT_EQ(out.find("セレクトメニュー"), std::string::npos);
    EXPECT_EQ(g.flags.GameOver, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    EXPECT_EQ(g.state.StoryProgress, 15);
    EXPECT_EQ(g.state.MissionStage, 5);
    EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::Son));
}

TEST_F(SonChiefHouse, OtherProgressOnlyWongsLineOrNothing) {
    struct Case {
        int16_t progress;
        std::string out;
    };
    const Case cases[] = {
        {14, ""},
        {0, ""},
        {16, "ウォン：\n 「俺はお前が勝つと分かっていた。」 [▼]\n\n"},
        {30, "ウォン：\n 「俺はお前が勝つと分かっていた。」 [▼]\n\n"},
    };
    // Progress below 15 prints nothing, and 16 or more prints Wong's line. No case draws from the
    // generator, leaves the scene, or changes progress or stage.
    for (const Case& c : cases) {
        g.state.StoryProgress = c.progress;
        g.state.MissionStage = 3;
        RunSonChiefHouse(g);
        EXPECT_EQ(Out(), c.out) << c.progress;
        EXPECT_EQ(g.state.StoryProgress, c.progress);
        EXPECT_EQ(g.state.MissionStage, 3);
        EXPECT_EQ(g.flags.LeaveScene, 0);
        EXPECT_EQ(rng.Taken(), 0);
    }
}

}  // namespace
}  // namespace lambert
