// Daos: シェーダ tells of Delos, テリ― of the Kron checkpoint, and ダオス sends the hero to Jean
// Cave for the fluorite; he joins once it is brought back. The quest lives in the town's event
// word: 3 asked, 5 accepted, 7 the fluorite taken (recorded by the cave).
#include "core/console_io.h"
#include "places/arles_daos_shops.h"
#include "places/companions.h"
#include "places/town.h"
#include "places/towns.h"

namespace lambert {

namespace {

// Set by シェーダ; it opens menu entry 9 here and is also the word Delos checks for its road back to
// Daos.
constexpr int16_t kRoadToDelos = 2;
constexpr int16_t kAsked = 3;
constexpr int16_t kAccepted = 5;
constexpr int16_t kFluoriteTaken = 7;
// Set by テリ―; it opens menu entry 11, the road to the Kron checkpoint.
constexpr int16_t kRoadToKron = 11;

void TalkShada(Game& g) {
    SayLine(g, "シェーダ", {"ここから南西に行けば【デロスの町】があるわ。",
                           "あの町にはテレビ好きの友達がたくさんいるのよ。"});
    MarkEventDone(g.state.DaosEvents, kRoadToDelos);
}

void TalkTerry(Game& g) {
    SayLine(g, "テリ―", {"北西に【クロンの関所】がある・・・"});
    MarkEventDone(g.state.DaosEvents, kRoadToKron);
}

void AskForFluorite(Game& g) {
    SayLine(g, "ダオス", {"あんた、強そうだな。ひとつ俺に雇われてみないか？"});
    SayLine(g, "ランベルト", {"悪いが、雇われている暇はないんだ。"});
    SayLine(g, "ダオス", {"まあ、話だけでも聞いてくれよ。ここから少し北に【ジーンの洞窟】がある。",
                         "その奥に【螢石】っていう宝石があるんだ。",
                         "そいつを取ってきてほしいんだよ。"});
    SayLine(g, "ランベルト", {"すまないが、興味はないな。"});
    SayLine(g, "ダオス", {"取ってきてくれたら、あんたの頼みを何でも聞いてやるぜ。"});
    // Marked last, so TalkDaos's closing check sees the request as asked and puts the question
    // straight away.
    MarkEventDone(g.state.DaosEvents, kAsked);
}

void HandOverFluorite(Game& g) {
    SayLine(g, "ダオス", {"おお、それは【螢石】！本当に取ってきてくれたのか。",
                         "約束だ、今度は俺があんたの頼みを聞く番だな。"});
    SayLine(g, "ランベルト", {"それなら、革命軍に入ってくれないか。"});
    SayLine(g, "ダオス", {"あんた、革命軍の人間だったのか。",
                         "いいだろう、俺も革命軍に入ってやるぜ。"},
            3);
    RecruitCompanion(g, CompanionId::Daos, 3);
}

// Will the hero fetch it? Asked until 1 or 0 is typed; other numbers show the menu again.
constexpr SelectMenu kFetchMenu{.Lines = kYesNoLines, .Choices = kYesNoChoices, .Invalid = InvalidChoice::Quiet};

// Answer 1 records acceptance, which opens the Jean Cave road. Answer 0 leaves the word asked but
// not accepted, so the next talk asks again.
void AskYesNo(Game& g) {
    if (AskSelectMenu(g, kFetchMenu) == 1) {
        MarkEventDone(g.state.DaosEvents, kAccepted);
        SayLine(g, "ダオス", {"それじゃ、よろしく頼むぜ。"});
    } else {
        SayLine(g, "ダオス", {"気が変わったらいつでも声をかけてくれよ。"});
    }
}

// The quest in order: the first talk, with neither bit set, gives the request and sets 3.
// Accepting sets 5, and later talks only urge. Once the cave sets 7, the next talk hands the
// fluorite over and recruits ダオス. A word with 7 but neither 3 nor 5 still starts with the request.
void TalkDaos(Game& g) {
    // The four cases read this copy, taken before the talk; the question below re-reads the live
    // word, which AskForFluorite may have just changed.
    const int16_t word = g.state.DaosEvents;
    const bool asked = IsEventDone(word, kAsked);
    const bool accepted = IsEventDone(word, kAccepted);
    const bool taken = IsEventDone(word, kFluoriteTaken);
    if (!asked && !accepted) {
        AskForFluorite(g);
    } else if (asked && !accepted) {
        SayLine(g, "ダオス", {"取ってきてくれるか？"});
    } else if (accepted && !taken) {
        SayLine(g, "ダオス", {"早く取ってきてくれよ。"});
    } else if (accepted && taken) {
        // RecruitCompanion sets DaosJoined, the flag on ダオス's row in kResidents, and adds 1000
        // troops.
        HandOverFluorite(g);
    }
    // Right after the request and after every repeated question.
    if (IsEventDone(g.state.DaosEvents, kAsked) && !IsEventDone(g.state.DaosEvents, kAccepted)) AskYesNo(g);
}

// Calderon enters the CalderonDaos road at end A, so the way back leaves from end B.
constexpr TownHubLine kHubLines[] = {
    {8, " 8] カルデロン市に行く\n", kAlways, GoByRoad(RouteId::CalderonDaos, RouteEnd::B)},
    {9, " 9] デロスの町に行く\n", EventDone(&GameState::DaosEvents, kRoadToDelos),
     GoByRoad(RouteId::DaosDelos, RouteEnd::A)},
    {10, "10] ジーンの洞窟へ向かう\n", EventDone(&GameState::DaosEvents, kAccepted),
     GoByRoad(RouteId::DaosJeanCave, RouteEnd::A)},
    {11, "11] クロンの関所へ向かう\n", EventDone(&GameState::DaosEvents, kRoadToKron),
     GoByRoad(RouteId::DaosKron, RouteEnd::A)},
};

constexpr TownResident kResidents[] = {
    {"1] テレビ好きのシェーダと話す\n", nullptr, TalkShada},
    {"2] 無口なテリ―と話す\n", nullptr, TalkTerry},
    {"3] 町と同じ名前のダオスと話す\n", &GameState::DaosJoined, TalkDaos},
};

// Menu entries 8 to 11 leave QuitNumber 12 next. The weapons, armors, items, crystals and inn all
// use the lists shared with Arles.
constexpr TownDef kDaos{
    .Scene = SceneId::Daos,
    .Banner = "---------【ダオスの町】----------\n",
    .HubLines = kHubLines,
    .QuitNumber = 12,
    .QuitLine = "12] ゲームを終了する\n",
    .HubFooter = kHubFooter33,
    .Residents = kResidents,
    .TalkInvalidText = kTalkInvalidTextB,
    .WeaponShop = {"武器屋のオヤジ：「ここらのモンスターは強暴だから、何か買っていくといいよ。」\n\n",
                   "------<<武器屋【大安吉日】>>------\n", kArlesDaosWeapons, "----------------------------------\n"},
    .ArmorShop = {"防具屋の若者：「うちの防具ならモンスターの攻撃を100％カットできるよ。」\n\n",
                  "--------<<防具屋【極真】>>--------\n", kArlesDaosArmors, "----------------------------------\n"},
    .ItemShop = {"道具屋のオバサン：「最後であなたを助けるのは道具だよ。」\n", "-----<<道具屋【有言実行】>>-----\n",
                 kArlesDaosItems, "--------------------------------\n"},
    .CrystalShop = {"クリスタル屋のお姉さん：「クリスタルのパワーはきっとあなたを守ってくれます。」\n",
                    "-----<<クリスタル屋【努力】>>-----\n", kArlesDaosCrystals, "----------------------------------\n"},
    .Inn = {"宿屋の主人：「今日はここ休んで、また明日から旅を続けるといいよ。」\n", "----<<宿屋【好奇心】>>----\n",
            kArlesDaosNight, "--------------------------\n"},
    .EventWord = &GameState::DaosEvents,
};

}  // namespace

void TownDaos(Game& g) { RunTown(g, kDaos); }

}  // namespace lambert
