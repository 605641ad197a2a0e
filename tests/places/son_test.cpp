/*
 * Tests of the Son town screen. Each test queues typed lines with Type, runs TownSon until 11
 * quits or a road leaves, then compares Out() with text built by SonHub and TalkMenu and checks
 * the game state. The Son fixture starts every test at progress 15, mission stage 5, in the Son
 * scene. SonPuzzle builds its own Game around a SequenceClock, so the puzzle's start and end
 * readings are scripted. The rng pushes made before each answer set the numbers the puzzle shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/console_io.h"
#include "core/main_loop.h"
#include "places/towns.h"
#include "support/game_fixture.h"
#include "support/sequence_clock.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;
using testing::kInvalid;
using testing::kQuit;

using testing::GameFixture;

// Printed when Fei's house is visited and he is not there: without the ore, and again after he has
// forged the armor.
const std::string kNobodyHome = "ランベルト：\n 「どうやら、留守みたいだな。」 [▼]\n\n";
const std::string kGodArmor = " 【神の鎧を手に入れた】 [▼]\n\n";

std::string SonHub(bool feiShown) {
    return std::string("--------【ソン自治区】---------\n"
                       " 1] ステータスを見る\n"
                       " 2] 町の人の話を聞く\n"
                       " 3] 武器屋に行く\n"
                       " 4] 防具屋に行く\n"
                       " 5] 道具屋に行く\n"
                       " 6] クリスタル屋に行く\n"
                       " 7] 宿屋に行く\n"
                       " 8] 虎龍門の関所に向かう\n"
                       " 9] 首長の家に行く\n") +
           (feiShown ? "10] フェイの家に行く\n" : "") +
           "11] ゲームを終了する\n 0] ゲームをセーブする\n-------------------------------\n" + kPrompt;
}

std::string TalkMenu(bool kimShown) {
    return std::string("-----------【町民との会話】-----------\n"
                       "1] 疑心暗鬼なリンと話す\n") +
           (kimShown ? "2] ゲーム好きなキムと話す\n" : "") +
           "3] 格闘家のリーと話す\n"
           "0] 町民との話はこのぐらいにしよう\n"
           "--------------------------------------\n" +
           kPrompt;
}

class Son : public GameFixture {
protected:
    Son() {
        g.state.StoryProgress = 15;
        g.state.MissionStage = 5;
        g.state.Scene = static_cast<int16_t>(SceneId::Son);
    }
};

TEST_F(Son, FeisHouseOpensOnceLeeHasSpokenWhateverTheOre) {
    // Hidden at first: 10 is refused like any other number.
    Type("10", "", "11", "");
    TownSon(g);
    EXPECT_EQ(Out(), SonHub(false) + kInvalid + SonHub(false) + kQuit);
    EXPECT_EQ(FindSceneFunction(g, 34), &TownSon);

    // Lee has three lines while the ore is not held, two while it is.
    struct Case {
        int16_t ore;
        int quoteLines;
    };
    // Ore values 0 and 2 both give three lines and only 1 gives two. The next test shows 2 is the
    // value left once Fei has used the ore.
    for (const Case c : {Case{0, 3}, Case{2, 3}, Case{1, 2}}) {
        g.state.SonEvents = 1;
        g.state.MysteriousOre = c.ore;
        // Open the talk menu, pick Lee, dismiss his speech, leave the talk menu, quit, and dismiss
        // the goodbye.
        Type("2", "3", "", "0", "11", "");
        TownSon(g);
        std::string out = Out();
        const std::string head = SonHub(false) + TalkMenu(true) + "リー：\n 「";
        ASSERT_EQ(out.substr(0, head.size()), head) << c.ore;
        // The speech runs from just after the opening bracket to the first pause mark. Each
        // newline followed by a full-width space starts one more line, so two such markers count
        // as 3.
        std::string speech = out.substr(head.size(), out.find(" [▼]") - head.size());
        int lines = 1;
        for (std::size_t p = speech.find("\n　 "); p != std::string::npos; p = speech.find("\n　 ", p + 1)) ++lines;
        EXPECT_EQ(lines, c.quoteLines) << c.ore;
        EXPECT_TRUE(out.ends_with(TalkMenu(true) + SonHub(true) + kQuit)) << out;
        // SonEvents moves from 1 to 2 for every ore value, and the ore itself is never touched.
        EXPECT_EQ(g.state.SonEvents, 2);
        EXPECT_EQ(g.state.MysteriousOre, c.ore);
    }
}

TEST_F(Son, FeiForgesTheGodArmorFromTheOreOnce) {
    g.state.SonEvents = 2;
    g.state.MysteriousOre = 1;
    // The Armor, ArmorDefense and ArmorTradeIn values are all overwritten below.
    g.state.Armor = 16;  // bought a moment earlier: lost without a refund
    g.state.ArmorDefense = 76;
    g.state.ArmorTradeIn = 4000;
    g.state.Gold = 1234;
    g.state.Shield = 15;
    g.state.Weapon = 17;
    Type("10");
    console.AddInput(std::string(15, '\n'));  // ten speeches, the time break, four speeches
    // The remaining lines close the last pause, visit the house again with 10 (now empty), and
    // quit.
    Type("", "10", "", "11", "");
    TownSon(g);
    std::string out = Out();

    // The tenth speech ends with a pause, and the time break follows it with its own pause.
    const std::string tenth = "フェイ：\n 「久しぶりに腕が鳴るわい。しばらく待っておれ。」 [▼]\n\n\n【数時間後】 [▼]\n\n\n";
    EXPECT_NE(out.find(tenth), std::string::npos) << out;
    EXPECT_NE(out.find("ランベルト：\n 「ありがとうございます。」 [▼]\n\n" + kGodArmor + SonHub(true) + kNobodyHome +
                       SonHub(true) + kQuit),
              std::string::npos)
        << out;
    // The new armor replaces the old stats and trade-in. Gold stays 1234, so armor 16 returns
    // nothing. The ore moves to 2, which is why the second visit finds nobody home.
    EXPECT_EQ(g.state.Armor, 18);
    EXPECT_EQ(g.state.ArmorDefense, 95);
    EXPECT_EQ(g.state.ArmorTradeIn, 10000);
    EXPECT_EQ(g.state.MysteriousOre, 2);
    EXPECT_EQ(g.state.Gold, 1234);
    EXPECT_EQ(g.state.Shield, 15);
    EXPECT_EQ(g.state.Weapon, 17);
}

// With SonEvents 2 the line is shown, but without the ore the visit only prints the away text and
// gives nothing.
TEST_F(Son, WithoutTheOreFeiIsAway) {
    g.state.SonEvents = 2;
    g.state.MysteriousOre = 0;
    Type("10", "", "11", "");
    TownSon(g);
    EXPECT_EQ(Out(), SonHub(true) + kNobodyHome + SonHub(true) + kQuit);
    EXPECT_EQ(g.state.Armor, 0);
    EXPECT_EQ(g.state.MysteriousOre, 0);
}

TEST_F(Son, OnceKimHasJoinedHisLineIsGone) {
    g.state.KimJoined = 1;
    Type("2", "2", "", "0", "11", "");
    TownSon(g);
    // A hidden resident's number gets the common invalid text, not a talk-specific one.
    EXPECT_EQ(Out(), SonHub(false) + TalkMenu(false) + kInvalid + TalkMenu(false) + SonHub(false) + kQuit);
}

TEST_F(Son, TheChiefHasOneLineAfterThePactAndTheHubFollows) {
    g.state.StoryProgress = 16;
    g.state.MissionStage = 6;
    Type("9", "", "11", "");
    TownSon(g);
    // The chief's line leaves StoryProgress at 16.
    EXPECT_EQ(Out(), SonHub(false) + "ウォン：\n 「俺はお前が勝つと分かっていた。」 [▼]\n\n" + SonHub(false) + kQuit);
    EXPECT_EQ(g.state.StoryProgress, 16);

    // Below the pact's progress the house is silent.
    g.state.StoryProgress = 14;
    // At progress 14, typing 9 prints nothing and has no pause, so no empty line is typed after
    // it.
    Type("9", "11", "");
    TownSon(g);
    EXPECT_EQ(Out(), SonHub(false) + SonHub(false) + kQuit);
}

TEST_F(Son, TheRoadBackToTheCheckpoint) {
    Type("8");
    TownSon(g);
    Out();
    EXPECT_EQ(g.travel.Route, static_cast<int16_t>(RouteId::KoryumonSon));
    EXPECT_EQ(g.travel.RouteEntrySide, 1);
    EXPECT_EQ(g.state.Scene, 0);
}

TEST_F(Son, TheInnAndItsPrice) {
    g.state.Gold = 700;
    g.state.Hp = 1;
    // Choose the inn, stay, dismiss, leave, dismiss, then quit.
    Type("7", "1", "", "0", "", "11", "");
    TownSon(g);
    EXPECT_NE(Out().find("宿屋の主人：「お泊りですか？」\n\n---<<宿屋【苑園荘】>>---\n1] 泊まる　700Gold\n0] 店を出る\n"
                         "------------------------\n"),
              std::string::npos);
    // The 700 Gold price takes all 700 Gold, and HP is restored to MaxHp.
    EXPECT_EQ(g.state.Gold, 0);
    EXPECT_EQ(g.state.Hp, g.state.MaxHp);
}

// キム's puzzle from the talk menu, timed by a clock that gives the start and the end.
class SonPuzzle : public GameFixture {
protected:
    // The tests in this fixture run TownSon on this game, not on g, so the scripted timer is the
    // one being read.
    SonPuzzle() : game(console, rng, timer, SavePath().string()) {
        game.state.StoryProgress = 15;
        game.state.Scene = static_cast<int16_t>(SceneId::Son);
    }
    // Talk to キム, accept, and give ten right answers to the shown 3s.
    void PlayTenRight() {
        // Open the talk menu, pick Kim, dismiss, accept with 1, and pass the two pauses before the
        // first question.
        Type("2", "2", "", "1", "", "");
        for (int i = 0; i < 10; ++i) {
            // Each question takes one rng draw, queued just before its answer.
            rng.Push(2);
            Type("7");
        }
    }

    // Declared before game so it is constructed first: members start in declaration order, and
    // game's constructor is given timer.
    testing::SequenceClock timer;
    Game game;
};

TEST_F(SonPuzzle, EightSecondsRecruitsKimNineDoNotAndTheHubFollowsEitherWay) {
    struct Case {
        int64_t end;
        int16_t joined;
        int16_t troops;
    };
    const int16_t troops = game.state.ArmyTroops;
    // An end reading of 1009 gives 9 seconds and no recruit. 1008 gives 8 seconds, Kim joins, and
    // troops grow by 1000, wrapped to int16.
    for (const Case c : {Case{1009, 0, troops}, Case{1008, 1, Wrap16(troops + 1000)}}) {
        // The record printed is the end reading minus the start, for example 1008 - 1000 = 8.
        timer.Queue(1000);
        timer.Queue(c.end);
        PlayTenRight();
        Type("", "");  // the record, then the taunt or the recruit's words
        // A recruit adds one more pause, for the joined notice.
        if (c.joined == 1) Type("");
        Type("11", "");
        TownSon(game);
        std::string out = Out();
        const std::string record = "キム：\n 「記録は。。。 " + std::to_string(c.end - 1000) + " 秒でした！」 [▼]\n\n";
        ASSERT_NE(out.find(record), std::string::npos) << out;
        const std::string after = out.substr(out.find(record) + record.size());
        // The talk menu never appears after the record, so finishing the puzzle closes the talk
        // menu as well.
        EXPECT_EQ(after.find("町民との会話"), std::string::npos) << "the hub follows the puzzle\n" << after;
        EXPECT_TRUE(after.ends_with(SonHub(false) + kQuit)) << after;
        EXPECT_EQ(after.find("【キムが仲間になった】 [▼]") != std::string::npos, c.joined == 1) << after;
        EXPECT_EQ(game.state.KimJoined, c.joined);
        EXPECT_EQ(game.state.ArmyTroops, c.troops);
        // CompanionCount rises by one only when Kim joins.
        EXPECT_EQ(game.state.CompanionCount, c.joined);
    }
}

TEST_F(SonPuzzle, DecliningAlsoReturnsToTheHub) {
    Type("2", "2", "", "2", "", "11", "");
    TownSon(game);
    std::string out = Out();
    EXPECT_TRUE(out.ends_with("\n---<<セレクトメニュー>>---\n1] する\n2] しない\n--------------------------\n" + kPrompt +
                              "キム：\n 「そっか。気が変わったら、また声をかけてね。」 [▼]\n\n" + SonHub(false) + kQuit))
        << out;
    // Declining never starts the clock.
    EXPECT_EQ(timer.Readings(), 0);
    EXPECT_EQ(game.state.KimJoined, 0);
}

}  // namespace
}  // namespace lambert
