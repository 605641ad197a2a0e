#pragma once
// Mints' stock: the town below the palace sells the same goods at the same prices in the
// prologue, and Teim's item shop the same items.
#include "places/shops.h"

namespace lambert {

// Mints and the capital in the prologue.
inline constexpr ShopOffer kMintsWeapons[] = {
    {"1] ロングソード(1)　　100Gold\n", Goods(WeaponId::LongSword), 100},
    {"2] バトルアクス(2)  　200Gold\n", Goods(WeaponId::BattleAxe), 200},
};
// Mints and the capital in the prologue.
inline constexpr ShopOffer kMintsArmors[] = {
    {"1] スチールアーマー　150Gold\n", Goods(ArmorId::SteelArmor), 150},
    {"2] アイアンアーマー　280Gold\n", Goods(ArmorId::IronArmor), 280},
    {"3] スチールシールド   80Gold\n", Goods(ShieldId::SteelShield), 80},
    {"4] アイアンシールド　150Gold\n", Goods(ShieldId::IronShield), 150},
};
// Mints, Teim and the capital in the prologue.
inline constexpr ShopOffer kMintsItems[] = {
    {"1] 天使の涙　　　　 50Gold\n", Goods(ItemId::AngelTear), 50},
    {"2] 気力の壷　　　　 80Gold\n", Goods(ItemId::SpiritPot), 80},
    {"3] リターンリング　100Gold\n", Goods(ItemId::ReturnRing), 100},
};
// Mints and the capital in the prologue.
inline constexpr ShopOffer kMintsCrystals[] = {
    {"1] ヒール　　　　 　　　200Gold\n", Goods(CrystalId::Heal), 200},
    {"2] パワーアップ　　　　1000Gold\n", Goods(CrystalId::PowerUp), 1000},
    {"3] ディフェンスアップ　1000Gold\n", Goods(CrystalId::DefenseUp), 1000},
};
// Mints and the capital in the prologue.
inline constexpr ShopOffer kMintsNight[] = {
    {"1] 泊まる　50Gold\n", kOneNight, 50},
};

}  // namespace lambert
