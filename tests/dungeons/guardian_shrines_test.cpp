/*
 * Drives three two-room shrines from one table of expected values, checking that each leads back
 * to Miria, what each guardian gives, and how the Golgotha rift behaves before and after the game
 * is cleared. Each test queues typed lines and pauses, calls a shrine's scene function directly,
 * and then compares the captured output and the game state. Most runs end by taking the entrance's
 * first option, so the scene function returns on its own instead of running out of input. The
 * fixture's hero is built so that any guardian fight takes a known, short input sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_loop.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"
#include "dungeons/record_check.h"
#include "story/story_fixture.h"
#include "support/game_fixture.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;

using testing::CountOf;
using testing::GameFixture;

// One row per shrine, holding its record accessor, scene function, scene id, road back to Miria
// and the exact entrance menu text that the tests expect.
struct Shrine {
    const char* name;
    const DungeonDef& (*record)();
    void (*run)(Game&);
    int scene;
    RouteId road;
    std::string entrance;  // the entrance's menu
};

// The closing dash count is passed in because each header has its own width, e.g. 30 dashes under
// the Earth Cave header and 28 under the forest's.
std::string EntranceMenu(const char* header, int dashes) {
    return std::string(header) + "\n1] 旧都ミリアに向かう\n2] 北に進む\n3] アイテムを使う\n0] ステータスを見る\n" +
           std::string(static_cast<std::size_t>(dashes), '-') + "\n" + kPrompt;
}

// Inner rooms offer only south, items and status, so they are numbered 1, 2 and 0, with no move
// north.
std::string InnerMenu(const char* header, int dashes) {
    return std::string(header) + "\n1] 南に進む\n2] アイテムを使う\n0] ステータスを見る\n" +
           std::string(static_cast<std::size_t>(dashes), '-') + "\n" + kPrompt;
}

// The 31 dashes here, one short of the header, are why the record check below is given an
// allowance for these two records.
const std::string kEarthCaveTreasure = InnerMenu("---<<アースの洞窟【宝の間】>>---", 31);
const std::string kForestTreasure = InnerMenu("-----<<古の森【宝の間】>>-----", 29);
const std::string kRift = InnerMenu("---<<ゴルゴダの丘【次元の裂け目】>>---", 38);
// Printed at each pass through the rift while the game is not yet cleared, just before the rift's
// menu.
const std::string kWarning = "ランベルト\n 「なんだか、ここは嫌な感じがするな・・・。」 [▼]\n\n";

// The order is relied on: later tests use kShrines[0] as the Earth Cave and kShrines[2] as the
// Golgotha hill.
const Shrine kShrines[] = {
    {"EarthCave", EarthCaveRecord, DungeonEarthCave, 30, RouteId::MiriaEarthCave,
     EntranceMenu("---<<アースの洞窟【入口】>>---", 30)},
    {"AncientForest", AncientForestRecord, DungeonAncientForest, 31, RouteId::MiriaAncientForest,
     EntranceMenu("-----<<古の森【入口】>>-----", 28)},
    {"GolgothaHill", GolgothaHillRecord, DungeonGolgothaHill, 32, RouteId::MiriaGolgothaHill,
     EntranceMenu("---<<ゴルゴダの丘【入口】>>---", 30)},
};

// The input of a fight won in one blow: the banner, the attack, its pause, the victory's pause.
const std::string kOneBlow = "\n1\n\n\n";

class GuardianShrines : public GameFixture {
protected:
    // A hero who strikes first and fells any guardian in one blow, without a level-up.
    GuardianShrines() {
        // A speed of 1000 makes the hero act first; the attack of 10000 ends the fight in one
        // blow, so kOneBlow fits every guardian; and 30000 experience to the next level keeps a
        // level-up screen out of the output.
        g.state.Speed = g.state.SpeedOutsideBattle = 1000;
        g.state.Power = 200;
        g.state.WeaponAttack = 10000;
        g.state.ExpToNext = 30000;
    }
};

TEST_F(GuardianShrines, EachIsTwoRoomsWithoutRandomBattlesAndLeadsBackToMiria) {
    // The same fixture game is reused across the three shrines; the flags set below make every
    // shrine quiet regardless of order.
    for (const Shrine& s : kShrines) {
        // The two treasure rooms close one dash short of their headers.
        const bool narrowInner = s.scene != 32;
        std::vector<std::string> problems =
            narrowInner ? testing::RecordProblems(s.record(), {{0, 1, 1}}) : testing::RecordProblems(s.record());
        EXPECT_EQ(problems, std::vector<std::string>{}) << s.name;
        EXPECT_EQ(s.record().Rooms.size(), 2u) << s.name;
        EXPECT_EQ(FindSceneFunction(g, s.scene), s.run) << s.name;

        // Both guardians already beaten, the game cleared and its monster too: only the menus.
        g.state.GodShieldTaken = 1;
        g.state.JudgmentSwordTaken = 1;
        g.state.GameCleared = 1;
        g.state.BlackMonsterDefeated = 1;
        g.state.Scene = static_cast<int16_t>(s.scene);
        // Marks a fresh arrival, so the run opens by drawing the entrance.
        g.travel.JustMoved = 1;
        // Each pair goes north into the inner room and back south; the final "1" takes the road to
        // Miria and ends the run.
        for (int i = 0; i < 5; ++i) Type("2", "1");  // in and out, five times
        Type("1");
        s.run(g);
        std::string out = Out();
        // Neither room rolls for a random battle, even across ten moves.
        EXPECT_EQ(rng.Taken(), 0) << s.name;
        EXPECT_TRUE(out.starts_with(s.entrance)) << s.name << "\n" << out;
        // The trailing newline is the echo of the exit choice typed at the last entrance menu.
        EXPECT_TRUE(out.ends_with(s.entrance + "\n")) << s.name;
        EXPECT_EQ(g.state.Scene, 0) << s.name;
        EXPECT_EQ(g.travel.Route, static_cast<int16_t>(s.road)) << s.name;
        EXPECT_EQ(g.travel.RouteEntrySide, 1) << s.name;
        EXPECT_EQ(g.travel.JustMoved, 0) << s.name;
        EXPECT_EQ(g.flags.LeaveScene, 1) << s.name;
    }
}

TEST_F(GuardianShrines, BahamutGivesTheGodShieldInPlaceOfTheOldOne) {
    // The old shield's number, defense and trade-in value are overwritten by the god shield's (17,
    // 60, 10000), not kept alongside it.
    g.state.Shield = 15;
    g.state.ShieldDefense = 44;
    g.state.ShieldTradeIn = 2250;
    Type("2");
    console.AddInput("\n\n" + kOneBlow + "\n\n");  // two lines before the fight, two after
    // South to the entrance, north again (now only the menu), south, then the road out.
    Type("1", "2", "1", "1");
    DungeonEarthCave(g);
    std::string out = Out();
    EXPECT_NE(out.find("\nバハムート：\n 「"), std::string::npos);
    EXPECT_NE(out.find("」 [▼]\n\n 【神の盾を手に入れた】 [▼]\n\n" + kEarthCaveTreasure), std::string::npos) << out;
    // Walking back in shows only the menu.
    EXPECT_NE(out.find(kShrines[0].entrance + "\n" + kEarthCaveTreasure + "\n" + kShrines[0].entrance), std::string::npos)
        << out;
    // Three speaker lines for Bahamut, all from the first visit; the second visit adds none.
    EXPECT_EQ(CountOf(out, "バハムート："), 3);
    EXPECT_EQ(g.state.Shield, 17);
    EXPECT_EQ(g.state.ShieldDefense, 60);
    EXPECT_EQ(g.state.ShieldTradeIn, 10000);
    EXPECT_EQ(g.state.GodShieldTaken, 1);
}

// The sword arrives as a crystal: its state entry 12 becomes InBag.
TEST_F(GuardianShrines, AnimaPutsTheJudgmentCrystalInTheBag) {
    Type("2");
    console.AddInput("\n\n" + kOneBlow + "\n\n");
    Type("1", "1");
    DungeonAncientForest(g);
    std::string out = Out();
    EXPECT_NE(out.find("」 [▼]\n\n 【裁魔神天冥剣を手に入れた】 [▼]\n\n" + kForestTreasure), std::string::npos) << out;
    EXPECT_EQ(CountOf(out, "アニマ："), 3);
    EXPECT_EQ(g.state.CrystalStates[12], static_cast<int16_t>(CrystalState::InBag));
    EXPECT_EQ(g.state.JudgmentSwordTaken, 1);
    // No slot is filled, so the crystal is only carried, not fitted.
    for (int16_t slot : g.state.CrystalSlots) EXPECT_EQ(slot, 0);
}

TEST_F(GuardianShrines, BeforeTheGameIsClearedTheRiftOnlyFeelsWrong) {
    // North, then an invalid number and the status line: the warning comes at every pass.
    Type("2", "", "9", "", "", "0");
    console.AddInput("\n");  // the status screen's pause
    Type("0", "", "1", "1");  // its crystal menu, the warning again, south, out
    DungeonGolgothaHill(g);
    std::string out = Out();
    EXPECT_TRUE(out.starts_with(kShrines[2].entrance + "\n" + kWarning + kRift +
                                "＊：「正規の数字を代入してください」 [▼]\n\n" + kWarning + kRift))
        << out;
    // Three draws: the arrival, the redraw after the invalid number, and the redraw after the
    // status screen.
    EXPECT_EQ(CountOf(out, kWarning + kRift), 3);
    EXPECT_EQ(out.find("黒き魔物"), std::string::npos);
    EXPECT_EQ(rng.Taken(), 0);
    EXPECT_EQ(g.state.BlackMonsterDefeated, 0);
    EXPECT_EQ(g.travel.Route, static_cast<int16_t>(RouteId::MiriaGolgothaHill));
}

TEST_F(GuardianShrines, AfterAClearTheBlackMonsterFightsOnce) {
    // With the game cleared, the warning gives way to the black monster's single speech and fight.
    g.state.GameCleared = 1;
    Type("2");
    console.AddInput("\n" + kOneBlow);
    Type("1", "2", "1", "1");
    DungeonGolgothaHill(g);
    std::string out = Out();
    EXPECT_NE(out.find(kShrines[2].entrance + "\n黒き魔物\n 「千年の時を経て、我は再び蘇った・・・。」 [▼]\n\n"
                                               "---【黒き魔物が襲ってきた】--- [▼]"),
              std::string::npos)
        << out;
    // The victory's gold line runs straight into the rift menu, with no closing speech.
    EXPECT_NE(out.find("8000Goldを手に入れた。 [▼]\n\n" + kRift), std::string::npos) << "no words after the fight";
    EXPECT_NE(out.find(kShrines[2].entrance + "\n" + kRift + "\n" + kShrines[2].entrance), std::string::npos)
        << "the second visit only shows the menu\n" << out;
    // The fight happens only once; the second visit to the rift is menu-only because
    // BlackMonsterDefeated is set.
    EXPECT_EQ(CountOf(out, "黒き魔物が襲ってきた"), 1);
    EXPECT_EQ(out.find(kWarning), std::string::npos);
    EXPECT_EQ(g.state.BlackMonsterDefeated, 1);
    EXPECT_EQ(rng.Taken(), 3);  // the monster's ground and the hero's one blow
}

}  // namespace
}  // namespace lambert
