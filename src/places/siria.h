#pragma once
// The stock of the Gaia region: Siria's shops and the Gaia knight city's sell the same goods at
// the same prices, line for line.
#include "places/shops.h"

namespace lambert {

inline constexpr ShopOffer kGaiaRegionWeapons[] = {
    {"1] 雷神剣(4)   　　　　3800Gold\n", Goods(WeaponId::ThunderGodSword), 3800},
    {"2] ブラッディランス(3) 4500Gold\n", Goods(WeaponId::BloodyLance), 4500},
};
inline constexpr ShopOffer kGaiaRegionArmors[] = {
    {"1] ミラージュローブ　3500Gold\n", Goods(ArmorId::MirageRobe), 3500},
    {"2] オーラプレート　　4500Gold\n", Goods(ArmorId::AuraPlate), 4500},
    {"3] スターシールド 　 2300Gold\n", Goods(ShieldId::StarShield), 2300},
    {"4] アンタッチャブル  2800Gold\n", Goods(ShieldId::Untouchable), 2800},
};
inline constexpr ShopOffer kGaiaRegionItems[] = {
    {"1] 天使の涙　　　　400Gold\n", Goods(ItemId::AngelTear), 400},
    {"2] 気力の壷　　　　600Gold\n", Goods(ItemId::SpiritPot), 600},
    {"3] リターンリング　700Gold\n", Goods(ItemId::ReturnRing), 700},
};
// Half-width spaces only, no tab.
inline constexpr ShopOffer kGaiaRegionCrystals[] = {
    {"1] 夢氷絶命剣       7000Gold\n", Goods(CrystalId::DreamIceSword), 7000},
    {"2] HPアップ         1500Gold\n", Goods(CrystalId::HpUp), 1500},
    {"3] WPアップ         1500Gold\n", Goods(CrystalId::WpUp), 1500},
};
inline constexpr ShopOffer kGaiaRegionNight[] = {
    {"1] 泊まる　500Gold\n", kOneNight, 500},
};

}  // namespace lambert
