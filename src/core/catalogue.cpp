/*
 * Holds the constant rows of every weapon, armor, shield, item and crystal, and looks them up by
 * id. Weapons, armors and shields are numbered from 0 and items and crystals from 1, so RowAt
 * takes the table's first id and answers nullptr outside the range. Crystal and item rows hold
 * pointers to GameState members, so crystal and item code can read and write the right statistic
 * or flag without a case per id.
 */
#include "core/catalogue.h"

#include <array>

namespace lambert {

namespace {

// Id 0 of each kind is the starting gear and the last id a story piece: neither is sold.
constexpr std::array<WeaponDef, kWeaponCount> kWeapons{{
    {"ショートソード", 7, kNotSold, 0, 25},
    {"ロングソード", 12, 100, 1, 50},
    {"バトルアクス", 20, 200, 2, 100},
    {"蒼竜刀", 25, 300, 1, 150},
    {"バスターソード", 25, 500, 2, 250},
    {"菊一文字", 32, 800, 3, 400},
    {"グーングニル", 40, 1000, 1, 500},
    {"ホーリーランス", 36, 1000, 2, 500},
    {"カヤックソード", 48, 1500, 2, 750},
    {"龍牙棍", 56, 2400, 3, 1200},
    {"ファイアファング", 63, 3200, 2, 1600},
    {"風斬りの短剣", 52, 2600, 4, 1300},
    {"雷神剣", 69, 3800, 4, 1900},
    {"ブラッディランス", 77, 4500, 3, 2250},
    {"野太刀", 84, 5200, 5, 2600},
    {"天の村雲", 92, 6000, 4, 3000},
    {"正宗", 140, 5500, 0, 2750},
    {"エクスカリバー", 100, 8000, 6, 4000},
    {"竜王の剣", 110, 10000, 5, 5000},
    {"viviriz", 125, kNotSold, 6, 10000},
}};

// Rows are name, defense, price and trade-in. As with weapons, every sold row's trade-in is half
// its price (150 gives 75). The kNotSold rows get a trade-in of their own (40, and 10000 for the
// last).
constexpr std::array<ArmorDef, kArmorCount> kArmors{{
    {"レザーアーマー", 5, kNotSold, 40},
    {"スチールアーマー", 8, 150, 75},
    {"アイアンアーマー", 13, 280, 140},
    {"大地の鎧", 15, 350, 175},
    {"シルバーアーマー", 17, 450, 225},
    {"メタルコート", 20, 650, 325},
    {"フルアーマー", 23, 900, 450},
    {"ドラゴンの鎧", 21, 750, 375},
    {"レ・ギオン", 29, 1350, 675},
    {"アンチトーガ", 35, 2000, 1000},
    {"リ・デルト", 42, 2700, 1350},
    {"ナイトプレート", 36, 2200, 1100},
    {"ミラージュローブ", 48, 3500, 1750},
    {"オーラプレート", 55, 4500, 2250},
    {"赤松の具足", 63, 5500, 2750},
    {"如月の具足", 71, 6500, 3250},
    {"皇帝の鎧", 76, 8000, 4000},
    {"竜王の鎧", 84, 9000, 4500},
    {"神の鎧", 95, kNotSold, 10000},
}};

// Same layout as armors: name, defense, price, trade-in. Every sold row trades in at half price
// (80 gives 40).
constexpr std::array<ShieldDef, kShieldCount> kShields{{
    {"木の盾", 2, kNotSold, 10},
    {"スチールシールド", 4, 80, 40},
    {"アイアンシールド", 8, 150, 75},
    {"ファイアウォール", 9, 200, 100},
    {"シルバーシールド", 10, 320, 160},
    {"カイトシールド", 12, 500, 250},
    {"ルーングローブ", 13, 600, 300},
    {"アポロンシールド", 17, 900, 450},
    {"ジルコンシールド", 20, 1300, 650},
    {"オリハルコンの盾", 25, 1650, 825},
    {"リッチバックラー", 21, 1400, 700},
    {"スターシールド", 29, 2300, 1150},
    {"アンタッチャブル", 33, 2800, 1400},
    {"龍の篭手", 37, 3300, 1650},
    {"源氏の篭手", 41, 3800, 1900},
    {"皇帝の盾", 44, 4500, 2250},
    {"竜王の盾", 50, 5200, 2600},
    {"神の盾", 60, kNotSold, 10000},
}};

// Entry i is item i + 1. Item prices differ from shop to shop, so the shops hold them.
constexpr std::array<ItemDef, kItemCount> kItems{{
    {"天使の涙", &GameState::HasAngelTear},
    {"気力の壷", &GameState::HasSpiritPot},
    {"リターンリング", &GameState::HasReturnRing},
}};

using S = GameState;

// Entry i is crystal i + 1.
constexpr std::array<CrystalDef, kCrystalCount> kCrystals{{
    {"HPアップ", 1500, nullptr, &S::MaxHp, &S::BaseMaxHp, &S::Hp, 0, 0},
    {"WPアップ", 1500, nullptr, &S::MaxWp, &S::BaseMaxWp, &S::Wp, 0, 0},
    {"パワーアップ", 1000, nullptr, &S::Power, &S::BasePower, nullptr, 0, 0},
    {"ディフェンスアップ", 1000, nullptr, &S::Defense, &S::BaseDefense, nullptr, 0, 0},
    // Speed follows SpeedOutsideBattle whenever the latter is recomputed.
    {"スピードアップ", 5000, nullptr, &S::SpeedOutsideBattle, &S::BaseSpeed, nullptr, 0, 0},
    {"ヒール", 200, &S::HealEnabled, nullptr, nullptr, nullptr, 1, 8},
    {"突撃", 400, &S::ChargeEnabled, nullptr, nullptr, nullptr, 2, 7},
    {"エレメンタルチェンジ", 800, &S::ElementalChangeEnabled, nullptr, nullptr, nullptr, 3, 10},
    {"スコープ", 1100, &S::ScopeEnabled, nullptr, nullptr, nullptr, 4, 12},
    {"電光石火", 10000, &S::LightningSpeedEnabled, nullptr, nullptr, nullptr, 5, 50},
    {"夢氷絶命剣", 7000, &S::DreamIceSwordEnabled, nullptr, nullptr, nullptr, 6, 25},
    {"天魔閃光剣", 15000, &S::HeavenFlashSwordEnabled, nullptr, nullptr, nullptr, 7, 40},
    {"裁魔神天冥剣", kNotSold, &S::JudgmentSwordEnabled, nullptr, nullptr, nullptr, 8, kSpendsAllWp},
}};

// The row of id in a table whose first row has id `first`, or nullptr.
template <typename Row, std::size_t N>
const Row* RowAt(const std::array<Row, N>& table, int id, int first) {
    // The id < first test runs before the subtraction, so a negative difference never reaches the
    // size_t cast. With the three items: FindItem(0) is nullptr, FindItem(3) is row 2, and
    // FindItem(4) gives 3 >= N and is nullptr.
    if (id < first || static_cast<std::size_t>(id - first) >= N) return nullptr;
    return &table[static_cast<std::size_t>(id - first)];
}

}  // namespace

// Weapon, armor and shield ids equal their row index: id 0 is row 0, id 19 is the last weapon.
const WeaponDef* FindWeapon(int id) { return RowAt(kWeapons, id, 0); }
const ArmorDef* FindArmor(int id) { return RowAt(kArmors, id, 0); }
const ShieldDef* FindShield(int id) { return RowAt(kShields, id, 0); }
// Items start at id 1, so ItemId::AngelTear (1) is row 0.
const ItemDef* FindItem(int id) { return RowAt(kItems, id, 1); }
// Crystal c is row c - 1. Rows 1..5 fill Raised and Base, rows 6..13 fill TechniqueFlag, and the
// last one has kSpendsAllWp as its WP cost.
const CrystalDef* FindCrystal(int id) { return RowAt(kCrystals, id, 1); }

}  // namespace lambert
