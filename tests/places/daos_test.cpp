/*
 * Exercises the Daos town: the roads its residents open, the quest ダオス gives, the cave that
 * completes it, and his join. DaosHub and TalkMenu rebuild the expected screens, and ダオス's lines
 * and the yes/no menu are kept as constants so transcripts can be matched piece by piece. As the
 * cases show, the town's word grows by factors: 2 and 11 from the two residents, 15 after the
 * quest is refused and then accepted, and 7 more from the cave. The fixture starts at progress 6
 * in scene 12.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/console_io.h"
#include "core/main_loop.h"
#include "dungeons/dungeons.h"
#include "places/towns.h"
#include "support/game_fixture.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;
using testing::kInvalid;
using testing::kQuit;

using testing::GameFixture;

const std::string kToDelos = " 9] デロスの町に行く\n";
const std::string kToCave = "10] ジーンの洞窟へ向かう\n";
const std::string kToKron = "11] クロンの関所へ向かう\n";

std::string DaosHub(const std::string& roads) {
    return "---------【ダオスの町】----------\n"
           " 1] ステータスを見る\n"
           " 2] 町の人の話を聞く\n"
           " 3] 武器屋に行く\n"
           " 4] 防具屋に行く\n"
           " 5] 道具屋に行く\n"
           " 6] クリスタル屋に行く\n"
           " 7] 宿屋に行く\n"
           " 8] カルデロン市に行く\n" +
           roads +
           "12] ゲームを終了する\n"
           " 0] ゲームをセーブする\n"
           "---------------------------------\n" +
           kPrompt;
}

std::string TalkMenu(bool daosShown) {
    return std::string("-----------【町民との会話】-----------\n"
                       "1] テレビ好きのシェーダと話す\n"
                       "2] 無口なテリ―と話す\n") +
           (daosShown ? "3] 町と同じ名前のダオスと話す\n" : "") +
           "0] 町民との話はこのぐらいにしよう\n"
           "--------------------------------------\n" +
           kPrompt;
}

const std::string kYesNo =
    "---【セレクトメニュー】---\n1] はい\n0] いいえ\n--------------------------\n" + kPrompt;
const std::string kFetchIt = "ダオス：\n 「取ってきてくれるか？」 [▼]\n\n";
const std::string kHurry = "ダオス：\n 「早く取ってきてくれよ。」 [▼]\n\n";
const std::string kThanks = "ダオス：\n 「それじゃ、よろしく頼むぜ。」 [▼]\n\n";
const std::string kMaybeLater = "ダオス：\n 「気が変わったらいつでも声をかけてくれよ。」 [▼]\n\n";

class Daos : public GameFixture {
protected:
    Daos() {
        g.state.StoryProgress = 6;
        g.state.Scene = 12;
    }
    // Counts non-overlapping occurrences, stepping past each match by its length.
    static int Count(const std::string& out, const std::string& what) {
        int n = 0;
        for (std::size_t p = out.find(what); p != std::string::npos; p = out.find(what, p + what.size())) ++n;
        return n;
    }
};

TEST_F(Daos, AFirstVisitOffersOnlyTheRoadBackToCalderon) {
    EXPECT_EQ(FindSceneFunction(g, 12), &TownDaos);
    // With no road learned, 9, 10 and 11 are each refused with a pause; 12 then quits.
    Type("9", "", "10", "", "11", "", "12", "");
    TownDaos(g);
    const std::string hub = DaosHub("");
    EXPECT_EQ(Out(), hub + kInvalid + hub + kInvalid + hub + kInvalid + hub + kQuit);
}

TEST_F(Daos, ShadaAndTerryOpenTheirRoadsOnce) {
    // Each resident is talked to twice, yet the word ends at 22, so each one opens its road only
    // once.
    Type("2", "1", "", "2", "", "1", "", "2", "", "0", "12", "");
    TownDaos(g);
    std::string out = Out();
    EXPECT_NE(out.find(TalkMenu(true) + "シェーダ：\n 「"), std::string::npos) << out;
    EXPECT_NE(out.find(TalkMenu(true) + "テリ―：\n 「北西に【クロンの関所】がある・・・」 [▼]\n\n"), std::string::npos)
        << out;
    EXPECT_TRUE(out.ends_with(TalkMenu(true) + DaosHub(kToDelos + kToKron) + kQuit)) << out;
    EXPECT_EQ(g.state.DaosEvents, 22);
}

TEST_F(Daos, RefusedThenAskedAgainThenAccepted) {
    // The request, then the menu: an unknown number shows it again silently; 0 refuses.
    Type("2", "3");
    // Five pauses cover the request speech before the yes/no menu. 7 is an unknown choice that
    // shows the menu again with no text.
    console.AddInput(std::string(5, '\n'));
    Type("7", "0", "");
    // Asked again: no request, the question and the menu; 1 accepts.
    Type("3", "", "1", "");
    // Then he only urges the hero on.
    Type("3", "", "0");
    Type("10");
    TownDaos(g);
    std::string out = Out();

    EXPECT_EQ(Count(out, "【ジーンの洞窟】"), 1) << out;
    EXPECT_EQ(Count(out, "【螢石】"), 1) << out;
    // The cave and the fluorite are each named once, so asking again skips the request and goes
    // straight to the question and the menu.
    EXPECT_NE(out.find("」 [▼]\n\n" + kYesNo + kYesNo + kMaybeLater + TalkMenu(true) + kFetchIt + kYesNo + kThanks +
                       TalkMenu(true) + kHurry + TalkMenu(true) + DaosHub(kToCave)),
              std::string::npos)
        << out;
    EXPECT_EQ(g.state.DaosEvents, 15);
    EXPECT_EQ(g.travel.Route, 11);
    EXPECT_EQ(g.travel.RouteEntrySide, 0);
    EXPECT_EQ(g.state.Scene, 0);
}

TEST_F(Daos, TheFluoriteFromTheCaveBringsDaosIn) {
    // The word holds the factors of every earlier event; the cave multiplies it by 7, giving 2310.
    g.state.DaosEvents = 2 * 3 * 5 * 11;
    g.state.ArmyTroops = 3000;
    g.state.CompanionCount = 4;

    // The cave: into the nest with quiet rolls, the guardian beaten in one blow, out again.
    g.state.WeaponAttack = 10000;
    g.state.Speed = g.state.SpeedOutsideBattle = 1000;
    g.state.ExpToNext = 30000;
    Type("2", "1", "1", "2", "1", "2", "1");
    // Six rolls of 2 are queued for the cave. When the scripted input runs out, the dungeon throws
    // InputClosed, which is caught so the town can run next.
    for (int i = 0; i < 6; ++i) rng.Push(2);
    console.AddInput(std::string(3, '\n'));  // the guardian's three lines
    Type("", "1", "", "");                     // the fight
    console.AddInput(std::string(2, '\n'));  // the find and the hero's line
    try {
        DungeonJeanCave(g);
    } catch (const InputClosed&) {
    }
    Out();
    EXPECT_EQ(g.state.DaosEvents, 2310);

    Type("2", "3", "", "", "", "", "3", "", "0", "12", "");
    TownDaos(g);
    std::string out = Out();
    EXPECT_NE(out.find(TalkMenu(true) + "ダオス：\n 「"), std::string::npos) << out;
    EXPECT_TRUE(out.ends_with("」 [▼]\n\n\n【ダオスが仲間になった】 [▼]\n\n\n" + TalkMenu(false) + kInvalid +
                              TalkMenu(false) + DaosHub(kToDelos + kToCave + kToKron) + kQuit))
        << out;
    // He joins with no yes/no menu, adds 1000 troops and one companion, and leaves the word at
    // 2310.
    EXPECT_EQ(out.find(kYesNo), std::string::npos);
    EXPECT_EQ(g.state.DaosJoined, 1);
    EXPECT_EQ(g.state.ArmyTroops, 4000);
    EXPECT_EQ(g.state.CompanionCount, 5);
    EXPECT_EQ(g.state.DaosEvents, 2310);
}

TEST_F(Daos, RoadsOut) {
    struct Case {
        int16_t word;
        const char* typed;
        int route;
        int side;
    } cases[] = {
        {1, "8", 8, 1},
        {2, "9", 10, 0},
        {15, "10", 11, 0},
        {11, "11", 14, 0},
    };
    // Word 15 makes 10 the cave road on route 11. Route 10 is the Delos road, which the Delos
    // tests enter from the other end at side 1.
    for (const Case& c : cases) {
        g.state.DaosEvents = c.word;
        g.state.Scene = 12;
        Type(c.typed);
        TownDaos(g);
        Out();
        EXPECT_EQ(g.travel.Route, c.route) << c.typed;
        EXPECT_EQ(g.travel.RouteEntrySide, c.side) << c.typed;
        EXPECT_EQ(g.state.Scene, 0) << c.typed;
    }
}

}  // namespace
}  // namespace lambert
