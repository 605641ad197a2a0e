// エルフの森: ten rooms on one level south-west of Siria, every room but the entrance haunted by
// two monsters. At its northern edge lies the elves' settlement, whose chief エンリケ sends his
// grandson エリオ with the revolutionary army; the visit plays in place, without a move.
#include "core/console_io.h"
#include "dungeons/dungeon.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"

namespace lambert {

namespace {

constexpr DungeonExit kExit{
    .Scene = SceneId::None,
    .WritesRoute = 1,
    .Route = RouteId::SiriaElfForest,
};

constexpr SpeechLine kSettlementScene[] = {
    {"老人", "ようこそ、エルフの集落へ。"},
    {"ランベルト", "ここがエルフの集落なのですか？"},
    {"老人", "いかにも。わしはこの集落の長、エンリケと申す。"},
    {"エンリケ", "そなたは革命軍のランベルト殿じゃな。"},
    {"ランベルト", "どうして私のことを？"},
    {"エンリケ", "革命軍の活躍は、この森にまで聞こえておりますぞ。"},
    {"ランベルト", "（俺って、そんなに有名なのか・・・？）"},
    {"エンリケ", "エルフは本来、争いを好まぬ種族じゃ。"},
    {"エンリケ", "だからこそ、こうして森の奥に隠れ住んでおる。"},
    {"エンリケ", "じゃが、帝国に攻め込まれれば、森も村もひとたまりもない。"},
    {"エンリケ", "そこで我らも、戦う決意を固めたのじゃ。"},
    {"エンリケ", "とはいえ、我らだけではとても帝国には敵わぬ。"},
    {"エンリケ", "そこで、革命軍に力を貸そうと考えたのじゃよ。"},
    {"ランベルト", "それは、こちらとしてもありがたいお話です。"},
    {"エンリケ", "そう言っていただけると光栄じゃ。"},
    {"エンリケ", "わしの孫のエリオを革命軍に同行させたい。エリオ、こっちへ来なさい。"},
    {"エリオ", "ボク、子供に見えるけど101歳なんだ。エルフは長生きだから、見た目で判断しないでよ。"},
    {"エンリケ", "これ、エリオ！"},
    {"エンリケ", "確かにエルフは長命じゃが、人間でいえばこの子はまだ12歳ほどなのじゃ。"},
    {"エリオ", "じいちゃん、いつまでも子供扱いしないでよ。"},
    {"エンリケ", "こんな孫じゃが、どうかよろしく頼みますぞ。"},
    {"ランベルト", "分かりました。よろしくな、エリオ。"},
    {"エリオ", "・・・よろしく。", nullptr, 3},
};

constexpr SpeechLine kAfterJoining[] = {
    {"エンリケ", "エリオのこと、よろしく頼みますぞ。"},
};

// The settlement: エリオ joins on the first visit; later visits hear only his grandfather.
void VisitSettlement(Game& g) {
    if (g.state.ElioJoined == 0) {
        PlaySpeech(g, kSettlementScene);
        RecruitCompanion(g, CompanionId::Elio, 5);
    } else {
        PlaySpeech(g, kAfterJoining);
    }
    g.travel.JustMoved = 0;
}

constexpr const char* kWoodedPath = "---<<エルフの森【木が多い道】>>---";

constexpr DungeonRoom kRooms[] = {
    {.X = 0, .Y = 0, .Header = "----<<エルフの森【入口】>>----", .CloseWidth = 30,
     .Options = {ExitOption("シリアの町に向かう"), kWest}},
    {.X = -1, .Y = 0, .Header = "---<<エルフの森【小動物の道】>>---", .CloseWidth = 34, .Rolls = 1,
     .Options = {kEast, kWest}},
    {.X = -2, .Y = 0, .Header = "---<<エルフの森【じめじめな道】>>---", .CloseWidth = 36, .Rolls = 1,
     .Options = {kEast, kWest}},
    {.X = -3, .Y = 0, .Header = "---<<エルフの森【川が流れる道】>>---", .CloseWidth = 36, .Rolls = 1,
     .Options = {kNorth, kEast}},
    {.X = -3, .Y = 1, .Header = "---<<エルフの森【光が届かない道】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {kEast, kSouth}},
    {.X = -2, .Y = 1, .Header = "---<<エルフの森【険しい道】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kEast, kWest}},
    {.X = -1, .Y = 1, .Header = kWoodedPath, .CloseWidth = 34, .Rolls = 1, .Options = {kNorth, kEast, kWest}},
    {.X = 0, .Y = 1, .Header = "---<<エルフの森【静かな道】>>---", .CloseWidth = 32, .Rolls = 1,
     .Options = {kNorth, kWest}},
    {.X = 0, .Y = 2, .Header = "---<<エルフの森【行き止まり】>>---", .CloseWidth = 34, .Rolls = 1,
     .Options = {kSouth}},
    // The settlement room: the same header as the path south of it.
    {.X = -1, .Y = 2, .Header = kWoodedPath, .CloseWidth = 34, .Rolls = 1,
     .Options = {ActionOption("エルフの集落に行く", VisitSettlement), kSouth}},
};

constexpr DungeonDef kElfForest{
    .Scene = SceneId::ElfForest,
    .UsesFloor = 1,
    .Encounter = EncounterRule::RollOfFour,
    .MonsterA = MonsterId::ZemusBreath,
    .MonsterB = MonsterId::Barbariccia,
    .Rooms = kRooms,
    .Exit = &kExit,
};

}  // namespace

const DungeonDef& ElfForestRecord() { return kElfForest; }

void DungeonElfForest(Game& g) { RunDungeon(g, kElfForest); }

}  // namespace lambert
