/*
 * Tests the Gaia Knight city-hall chapter at progress 11, stage 3, both through TownGaiaKnightCity
 * and through RunGaiaKnightCityHall directly. The chapter covers the hall scenes, a twelve-round
 * lake war, a duel with レガード, two recruits and the Kirov pass. Winning both fights moves the game
 * to progress 12, stage 4 and the rebel base. Losing either fight ends the game with the state and
 * the save file unchanged. Helpers set the hero's stats to fix the duel's outcome and queue the
 * war's answers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/save.h"
#include "places/towns.h"
#include "story/scenes.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

using testing::CountOf;

// The chapter's final line, the pass being received; no hub menu follows it.
const std::string kLastLine = "【キーロフの通行証】を手に入れた [▼]\n\n\n";

class GaiaKnightCityHall : public testing::StoryFixture {
protected:
    void SetUp() override {
        GameState& s = g.state;
        s.Scene = static_cast<int16_t>(SceneId::GaiaKnightCity);
        s.StoryProgress = 11;
        s.MissionStage = 3;
        s.ArmyTroops = 10000;
        s.CompanionCount = 5;
        s.ExpToNext = 30000;
        // Gold starts at 0 so the final 2000 can be only レガード's reward.
        s.Gold = 0;
    }
    // A hero who fells レガード with one blow before he can act.
    void MakeHeroStrong() {
        g.state.WeaponAttack = 10000;
        g.state.Speed = g.state.SpeedOutsideBattle = 1000;
    }
    // A hero whom レガード fells first.
    void MakeHeroWeak() {
        g.state.Hp = 1;
        g.state.Speed = g.state.SpeedOutsideBattle = 1;
        g.state.Defense = g.state.ArmorDefense = g.state.ShieldDefense = 0;
    }
    // Twelve bow attacks against the Empire's charges (every roll 0) win the lake war.
    void AnswerWonWar() {
        // One answer per war menu; the chapter shows that menu twelve times.
        for (int i = 0; i < 12; ++i) Answer("2");
    }
    std::string SaveBytes() {
        std::ifstream in(dir.Path() / kSaveFileName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(GaiaKnightCityHall, BothFightsWonEndTheChapterAtTheRebelBase) {
    MakeHeroStrong();
    // Hp is left below MaxHp so the final check can show that nothing in the chapter heals.
    g.state.Hp = 50;
    g.state.MaxHp = 120;
    // 8 is read by the city's menu; the war answers and the duel's 1 follow it.
    Answer("8");
    AnswerWonWar();
    Answer("1");  // the duel's one blow
    TownGaiaKnightCity(g);
    std::string out = Out();
    // Cutting after the hub menu's last line leaves only the hall and the scenes after it.
    const std::string hall = out.substr(out.find(" 0] ゲームをセーブする\n"));
    for (const char* part : {
             "」 [▼]\n\n\n【市長室】 [▼]\n\n\n男：\n",
             "市長：\n",
             "」 [▼]\n\n\n【市館入口付近】 [▼]\n\n\n男：\n",
             "」 [▼]\n\n\n\n\n【テイル湖の古城】 [▼]\n\n\nマッシュ：\n",
             "」 [▼]\n\n\n\n\n【2日後】 [▼]\n\n【赤月帝国】 [▼]\n\n\nレガード：\n",
             "」 [▼]\n\n\n\n\n【2日後】 [▼]\n\n【テイル湖の古城】 [▼]\n\n\nキール：\n",
             "」 [▼]\n\n\n【テイル湖攻防戦】 [▼]\n\n\n-------【戦争メニュー】-----\n",
             "【解放軍の勝利】 [▼]\n\n\n\n\n\n【帝国軍陣営】 [▼]\n\n\n帝国兵：\n",
             "」 [▼]\n\n\n【革命軍陣営】 [▼]\n\n\n革命兵：\n",
             "」 [▼]\n\n\n\n\n【テイル湖畔】 [▼]\n\n\n革命兵：\n",
             "」 [▼]\n\n\n【数時間後】 [▼]\n\n\nランベルト：\n",
             "」 [▼]\n\n---【レガードが襲ってきた】--- [▼]\n\n",
             "1500ポイントの経験値と、2000Goldを手に入れた。 [▼]\n\n\n\n\n【テイル古城】 [▼]\n\n\nレイシス：\n",
             "」 [▼]\n\n【テリーが仲間になった】 [▼]\n\n\n【アンディが仲間になった】 [▼]\n\n\n\n\n【数日後】 [▼]\n\n\n",
             "マッシュ：\n 「天楼閣市はトリスタン市の西方にあります。」 [▼]\n\n",
             "マッシュ：\n 「あと、これは【キーロフの関所】の通行許可証です。」 [▼]\n\n\n",
         }) {
        EXPECT_NE(hall.find(part), std::string::npos) << part;
    }
    // The mayor and the man speak under these titles before they appear under their names.
    EXPECT_LT(hall.find("市長：\n"), hall.find("ギース：\n"));
    EXPECT_LT(hall.find("男：\n"), hall.find("テリー：\n"));
    EXPECT_EQ(CountOf(hall, "-------【戦争メニュー】-----"), 12);
    // The city's hub is not shown again: the next place is the rebels' base.
    EXPECT_TRUE(out.ends_with(kLastLine)) << out.substr(out.size() - 80);
    // The hub menu appears once, before the hall, and never again after the chapter.
    EXPECT_EQ(CountOf(out, "-------【ガイア騎士団市】--------"), 1);
    EXPECT_EQ(console.AnswersLeft(), 0u);

    EXPECT_EQ(g.state.StoryProgress, 12);
    EXPECT_EQ(g.state.MissionStage, 4);
    EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::RebelBase));
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.GameOver, 0);
    EXPECT_EQ(g.state.TerryJoined, 1);
    EXPECT_EQ(g.state.AndyJoined, 1);
    // The army's losses are restored to 10000, and the two recruits bring it to 14000; companions
    // go from 5 to 7.
    EXPECT_EQ(g.state.ArmyTroops, 14000) << "the war's losses restored, then two recruits";
    EXPECT_EQ(g.state.CompanionCount, 7);
    EXPECT_EQ(g.state.Gold, 2000) << "レガード's reward only";
    EXPECT_EQ(g.state.Hp, 50) << "nothing in the chapter heals";
    // No save file exists after the winning path, so the chapter never saves on its own.
    EXPECT_FALSE(SaveExists());
}

TEST_F(GaiaKnightCityHall, ALostFightEndsTheGameWithTheChapterUndone) {
    struct Case {
        const char* name;
        bool winWar;
        std::string ending;
    } cases[] = {
        {"war", false, "【解放軍の敗北】 [▼]\n\n-----【Gameover】----- [▼]\n"},
        {"duel", true, "-----<<再起不能【Gameover】>>----- [▼]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp restores the chapter's starting state, and the flags are cleared because the
        // previous case set GameOver and QuitRequested.
        SetUp();
        g.flags = LoopFlags{};
        // A save is written and snapshotted before playing, then Out() drops its output.
        ASSERT_EQ(SaveGame(g), 0);
        const std::string saved = SaveBytes();
        Out();
        MakeHeroWeak();
        Answer("8");
        if (c.winWar) {
            AnswerWonWar();
        } else {
            g.state.ArmyTroops = 1000;
            Answer("1");  // a charge against a charge: 1050 soldiers lost at once
        }
        TownGaiaKnightCity(g);
        std::string out = Out();
        EXPECT_TRUE(out.ends_with(c.ending)) << out.substr(out.size() - 80);
        EXPECT_EQ(out.find("【テイル古城】"), std::string::npos);
        // The duel's attack banner appears only when the war was won and the duel was reached.
        EXPECT_EQ(CountOf(out, "が襲ってきた】"), c.winWar ? 1 : 0);
        EXPECT_EQ(console.AnswersLeft(), 0u);
        EXPECT_EQ(g.flags.GameOver, 1);
        EXPECT_EQ(g.flags.QuitRequested, 1);
        EXPECT_EQ(g.state.StoryProgress, 11);
        EXPECT_EQ(g.state.MissionStage, 3);
        EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::GaiaKnightCity));
        EXPECT_EQ(g.state.TerryJoined, 0);
        EXPECT_EQ(g.state.AndyJoined, 0);
        EXPECT_EQ(g.state.CompanionCount, 5);
        // The save file is byte for byte the same as before, for either way of losing.
        EXPECT_EQ(SaveBytes(), saved);
    }
}

TEST_F(GaiaKnightCityHall, OneStepPerCall) {
    MakeHeroStrong();
    AnswerWonWar();
    Answer("1");
    // Called without a hub choice, so the queue holds only the war and the duel.
    RunGaiaKnightCityHall(g);
    EXPECT_TRUE(Out().ends_with(kLastLine));
    // LeaveScene is cleared by hand so a second call is treated as a fresh visit.
    g.flags.LeaveScene = 0;
    RunGaiaKnightCityHall(g);
    // At progress 12 the hall prints only ギース's dismissal and changes nothing.
    EXPECT_EQ(Out(), "ギース：\n 「ええい！帰れ帰れ！」 [▼]\n\n");
    EXPECT_EQ(g.state.StoryProgress, 12);
    EXPECT_EQ(g.state.CompanionCount, 7);
    EXPECT_EQ(g.flags.LeaveScene, 0);
}

}  // namespace
}  // namespace lambert
