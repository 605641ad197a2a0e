/*
 * Checks the Delos town, whose road lines depend on the words kept by Arles, Daos and Delos
 * itself. It also checks three residents: バロン opens the Utai road, マリア joins from ten companions,
 * and ゼノン duels from level 20 and joins when beaten. DelosHub and TalkMenu rebuild the expected
 * screens and drop マリア's or ゼノン's line after a join. The fixture starts at progress 8 in scene 13.
 * The duels run the battle code with a very strong or very weak hero, so their inputs are counted
 * pause by pause.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/console_io.h"
#include "core/main_loop.h"
#include "places/towns.h"
#include "support/game_fixture.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;
using testing::kInvalid;
using testing::kQuit;

using testing::GameFixture;

const std::string kToArles = " 8] アルルの町に行く\n";
const std::string kToDaos = " 9] ダオスの町に行く\n";
const std::string kToUtai = "10] ウータイの関所へ向かう\n";

std::string DelosHub(const std::string& roads) {
    return "---------【デロスの町】----------\n"
           " 1] ステータスを見る\n"
           " 2] 町の人の話を聞く\n"
           " 3] 武器屋に行く\n"
           " 4] 防具屋に行く\n"
           " 5] 道具屋に行く\n"
           " 6] クリスタル屋に行く\n"
           " 7] 宿屋に行く\n" +
           roads +
           "11] ゲームを終了する\n"
           " 0] ゲームをセーブする\n"
           "---------------------------------\n" +
           kPrompt;
}

std::string TalkMenu(bool maria, bool zenon) {
    return std::string("-----------【町民との会話】-----------\n") + (maria ? "1] 犬好きのマリアと話す\n" : "") +
           (zenon ? "2] 武人のゼノンと話す\n" : "") +
           "3] テレビ好きのバロンと話す\n"
           "0] 町民との話はこのぐらいにしよう\n"
           "--------------------------------------\n" +
           kPrompt;
}

const std::string kChallenge = "ゼノン：\n 「お主、できるな！いざ勝負！」 [▼]\n\n";

class Delos : public GameFixture {
protected:
    Delos() {
        g.state.StoryProgress = 8;
        g.state.Scene = 13;
    }
};

TEST_F(Delos, TheRoadsFollowTheWordsOfArlesDaosAndBaron) {
    EXPECT_EQ(FindSceneFunction(g, 13), &TownDelos);
    struct Case {
        int16_t arles, daos, delos;
        std::string roads;
        const char* hidden;  // a road number refused while its line is hidden
    } cases[] = {
        {3, 1, 1, kToArles, "9"},
        {1, 2, 1, kToDaos, "8"},
        {6, 22, 2, kToArles + kToDaos + kToUtai, "12"},
        {3, 1, 1, kToArles, "10"},
    };
    // Arles word 3 shows the way to Arles, Daos word 2 the way to Daos, and Delos word 2 the way
    // to Utai; case {6, 22, 2} shows all three. The hidden number is refused with a pause, and 12
    // is refused even with every road shown.
    for (const Case& c : cases) {
        g.state.ArlesEvents = c.arles;
        g.state.DaosEvents = c.daos;
        g.state.DelosEvents = c.delos;
        Type(c.hidden, "", "11", "");
        TownDelos(g);
        const std::string hub = DelosHub(c.roads);
        EXPECT_EQ(Out(), hub + kInvalid + hub + kQuit) << c.hidden;
    }
}

TEST_F(Delos, BaronOpensTheRoadToUtai) {
    g.state.ArlesEvents = 3;
    // バロン is talked to twice and the word stays at 2. Typing 10 then leaves on route 13, the same
    // route the Utai checkpoint's way back enters at side 1.
    Type("2", "3", "", "3", "", "0", "10");
    TownDelos(g);
    std::string out = Out();
    EXPECT_NE(out.find(TalkMenu(true, true) + "バロン：\n 「"), std::string::npos) << out;
    EXPECT_NE(out.find("【ウータイの関所】"), std::string::npos);
    EXPECT_NE(out.find("【通行証】"), std::string::npos);
    EXPECT_TRUE(out.ends_with(TalkMenu(true, true) + DelosHub(kToArles + kToUtai))) << out;
    EXPECT_EQ(g.state.DelosEvents, 2);
    EXPECT_EQ(g.travel.Route, 13);
    EXPECT_EQ(g.travel.RouteEntrySide, 0);
}

TEST_F(Delos, RoadsBackToArlesAndDaosEnterAtTheDelosEnd) {
    struct Case {
        const char* typed;
        int route;
    } cases[] = {{"8", 9}, {"9", 10}};
    for (const Case& c : cases) {
        g.state.ArlesEvents = 3;
        g.state.DaosEvents = 2;
        g.state.Scene = 13;
        Type(c.typed);
        TownDelos(g);
        Out();
        EXPECT_EQ(g.travel.Route, c.route);
        EXPECT_EQ(g.travel.RouteEntrySide, 1);
        EXPECT_EQ(g.state.Scene, 0);
    }
}

TEST_F(Delos, MariaWaitsForTenCompanions) {
    // With nine companions she only speaks; her join needs the count at 10.
    g.state.CompanionCount = 9;
    g.state.ArmyTroops = 5000;
    Type("2", "1", "", "0", "11", "");
    TownDelos(g);
    EXPECT_NE(Out().find(TalkMenu(true, true) + "マリア：\n 「犬好きの友達がアルルの町にも住んでるのよ。」 [▼]\n\n" +
                         TalkMenu(true, true)),
              std::string::npos);
    EXPECT_EQ(g.state.MariaJoined, 0);
    EXPECT_EQ(g.state.CompanionCount, 9);

    g.state.CompanionCount = 10;
    // Two pauses follow her talk, one for her speech and one for the join message. 1 is then
    // refused because her line is gone.
    Type("2", "1", "", "", "1", "", "0", "11", "");
    TownDelos(g);
    std::string out = Out();
    EXPECT_NE(out.find(TalkMenu(true, true) + "マリア：\n 「"), std::string::npos) << out;
    EXPECT_NE(out.find("」 [▼]\n\n\n【マリアが仲間になった】 [▼]\n\n\n" + TalkMenu(false, true) + kInvalid +
                       TalkMenu(false, true)),
              std::string::npos)
        << out;
    EXPECT_EQ(g.state.MariaJoined, 1);
    EXPECT_EQ(g.state.CompanionCount, 11);
    // Her join adds 500 troops and one companion.
    EXPECT_EQ(g.state.ArmyTroops, 5500);
}

TEST_F(Delos, ZenonRefusesBelowLevelTwenty) {
    g.state.Lv = 19;
    Type("2", "2", "", "0", "11", "");
    TownDelos(g);
    EXPECT_NE(Out().find(TalkMenu(true, true) + "ゼノン：\n 「お主、まだまだ精進が足りんな。」 [▼]\n\n" +
                         TalkMenu(true, true)),
              std::string::npos);
    // No random numbers are drawn, so no duel starts below level 20.
    EXPECT_EQ(rng.Taken(), 0);
    EXPECT_EQ(g.state.ZenonJoined, 0);
}

TEST_F(Delos, AWonDuelBringsZenonIn) {
    g.state.Lv = 20;
    // A huge attack and speed let the hero act first and win in one blow.
    g.state.WeaponAttack = 10000;
    g.state.Speed = g.state.SpeedOutsideBattle = 1000;
    g.state.ExpToNext = 30000;
    g.state.Gold = 100;
    g.state.Hp = 3;
    g.state.Wp = 0;
    g.state.ArmyTroops = 6000;
    g.state.CompanionCount = 7;
    Type("2", "2", "");     // the challenge, with no question first
    Type("", "1", "", "");  // the duel in one blow
    Type("", "");           // his speech and the join
    // After the join, 2 is refused because his line is gone, and 11 quits, which sets
    // QuitRequested.
    Type("2", "", "0", "11", "");
    TownDelos(g);
    std::string out = Out();
    EXPECT_NE(out.find(TalkMenu(true, true) + kChallenge + "---【ゼノンが襲ってきた】--- [▼]\n\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("1000ポイントの経験値と、1000Goldを手に入れた。 [▼]\n\nゼノン：\n 「"), std::string::npos) << out;
    EXPECT_TRUE(out.ends_with("」 [▼]\n\n\n【ゼノンが仲間になった】 [▼]\n\n\n" + TalkMenu(true, false) + kInvalid +
                              TalkMenu(true, false) + DelosHub("") + kQuit))
        << out;
    EXPECT_EQ(g.state.ZenonJoined, 1);
    EXPECT_EQ(g.state.ArmyTroops, 6800);
    EXPECT_EQ(g.state.CompanionCount, 8);
    // The win pays 1000 Gold and 1000 experience, so ExpToNext drops from 30000 to 29000. Hp and
    // Wp end equal to their maxima, though Hp started at 3.
    EXPECT_EQ(g.state.Gold, 1100);
    EXPECT_EQ(g.state.ExpToNext, 29000);
    EXPECT_EQ(g.state.Hp, g.state.MaxHp);
    EXPECT_EQ(g.state.Wp, g.state.MaxWp);
    EXPECT_EQ(g.flags.QuitRequested, 1);
}

TEST_F(Delos, ALostDuelEndsTheGameAfterHisLine) {
    g.state.Lv = 20;
    g.state.Hp = 1;
    // With speed 1 and no defense, he acts first and one blow ends the 1 Hp hero.
    g.state.Speed = g.state.SpeedOutsideBattle = 1;  // he strikes first
    g.state.Defense = g.state.ArmorDefense = g.state.ShieldDefense = 0;
    Type("2", "2", "");
    Type("", "", "");  // the banner, his blow, the game over
    Type("");          // his parting line
    Type("0", "11", "");  // never read: the game is over
    TownDelos(g);
    std::string out = Out();
    EXPECT_TRUE(out.ends_with("-----<<再起不能【Gameover】>>----- [▼]\n"
                              "ゼノン：\n 「まだまだだな。勝負したくなったらまた来るといい。」 [▼]\n\n"))
        << out;
    // Losing sets the game-over, quit and leave flags, and no save file is written.
    EXPECT_EQ(g.flags.GameOver, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.state.ZenonJoined, 0);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

}  // namespace
}  // namespace lambert
