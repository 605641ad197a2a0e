#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"
#include "dungeons/record_check.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

using testing::CountOf;

// The console answers every pause itself; each menu takes the next queued answer and the run
// ends (input closed) once they are used up.
class MistyForest : public testing::StoryFixture {
protected:
    void Run() {
        try {
            DungeonMistyForest(g);
        } catch (const InputClosed&) {
        }
    }
    // A hero who acts first and fells any bandit with one blow; no level is gained.
    void StrongHero() {
        g.state.Power = g.state.BasePower = 200;
        g.state.Speed = g.state.BaseSpeed = g.state.SpeedOutsideBattle = 100;
        g.state.ExpToNext = 30000;
    }
    // One fight of the strong hero: its ground, then the two draws of his only damage roll.
    void OneBlowFight() {
        rng.Push(0);
        rng.Push(0);
        rng.Push(0);
    }
};

TEST_F(MistyForest, TheRecordKeepsTheShapeOfADungeon) {
    const DungeonDef& forest = MistyForestRecord();
    EXPECT_EQ(testing::RecordProblems(forest), std::vector<std::string>{});
    EXPECT_EQ(forest.Rooms.size(), 4u);
    EXPECT_EQ(forest.UsesFloor, 0);
    EXPECT_EQ(forest.Scene, SceneId::None);
    EXPECT_EQ(forest.Exit, nullptr);
}

TEST_F(MistyForest, TheEntranceOffersNoWayOut) {
    g.travel.Floor = 7;  // neither set nor compared here
    Answer("3", "2");    // the heal number while the heal is not enabled; then the item menu
    Run();
    const std::string entrance =
        "-----<<ミスティの森【入り口】>>-----\n"
        "1] 北に進む\n"
        "2] アイテムを使う\n"
        "0] ステータスを見る\n"
        "------------------------------------\n"
        "\nInput Number>>\n";
    std::string out = Out();
    EXPECT_EQ(out.rfind(entrance + "＊：「正規の数字を代入してください」 [▼]\n\n" + entrance, 0), 0u) << out;
    EXPECT_NE(out.find("<<アイテム一覧>>"), std::string::npos);
    EXPECT_EQ(rng.Taken(), 0);  // the entrance never rolls
    EXPECT_EQ(g.travel.Floor, 7);
    EXPECT_EQ(g.travel.PosY, 0);
}

// Each path room fights its own pair: roll 0 the apprentice, roll 1 the room's bandit, and its
// menu follows the fight in the same pass.
TEST_F(MistyForest, EachPathFightsItsOwnPair) {
    struct Case {
        std::vector<const char*> Moves;
        std::vector<int> QuietRolls;  // the rolls of the rooms passed on the way
        int Roll;
        const char* Header;
        const char* Name;
        int Speed;
    };
    const Case cases[] = {
        {{"1"}, {}, 0, "---<<ミスティの森【初心者の道】>>---", "見習盗賊", 7},
        {{"1"}, {}, 1, "---<<ミスティの森【初心者の道】>>---", "盗賊", 9},
        {{"1", "1"}, {2}, 0, "---<<ミスティの森【光のとどかない道】>>---", "見習盗賊", 7},
        {{"1", "1"}, {3}, 1, "---<<ミスティの森【光のとどかない道】>>---", "盗賊", 8},
    };
    for (const Case& c : cases) {
        g.state = GameState{};
        g.flags = LoopFlags{};
        g.enemy = Enemy{};
        StrongHero();
        for (const char* move : c.Moves) console.AddAnswer(move);
        console.AddAnswer("1");  // the blow
        for (int roll : c.QuietRolls) rng.Push(roll);
        rng.Push(c.Roll);
        OneBlowFight();
        Run();
        std::string out = Out();
        EXPECT_EQ(std::string(g.enemy.Name), c.Name) << c.Header << " roll " << c.Roll;
        EXPECT_EQ(g.enemy.Speed, c.Speed) << c.Header << " roll " << c.Roll;
        std::size_t won = out.find(std::string("-----【") + c.Name + "を倒した】-----");
        ASSERT_NE(won, std::string::npos) << out;
        std::size_t menu = out.find(c.Header, won);
        ASSERT_NE(menu, std::string::npos) << out;
        // The path rooms' status line is the short one.
        const std::string close(static_cast<std::size_t>(Cp932Width(c.Header)), '-');
        EXPECT_NE(out.find("3] アイテムを使う\n0] ステータス\n" + close + "\n", menu), std::string::npos) << out;
    }
}

TEST_F(MistyForest, ARandomBattleLostOnAPathEndsTheForestBeforeItsMenu) {
    g.state.Hp = 1;
    Answer("1");
    rng.Push(0);  // roll 0: the apprentice, faster than the new hero, strikes first
    DungeonMistyForest(g);
    std::string out = Out();
    EXPECT_TRUE(out.ends_with("-----<<再起不能【Gameover】>>----- [▼]\n")) << out;
    EXPECT_EQ(CountOf(out, "【初心者の道】"), 0);
    EXPECT_EQ(g.flags.GameOver, 1);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.state.StoryProgress, 0);  // the forest writes no progress on a defeat
}

// Back from the dark path into the beginners' path is an arrival that fights too; the hideout
// then plays its scene and the chief's fight, and the forest ends without a menu.
TEST_F(MistyForest, TheChiefsDefeatEndsTheForestAndTheFirstChapter) {
    StrongHero();
    g.state.StoryProgress = 1;
    g.state.PrologueReportDone = 1;
    Answer("1", "1", "2", "1", "1", "1", "1");  // north, east, west (a fight), east, north
    rng.Push(2);  // 初心者の道: quiet
    rng.Push(3);  // 光のとどかない道: quiet
    rng.Push(0);  // 初心者の道 again: the apprentice
    OneBlowFight();
    rng.Push(2);  // 光のとどかない道: quiet
    OneBlowFight();  // the chief
    DungeonMistyForest(g);
    std::string out = Out();

    EXPECT_EQ(CountOf(out, "---【見習盗賊が襲ってきた】--- [▼]"), 1);
    const std::string hideout =
        "ランベルト：\n 「ここが盗賊どものアジトか・・・。」 [▼]\n\n\n"
        "盗賊の頭：\n 「なんだ、てめえは？殺されたくなかったら、とっとと帰りな。」 [▼]\n\n\n"
        "ランベルト：\n 「皇帝陛下の命により、貴様らを討伐しに来た。」 [▼]\n\n\n"
        "盗賊の頭：\n 「へっ、てめえみたいなヒヨッ子に俺が倒せるかよ。かかってきな！」 [▼]\n\n\n"
        "---【盗賊の頭が襲ってきた】--- [▼]\n\n";
    std::size_t at = out.find(hideout);
    ASSERT_NE(at, std::string::npos) << out;
    // Nothing follows the victory's own lines: no menu.
    EXPECT_TRUE(out.ends_with("350Goldを手に入れた。 [▼]\n\n")) << out.substr(at);
    EXPECT_EQ(g.state.StoryProgress, 2);
    EXPECT_EQ(g.state.PrologueReportDone, 0);  // the capital's report is to come
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.GameOver, 0);
    EXPECT_EQ(g.state.Gold, 20 + 350);
    EXPECT_EQ(rng.Left(), 0u);
    EXPECT_EQ(console.AnswersLeft(), 0u);
}

}  // namespace
}  // namespace lambert
