#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_loop.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"
#include "dungeons/record_check.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

using testing::CountOf;

const std::string kPrompt = "\nInput Number>>";
const std::string kEntrance =
    "---<<バレンシア王宮【1F：入口】>>---\n"
    "1] バレンシア城下町に行く\n2] 北に進む\n3] 東に進む\n4] 西に進む\n5] アイテムを使う\n0] ステータスを見る\n"
    "------------------------------------\n" +
    kPrompt;
const std::string kRoadToThrone =
    "---<<バレンシア王宮【2F：玉座への道】>>---\n1] 北に進む\n2] 南に進む\n3] アイテムを使う\n0] ステータスを見る\n"
    "------------------------------------------\n" +
    kPrompt;
const std::string kKruger = "クルーガー将軍：\n 「";
const std::string kSaveQuestion =
    "＊：「セーブしますか？」 [▼]\n\n"
    "---【セレクトメニュー】---\n1] はい\n2] いいえ\n--------------------------\n" +
    kPrompt + "\n";

class ValenciaPalace : public testing::StoryFixture {
protected:
    ValenciaPalace() {
        g.state.StoryProgress = 16;
        g.state.MissionStage = 6;
        g.state.Scene = static_cast<int16_t>(SceneId::ValenciaPalace);
        // Strikes first and fells anyone here in one blow; their blows deal nothing.
        g.state.Speed = g.state.SpeedOutsideBattle = 1000;
        g.state.Power = 200;
        g.state.WeaponAttack = 10000;
        g.state.Defense = 600;
        g.state.ExpToNext = 30000;
    }
    // From the entrance up the middle to the road to the throne: five rolling rooms on the way.
    void WalkToTheRoadToTheThrone(std::initializer_list<int> rolls = {2, 2, 2, 2, 2}) {
        Answer("2", "1", "1", "1", "1", "2");
        for (int r : rolls) rng.Push(r);
    }
};

TEST_F(ValenciaPalace, TheRecordKeepsTheShapeOfADungeon) {
    EXPECT_EQ(testing::RecordProblems(ValenciaPalaceRecord(), {{2, 0, 1}}), std::vector<std::string>{});
    EXPECT_EQ(ValenciaPalaceRecord().Rooms.size(), 24u);
    EXPECT_EQ(FindSceneFunction(g, 37), &DungeonValenciaPalace);
    for (const DungeonRoom& room : ValenciaPalaceRecord().Rooms) {
        if (room.X == 2 && room.Y == 0) {
            EXPECT_EQ(room.CloseWidth, 38);
        }
    }
}

TEST_F(ValenciaPalace, TheEntranceNeverRollsAndLeadsBackToTheCastleTown) {
    g.travel.Route = 0;
    g.travel.RouteEntrySide = 10;
    g.travel.JustMoved = 1;
    Answer("9", "0", "0", "1");  // invalid, the status screen and its crystal menu, then out
    DungeonValenciaPalace(g);
    std::string out = Out();
    EXPECT_TRUE(out.starts_with(kEntrance + "\n＊：「正規の数字を代入してください」 [▼]\n\n" + kEntrance)) << out;
    EXPECT_TRUE(out.ends_with(kEntrance + "\n\n")) << out;
    EXPECT_EQ(rng.Taken(), 0);
    EXPECT_EQ(g.state.Scene, 36);
    EXPECT_EQ(g.travel.Route, 0);
    EXPECT_EQ(g.travel.RouteEntrySide, 1);
    EXPECT_EQ(g.travel.JustMoved, 0);
    EXPECT_EQ(g.flags.LeaveScene, 1);
}

TEST_F(ValenciaPalace, TheGeneralFightsAtTheFirstArrivalOnly) {
    // Up to the road to the throne, with a soldier on the 2F landing; back down to the landing and
    // up again; then input ends.
    Answer("2", "1", "1", "1", "1", "1", "2", "1", "2", "2");
    for (int draw : {2, 2, 2, 2, 0,  // the rolls up to the landing, where a soldier waits
                     2, 0, 0,        // his ground, the hero's blow
                     2, 0, 0,        // the general's ground, the hero's blow
                     2})             // a quiet roll on the landing on the way back
        rng.Push(draw);
    EXPECT_THROW(DungeonValenciaPalace(g), InputClosed);
    std::string out = Out();
    EXPECT_EQ(CountOf(out, "---【エリート兵が襲ってきた】--- [▼]"), 1);
    EXPECT_EQ(CountOf(out, kKruger), 1);
    EXPECT_NE(out.find("4000Goldを手に入れた。 [▼]\n\n" + kRoadToThrone), std::string::npos) << "the menu in the same pass";
    EXPECT_TRUE(out.ends_with("\n\n" + kRoadToThrone)) << "the second arrival shows only the menu\n" << out;
    EXPECT_EQ(CountOf(out, "クルーガー将軍が襲ってきた"), 1);
    EXPECT_EQ(g.state.GeneralKrugerDefeated, 1);
    EXPECT_EQ(rng.Taken(), 12);  // the road to the throne never rolls
    EXPECT_EQ(g.travel.Floor, 2);
    EXPECT_EQ(g.travel.PosY, 1);
}

TEST_F(ValenciaPalace, BeatingFulbrightPlaysTheEndingInWhichHeFell) {
    g.state.GeneralKrugerDefeated = 1;
    WalkToTheRoadToTheThrone();
    Answer("1", "1", "2");  // into the throne room, one blow, no save at the end
    DungeonValenciaPalace(g);
    std::string out = Out();
    EXPECT_EQ(out.find(kKruger), std::string::npos);
    EXPECT_NE(out.find(kRoadToThrone + "\n\nフルブライト：\n 「"), std::string::npos) << out;
    EXPECT_NE(out.find("フルブライト：\n 「俺の中に・・・何かがいるんだ・・・。\n 　もう自分を"), std::string::npos);
    EXPECT_NE(out.find("ランベルト：\n 「くそっ・・・！」 [▼]\n\n---【フルブライトが襲ってきた】--- [▼]"),
              std::string::npos);
    EXPECT_NE(out.find("-----【フルブライトを倒した】-----"), std::string::npos);
    EXPECT_EQ(out.find("魔王ヌボラ"), std::string::npos);
    EXPECT_NE(out.find("ランベルト：\n 「・・・」 [▼]"), std::string::npos) << "the first ending";
    EXPECT_NE(out.find("達成度・・・・・0％ [▼]"), std::string::npos);
    EXPECT_TRUE(out.ends_with(kSaveQuestion));
    EXPECT_EQ(rng.Taken(), 8);  // five rolls, フルブライト's ground and the hero's blow
    EXPECT_EQ(g.state.GameCleared, 1);
    EXPECT_EQ(g.state.FulbrightSpared, 0);
    EXPECT_EQ(g.state.Scene, 36);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    EXPECT_FALSE(SaveExists());
}

TEST_F(ValenciaPalace, SparingFulbrightThenBeatingTheDemonKingPlaysTheOtherEnding) {
    g.state.GeneralKrugerDefeated = 1;
    g.battle.FulbrightTurns = 0;
    WalkToTheRoadToTheThrone();
    Answer("1", "4", "4", "4", "4", "4", "1", "1");  // wait five turns, one blow at the demon king, save
    DungeonValenciaPalace(g);
    std::string out = Out();
    EXPECT_EQ(CountOf(out, "4] 様子をうかがう\n"), 5);
    EXPECT_EQ(out.find("フルブライトを倒した"), std::string::npos);
    const std::size_t demon = out.find("魔王ヌボラ：\n 「");
    ASSERT_NE(demon, std::string::npos) << out;
    EXPECT_NE(out.find("ジオエレメント ⇒【闇】", demon), std::string::npos);
    EXPECT_NE(out.find("-----【魔王ヌボラを倒した】-----", demon), std::string::npos);
    EXPECT_NE(out.find("ランベルト：\n 「ああ！」 [▼]", demon), std::string::npos) << "the second ending";
    EXPECT_NE(out.find("達成度・・・・・4％ [▼]"), std::string::npos) << "sparing him counts";
    EXPECT_TRUE(out.ends_with(kSaveQuestion + "データを保存しました [▼]\n\n"));
    EXPECT_EQ(g.state.FulbrightSpared, 0);
    EXPECT_EQ(g.state.GameCleared, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    EXPECT_TRUE(SaveExists());
}

TEST_F(ValenciaPalace, FallingToTheDemonKingEndsTheGameWithoutAnEnding) {
    g.state.GeneralKrugerDefeated = 1;
    g.battle.FulbrightTurns = 0;
    // フルブライト's blows miss this defense, the demon king's on dark ground do not.
    g.state.Defense = 560;
    g.state.Hp = 1;
    g.state.Power = 0;
    g.state.WeaponAttack = 0;
    WalkToTheRoadToTheThrone();
    Answer("1", "4", "4", "4", "4", "4", "1", "1", "1", "1");
    DungeonValenciaPalace(g);
    std::string out = Out();
    EXPECT_NE(out.find("魔王ヌボラの攻撃、ランベルトに"), std::string::npos) << out;
    EXPECT_TRUE(out.ends_with("-----<<再起不能【Gameover】>>----- [▼]\n")) << out;
    EXPECT_EQ(out.find("エンディング"), std::string::npos);
    EXPECT_EQ(g.flags.GameOver, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    EXPECT_EQ(g.state.GameCleared, 0);
    EXPECT_FALSE(SaveExists());
}

}  // namespace
}  // namespace lambert
