/*
 * Tests the Sheek town hub, TownSheek, building the expected screens with the fixture's TownHub,
 * TalkMenu and YesNoMenu helpers. SheekEvents carries the outcome of the talks: Seiya's talk sets
 * 3 and shows the Paris road, accepting Ted's quest sets 2 and shows the Mount Marc road, and a
 * value of 10 set by the test lets Ted join.
 */
#include <gtest/gtest.h>

#include <string>

#include "places/town_screens.h"
#include "places/towns.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::GameFixture;
using testing::kInvalid;
using testing::kQuit;
using testing::kTalkInvalid;

// The leading space pads single-digit entries so they line up with 10 and 11.
const std::string kParisLine = " 9] パリスの関所に向かう\n";
const std::string kMarcLine = "10] マルク山に向かう\n";

// Entry 8 is always listed; the given road lines follow it, before the quit entry.
std::string Hub(const std::string& lines) {
    return testing::TownHub("---------【シークの町】----------\n", " 8] 港町テイムに向かう\n" + lines,
                            "11] ゲームを終了する\n");
}

const std::string kOthers = "2] カードマニアのタムと話す\n3] 道案内が好きなセイヤと話す\n";
const std::string kTalkMenu = testing::TalkMenu("1] コレクターのテッドと話す\n" + kOthers);
const std::string kTalkMenuAfterTed = testing::TalkMenu(kOthers);

const std::string kSeiya =
    "セイヤ：\n"
    " 「この町から北西に行ったところに【パリスの関所】があって、そこから\n"
    " 　連邦領に行けるよ。今は関所を自由に通れるよ。」 [▼]\n\n";
const std::string kQuest =
    "ランベルト：\n 「そこの君、革命軍に入いらないか？」 [▼]\n\n"
    "テッド：\n"
    " 「革命軍？う～ん、どうしようかな。。。そうだ！この町から北東にある\n"
    "　 【マルク山】に行って【光の玉】を取ってきてくれるなら、革命軍に入\n"
    "　 ってもいいよ。取ってきてくれる？」 [▼]\n\n" +
    testing::YesNoMenu(true);
const std::string kAccepted = "テッド：\n 「それじゃ、ヨロシク。」 [▼]\n\n";
const std::string kDeclined = "テッド：\n 「気が変わったらいつでも声をかけてよ。」 [▼]\n\n";
const std::string kUrge = "テッド：\n 「早く【光の玉】を取ってきてよ。」 [▼]\n\n";

class Sheek : public GameFixture {
protected:
    Sheek() { g.state.Scene = 6; }
};

// With SheekEvents at its default, both hidden road numbers get the plain refusal, and 11 quits.
TEST_F(Sheek, HiddenRoadsAreRefusedAtTheHub) {
    Type("9", "", "10", "", "11", "");
    TownSheek(g);
    EXPECT_EQ(Out(), Hub("") + kInvalid + Hub("") + kInvalid + Hub("") + kQuit);
}

// Seiya's talk twice leaves SheekEvents at 3 both times; 9 then leaves by route 3 from side 0
// without redrawing the hub.
TEST_F(Sheek, SeiyaOpensTheRoadToTheParisCheckpoint) {
    Type("2", "3", "", "3", "", "0", "9");
    TownSheek(g);
    EXPECT_EQ(Out(), Hub("") + kTalkMenu + kSeiya + kTalkMenu + kSeiya + kTalkMenu + Hub(kParisLine));
    EXPECT_EQ(g.state.SheekEvents, 3);
    EXPECT_EQ(g.travel.Route, 3);
    EXPECT_EQ(g.travel.RouteEntrySide, 0);
    EXPECT_EQ(g.state.Scene, 0);
}

// Ted's quest speech has its own pause before the yes/no menu. Declining leaves SheekEvents at 1,
// below the 2 that acceptance gives, so the Mount Marc road stays hidden. Both the 0 answer and
// the empty line decline; 7 is refused and the menu redrawn.
TEST_F(Sheek, TurningTedDownRecordsNothing) {
    // 0, then an empty line; an invalid number asks again.
    Type("2", "1", "", "", "0", "", "1", "", "", "7", "", "", "", "0", "11", "");
    TownSheek(g);
    EXPECT_EQ(Out(), Hub("") + kTalkMenu + kQuest + kDeclined + kTalkMenu + kQuest + kInvalid +
                         testing::YesNoMenu(true) + kDeclined + kTalkMenu + Hub("") + kQuit);
    EXPECT_EQ(g.state.SheekEvents, 1);
}

// After acceptance Ted only urges, and the count stays at 2; 10 then takes route 4 from side 0.
TEST_F(Sheek, TheAcceptedQuestOpensTheRoadToMountMarc) {
    Type("2", "1", "", "", "1", "", "1", "", "1", "", "0", "10");
    TownSheek(g);
    EXPECT_EQ(Out(), Hub("") + kTalkMenu + kQuest + kAccepted + kTalkMenu + kUrge + kTalkMenu + kUrge + kTalkMenu +
                         Hub(kMarcLine));
    EXPECT_EQ(g.state.SheekEvents, 2);
    EXPECT_EQ(g.travel.Route, 4);
    EXPECT_EQ(g.travel.RouteEntrySide, 0);
}

// Ted joining sets TedJoined and gives 2500 troops and one companion. His entry drops out of the
// talk menu, so a second 1 gets the talk menu's refusal. SheekEvents stays at 10.
TEST_F(Sheek, TedJoinsOnceTheOrbIsBrought) {
    g.state.SheekEvents = 10;
    Type("2", "1", "", "", "1", "", "0", "11", "");
    TownSheek(g);
    EXPECT_EQ(Out(), Hub(kMarcLine) + kTalkMenu +
                         "テッド：\n 「確かに【光の玉】だ。ありがとう。約束通り革命軍に入るよ。」 [▼]\n\n\n"
                         "【テッドが仲間になった】 [▼]\n\n\n" +
                         kTalkMenuAfterTed + kTalkInvalid + kTalkMenuAfterTed + Hub(kMarcLine) + kQuit);
    EXPECT_EQ(g.state.TedJoined, 1);
    EXPECT_EQ(g.state.ArmyTroops, 2500);
    EXPECT_EQ(g.state.CompanionCount, 1);
    EXPECT_EQ(g.state.SheekEvents, 10);
}

}  // namespace
}  // namespace lambert
