#pragma once
// What Tristan and Kaku sell alike: their items, their crystals (Delos's too) and their night.
#include "places/shops.h"

namespace lambert {

// Tristan and Kaku.
inline constexpr ShopOffer kTristanKakuItems[] = {
    {"1] 天使の涙　　　　300Gold\n", Goods(ItemId::AngelTear), 300},
    {"2] 気力の壷　　　　500Gold\n", Goods(ItemId::SpiritPot), 500},
    {"3] リターンリング　600Gold\n", Goods(ItemId::ReturnRing), 600},
};
// Tristan, Kaku and Delos. These three lines align their prices with a tab.
inline constexpr ShopOffer kTristanKakuCrystals[] = {
    {"1] スコープ　　　\t1100Gold\n", Goods(CrystalId::Scope), 1100},
    {"2] HPアップ　　　\t1500Gold\n", Goods(CrystalId::HpUp), 1500},
    {"3] WPアップ　　　\t1500Gold\n", Goods(CrystalId::WpUp), 1500},
};
// Tristan and Kaku.
inline constexpr ShopOffer kTristanKakuNight[] = {
    {"1] 泊まる　400Gold\n", kOneNight, 400},
};

}  // namespace lambert
