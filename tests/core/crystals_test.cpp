/*
 * Drives the crystal menu through scripted input and checks the slot list, the owned-crystal
 * picker and the refusals. It also checks how fitting and removing crystals recompute statistics
 * and technique flags from the base values. The fixture helpers address crystals and slots by
 * their one-based numbers and require every typed line to be consumed. ApplyCrystalEffects, its
 * stat-only form, UnequipAllCrystals and the status screen's hand-off into the menu are also
 * tested directly.
 */
#include "core/crystals.h"

#include <gtest/gtest.h>

#include <string>

#include "core/status.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::GameFixture;

// CrystalStates holds int16_t values, so the enum states are cast once here for comparisons.
constexpr int16_t kAttached = static_cast<int16_t>(CrystalState::Attached);
constexpr int16_t kInBag = static_cast<int16_t>(CrystalState::InBag);
constexpr int16_t kNotOwned = static_cast<int16_t>(CrystalState::NotOwned);

constexpr const char* kActionMenu =
    "----------------------------------\n\n"
    "---------<<選択メーニュー>>---------\n"
    "1] クリスタルを付ける\n"
    "2] クリスタルをはずす\n"
    "0] 戻る\n"
    "------------------------------------\n"
    "\nInput Number>>";

class Crystals : public GameFixture {
protected:
    void GiveWeaponSlots(int count) { g.state.WeaponSlotCount = Wrap16(count); }
    // Crystal c lives at index c - 1, so Own(1) marks the first entry as in the bag.
    void Own(int c) { g.state.CrystalStates[static_cast<std::size_t>(c - 1)] = kInBag; }
    int16_t StateOf(int c) const { return g.state.CrystalStates[static_cast<std::size_t>(c - 1)]; }
    int16_t Slot(int k) const { return g.state.CrystalSlots[static_cast<std::size_t>(k - 1)]; }
    // Runs the menu over the typed lines; the input must be used up exactly.
    template <typename... Lines>
    std::string Menu(Lines... lines) {
        Type(lines...);
        RunCrystalMenu(g);
        EXPECT_EQ(console.InputLeft(), 0u);
        return Out();
    }
    // The slot list of the menu's last pass.
    static std::string LastSlotList(const std::string& out) {
        const std::string head = "----------【クリスタル】----------\n";
        // rfind picks the last pass when the menu was drawn several times. Without the header the
        // whole output is returned, and if the closing separator is missing, find yields npos and
        // substr keeps the rest.
        std::size_t from = out.rfind(head);
        if (from == std::string::npos) return out;
        from += head.size();
        return out.substr(from, out.find("----------------------------------\n\n", from) - from);
    }
};

// A fresh fixture has no weapon slots, so all six lines read as unusable. With four slots, entry 3
// holding 99 gets no line, while slots 5 and 6 stay unusable.
TEST_F(Crystals, SlotListFollowsTheWeaponAndTheSlots) {
    std::string out = Menu("0");
    EXPECT_EQ(out, "----------【クリスタル】----------\n"
                   "1] 装備できません\n2] 装備できません\n3] 装備できません\n"
                   "4] 装備できません\n5] 装備できません\n6] 装備できません\n" +
                       std::string(kActionMenu) + "\n");

    GiveWeaponSlots(4);
    g.state.CrystalSlots = {0, 1, 99, 13, 0, 0};  // 99: a damaged save, that line is left out
    out = Menu("0");
    EXPECT_NE(out.find("1] なし\n2] HPアップ\n4] 裁魔神天冥剣\n5] 装備できません\n6] 装備できません\n"
                       "----------------------------------\n\n"),
              std::string::npos)
        << out;
}

// Slots 3 and 6 lie past the two the weapon offers. Each is refused with a pause, answered by the
// empty lines, before the picker ever opens, and no slot changes.
TEST_F(Crystals, UnusableSlotsRefuseAFitting) {
    GiveWeaponSlots(2);
    Own(1);
    std::string out = Menu("1", "3", "", "1", "6", "", "0");
    EXPECT_EQ(out.find("所持クリスタル一覧"), std::string::npos);
    std::size_t first = out.find("番号>>\nそこには装備できません [▼]\n\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(out.find("番号>>\nそこには装備できません [▼]\n\n", first + 1), std::string::npos);
    EXPECT_NE(out.find("2] なし\n3] 装備できません\n"), std::string::npos);
    EXPECT_EQ(g.state.CrystalSlots, (std::array<int16_t, 6>{0, 0, 0, 0, 0, 0}));
}

// WeaponSlotCount is never raised here, so every slot number from 1 to 6 is refused.
TEST_F(Crystals, StartingWeaponRefusesEverySlot) {
    for (int k = 1; k <= 6; ++k) {
        std::string out = Menu("1", std::to_string(k), "", "0");
        EXPECT_NE(out.find("そこには装備できません [▼]"), std::string::npos) << k;
    }
}

// Fitting crystal 1 lifts MaxHp from 84 to 100 while Hp stays 84. Removing it with Hp at 95 drops
// MaxHp back to 84 and caps Hp at the new maximum.
TEST_F(Crystals, HpCrystalRaisesTheMaximumAndItsRemovalCapsHp) {
    GiveWeaponSlots(1);
    Own(1);
    g.state.BaseMaxHp = 84;
    g.state.MaxHp = 84;
    g.state.Hp = 84;
    std::string out = Menu("1", "1", "1", "0");
    EXPECT_EQ(Slot(1), 1);
    EXPECT_EQ(StateOf(1), kAttached);
    EXPECT_EQ(g.state.MaxHp, 100);
    EXPECT_EQ(g.state.Hp, 84);
    EXPECT_EQ(LastSlotList(out), "1] HPアップ\n2] 装備できません\n3] 装備できません\n4] 装備できません\n"
                                 "5] 装備できません\n6] 装備できません\n");

    g.state.Hp = 95;
    Menu("2", "1", "0");
    EXPECT_EQ(Slot(1), 0);
    EXPECT_EQ(StateOf(1), kInBag);
    EXPECT_EQ(g.state.MaxHp, 84);
    EXPECT_EQ(g.state.Hp, 84);
}

TEST_F(Crystals, SlotNumbersOutsideTheSlotsDoNothingAndStayInTheMenu) {
    GiveWeaponSlots(2);
    Own(3);
    g.state.CrystalSlots = {0, 0, 0, 0, 0, 0};
    Menu("1", "1", "3", "0");  // crystal 3 into slot 1
    ASSERT_EQ(Slot(1), 3);
    for (const char* k : {"0", "7", "-1", "32767"}) {
        // Neither 0 nor 1 as a slot number may fall through to the menu's own entries.
        std::string out = Menu("2", k, "1", k, "0");
        EXPECT_EQ(Slot(1), 3) << k;
        EXPECT_EQ(Slot(2), 0) << k;
        EXPECT_EQ(StateOf(3), kAttached) << k;
        EXPECT_EQ(out.find("所持クリスタル一覧"), std::string::npos) << k;
        EXPECT_EQ(out.find("そこには装備できません"), std::string::npos) << k;
        // Three passes: after the removal, after the fitting, and the one left with 0.
        std::size_t passes = 0;
        for (std::size_t at = out.find("【クリスタル】"); at != std::string::npos; at = out.find("【クリスタル】", at + 1))
            ++passes;
        EXPECT_EQ(passes, 3u) << k;
        EXPECT_EQ(LastSlotList(out), "1] パワーアップ\n2] なし\n3] 装備できません\n4] 装備できません\n"
                                     "5] 装備できません\n6] 装備できません\n")
            << k;
    }
    // Removing from an empty slot changes nothing either; a fitted slot takes no second crystal.
    Own(4);
    // "2", "2" tries to remove from the empty slot 2, and "1", "1" tries to fit into the occupied
    // slot 1; neither opens the picker.
    std::string out = Menu("2", "2", "1", "1", "0");
    EXPECT_EQ(out.find("所持クリスタル一覧"), std::string::npos);
    EXPECT_EQ(Slot(1), 3);
    EXPECT_EQ(Slot(2), 0);
    EXPECT_EQ(StateOf(4), kInBag);
}

TEST_F(Crystals, InvalidMenuNumberAsksAgain) {
    // 5 is no menu entry, so the invalid-number message appears and the empty line answers its
    // pause. The slot list is then drawn again before "0".
    std::string out = Menu("5", "", "0");
    EXPECT_NE(out.find("\nInput Number>>\n＊：「正規の数字を代入してください」 [▼]\n\n----------【クリスタル】"),
              std::string::npos);
}

TEST_F(Crystals, PickerListAndItsAnswers) {
    GiveWeaponSlots(2);
    Own(1);
    Own(4);
    Own(9);
    Own(13);
    g.state.CrystalSlots = {4, 0, 0, 0, 0, 0};
    g.state.CrystalStates[3] = kAttached;
    // Fitted crystal 4: its message; never-owned 2: silent; 14 and -3: silent; then crystal 9.
    std::string out = Menu("1", "2", "4", "2", "14", "-3", "9", "0");
    const std::string list =
        "-------------【所持クリスタル一覧】-------------\n"
        " 1] HPアップ　　　 　 2] 持っていません\n"
        " 3] 持っていません 　 4] 持っていません\n"
        " 5] 持っていません 　 6] 持っていません\n"
        " 7] 持っていません 　 8] 持っていません\n"
        " 9] スコープ      　 10] 持っていません\n"
        "11] 持っていません 　12] 持っていません\n"
        "13] 裁魔神天冥剣   　 0] 戻る\n"
        "------------------------------------------------\n"
        "\nInput Number>>";
    // The list appears five times: once at first, once after the fitted-crystal message, and once
    // after each silently refused answer 2, 14 and -3. Answer 9 then returns to the slot menu.
    EXPECT_NE(out.find("番号>>\n" + list + "\n＊：「それは持っていません。」\n\n" + list + "\n" + list + "\n" + list +
                       "\n" + list + "\n----------【クリスタル】"),
              std::string::npos)
        << out;
    EXPECT_EQ(Slot(2), 9);
    EXPECT_EQ(StateOf(9), kAttached);
    EXPECT_EQ(StateOf(2), kNotOwned);
    // The picker's last accepted answer stays in PickChoice after the menu closes.
    EXPECT_EQ(g.crystalMenu.PickChoice, 9);
    EXPECT_EQ(g.state.ScopeEnabled, 1);
    EXPECT_EQ(g.state.Defense, 6);  // base 5 with crystal 4
}

// Answering 0 in the picker leaves slot 1 empty and crystal 6 in the bag, so its heal flag stays
// off.
TEST_F(Crystals, PickerLeftWithZeroKeepsTheSlotEmpty) {
    GiveWeaponSlots(1);
    Own(6);
    std::string out = Menu("1", "1", "0", "0");
    EXPECT_EQ(Slot(1), 0);
    EXPECT_EQ(StateOf(6), kInBag);
    EXPECT_EQ(g.state.HealEnabled, 0);
    EXPECT_NE(LastSlotList(out).find("1] なし\n"), std::string::npos);
}

// Fitting crystal 6 turns HealEnabled on. Removing it turns the flag off and puts the crystal back
// in the bag.
TEST_F(Crystals, TechniqueCrystalSetsItsFlagWhenTheMenuIsLeft) {
    GiveWeaponSlots(1);
    Own(6);
    Menu("1", "1", "6", "0");
    EXPECT_EQ(g.state.HealEnabled, 1);
    Menu("2", "1", "0");
    EXPECT_EQ(g.state.HealEnabled, 0);
    EXPECT_EQ(StateOf(6), kInBag);
}

// Each effective value is recomputed from its base plus the fitted crystals. MaxHp 84 becomes 100
// and Power 9 becomes 10, and SpeedOutsideBattle and Speed both end at 19.
TEST_F(Crystals, EffectsFollowTheBases) {
    GameState& s = g.state;
    s.BaseMaxHp = 84;
    s.BaseMaxWp = 23;
    s.BasePower = 9;
    s.BaseDefense = 11;
    s.BaseSpeed = 16;
    s.Hp = 200;
    s.Wp = 200;
    s.CrystalSlots = {1, 2, 3, 4, 5, 12};
    ApplyCrystalEffects(g);
    EXPECT_EQ(s.MaxHp, 100);
    EXPECT_EQ(s.MaxWp, 27);
    EXPECT_EQ(s.Power, 10);
    EXPECT_EQ(s.Defense, 13);
    EXPECT_EQ(s.SpeedOutsideBattle, 19);
    EXPECT_EQ(s.Speed, 19);
    EXPECT_EQ(s.HeavenFlashSwordEnabled, 1);
    EXPECT_EQ(s.HealEnabled, 0);
    EXPECT_EQ(s.Hp, 200);  // a fitted crystal never lowers HP

    // The level-up form: statistics only, and nothing lowered.
    s.CrystalSlots = {0, 0, 0, 0, 0, 0};
    s.BaseMaxHp = 90;
    ApplyCrystalStatEffects(g);
    EXPECT_EQ(s.MaxHp, 90);
    EXPECT_EQ(s.Power, 9);
    EXPECT_EQ(s.Speed, 16);
    EXPECT_EQ(s.Hp, 200);
    EXPECT_EQ(s.Wp, 200);
    EXPECT_EQ(s.HeavenFlashSwordEnabled, 1);

    // The full form then caps Hp at MaxHp 90 and Wp at MaxWp 23 and clears the technique flag that
    // the stat-only form left set.
    ApplyCrystalEffects(g);
    EXPECT_EQ(s.Hp, 90);
    EXPECT_EQ(s.Wp, 23);
    EXPECT_EQ(s.HeavenFlashSwordEnabled, 0);
}

TEST_F(Crystals, UnequipAllReturnsEveryCrystalAndForgetsThePendingPick) {
    GiveWeaponSlots(3);
    Own(3);
    Own(7);
    // Crystal 3 goes into slot 1 and crystal 7 into slot 3, which gives Power 6 and ChargeEnabled.
    Menu("1", "1", "3", "1", "3", "7", "0");
    ASSERT_EQ(g.state.CrystalSlots, (std::array<int16_t, 6>{3, 0, 7, 0, 0, 0}));
    ASSERT_EQ(g.state.Power, 6);
    ASSERT_EQ(g.state.ChargeEnabled, 1);
    g.state.Defense = 44;  // no defense crystal is fitted: left as it is

    g.state.WeaponSlotCount = 0;  // a new weapon
    // Unequipping prints nothing, clears every slot, returns both crystals to the bag and resets
    // Power to its base, but leaves Defense alone.
    UnequipAllCrystals(g);
    EXPECT_EQ(Out(), "");
    EXPECT_EQ(g.state.CrystalSlots, (std::array<int16_t, 6>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(StateOf(3), kInBag);
    EXPECT_EQ(StateOf(7), kInBag);
    EXPECT_EQ(g.state.Power, g.state.BasePower);
    EXPECT_EQ(g.state.ChargeEnabled, 0);
    EXPECT_EQ(g.state.Defense, 44);

    // The next visit does not store the last pick again.
    GiveWeaponSlots(3);
    // Leaving with "0" must not write the previous PickChoice of 7 into a slot, so all three
    // usable slots still read as empty.
    std::string out = Menu("0");
    EXPECT_EQ(LastSlotList(out), "1] なし\n2] なし\n3] なし\n4] 装備できません\n5] 装備できません\n6] 装備できません\n");
    EXPECT_EQ(g.state.CrystalSlots, (std::array<int16_t, 6>{0, 0, 0, 0, 0, 0}));
}

TEST_F(Crystals, UnequipAllCapsHpAndWp) {
    g.state.BaseMaxHp = 84;
    g.state.BaseMaxWp = 30;
    // Hp 100 and Wp 36 exceed the base maxima. Removing everything brings MaxHp back to 84 and
    // MaxWp to 30, and caps Hp and Wp to match.
    g.state.CrystalSlots = {1, 2, 0, 0, 0, 0};
    g.state.CrystalStates[0] = kAttached;
    g.state.CrystalStates[1] = kAttached;
    ApplyCrystalEffects(g);
    g.state.Hp = 100;
    g.state.Wp = 36;
    UnequipAllCrystals(g);
    EXPECT_EQ(g.state.MaxHp, 84);
    EXPECT_EQ(g.state.Hp, 84);
    EXPECT_EQ(g.state.MaxWp, 30);
    EXPECT_EQ(g.state.Wp, 30);
}

TEST_F(Crystals, StatusOutsideAFightGoesOnIntoTheMenu) {
    // After the questionnaire the effective values carry its points; leaving the menu resets them.
    g.state.Power = 8;
    g.state.Defense = 6;
    g.state.Speed = 7;
    g.state.SpeedOutsideBattle = 7;
    // The empty line answers the status screen's pause, and "0" leaves the crystal menu it opens.
    Type("", "0");
    ShowStatus(g);
    std::string out = Out();
    EXPECT_NE(out.find("---------------------------------------------------------- [▼]\n\n"
                       "----------【クリスタル】----------\n"),
              std::string::npos);
    EXPECT_EQ(console.InputLeft(), 0u);
    EXPECT_EQ(g.state.Power, 5);
    EXPECT_EQ(g.state.Defense, 5);
    EXPECT_EQ(g.state.Speed, 5);

    // In a fight the screen ends after its pause.
    g.battle.InBattle = 1;
    g.state.Power = 8;
    Type("");
    ShowStatus(g);
    EXPECT_EQ(Out().find("【クリスタル】"), std::string::npos);
    // Power keeps the 8 set above, because the menu that resets it is never entered.
    EXPECT_EQ(g.state.Power, 8);
}

}  // namespace
}  // namespace lambert
