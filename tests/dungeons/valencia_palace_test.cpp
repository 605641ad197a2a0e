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
        if (room.X == 2 && room.Y == 0) EXPECT_EQ(room.CloseWidth, 38);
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
    // Up to the road to the throne, back down to the landing and up again; then input ends.
    // Roll 0 on the 2F landing: a soldier; then the grounds of his fight and the general's, and a
    // quiet roll on the way back.
    WalkToTheRoadToTheThrone({2, 2, 2, 2, 0, 2, 2, 2});
    Answer("2", "2");
    EXPECT_THROW(DungeonValenciaPalace(g), InputClosed);
    std::string out = Out();
    EXPECT_EQ(CountOf(out, kKruger), 1);
    EXPECT_NE(out.find("」 [▼]\n\n" + kRoadToThrone), std::string::npos) << "the menu in the same pass";
    EXPECT_TRUE(out.ends_with("\n\n" + kRoadToThrone)) << "the second arrival shows only the menu\n" << out;
    EXPECT_EQ(g.state.GeneralKrugerDefeated, 1);
    // Six rolls, the soldier's ground and the general's; the road to the throne never rolls.
    EXPECT_EQ(rng.Taken(), 8);
    EXPECT_EQ(g.travel.Floor, 2);
    EXPECT_EQ(g.travel.PosY, 1);
}

TEST_F(ValenciaPalace, BeatingFulbrightPlaysTheEndingInWhichHeFell) {
    g.state.GeneralKrugerDefeated = 1;
    WalkToTheRoadToTheThrone();
    Answer("1", "2");  // into the throne room; no save at the end
    DungeonValenciaPalace(g);
    std::string out = Out();
    EXPECT_EQ(out.find(kKruger), std::string::npos);
    EXPECT_NE(out.find(kRoadToThrone + "\n\nフルブライト：\n 「"), std::string::npos) << out;
    EXPECT_NE(out.find("フルブライト：\n 「俺の中に・・・何かがいるんだ・・・。\n 　もう自分を"), std::string::npos);
    EXPECT_EQ(out.find("魔王ヌボラ"), std::string::npos);
    EXPECT_NE(out.find("ランベルト：\n 「・・・」 [▼]"), std::string::npos) << "the first ending";
    EXPECT_TRUE(out.ends_with(kSaveQuestion));
    EXPECT_EQ(rng.Taken(), 6);  // five rolls and フルブライト's ground
    EXPECT_EQ(g.state.GameCleared, 1);
    EXPECT_EQ(g.state.Scene, 36);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
}

TEST_F(ValenciaPalace, SparingFulbrightLeadsToTheDemonKingAndTheOtherEnding) {
    g.state.GeneralKrugerDefeated = 1;
    // A fight with フルブライト that starts spared ends at once.
    g.state.FulbrightSpared = 1;
    WalkToTheRoadToTheThrone();
    Answer("1", "2");
    DungeonValenciaPalace(g);
    std::string out = Out();
    const std::size_t demon = out.find("魔王ヌボラ：\n 「");
    ASSERT_NE(demon, std::string::npos) << out;
    EXPECT_NE(out.find("ランベルト：\n 「ああ！」 [▼]", demon), std::string::npos) << "the second ending";
    EXPECT_NE(out.find("達成度・・・・・4％ [▼]"), std::string::npos) << "sparing him counts";
    EXPECT_TRUE(out.ends_with(kSaveQuestion));
    EXPECT_EQ(rng.Taken(), 7);  // five rolls and the grounds of both fights
    EXPECT_EQ(g.state.FulbrightSpared, 0);
    EXPECT_EQ(g.state.GameCleared, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
}

}  // namespace
}  // namespace lambert
