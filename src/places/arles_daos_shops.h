#pragma once
// The stock of Arles and Daos, line for line the same; Calderon sells the same items and
// crystals, and Calderon's inn, before and after the city falls, the same night.
#include "places/shops.h"

namespace lambert {

// Arles and Daos.
inline constexpr ShopOffer kArlesDaosWeapons[] = {
    {"1] ホーリーランス(2) 1000Gold\n", Goods(WeaponId::HolyLance), 1000},
    {"2] グーングニル(1)   1000Gold\n", Goods(WeaponId::Gungnir), 1000},
};
// Arles and Daos.
inline constexpr ShopOffer kArlesDaosArmors[] = {
    {"1] ドラゴンの鎧　　　750Gold\n", Goods(ArmorId::DragonArmor), 750},
    {"2] フルアーマー　　　900Gold\n", Goods(ArmorId::FullArmor), 900},
    {"3] カイトシールド　　500Gold\n", Goods(ShieldId::KiteShield), 500},
    {"4] ルーングローブ　　600Gold\n", Goods(ShieldId::RuneGlove), 600},
};
// Arles, Daos and Calderon.
inline constexpr ShopOffer kArlesDaosItems[] = {
    {"1] 天使の涙　　　　150Gold\n", Goods(ItemId::AngelTear), 150},
    {"2] 気力の壷　　　　200Gold\n", Goods(ItemId::SpiritPot), 200},
    {"3] リターンリング　300Gold\n", Goods(ItemId::ReturnRing), 300},
};
// Arles, Daos and Calderon.
inline constexpr ShopOffer kArlesDaosCrystals[] = {
    {"1] エレメンタルチェンジ　800Gold\n", Goods(CrystalId::ElementalChange), 800},
    {"2] HPアップ　　　　　　 1500Gold\n", Goods(CrystalId::HpUp), 1500},
    {"3] WPアップ　　　　　　 1500Gold\n", Goods(CrystalId::WpUp), 1500},
};
// Arles, Daos, Calderon and the ruined city.
inline constexpr ShopOffer kArlesDaosNight[] = {
    {"1] 泊まる　200Gold\n", kOneNight, 200},
};

}  // namespace lambert
