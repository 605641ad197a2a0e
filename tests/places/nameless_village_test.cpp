/*
 * Tests the nameless village hub by queuing typed lines with the fixture's Type, running
 * VillageNameless and comparing the exact console transcript from Out() and the game state
 * afterwards. Expected screens are built from the constant texts below, so each test reads as a
 * sequence of screens. The tests cover refused menu numbers, saving on an empty line, the road to
 * Kaku, the villagers' talk, the inn with its random draw that can bring Clive's offer to join,
 * and the scene table entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

// The hub as printed, ending with the shared prompt; it offers only 1–5 and 0, with no shop
// entries, and each transcript repeats it once per time the hub is drawn.
const std::string kHub =
    "---------【名も無き村】----------\n"
    "1] ステータスを見る\n"
    "2] 町の人の話を聞く\n"
    "3] 宿屋に行く\n"
    "4] カクの町に行く\n"
    "5] ゲームを終了する\n"
    "0] ゲームをセーブする\n"
    "---------------------------------\n" +
    kPrompt;
const std::string kInnGreeting = "宿屋の主人：「何にもないとこだけど、ごゆっくりどうぞ。」\n\n";
const std::string kInnMenu =
    "----<<宿屋【宿屋本舗】>>----\n"
    "1] 泊まる　10Gold\n"
    "0] 店を出る\n"
    "----------------------------\n" +
    kPrompt;
// Clive's offer ends in a pause marker, which consumes one input line; the inn tests queue a bare
// "\n" for it.
const std::string kOffer = "クライブ：\n 「お前、革命軍のランベルトだな？俺を革命軍に入れろ。」 [▼]\n\n";
// Printed each time Clive's yes/no question is asked, including the re-asks after an answer other
// than 1 or 0.
const std::string kYesNo = "---【セレクトメニュー】---\n1] はい\n0] いいえ\n--------------------------\n" + kPrompt;

class NamelessVillage : public GameFixture {
protected:
    // Recruiting Clive changes troops and companions, so the inn test resets both to these values
    // before each case.
    NamelessVillage() {
        g.state.StoryProgress = 9;
        g.state.Scene = static_cast<int16_t>(SceneId::NamelessVillage);
        g.state.ArmyTroops = 9000;
        g.state.CompanionCount = 5;
        g.state.Gold = 500;
    }
};

// For a large positive and a negative gold, 6, 9 and 7 are each refused and the hub redrawn, then
// 5 quits; each refusal's pause eats the following "". Gold coming back unchanged shows the hub
// does not clamp it, and no save file appears because 0 or an empty line was never typed.
TEST_F(NamelessVillage, TheHubNeitherClampsNorOffersShops) {
    for (int gold : {31000, -5}) {
        g.state.Gold = Wrap16(gold);
        Type("6", "", "9", "", "7", "", "5", "");
        VillageNameless(g);
        EXPECT_EQ(Out(), kHub + kInvalid + kHub + kInvalid + kHub + kInvalid + kHub + kQuit);
        EXPECT_EQ(g.state.Gold, gold);
        EXPECT_EQ(g.flags.QuitRequested, 1);
    }
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

// The first "" saves and the second is the save message's pause; 4 then sets the Kaku road entered
// from side B, clears Scene to 0 and raises LeaveScene, and the hub is not drawn again.
TEST_F(NamelessVillage, AnEmptyLineSavesAndFourLeavesForKaku) {
    Type("", "", "4");
    VillageNameless(g);
    EXPECT_EQ(Out(), kHub + "データを保存しました [▼]\n\n" + kHub);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(g.travel.Route, static_cast<int16_t>(RouteId::KakuNamelessVillage));
    EXPECT_EQ(g.travel.RouteEntrySide, static_cast<int16_t>(RouteEnd::B));
    EXPECT_EQ(g.state.Scene, 0);
    EXPECT_EQ(g.flags.LeaveScene, 1);
}

// Only the start of each villager's speech, the legend phrase and the joins between speeches and
// menus are compared, so the speech bodies may change without breaking this test; 8 is refused
// inside the talk menu, 0 returns to the hub and 5 quits.
TEST_F(NamelessVillage, TheVillagersTellTheLegend) {
    Type("2", "1", "", "2", "", "3", "", "8", "", "0", "5", "");
    VillageNameless(g);
    std::string out = Out();
    const std::string menu =
        "-----------【町民との会話】-----------\n"
        "1] 長老のクロヴィスと話す\n"
        "2] 信仰心の厚いマロンと話す\n"
        "3] 旅人のモニカと話す\n"
        "0] 町民との話はこのぐらいにしよう\n"
        "--------------------------------------\n" +
        kPrompt;
    EXPECT_TRUE(out.starts_with(kHub + menu + "クロヴィス：\n 「")) << out;
    EXPECT_NE(out.find("【黒き魔物】"), std::string::npos);
    EXPECT_NE(out.find("」 [▼]\n\n" + menu + "マロン：\n 「"), std::string::npos);
    EXPECT_NE(out.find("」 [▼]\n\n" + menu + "モニカ：\n 「"), std::string::npos);
    EXPECT_TRUE(out.ends_with("」 [▼]\n\n" + menu + kInvalid + menu + kHub + kQuit));
}

// Each case pushes one value onto the fixture's random source before entering the inn. Only a draw
// of 0 with Clive not yet joined brings the offer. In the refusal case, 2 and 7 redraw the yes/no
// menu with no refusal message and 0 declines.
TEST_F(NamelessVillage, TheInnDrawsAtEveryVisitAndCliveAsksOnADrawOfZero) {
    struct Case {
        const char* Name;
        int Draw;
        int Joined;
        std::vector<std::string> Answers;  // to クライブ's menu
        std::string Before;                // what comes between the hub and the inn
        int JoinedAfter;
    };
    const std::string refusal = "クライブ：\n 「きっと後悔するぞ。」 [▼]\n\n";
    const Case cases[] = {
        {"draw 1", 1, 0, {}, "", 0},
        {"joined already", 0, 1, {}, "", 1},
        {"refused after two numbers", 0, 0, {"2", "7", "0"}, kOffer + kYesNo + kYesNo + kYesNo + refusal, 0},
        {"accepted", 0, 0, {"1"}, kOffer + kYesNo + "【クライブが仲間になった】 [▼]\n\n\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        g.state.CliveJoined = Wrap16(c.Joined);
        g.state.ArmyTroops = 9000;
        g.state.CompanionCount = 5;
        rng.Push(c.Draw);
        int taken = rng.Taken();
        Type("3");
        if (!c.Answers.empty()) {
            console.AddInput("\n");  // the offer's pause
            for (const std::string& a : c.Answers) Type(a);
            console.AddInput("\n");  // the refusal's or the recruit's pause
        }
        Type("0", "", "5", "");  // leave the inn, its farewell; quit
        VillageNameless(g);
        std::string out = Out();
        // Exactly one draw is taken per inn visit, even when Clive has already joined or the draw
        // brings no offer.
        EXPECT_EQ(rng.Taken() - taken, 1);
        EXPECT_TRUE(out.starts_with(kHub + c.Before + kInnGreeting + kInnMenu)) << out;
        EXPECT_EQ(g.state.CliveJoined, c.JoinedAfter);
        // Recruiting adds 2000 troops and one companion: 9000 becomes 11000 and 5 becomes 6.
        bool recruited = c.JoinedAfter != c.Joined;
        EXPECT_EQ(g.state.ArmyTroops, recruited ? 11000 : 9000);
        EXPECT_EQ(g.state.CompanionCount, recruited ? 6 : 5);
        // No queued line may be left over, which fixes the number of pauses on every path.
        EXPECT_EQ(console.InputLeft(), 0u);
    }
}

// Nine gold is one short of the 10-Gold night. Clive's recruitment runs first, then the night is
// refused, leaving gold and Hp untouched.
TEST_F(NamelessVillage, CliveJoinsEvenWhenTheNightIsTooDear) {
    g.state.Gold = 9;
    g.state.Hp = 1;
    rng.Push(0);
    Type("3");
    console.AddInput("\n");
    Type("1", "", "1", "", "0", "", "5", "");  // yes, the recruit's pause; a night; leave; quit
    VillageNameless(g);
    std::string out = Out();
    EXPECT_EQ(g.state.CliveJoined, 1);
    EXPECT_NE(out.find("【クライブが仲間になった】 [▼]\n\n\n" + kInnGreeting + kInnMenu +
                       "宿屋の主人：「旦那、金がたりませんよ。」 [▼]\n\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(g.state.Gold, 9);
    EXPECT_EQ(g.state.Hp, 1);
}

// Scene number 22 resolves to this village's function.
TEST_F(NamelessVillage, TheSceneTableRunsTheVillage) { EXPECT_EQ(FindSceneFunction(g, 22), &VillageNameless); }

}  // namespace
}  // namespace lambert
