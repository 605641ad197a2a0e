/*
 * Covers the Mount Hakutei scene: its record, the guardian of the sealed ground who gives the holy
 * sword, the menu-only sealed ground once the sword is taken, a lost guardian fight, and the fork
 * and exit. The constructor puts the game in this scene, and Run hands the scene function to the
 * shared fixture. FitTwoCrystals prepares a two-slot weapon with fitted crystals and checks their
 * effects before the fight, so the winning test can see every effect removed afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/crystals.h"
#include "core/main_loop.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"
#include "dungeons/record_check.h"
#include "dungeon_fixture.h"

namespace lambert {
namespace {

// North to the fork, north, west, then north twice to the sealed ground.
constexpr const char* kToSealedGround[] = {"2", "1", "1", "1", "1"};
// Five moves but only four rolling rooms: the sealed ground draws no roll. The same count is used
// both to queue the rolls and to check how many were taken.
constexpr int kRollingRoomsOnTheWay = 4;

const std::string kSealedGroundMenu =
    "---<<白帝山【封印の地】>>---\n"
    "1] 南に進む\n"
    "2] アイテムを使う\n"
    "0] ステータスを見る\n"
    "----------------------------\n"
    "\nInput Number>>";

class MountHakutei : public testing::DungeonFixture {
protected:
    MountHakutei() { g.state.Scene = static_cast<int16_t>(SceneId::MountHakutei); }
    void Run() { DungeonFixture::Run(DungeonMountHakutei); }
    void WalkToTheSealedGround() {
        for (const char* line : kToSealedGround) Type(line);
        for (int i = 0; i < kRollingRoomsOnTheWay; ++i) rng.Push(2);
    }
    // The heal crystal and the HP crystal fitted on a two-slot weapon.
    void FitTwoCrystals() {
        // The fitted crystals are applied through ApplyCrystalEffects, and the asserts confirm
        // that heal is enabled and MaxHp is raised, so the later return to the base values proves
        // a real change.
        GameState& s = g.state;
        s.Weapon = 12;
        s.WeaponAttack = 69;
        s.WeaponTradeIn = 1900;
        s.WeaponSlotCount = 2;
        s.CrystalSlots = {6, 1, 0, 0, 0, 0};
        s.CrystalStates[5] = 0;
        s.CrystalStates[0] = 0;
        s.CrystalStates[1] = 1;  // the WP crystal waits in the bag
        ApplyCrystalEffects(g);
        ASSERT_EQ(s.HealEnabled, 1);
        ASSERT_GT(s.MaxHp, s.BaseMaxHp);
        // HP is filled to the raised maximum, so the test can check that it drops back along with
        // MaxHp.
        s.Hp = s.MaxHp;
    }
};

TEST_F(MountHakutei, TheRecordKeepsTheShapeOfADungeon) {
    EXPECT_EQ(testing::RecordProblems(MountHakuteiRecord()), std::vector<std::string>{});
    EXPECT_EQ(MountHakuteiRecord().Rooms.size(), 12u);
    EXPECT_EQ(FindSceneFunction(g, 35), &DungeonMountHakutei);
}

TEST_F(MountHakutei, TheGuardianGivesTheHolySwordAndEveryCrystalComesOff) {
    FitTwoCrystals();
    MakeHeroStrong();
    g.state.WeaponAttack = 10000;  // the guardian outlasts the fixture's blow; the sword replaces it
    WalkToTheSealedGround();
    console.AddInput(std::string(4, '\n'));  // the guardian's four lines
    TypeOneBlowWin();
    console.AddInput(std::string(3, '\n'));  // his last two lines and the find
    Run();
    std::string out = Out();

    EXPECT_TRUE(Shown(out, "---【ランフォードの魂が襲ってきた】--- [▼]"));
    EXPECT_TRUE(out.ends_with("ランフォードの魂：\n 「これでようやく、我もこの世から解き放たれる・・・。」 [▼]\n\n"
                              " 【vivirizを手に入れた】 [▼]\n\n" +
                              kSealedGroundMenu))
        << out.substr(out.size() - 300);

    const GameState& s = g.state;
    // The sword replaces the weapon's number, attack, trade-in value and slot count outright (19,
    // 125, 10000, 6).
    EXPECT_EQ(s.Weapon, 19);
    EXPECT_EQ(s.WeaponAttack, 125);
    EXPECT_EQ(s.WeaponTradeIn, 10000);
    EXPECT_EQ(s.WeaponSlotCount, 6);
    EXPECT_EQ(s.HolySwordTaken, 1);
    // All six slots are emptied, and each crystal state checked, including the one already in the
    // bag, ends at 1.
    EXPECT_EQ(s.CrystalSlots, (std::array<int16_t, 6>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.CrystalStates[0], 1);
    EXPECT_EQ(s.CrystalStates[1], 1);
    EXPECT_EQ(s.CrystalStates[5], 1);
    EXPECT_EQ(s.HealEnabled, 0);
    EXPECT_EQ(s.MaxHp, s.BaseMaxHp);
    // HP, full at the raised maximum, ends equal to the base maximum.
    EXPECT_EQ(s.Hp, s.MaxHp);
}

TEST_F(MountHakutei, OnceTheSwordIsTakenTheSealedGroundShowsOnlyItsMenu) {
    g.state.HolySwordTaken = 1;
    // The sealed ground follows HolySwordTaken, not the weapon held, so a different weapon still
    // gets the menu only.
    g.state.Weapon = 13;  // the sword since sold for another weapon
    WalkToTheSealedGround();
    Run();
    std::string out = Out();
    EXPECT_TRUE(out.ends_with("Input Number>>\n\n" + kSealedGroundMenu)) << out.substr(out.size() - 200);
    EXPECT_FALSE(Shown(out, "ランフォード"));
    EXPECT_EQ(rng.Taken(), kRollingRoomsOnTheWay) << "the sealed ground does not roll";
    EXPECT_EQ(g.state.Weapon, 13);
}

TEST_F(MountHakutei, ALostGuardianFightKeepsTheOldWeaponAndShowsNoMenu) {
    // One HP, speed 1 and no defenses make the guardian win with its first blow.
    g.state.Hp = 1;
    g.state.Speed = g.state.SpeedOutsideBattle = 1;
    g.state.Defense = g.state.ArmorDefense = g.state.ShieldDefense = 0;
    WalkToTheSealedGround();
    console.AddInput(std::string(4, '\n'));
    TypeOneBlowLoss();
    DungeonMountHakutei(g);
    std::string out = Out();
    EXPECT_TRUE(out.ends_with("-----<<再起不能【Gameover】>>----- [▼]\n")) << out.substr(out.size() - 200);
    EXPECT_EQ(g.state.HolySwordTaken, 0);
    // The starting weapon 0 is kept, and the sword flag stays 0.
    EXPECT_EQ(g.state.Weapon, 0);
    EXPECT_EQ(g.flags.GameOver, 1);
    // The lost fight consumes every queued line, and the scene returns without the input running
    // out.
    EXPECT_EQ(console.InputLeft(), 0u);
}

TEST_F(MountHakutei, TheForkAndTheWayOut) {
    // With heal enabled, the fork gains a heal option, numbered 6 after its four moves and items.
    g.state.HealEnabled = 1;
    Type("2");
    rng.Push(3);
    Run();
    EXPECT_TRUE(Out().ends_with("---<<白帝山【分岐の道】>>---\n1] 北に進む\n2] 東に進む\n3] 西に進む\n4] 南に進む\n"
                                "5] アイテムを使う\n6] ヒールを使う\n0] ステータスを見る\n"
                                "----------------------------\n\nInput Number>>"));

    // After the first run stopped at the fork, a new arrival with "1" typed redraws the entrance
    // rather than the fork, and takes the road out.
    g.travel.JustMoved = 1;
    Type("1");
    DungeonMountHakutei(g);
    EXPECT_EQ(Out(),
              "---<<白帝山【入り口】>>---\n1] シリアの町に向かう\n2] 北に進む\n3] アイテムを使う\n4] ヒールを使う\n"
              "0] ステータスを見る\n--------------------------\n\nInput Number>>\n\n");
    // The exit sets route 34 from side 1 and clears the scene and the arrival flag.
    EXPECT_EQ(g.travel.Route, 34);
    EXPECT_EQ(g.travel.RouteEntrySide, 1);
    EXPECT_EQ(g.state.Scene, 0);
    EXPECT_EQ(g.travel.JustMoved, 0);
    EXPECT_EQ(g.flags.LeaveScene, 1);
}

}  // namespace
}  // namespace lambert
