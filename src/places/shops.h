#pragma once
// The town services: weapon shop, armor shop, item shop, crystal shop and inn.
// Every town, village and the capital of the prologue run the same procedures on their own records.
#include <cstdint>
#include <span>

#include "core/catalogue.h"
#include "core/game.h"

namespace lambert {

// What one stock line sells.
enum class GoodsKind : uint8_t { None, Weapon, Armor, Shield, Item, Crystal, Night };

struct ShopGoods {
    GoodsKind Kind = GoodsKind::None;
    int16_t Id = 0;
};

constexpr ShopGoods Goods(WeaponId id) { return {GoodsKind::Weapon, static_cast<int16_t>(id)}; }
constexpr ShopGoods Goods(ArmorId id) { return {GoodsKind::Armor, static_cast<int16_t>(id)}; }
constexpr ShopGoods Goods(ShieldId id) { return {GoodsKind::Shield, static_cast<int16_t>(id)}; }
constexpr ShopGoods Goods(ItemId id) { return {GoodsKind::Item, static_cast<int16_t>(id)}; }
constexpr ShopGoods Goods(CrystalId id) { return {GoodsKind::Crystal, static_cast<int16_t>(id)}; }
constexpr ShopGoods kOneNight{GoodsKind::Night, 0};

// One stock line: its number is its place in the list, counted from 1.
struct ShopOffer {
    const char* Line;  // as printed, number, alignment and price included, with "\n"
    ShopGoods Goods;
    int16_t Price;     // the price tested and paid
};

// One shop or inn of a town.
struct ShopDef {
    const char* Greeting = "";  // printed once on entering
    const char* Banner = "";    // printed at the top of every pass
    std::span<const ShopOffer> Offers{};
    const char* Footer = "";
};

// Each runs its menu on LoopFlags.LeaveMenu until the player leaves with 0.
void RunWeaponShop(Game& g, const ShopDef& shop);
void RunArmorShop(Game& g, const ShopDef& shop);
void RunItemShop(Game& g, const ShopDef& shop);
void RunCrystalShop(Game& g, const ShopDef& shop);
void RunInn(Game& g, const ShopDef& inn);

// The purchase of one weapon, armor or shield, the held piece counted at its trade-in value:
// preview, confirmation on LoopFlags.LeaveSubMenu, then the new piece. Other goods do nothing.
void BuyWithTradeIn(Game& g, const ShopOffer& offer);

}  // namespace lambert
