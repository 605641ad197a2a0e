#include "places/shops.h"

#include "core/console_io.h"
#include "core/crystals.h"

namespace lambert {

namespace {

// What a shopkeeper says on leaving and to a number that names no stock line.
struct ShopVoice {
    const char* Leaving;
    const char* Other;
};

constexpr ShopVoice kWeaponVoice{
    "武器屋のオヤジ：「またの起こしをお待ちしてます。」 [▼]",
    "武器屋のオヤジ：「冷やかしなら帰ってくれ。」 [▼]",
};
constexpr ShopVoice kArmorVoice{
    "防具屋の若者：「またの起こしをお待ちしてます。」 [▼]",
    "防具屋の若者：「冷やかしは困るんですけど。」 [▼]",
};
constexpr ShopVoice kItemVoice{
    "道具屋のオバサン：「またの起こしをお待ちしてます。」 [▼]",
    "道具屋のオバサン：「冷やかしなら帰ってよ。」 [▼]",
};
constexpr ShopVoice kCrystalVoice{
    "クリスタル屋のお姉さん：「またの起こしをお待ちしてます。」 [▼]",
    "クリスタル屋のお姉さん：「冷やかしなら帰ってほしいわ。」 [▼]",
};
constexpr ShopVoice kInnVoice{
    "宿屋の主人：「またの起こしをお待ちしてます。」 [▼]",
    "宿屋の主人：「冷やかしなら帰りやがれ。」 [▼]",
};

// The texts of one purchase with trade-in.
struct PurchaseTexts {
    const char* NotEnough;
    const char* PreviewUp;    // "%d": the delta, 0 or more
    const char* PreviewDown;  // "%d": the delta, negative
    const char* TradeInLine;  // "%d": the held piece's trade-in value
    const char* ConfirmHeader;
    const char* Thanks;
    const char* MakeUpYourMind;
};

constexpr PurchaseTexts kWeaponPurchase{
    "武器屋のオヤジ：「おいおい、金が足りないぜ。」 [▼]",
    "武器屋のオヤジ：「攻撃力が +%d になります。」\n",
    "武器屋のオヤジ：「攻撃力が %d になります」\n",
    "武器屋のオヤジ：「現在装備している武器の下取り価格は %d Goldになります。」\n",
    "-----【セレクトメニュー】-----\n",
    "武器屋のオヤジ：「お買い上げありがとうございました。」 [▼]",
    "武器屋のオヤジ：「買うのか買わないのかどっちなんだよ。」 [▼]",
};
constexpr PurchaseTexts kArmorPurchase{
    "防具屋の若者：「君ぃ、お金が足りないよぉ。」 [▼]",
    "防具屋の若者：「防御力が +%d になります。」\n",
    "防具屋の若者：「防御力が %d になります」\n",
    "防具屋の若者：「現在装備している鎧の下取り価格は %d Goldになります。」\n",
    "-----<<セレクトメニュー>>-----\n",
    "防具屋の若者：「お買い上げありがとうございました。」 [▼]",
    "防具屋の若者：「買うのか買わないのかどっちなですか。」 [▼]",
};
constexpr PurchaseTexts kShieldPurchase{
    kArmorPurchase.NotEnough,
    kArmorPurchase.PreviewUp,
    kArmorPurchase.PreviewDown,
    "防具屋の若者：「現在装備している盾の下取り価格は %d Goldになります。」\n",
    kArmorPurchase.ConfirmHeader,
    kArmorPurchase.Thanks,
    kArmorPurchase.MakeUpYourMind,
};

// The held piece of one kind of equipment, as fields of the state.
struct HeldPiece {
    int16_t GameState::*Id;
    int16_t GameState::*Value;  // attack or defense
    int16_t GameState::*TradeIn;
    int16_t ShopPreview::*Delta;
    const PurchaseTexts* Texts;
};

constexpr HeldPiece kHeldWeapon{&GameState::Weapon, &GameState::WeaponAttack, &GameState::WeaponTradeIn,
                                &ShopPreview::WeaponAttackDelta, &kWeaponPurchase};
constexpr HeldPiece kHeldArmor{&GameState::Armor, &GameState::ArmorDefense, &GameState::ArmorTradeIn,
                               &ShopPreview::ArmorDefenseDelta, &kArmorPurchase};
constexpr HeldPiece kHeldShield{&GameState::Shield, &GameState::ShieldDefense, &GameState::ShieldTradeIn,
                                &ShopPreview::ShieldDefenseDelta, &kShieldPurchase};

// The catalogue values a purchase copies into the state.
struct PieceRow {
    int16_t Value;
    int16_t TradeIn;
    int16_t Slots;
};

bool FindPiece(ShopGoods goods, const HeldPiece*& held, PieceRow& row) {
    switch (goods.Kind) {
        case GoodsKind::Weapon:
            if (const WeaponDef* w = FindWeapon(goods.Id)) {
                held = &kHeldWeapon;
                row = {w->Attack, w->TradeIn, w->CrystalSlots};
                return true;
            }
            return false;
        case GoodsKind::Armor:
            if (const ArmorDef* a = FindArmor(goods.Id)) {
                held = &kHeldArmor;
                row = {a->Defense, a->TradeIn, 0};
                return true;
            }
            return false;
        case GoodsKind::Shield:
            if (const ShieldDef* s = FindShield(goods.Id)) {
                held = &kHeldShield;
                row = {s->Defense, s->TradeIn, 0};
                return true;
            }
            return false;
        default:
            return false;
    }
}

// The offer whose number (its place from 1) is the typed choice, or nullptr.
const ShopOffer* FindOffer(const ShopDef& shop, int16_t choice) {
    int number = 1;
    for (const ShopOffer& offer : shop.Offers) {
        if (number++ == choice) return &offer;
    }
    return nullptr;
}

// A shop's menu loop: the stock every pass, an offer bought, 0 to leave.
template <typename Buy>
void RunShopMenu(Game& g, const ShopDef& shop, const ShopVoice& voice, Buy buy) {
    g.flags.LeaveMenu = 0;
    while (g.flags.LeaveMenu == 0) {
        Print(g, shop.Banner);
        for (const ShopOffer& offer : shop.Offers) Print(g, offer.Line);
        Print(g, "0] 店を出る\n");
        Print(g, shop.Footer);
        ReadMenuChoice(g);
        int16_t choice = g.input.MenuChoice;
        if (const ShopOffer* offer = FindOffer(shop, choice)) {
            buy(*offer);
        } else if (choice == 0) {
            g.flags.LeaveMenu = 1;
            PrintAndWait(g, voice.Leaving);
        } else {
            PrintAndWait(g, voice.Other);
        }
    }
}

// Something held at most once: an item's owned flag or a crystal's state.
struct Possession {
    int16_t* Field = nullptr;
    const char* Name = "";
    bool Owned = false;
    int16_t BoughtValue = 0;
};

bool FindPossession(Game& g, ShopGoods goods, Possession& p) {
    if (goods.Kind == GoodsKind::Item) {
        const ItemDef* item = FindItem(goods.Id);
        if (item == nullptr || item->OwnedFlag == nullptr) return false;
        p.Field = &(g.state.*(item->OwnedFlag));
        p.Name = item->Name;
        p.Owned = *p.Field == 1;
        p.BoughtValue = 1;
        return true;
    }
    if (goods.Kind == GoodsKind::Crystal) {
        const CrystalDef* crystal = FindCrystal(goods.Id);
        if (crystal == nullptr || goods.Id < 1 || goods.Id > kCrystalCount) return false;
        p.Field = &g.state.CrystalStates[static_cast<std::size_t>(goods.Id - 1)];
        p.Name = crystal->Name;
        // In the bag or fitted in a slot: either way it is not sold again.
        p.Owned = *p.Field != static_cast<int16_t>(CrystalState::NotOwned);
        p.BoughtValue = static_cast<int16_t>(CrystalState::InBag);
        return true;
    }
    return false;
}

// The texts of the item and crystal shops, which sell with gold alone.
struct GoodsTexts {
    const char* NotEnough;
    const char* OwnedBefore;  // around the name: "...【" name "】..."
    const char* OwnedAfter;
    const char* Thanks;
};

constexpr GoodsTexts kItemTexts{
    "道具屋のオバサン：「おやおや、お金が足りないよ。」 [▼]",
    "道具屋のオバサン：「もう【",
    "】を持ってますよ。」 [▼]",
    "道具屋のオバサン：「お買い上げありがとうございました。」 [▼]",
};
constexpr GoodsTexts kCrystalTexts{
    "クリスタル屋のお姉さん：「お金が足りないわよ。」 [▼]",
    "クリスタル屋のお姉さん：「もう【",
    "】を持ってるわよ。」 [▼]",
    "クリスタル屋のお姉さん：「お買い上げありがとうございました。」 [▼]",
};

// The money is tested before the ownership, so a player short of money hears that first.
void BuyWithGold(Game& g, const ShopOffer& offer, const GoodsTexts& texts) {
    Possession p;
    if (!FindPossession(g, offer.Goods, p)) return;
    if (g.state.Gold - offer.Price < 0) {
        PrintAndWait(g, texts.NotEnough);
    } else if (p.Owned) {
        Print(g, texts.OwnedBefore);
        Print(g, p.Name);
        PrintAndWait(g, texts.OwnedAfter);
    } else {
        PrintAndWait(g, texts.Thanks);
        g.state.Gold = Wrap16(g.state.Gold - offer.Price);
        *p.Field = p.BoughtValue;
    }
}

void StayTheNight(Game& g, const ShopOffer& offer) {
    if (offer.Goods.Kind != GoodsKind::Night) return;
    if (g.state.Gold - offer.Price < 0) {
        PrintAndWait(g, "宿屋の主人：「旦那、金がたりませんよ。」 [▼]");
        return;
    }
    PrintAndWait(g, "宿屋の主人：「ごゆっくりどうぞ。」 [▼]");
    g.state.Gold = Wrap16(g.state.Gold - offer.Price);
    RestoreHpWp(g);
}

}  // namespace

void BuyWithTradeIn(Game& g, const ShopOffer& offer) {
    const HeldPiece* held = nullptr;
    PieceRow row{};
    if (!FindPiece(offer.Goods, held, row)) return;
    const PurchaseTexts& texts = *held->Texts;
    GameState& s = g.state;

    // The trade-in always counts, also for the starting gear.
    if (s.*(held->TradeIn) + s.Gold - offer.Price < 0) {
        PrintAndWait(g, texts.NotEnough);
        return;
    }
    int16_t delta = Wrap16(row.Value - s.*(held->Value));
    g.shopPreview.*(held->Delta) = delta;
    Printf(g, delta >= 0 ? texts.PreviewUp : texts.PreviewDown, delta);
    if (s.*(held->Id) != 0) Printf(g, texts.TradeInLine, s.*(held->TradeIn));
    Print(g, "\n");

    g.flags.LeaveSubMenu = 0;
    while (g.flags.LeaveSubMenu == 0) {
        Print(g, texts.ConfirmHeader);
        Print(g, "1] 買う\n");
        Print(g, "2] やっぱり買わない\n");
        Print(g, "------------------------------\n");
        ReadMenuChoice(g);
        if (g.input.MenuChoice == 1) {
            PrintAndWait(g, texts.Thanks);
            s.*(held->Id) = offer.Goods.Id;
            s.*(held->Value) = row.Value;
            // Computed in int and stored as 16 bits: a big trade-in can wrap the gold negative,
            // which the next purchase refuses and the hub turns into 30000.
            s.Gold = Wrap16(s.Gold + s.*(held->TradeIn) - offer.Price);
            s.*(held->TradeIn) = row.TradeIn;
            if (held == &kHeldWeapon) {
                s.WeaponSlotCount = row.Slots;
                UnequipAllCrystals(g);
            }
            g.flags.LeaveSubMenu = 1;
        } else if (g.input.MenuChoice == 2) {
            g.flags.LeaveSubMenu = 1;
            Print(g, "\n");
        } else {
            PrintAndWait(g, texts.MakeUpYourMind);
        }
    }
}

void RunWeaponShop(Game& g, const ShopDef& shop) {
    Print(g, shop.Greeting);
    RunShopMenu(g, shop, kWeaponVoice, [&](const ShopOffer& offer) { BuyWithTradeIn(g, offer); });
}

void RunArmorShop(Game& g, const ShopDef& shop) {
    Print(g, shop.Greeting);
    RunShopMenu(g, shop, kArmorVoice, [&](const ShopOffer& offer) { BuyWithTradeIn(g, offer); });
}

void RunItemShop(Game& g, const ShopDef& shop) {
    Print(g, shop.Greeting);
    Print(g, "\n");
    RunShopMenu(g, shop, kItemVoice, [&](const ShopOffer& offer) { BuyWithGold(g, offer, kItemTexts); });
}

void RunCrystalShop(Game& g, const ShopDef& shop) {
    Print(g, shop.Greeting);
    Print(g, "\n");
    RunShopMenu(g, shop, kCrystalVoice, [&](const ShopOffer& offer) { BuyWithGold(g, offer, kCrystalTexts); });
}

void RunInn(Game& g, const ShopDef& inn) {
    Print(g, inn.Greeting);
    Print(g, "\n");
    RunShopMenu(g, inn, kInnVoice, [&](const ShopOffer& offer) { StayTheNight(g, offer); });
}

}  // namespace lambert
