#pragma once
// Galia's stock, every list of which another town sells too: Teim its weapons, armors and
// crystals, Sheek its items and crystals.
#include "places/shops.h"

namespace lambert {

// Galia and Teim.
inline constexpr ShopOffer kGaliaWeapons[] = {
    {"1] バトルアクス(2)  　200Gold\n", Goods(WeaponId::BattleAxe), 200},
    {"2] 蒼竜刀(1)  　　　　300Gold\n", Goods(WeaponId::AzureDragonBlade), 300},
};
// Galia and Teim.
inline constexpr ShopOffer kGaliaArmors[] = {
    {"1] アイアンアーマー　280Gold\n", Goods(ArmorId::IronArmor), 280},
    {"2] 大地の鎧　　　　　350Gold\n", Goods(ArmorId::EarthArmor), 350},
    {"3] アイアンシールド　150Gold\n", Goods(ShieldId::IronShield), 150},
    {"4] ファイアウォール　200Gold\n", Goods(ShieldId::FireWall), 200},
};
// Galia and Sheek.
inline constexpr ShopOffer kGaliaItems[] = {
    {"1] 天使の涙　　　　 70Gold\n", Goods(ItemId::AngelTear), 70},
    {"2] 気力の壷　　　　100Gold\n", Goods(ItemId::SpiritPot), 100},
    {"3] リターンリング　120Gold\n", Goods(ItemId::ReturnRing), 120},
};
// Galia, Sheek and Teim.
inline constexpr ShopOffer kGaliaCrystals[] = {
    {"1] 突撃　　　　 　 　　 400Gold\n", Goods(CrystalId::Charge), 400},
    {"2] パワーアップ　　　　1000Gold\n", Goods(CrystalId::PowerUp), 1000},
    {"3] ディフェンスアップ　1000Gold\n", Goods(CrystalId::DefenseUp), 1000},
};

}  // namespace lambert
