// Galia, the village on the way to the old capital. The village head マルコス opens the road to
// Miria; グレンシール, running from an unpaid meal, joins the army for 2000 Gold.
#include "core/console_io.h"
#include "places/companions.h"
#include "places/galia_shops.h"
#include "places/town.h"
#include "places/towns.h"

namespace lambert {

namespace {

// The events of Galia's word.
constexpr int16_t kToldOfMiria = 2;
constexpr int16_t kPleaHeard = 3;  // heard and not paid: later talks open with a short question

// The check is inclusive: with exactly 2000 Gold the hero pays and is left with 0, and with 1999
// グレンシール turns him away.
constexpr int16_t kGlensealPrice = 2000;

// グレンシール's question answers invalid numbers with the talk menu's text, not the common one.
constexpr SelectMenu kLoanMenu{.Lines = kYesNoLines, .Choices = kYesNoChoices, .Invalid = InvalidChoice::Talk};

void TalkMarcos(Game& g) {
    SayLine(g, "マルコス", {"ここから東南に行けば【旧都ミリア】がある。",
                           "だがミリア地方の敵はとても強い。行かぬ方が身のためじゃ。"});
    // Event 2 opens menu entry 9, the road to old Miria.
    MarkEventDone(g.state.GaliaEvents, kToldOfMiria);
}

// Until kPleaHeard is set he tells the whole story; after a refusal or a failed payment, only the
// short question opens the talk.
void TalkGlenseal(Game& g) {
    if (!IsEventDone(g.state.GaliaEvents, kPleaHeard)) {
        SayLine(g, "グレンシール", {"おい、そこのアンタ、金持ってないか？", "金も持たずに飯屋に入っちまってよ。",
                                   "今、逃げてるんだが、逃げ切れそうにない。2000Goldでいいんだ。",
                                   "革命軍？　そんなもんすぐに入ってやるから、金を貸してくれ。"});
    } else {
        SayLine(g, "グレンシール", {"今度は金貸してくれるのか？"});
    }
    // Only 0 counts as a no; any other result of the menu goes on to the payment.
    if (AskSelectMenu(g, kLoanMenu) == 0) {
        SayLine(g, "グレンシール", {"気が変わったら、また声をかけてくれ。"});
        MarkEventDone(g.state.GaliaEvents, kPleaHeard);
    } else if (g.state.Gold >= kGlensealPrice) {
        // Gold is taken before the recruit, and RecruitCompanion then adds グレンシール's 1000 troops.
        g.state.Gold = Wrap16(g.state.Gold - kGlensealPrice);
        SayLine(g, "グレンシール", {"ありがとよ。約束通りその革命軍ってのに入るよ。"});
        RecruitCompanion(g, CompanionId::Glenseal, 3);
    } else {
        SayLine(g, "グレンシール", {"・・・お金足りないみたいだな。貯まったらまた来てくれ。"});
        // Marked here as well, so being short of gold also shortens the next talk.
        MarkEventDone(g.state.GaliaEvents, kPleaHeard);
    }
}

// ロイド only talks; he sets no event and gates nothing.
void TalkLloyd(Game& g) { SayLine(g, "ロイド", {"オレこそが大陸一の剣士だ！　わっはっは・・・ゴホッ、ゴホッ。"}); }

// The Mints road is taken from end B and the Miria road from end A.
constexpr TownHubLine kHubLines[] = {
    {8, " 8] ミンツの町に向かう\n", kAlways, GoByRoad(RouteId::MintsGalia, RouteEnd::B)},
    {9, " 9] 旧都ミリアに向かう\n", EventDone(&GameState::GaliaEvents, kToldOfMiria),
     GoByRoad(RouteId::GaliaMiria, RouteEnd::A)},
};

constexpr TownResident kResidents[] = {
    {"1] 村長のマルコスと話す\n", nullptr, TalkMarcos},
    {"2] 食い逃げのグレンシールと話す\n", &GameState::GlensealJoined, TalkGlenseal},
    {"3] 自身過剰なロイドと話す\n", nullptr, TalkLloyd},
};

// One night costs 80 Gold.
constexpr ShopOffer kNight[] = {
    {"1] 泊まる　80Gold\n", kOneNight, 80},
};

// QuitNumber 10 follows the two hub entries. Unlike the other towns here, Galia uses
// kTalkInvalidTextA.
constexpr TownDef kGalia{
    .Scene = SceneId::Galia,
    .Banner = "---------【ガリアの村】----------\n",
    .HubLines = kHubLines,
    .QuitNumber = 10,
    .QuitLine = "10] ゲームを終了する\n",
    .HubFooter = kHubFooter33,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextA,
    .WeaponShop = {"武器屋のオヤジ：「旅のお供にお一つどうぞ。」\n\n", "-----<<武器屋【旅のお供に】>>-----\n", kGaliaWeapons,
                   "----------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「健康な旅をするために買っていってください。」\n\n",
                  "--------<<防具屋【防々】>>--------\n", kGaliaArmors, "----------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「道具をバカにすると痛い目にあうよ。」\n", "-----<<道具屋【道具万歳】>>-----\n",
                 kGaliaItems, "--------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「クリスタルの光ってキレイよね。。。」\n",
                    "----<<クリスタル屋【光彩万色】>>----\n", kGaliaCrystals, "------------------------------------\n"},
    .Inn = {"宿屋の主人：「一服していけ。」\n", "----<<宿屋【御安息処】>>----\n", kNight, "----------------------------\n"},
    .EventWord = &GameState::GaliaEvents,
};

}  // namespace

void TownGalia(Game& g) { RunTown(g, kGalia); }

}  // namespace lambert
