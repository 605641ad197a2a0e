/*
 * Checks the equipment, item and crystal tables against each other and against a default
 * GameState: trade-in values, starting gear, odd rows, owned flags, technique flags and lookup
 * bounds. Each table is read only through its Find function, which returns nullptr outside its id
 * range. The tests use both valid and invalid ids to pin that range at each end.
 */
#include "core/catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace lambert {
namespace {

// Sold pieces trade in for half their price; the unsold first and last ids have fixed values.
template <typename Find>
void ExpectTradeIns(const char* kind, int count, Find find, int startTradeIn) {
    // Ids run from 0 to count-1, and each must resolve to a row.
    for (int id = 0; id < count; ++id) {
        const auto* row = find(id);
        ASSERT_NE(row, nullptr) << kind << " " << id;
        if (id == 0) {
            EXPECT_EQ(row->Price, kNotSold) << kind;
            // The starting trade-in is passed in per table because it differs among weapons, armor
            // and shields.
            EXPECT_EQ(row->TradeIn, startTradeIn) << kind;
        } else if (id == count - 1) {
            EXPECT_EQ(row->Price, kNotSold) << kind;
            EXPECT_EQ(row->TradeIn, 10000) << kind;
        } else {
            EXPECT_GT(row->Price, 0) << kind << " " << id;
            // Even prices keep TradeIn * 2 == Price exact under integer halving; for example, a
            // price of 300 trades in for 150.
            EXPECT_EQ(row->Price % 2, 0) << kind << " " << id;
            EXPECT_EQ(row->TradeIn * 2, row->Price) << kind << " " << id;
        }
    }
}

TEST(Catalogue, TradeInIsHalfThePriceOfEverySoldPiece) {
    ExpectTradeIns("weapon", kWeaponCount, FindWeapon, 25);
    ExpectTradeIns("armor", kArmorCount, FindArmor, 40);
    ExpectTradeIns("shield", kShieldCount, FindShield, 10);
}

TEST(Catalogue, StartingGearMatchesTheNewGameState) {
    // A default GameState's gear fields must equal its catalogue rows, so a new game's stats match
    // the pieces it equips.
    GameState s;
    EXPECT_EQ(FindWeapon(s.Weapon)->Attack, s.WeaponAttack);
    EXPECT_EQ(FindWeapon(s.Weapon)->CrystalSlots, s.WeaponSlotCount);
    EXPECT_EQ(FindWeapon(s.Weapon)->TradeIn, s.WeaponTradeIn);
    EXPECT_EQ(FindArmor(s.Armor)->Defense, s.ArmorDefense);
    EXPECT_EQ(FindArmor(s.Armor)->TradeIn, s.ArmorTradeIn);
    EXPECT_EQ(FindShield(s.Shield)->Defense, s.ShieldDefense);
    EXPECT_EQ(FindShield(s.Shield)->TradeIn, s.ShieldTradeIn);
}

TEST(Catalogue, RowsThatLookOddAreKept) {
    // The strongest sold weapon has no crystal slot at all.
    const WeaponDef* masamune = FindWeapon(static_cast<int>(WeaponId::Masamune));
    EXPECT_EQ(masamune->Attack, 140);
    EXPECT_EQ(masamune->CrystalSlots, 0);
    // No sold weapon, ids 1 to count-2, has more attack than 140.
    for (int id = 1; id < kWeaponCount - 1; ++id) EXPECT_LE(FindWeapon(id)->Attack, 140) << id;
    EXPECT_STREQ(FindWeapon(static_cast<int>(WeaponId::HolySword))->Name, "viviriz");
    // Armors and shields are numbered apart.
    EXPECT_STREQ(FindArmor(3)->Name, "大地の鎧");
    EXPECT_STREQ(FindShield(3)->Name, "ファイアウォール");
    EXPECT_STREQ(FindShield(static_cast<int>(ShieldId::GodShield))->Name, "神の盾");
    EXPECT_EQ(FindArmor(static_cast<int>(ArmorId::GodArmor))->Defense, 95);
}

TEST(Catalogue, ItemsPointAtTheirOwnedFlags) {
    GameState s;
    EXPECT_STREQ(FindItem(1)->Name, "天使の涙");
    // OwnedFlag is a member pointer into GameState, and comparing addresses proves that each item
    // points at its own flag.
    EXPECT_EQ(&(s.*(FindItem(1)->OwnedFlag)), &s.HasAngelTear);
    EXPECT_EQ(&(s.*(FindItem(2)->OwnedFlag)), &s.HasSpiritPot);
    EXPECT_EQ(&(s.*(FindItem(3)->OwnedFlag)), &s.HasReturnRing);
}

TEST(Catalogue, CrystalsEnableStatisticsOrTheirTechnique) {
    GameState s;
    int16_t* flags[] = {&s.HealEnabled,           &s.ChargeEnabled,       &s.ElementalChangeEnabled,
                        &s.ScopeEnabled,          &s.LightningSpeedEnabled, &s.DreamIceSwordEnabled,
                        &s.HeavenFlashSwordEnabled, &s.JudgmentSwordEnabled};
    // The last cost is the kSpendsAllWp marker rather than a number.
    int costs[] = {8, 7, 10, 12, 50, 25, 40, kSpendsAllWp};
    // Crystals 1 to 5 raise a statistic through Raised and carry no technique.
    for (int c = 1; c <= 5; ++c) {
        const CrystalDef* crystal = FindCrystal(c);
        EXPECT_EQ(crystal->TechniqueFlag, nullptr) << c;
        EXPECT_NE(crystal->Raised, nullptr) << c;
        EXPECT_EQ(crystal->Technique, 0) << c;
    }
    // Crystals 6 to 13 map in order to techniques 1 to 8 and to the flags above; Technique is c -
    // 5, so crystal 8 is technique 3.
    for (int c = 6; c <= 13; ++c) {
        const CrystalDef* crystal = FindCrystal(c);
        ASSERT_NE(crystal->TechniqueFlag, nullptr) << c;
        EXPECT_EQ(&(s.*(crystal->TechniqueFlag)), flags[c - 6]) << c;
        EXPECT_EQ(crystal->Technique, c - 5) << c;
        EXPECT_EQ(crystal->WpCost, costs[c - 6]) << c;
        EXPECT_EQ(crystal->Raised, nullptr) << c;
    }
    EXPECT_EQ(FindCrystal(1)->Price, 1500);
    // The last crystal is not sold.
    EXPECT_EQ(FindCrystal(13)->Price, kNotSold);
    EXPECT_STREQ(FindCrystal(8)->Name, "エレメンタルチェンジ");
}

TEST(Catalogue, IdsOutsideEveryTableAnswerNone) {
    // The probes cover the int16 and int extremes; for weapons both 20 and 25 miss, while 19 hits.
    for (int id : {-32768, -1, 20, 25, 32767}) EXPECT_EQ(FindWeapon(id), nullptr) << id;
    for (int id : {-1, 19, 32767}) EXPECT_EQ(FindArmor(id), nullptr) << id;
    for (int id : {-1, 18, 32767}) EXPECT_EQ(FindShield(id), nullptr) << id;
    for (int id : {-2147483647 - 1, 0, 4}) EXPECT_EQ(FindItem(id), nullptr) << id;
    for (int id : {-2147483647 - 1, 0, 14}) EXPECT_EQ(FindCrystal(id), nullptr) << id;
    // The last valid id of each table sits one below that table's first missing id.
    EXPECT_NE(FindWeapon(19), nullptr);
    EXPECT_NE(FindArmor(18), nullptr);
    EXPECT_NE(FindShield(17), nullptr);
    EXPECT_NE(FindItem(3), nullptr);
    EXPECT_NE(FindCrystal(13), nullptr);
}

}  // namespace
}  // namespace lambert
