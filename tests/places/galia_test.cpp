/*
 * Tests of the Galia village screen: Marcos opening the road to Miria, and Glenseal joining for
 * 2000 gold whether he is paid at once, paid after a refusal, or never paid. Hub builds the screen
 * through testing::TownHub, with the Mints road always first and any extra road lines after it.
 * Each test checks the final GaliaEvents value, gold, troops and companions after one TownGalia
 * call.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/main_loop.h"
#include "places/town_screens.h"
#include "places/towns.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::GameFixture;
using testing::kInvalid;
using testing::kQuit;
using testing::kTalkInvalid;

const std::string kMiriaLine = " 9] 旧都ミリアに向かう\n";

// lines is appended after the fixed " 8]" Mints line; passing kMiriaLine gives the hub once the
// Miria road is open.
std::string Hub(const std::string& lines) {
    return testing::TownHub("---------【ガリアの村】----------\n", " 8] ミンツの町に向かう\n" + lines,
                            "10] ゲームを終了する\n");
}

const std::string kTalkMenu =
    testing::TalkMenu("1] 村長のマルコスと話す\n2] 食い逃げのグレンシールと話す\n3] 自身過剰なロイドと話す\n");
// After Glenseal joins, his entry 2 disappears and Lloyd keeps number 3, so typing 2 becomes an
// invalid choice.
const std::string kTalkMenuAfterJoin = testing::TalkMenu("1] 村長のマルコスと話す\n3] 自身過剰なロイドと話す\n");

const std::string kPleaThirdLine = "　 今、逃げてるんだが、逃げ切れそうにない。2000Goldでいいんだ。\n";
const std::string kAskAgain = "グレンシール：\n 「今度は金貸してくれるのか？」 [▼]\n\n";
const std::string kYesNo = testing::YesNoMenu(false);
const std::string kThanks =
    "グレンシール：\n 「ありがとよ。約束通りその革命軍ってのに入るよ。」 [▼]\n\n"
    "【グレンシールが仲間になった】 [▼]\n\n\n";
const std::string kShort = "グレンシール：\n 「・・・お金足りないみたいだな。貯まったらまた来てくれ。」 [▼]\n\n";
const std::string kDeclined = "グレンシール：\n 「気が変わったら、また声をかけてくれ。」 [▼]\n\n";

class Galia : public GameFixture {
protected:
    // Scene 10 is Galia's id, as the scene-table check in the first test confirms.
    Galia() { g.state.Scene = 10; }
};

TEST_F(Galia, MarcosOpensTheRoadToMiria) {
    // "9" is refused while the road is closed. "2" then "1" hear Marcos and "1" hears him again,
    // each with a pause. "0" returns to the hub, which now lists the Miria line, and "9" leaves.
    Type("9", "", "2", "1", "", "1", "", "0", "9");
    TownGalia(g);
    std::string out = Out();
    const std::string head = Hub("") + kInvalid + Hub("") + kTalkMenu +
                             "マルコス：\n 「ここから東南に行けば【旧都ミリア】がある。\n　 ";
    EXPECT_EQ(out.substr(0, head.size()), head);
    EXPECT_TRUE(out.ends_with(kTalkMenu + Hub(kMiriaLine))) << out;
    EXPECT_EQ(g.state.GaliaEvents, 2);
    // Leaving for Miria sets route 27, entered from side 0, and clears the scene.
    EXPECT_EQ(g.travel.Route, 27);
    EXPECT_EQ(g.travel.RouteEntrySide, 0);
    EXPECT_EQ(g.state.Scene, 0);
    EXPECT_EQ(FindSceneFunction(g, 10), &TownGalia);
}

TEST_F(Galia, PayingTwoThousandGoldRecruitsGlenseal) {
    g.state.Gold = 2000;
    // The plea and its pause come first. "1" answers yes, and the two empty lines pass the thanks
    // and the recruit message. "2" is then refused in the shortened menu, and "0", "10" and ""
    // quit.
    Type("2", "2", "", "1", "", "", "2", "", "0", "10", "");
    TownGalia(g);
    std::string out = Out();
    EXPECT_NE(out.find(kPleaThirdLine), std::string::npos);
    EXPECT_TRUE(out.ends_with("」 [▼]\n\n" + kYesNo + kThanks + kTalkMenuAfterJoin + kTalkInvalid + kTalkMenuAfterJoin +
                              Hub("") + kQuit))
        << out;
    // 2000 gold minus the 2000 fee leaves 0. Troops rise from the default 2000 to 3000 and
    // companions from 0 to 1.
    EXPECT_EQ(g.state.Gold, 0);
    EXPECT_EQ(g.state.GlensealJoined, 1);
    EXPECT_EQ(g.state.ArmyTroops, 3000);
    EXPECT_EQ(g.state.CompanionCount, 1);
    EXPECT_EQ(g.state.GaliaEvents, 1);  // paid at once: the plea is not recorded
}

TEST_F(Galia, TooLittleGoldRecordsThePleaOnly) {
    g.state.Gold = 1999;
    // Glenseal is talked to twice. The first talk gives the full plea and the second asks again;
    // both "yes" answers fail on 1999 gold.
    Type("2", "2", "", "1", "", "2", "", "1", "", "0", "10", "");
    TownGalia(g);
    std::string out = Out();
    EXPECT_TRUE(out.ends_with(kYesNo + kShort + kTalkMenu + kAskAgain + kYesNo + kShort + kTalkMenu + Hub("") + kQuit))
        << out;
    // Equal first and last positions mean the third plea line appears exactly once, so the second
    // talk only asks again.
    EXPECT_EQ(out.find(kPleaThirdLine), out.rfind(kPleaThirdLine));  // the plea once
    EXPECT_EQ(g.state.Gold, 1999);
    EXPECT_EQ(g.state.GlensealJoined, 0);
    EXPECT_EQ(g.state.ArmyTroops, 2000);
    EXPECT_EQ(g.state.CompanionCount, 0);
    EXPECT_EQ(g.state.GaliaEvents, 3);
}

TEST_F(Galia, TurnedDownWithAnEmptyLineThenPaidLater) {
    g.state.GaliaEvents = 2;
    g.state.Gold = 2500;
    // An invalid number gets the talk menus' text and the menu again; the empty line says no.
    Type("2", "2", "", "5", "", "", "", "2", "", "1", "", "", "0", "10", "");
    TownGalia(g);
    std::string out = Out();
    EXPECT_TRUE(out.ends_with(kYesNo + kTalkInvalid + kYesNo + kDeclined + kTalkMenu + kAskAgain + kYesNo + kThanks +
                              kTalkMenuAfterJoin + Hub(kMiriaLine) + kQuit))
        << out;
    // 2500 minus the 2000 fee leaves 500. GaliaEvents starts at 2, so the hub already shows the
    // Miria road at the end.
    EXPECT_EQ(g.state.Gold, 500);
    EXPECT_EQ(g.state.GlensealJoined, 1);
    EXPECT_EQ(g.state.GaliaEvents, 6);
}

}  // namespace
}  // namespace lambert
