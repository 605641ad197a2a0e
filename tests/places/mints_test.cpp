/*
 * Tests of the Mints town screen: the starting hub, saving with an empty line, Gen's talk opening
 * the road to Galia, the roads out, the weapon shop's price and trade-in arithmetic, and a save
 * reloaded through RunProgram. The fixture starts at progress 4 in scene 1. MintsHub inserts the
 * state's road lines between 7] and the 11] quit line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/console_io.h"
#include "core/main_loop.h"
#include "core/save.h"
#include "places/towns.h"
#include "support/game_fixture.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;
using testing::kInvalid;
using testing::kQuit;

using testing::GameFixture;

std::string MintsHub(const std::string& ownLines) {
    return "---------【ミンツの町】----------\n"
           " 1] ステータスを見る\n"
           " 2] 町の人の話を聞く\n"
           " 3] 武器屋に行く\n"
           " 4] 防具屋に行く\n"
           " 5] 道具屋に行く\n"
           " 6] クリスタル屋に行く\n"
           " 7] 宿屋に行く\n" +
           ownLines +
           "11] ゲームを終了する\n"
           " 0] ゲームをセーブする\n"
           "---------------------------------\n" +
           kPrompt;
}
// The hub before Gen has opened anything lists only the Taim road; the second constant adds the
// Galia road at 9.
const std::string kHubAtStart = MintsHub(" 8] 港町テイムに向かう\n");
const std::string kHubWithGalia = MintsHub(" 8] 港町テイムに向かう\n 9] ガリアの村に向かう\n");

const std::string kTalkMenu =
    "-----------【町民との会話】-----------\n"
    "1] 優等生ツァイベルと話す\n"
    "2] お調子者のゲンと話す\n"
    "3] 動物好きなトニーと話す\n"
    "0] 町民との話はこのぐらいにしよう\n"
    "--------------------------------------\n" +
    kPrompt;

const std::string kWeaponShop =
    "------<<武器屋【最強伝説】>>------\n"
    "1] ロングソード(1)　　100Gold\n"
    "2] バトルアクス(2)  　200Gold\n"
    "0] 店を出る\n"
    "----------------------------------\n" +
    kPrompt;
const std::string kWeaponGreeting = "武器屋のオヤジ：「きっとあなたにピッタリの武器が見つかりますよ。」\n\n";
const std::string kWeaponConfirm =
    "-----【セレクトメニュー】-----\n1] 買う\n2] やっぱり買わない\n------------------------------\n" + kPrompt;
const std::string kWeaponLeave = "武器屋のオヤジ：「またの起こしをお待ちしてます。」 [▼]\n\n";

class Mints : public GameFixture {
protected:
    Mints() {
        g.state.StoryProgress = 4;
        g.state.Scene = 1;
    }
};

TEST_F(Mints, HubAtTheStartOfTheMainGame) {
    // 9 and 10 are refused at the start. 11 quits, which sets QuitRequested and writes no save
    // file.
    Type("9", "", "10", "", "11", "");
    TownMints(g);
    EXPECT_EQ(Out(), kHubAtStart + kInvalid + kHubAtStart + kInvalid + kHubAtStart + kQuit);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(Mints, AnEmptyLineSavesTheGameInMints) {
    // The empty line saves, the next empty line passes the save message, and "11" with "" quits.
    Type("", "", "11", "");
    TownMints(g);
    EXPECT_EQ(Out(), kHubAtStart + "データを保存しました [▼]\n\n" + kHubAtStart + kQuit);
    std::ifstream in(SavePath(), std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    // The save file is 210 bytes. The pair at offsets 98 and 99 holds the scene value 1 with its
    // low byte first.
    ASSERT_EQ(bytes.size(), 210u);
    EXPECT_EQ(bytes[98], 1);  // the scene: loading resumes in Mints
    EXPECT_EQ(bytes[99], 0);
}

TEST_F(Mints, GenSpeaksOfTheUnrestAtProgressFour) {
    // At progress 4 Gen's talk sets MintsEvents to 1 but the hub keeps only the Taim road.
    Type("2", "2", "", "0", "11", "");
    TownMints(g);
    std::string out = Out();
    const std::string head = kHubAtStart + kTalkMenu + "ゲン：\n 「";
    EXPECT_EQ(out.substr(0, head.size()), head);
    // The expected tail's length is the sum of the last three screens' sizes, so the comparison
    // covers exactly the closing talk menu, hub and quit text.
    EXPECT_EQ(out.substr(out.size() - (kTalkMenu.size() + kHubAtStart.size() + kQuit.size())),
              kTalkMenu + kHubAtStart + kQuit);
    EXPECT_EQ(g.state.MintsEvents, 1);
}

TEST_F(Mints, GenOpensTheRoadToGaliaFromProgressFive) {
    g.state.StoryProgress = 5;
    const std::string genLine = "ゲン：\n 「ここから南に行くと【ガリアの村】があるぞ。 [▼]\n\n";
    // A bad number in the talk menu prints this text with its own pause before the menu is drawn
    // again.
    const std::string invalidA = std::string("＊：「正規の数値を代入してください。」 [▼]") + "\n\n";
    // Gen is heard twice and "4" is refused, each followed by a pause. "0" returns to a hub that
    // now lists Galia, and "9" leaves on route 6 from side 0.
    Type("2", "2", "", "2", "", "4", "", "0", "9");
    TownMints(g);
    EXPECT_EQ(Out(), kHubAtStart + kTalkMenu + genLine + kTalkMenu + genLine + kTalkMenu + invalidA + kTalkMenu +
                         kHubWithGalia);
    EXPECT_EQ(g.state.MintsEvents, 2);
    EXPECT_EQ(g.travel.Route, 6);
    EXPECT_EQ(g.travel.RouteEntrySide, 0);
    EXPECT_EQ(g.state.Scene, 0);
}

TEST_F(Mints, RoadsOut) {
    struct Case {
        int progress;
        int16_t events;
        const char* typed;
        const std::string hub;
        int route;
        int side;
    } cases[] = {
        {4, 1, "8", kHubAtStart, 1, 0},
        {15, 2, "9", kHubWithGalia, 6, 0},
        {16, 1, "10", MintsHub(" 8] 港町テイムに向かう\n10] バレンシア城下町に向かう\n"), 33, 1},
    };
    for (const Case& c : cases) {
        g.state.StoryProgress = static_cast<int16_t>(c.progress);
        g.state.MintsEvents = c.events;
        // Each departure clears the scene to 0, so it is set back to 1 before the next case.
        g.state.Scene = 1;
        Type(c.typed);
        TownMints(g);
        EXPECT_EQ(Out(), c.hub) << c.typed;
        EXPECT_EQ(g.travel.Route, c.route) << c.typed;
        EXPECT_EQ(g.travel.RouteEntrySide, c.side) << c.typed;
        EXPECT_EQ(g.state.Scene, 0) << c.typed;
    }
}

TEST_F(Mints, TheLongSwordNeedsSeventyFiveGoldWithTheStartingSword) {
    // The long sword costs 100 and the starting sword counts 25 toward it, so 74 gold falls one
    // short.
    g.state.Gold = 74;
    Type("3", "1", "", "0", "", "11", "");
    TownMints(g);
    EXPECT_EQ(Out(), kHubAtStart + kWeaponGreeting + kWeaponShop + "武器屋のオヤジ：「おいおい、金が足りないぜ。」 [▼]\n\n" +
                         kWeaponShop + kWeaponLeave + kHubAtStart + kQuit);
    EXPECT_EQ(g.state.Weapon, 0);
    EXPECT_EQ(g.state.Gold, 74);

    g.state.Gold = 75;
    // "3" enters the shop and "1" picks the long sword. "1" confirms the purchase and the pause
    // passes, then "0" leaves and the farewell's pause passes.
    Type("3", "1", "1", "", "0", "", "11", "");
    TownMints(g);
    // No trade-in line: the starting sword's id is 0, though its 25 counts.
    EXPECT_EQ(Out(), kHubAtStart + kWeaponGreeting + kWeaponShop + "武器屋のオヤジ：「攻撃力が +5 になります。」\n\n" +
                         kWeaponConfirm + "武器屋のオヤジ：「お買い上げありがとうございました。」 [▼]\n\n" + kWeaponShop +
                         kWeaponLeave + kHubAtStart + kQuit);
    EXPECT_EQ(g.state.Gold, 0);
    EXPECT_EQ(g.state.Weapon, 1);
    // The attack becomes 12. That is the starting attack plus the shown +5 delta, so the starting
    // attack was 7. 75 + 25 − 100 leaves 0 gold.
    EXPECT_EQ(g.state.WeaponAttack, 12);
    // After the purchase the long sword's own trade-in value, 50, replaces the old one.
    EXPECT_EQ(g.state.WeaponTradeIn, 50);
    EXPECT_EQ(g.state.WeaponSlotCount, 1);
    EXPECT_EQ(g.shopPreview.WeaponAttackDelta, 5);
}

TEST_F(Mints, AHugeTradeInWrapsTheGoldUntilTheNextHubPass) {
    g.state.Weapon = 19;
    g.state.WeaponAttack = 125;
    g.state.WeaponTradeIn = 10000;
    g.state.WeaponSlotCount = 6;
    g.state.Gold = 30000;
    // Long sword bought, then the battle axe refused in the same visit.
    Type("3", "1", "1", "", "2", "", "0", "", "11", "");
    TownMints(g);
    std::string out = Out();
    EXPECT_NE(out.find("武器屋のオヤジ：「攻撃力が -113 になります」\n"
                       "武器屋のオヤジ：「現在装備している武器の下取り価格は 10000 Goldになります。」\n\n"),
              std::string::npos);
    EXPECT_NE(out.find(kWeaponShop + "武器屋のオヤジ：「おいおい、金が足りないぜ。」 [▼]\n\n" + kWeaponShop + kWeaponLeave +
                       kHubAtStart + kQuit),
              std::string::npos);
    EXPECT_EQ(g.state.Weapon, 1);
    EXPECT_EQ(g.state.WeaponTradeIn, 50);
    EXPECT_EQ(g.state.Gold, 30000);  // the hub pass after the shop

    // The stored amount before that pass: 30000 + 10000 - 100 as a signed 16-bit value.
    g.state.Weapon = 19;
    g.state.WeaponTradeIn = 10000;
    g.state.Gold = 30000;
    // The input ends after "0", so reading the shop farewell's pause throws InputClosed before the
    // hub can run again. That leaves the wrapped amount 39900 − 65536 = −25636 visible.
    Type("3", "1", "1", "", "0");
    EXPECT_THROW(TownMints(g), InputClosed);
    EXPECT_EQ(g.state.Gold, -25636);
    Out();
}

TEST_F(Mints, AGameSavedAfterGensLineResumesHereWithTheRoadOpen) {
    g.state.StoryProgress = 5;
    g.state.MintsEvents = 2;
    // The empty line is consumed by the pause of the save message that SaveGame prints.
    Type("");
    ASSERT_EQ(SaveGame(g), 0);
    Out();
    // A second Game is built on the same console, rng and clock from the save file. RunProgram
    // then dispatches to Mints with MintsEvents 2 restored, so the Galia road is listed straight
    // away.
    Game loaded(console, rng, clock, SavePath().string());
    Type("11", "");
    EXPECT_EQ(RunProgram(loaded), 0);
    EXPECT_EQ(Out(), kHubWithGalia + kQuit);
}

}  // namespace
}  // namespace lambert
