// Delos: マリア joins once the army counts ten companions, the warrior ゼノン after a duel that the
// hero can ask for from level 20, and バロン tells of the Utai checkpoint. The roads back to Arles
// and Daos open on the very words that opened the roads here.
#include "battle/battle.h"
#include "battle/bestiary.h"
#include "core/console_io.h"
#include "places/companions.h"
#include "places/town.h"
#include "places/towns.h"
#include "places/tristan_kaku_shops.h"

namespace lambert {

namespace {

// Compared with CompanionCount, which each RecruitCompanion raises by one: with nine companions
// マリア only mentions her friend, and with ten she joins and the count becomes eleven.
constexpr int16_t kCompanionsForMaria = 10;
// The test is inclusive like the other level tests: Lv 19 gets the refusal, and Lv 20 starts the
// duel.
constexpr int16_t kLevelForDuel = 20;

void TalkMaria(Game& g) {
    if (g.state.CompanionCount < kCompanionsForMaria) {
        SayLine(g, "マリア", {"犬好きの友達がアルルの町にも住んでるのよ。"});
        return;
    }
    SayLine(g, "マリア", {"あら、あなたは革命軍のリーダーさんね。",
                         "革命軍なら、私が拾った捨て犬たちの面倒も見てくれるわよね？",
                         "決まりね、私も革命軍に入るわ。"},
            3);
    RecruitCompanion(g, CompanionId::Maria, 3);
}

void TalkZenon(Game& g) {
    if (g.state.Lv < kLevelForDuel) {
        SayLine(g, "ゼノン", {"お主、まだまだ精進が足りんな。"});
        return;
    }
    SayLine(g, "ゼノン", {"お主、できるな！いざ勝負！"});
    // MonsterZenon is called before RunBattle, and the code reads the outcome back from GameOver.
    MonsterZenon(g);
    RunBattle(g);
    // On a loss, neither the recruit nor the restore below runs.
    if (g.flags.GameOver != 0) {
        // The battle has ended the game; he still has his word before it stops.
        SayLine(g, "ゼノン", {"まだまだだな。勝負したくなったらまた来るといい。"});
        return;
    }
    SayLine(g, "ゼノン", {"参った、拙者の負けだ。どうかお主の弟子にしてくだされ。",
                         "なに、革命軍とな？ならば拙者も革命軍に加わろう。"},
            3);
    RecruitCompanion(g, CompanionId::Zenon, 3);
    // HP and WP are restored only after a won duel, once the recruit has added ゼノン's 800 troops.
    RestoreHpWp(g);
}

void TalkBaron(Game& g) {
    SayLine(g, "バロン", {"ここから南西に行けば【ウータイの関所】があるよ。",
                         "でも、関所を通るには【通行証】がいるんだ。"});
    // Event 2 of DelosEvents opens menu entry 10, the road to the Utai checkpoint, whose way back
    // returns on the same route from end B.
    MarkEventDone(g.state.DelosEvents, 2);
}

// Entries 8 to 10 leave QuitNumber 11 next; the Arles and Daos roads are joined here from their B
// ends.
constexpr TownHubLine kHubLines[] = {
    {8, " 8] アルルの町に行く\n", EventDone(&GameState::ArlesEvents, 3), GoByRoad(RouteId::ArlesDelos, RouteEnd::B)},
    {9, " 9] ダオスの町に行く\n", EventDone(&GameState::DaosEvents, 2), GoByRoad(RouteId::DaosDelos, RouteEnd::B)},
    {10, "10] ウータイの関所へ向かう\n", EventDone(&GameState::DelosEvents, 2),
     GoByRoad(RouteId::DelosUtai, RouteEnd::A)},
};

// The マリア and ゼノン rows carry their joined flags; バロン's row has none.
constexpr TownResident kResidents[] = {
    {"1] 犬好きのマリアと話す\n", &GameState::MariaJoined, TalkMaria},
    {"2] 武人のゼノンと話す\n", &GameState::ZenonJoined, TalkZenon},
    {"3] テレビ好きのバロンと話す\n", nullptr, TalkBaron},
};

constexpr ShopOffer kWeapons[] = {
    {"1] グーングニル(1)   1000Gold\n", Goods(WeaponId::Gungnir), 1000},
    {"2] カヤックソード(2) 1500Gold\n", Goods(WeaponId::KayakSword), 1500},
};
constexpr ShopOffer kArmors[] = {
    {"1] フルアーマー　　　900Gold\n", Goods(ArmorId::FullArmor), 900},
    {"2] レ・ギオン　　　 1350Gold\n", Goods(ArmorId::ReGion), 1350},
    {"3] ルーングローブ　　600Gold\n", Goods(ShieldId::RuneGlove), 600},
    {"4] アポロンシールド　900Gold\n", Goods(ShieldId::ApolloShield), 900},
};
// These are the same goods as the Galia list, at about three times the price (200, 300 and 400
// against 70, 100 and 120).
constexpr ShopOffer kItems[] = {
    {"1] 天使の涙　　　　200Gold\n", Goods(ItemId::AngelTear), 200},
    {"2] 気力の壷　　　　300Gold\n", Goods(ItemId::SpiritPot), 300},
    {"3] リターンリング　400Gold\n", Goods(ItemId::ReturnRing), 400},
};
// Delos has its own inn price rather than a shared list: one night for 300 Gold.
constexpr ShopOffer kNight[] = {
    {"1] 泊まる　300Gold\n", kOneNight, 300},
};

// Only the crystals come from a shared list, the one Tristan and Kaku use.
constexpr TownDef kDelos{
    .Scene = SceneId::Delos,
    .Banner = "---------【デロスの町】----------\n",
    .HubLines = kHubLines,
    .QuitNumber = 11,
    .QuitLine = "11] ゲームを終了する\n",
    .HubFooter = kHubFooter33,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextB,
    .WeaponShop = {"武器屋のオヤジ：「ここは、カルデロン地方で一番の武器屋ですよ。」\n\n",
                   "-------<<武器屋【大成功】>>-------\n", kWeapons, "----------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「ここは、カルデロン地方で一番の防具屋ですよ。」\n\n",
                  "------<<防具屋【地獄の壁】>>------\n", kArmors, "----------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「ここは、カルデロン地方で一番の道具屋ですよ。」\n",
                 "------<<道具屋【有頂天】>>------\n", kItems, "--------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「ここは、カルデロン地方で一番のクリスタル屋ですよ。」\n",
                    "---<<クリスタル屋【馬耳東風】>>---\n", kTristanKakuCrystals, "----------------------------------\n"},
    .Inn = {"宿屋の主人：「ここは、カルデロン地方で一番の宿屋ですよ。」\n", "----<<宿屋【才色兼備】>>----\n", kNight,
            "----------------------------\n"},
    .EventWord = &GameState::DelosEvents,
};

}  // namespace

void TownDelos(Game& g) { RunTown(g, kDelos); }

}  // namespace lambert
