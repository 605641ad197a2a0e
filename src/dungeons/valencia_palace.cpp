// バレンシア王宮, the imperial palace: a ground floor of imperial soldiers, the stairs, general
// クルーガー on the road to the throne, and the throne room, where the fight with the possessed
// フルブライト (and, if he was spared, with the demon king) decides which ending plays.
#include "battle/battle.h"
#include "core/console_io.h"
#include "dungeons/dungeon.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"
#include "story/scenes.h"
#include "story/story.h"

namespace lambert {

namespace {

// No road: the entrance leads straight back to the castle town.
constexpr DungeonExit kExit{
    .Scene = SceneId::ValenciaCastleTown,
    .WritesRoute = 1,
    .Route = RouteId::None,
};

constexpr SpeechLine kKrugerBefore[] = {
    {"クルーガー将軍", "この先は玉座の間だ。ここから先へは一歩も通さんぞ！"},
};

// This event reuses the guarded-treasure kind for a fight that gives nothing: it has no After and
// no Reward. GeneralKrugerDefeated is the only record of the win, much as Mount Marc's dullahan
// records its orb in a flag.
constexpr RoomEvent kGeneral{
    .Kind = RoomEventKind::GuardedTreasure,
    .DoneFlag = {&GameState::GeneralKrugerDefeated},
    .Boss = MonsterId::GeneralKruger,
    .Before = kKrugerBefore,
};

// In the throne room a second printed line of a speech starts with the narrow space first.
constexpr StoryBeat kFulbrightRises[] = {
    Say("フルブライト", "う・・・うう・・・。"),
    Say("ランベルト", "フルブライト！"),
    Say("フルブライト", "ランベルト・・・俺を・・・殺してくれ・・・。"),
    Say("ランベルト", "？"),
    Say("フルブライト", "俺の中に・・・何かがいるんだ・・・。\nもう自分を抑えていられない・・・早く・・・殺してくれ・・・。", 2,
        kSpeechNarrowIndent),
    Say("ランベルト", "そんなこと・・・できるわけないだろう・・・。"),
    Say("フルブライト", "ククク・・・ついにこの体を完全に支配できたぞ。\n思ったより強い心の持ち主だったが、もうこの体は我のものだ。",
        2, kSpeechNarrowIndent),
    Say("フルブライト", "あとは貴様を始末するだけだ。"),
    Say("ランベルト", "くそっ・・・！"),
};

// These beats play only when FulbrightSpared is exactly 1, and only after the first fight is won.
constexpr StoryBeat kDemonKingRises[] = {
    Say("フルブライト", "う・・・ぐ・・・ぐあああ・・・！"),
    Say("ランベルト", "フルブライト・・・？"),
    Say("フルブライト", "うおおおおおおっ！！"),
    Say("ランベルト", "何だ、あれは！？フルブライトの中から何かが出てきた！"),
    Say("魔王ヌボラ", "まさか、この男の意志がこれほど強いとはな・・・。"),
    Say("魔王ヌボラ", "もうこの体にはいられぬが、まあよい。"),
    Say("魔王ヌボラ", "貴様を始末してから、ゆっくりと新しい器を探すとしよう。"),
    Say("ランベルト", "そんなことはさせない！覚悟しろ！"),
};

// The whole throne sequence at every entry; no menu follows. A defeat has set the leave flags,
// and both endings set them too.
bool PlayThrone(Game& g) {
    // The beats play first, and Fulbright is loaded as the monster before his battle runs.
    PlayStoryBeats(g, kFulbrightRises);
    LoadMonster(g, MonsterId::Fulbright);
    RunBattleFulbright(g);
    // A lost fight ends here with no ending scene; this path returns false like every other.
    if (g.flags.GameOver != 0) return false;
    // Any value other than 1, for example 0, plays the ending where Fulbright is killed and skips
    // the demon king.
    if (g.state.FulbrightSpared != 1) {
        RunEndingFulbrightKilled(g);
        return false;
    }
    // With FulbrightSpared at 1, the demon king comes out of Fulbright and is loaded for the final
    // battle.
    PlayStoryBeats(g, kDemonKingRises);
    LoadMonster(g, MonsterId::DemonKingNubora);
    RunBattleFinalBoss(g);
    // Only a win plays the saved ending. A loss falls through to the same return with GameOver
    // set.
    if (g.flags.GameOver == 0) RunEndingFulbrightSaved(g);
    return false;
}

// Custom hands the room to PlayThrone alone; the throne room lists no header and no options.
constexpr RoomEvent kThrone{.Kind = RoomEventKind::Custom, .Handler = PlayThrone};

// This leads from the 1F stairs room at (0, 4) up to the 2F landing at (0, 0); the arguments are
// the destination x, y and floor.
constexpr RoomOption kUpstairs = StairsOption("2Fに進む", 0, 0, 2);
// Going back down lands at 1F (0, 4), the room that holds kUpstairs, so the two options make a
// round trip.
constexpr RoomOption kDownstairs = StairsOption("1Fに進む", 0, 4, 1);

// 1F is a grid from x −2 to 2 and y 0 to 3, plus the stairs at (0, 4) north of (0, 3). The rooms
// at (0, 2) and (0, 3) share the 諸侯の道 header. 2F is a straight line north: the landing at (0, 0),
// Kruger at (0, 1) and the throne at (0, 2). The entrance offers the exit and three directions and
// has no Rolls.
constexpr DungeonRoom kRooms[] = {
    {.X = 0, .Y = 0, .Floor = 1, .Header = "---<<バレンシア王宮【1F：入口】>>---", .CloseWidth = 36,
     .Options = {ExitOption("バレンシア城下町に行く"), kNorth, kEast, kWest}},
    {.X = 0, .Y = 1, .Floor = 1, .Header = "---<<バレンシア王宮【1F：宮宰の道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kNorth, kSouth}},
    {.X = 0, .Y = 2, .Floor = 1, .Header = "---<<バレンシア王宮【1F：諸侯の道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kNorth, kSouth}},
    {.X = 0, .Y = 3, .Floor = 1, .Header = "---<<バレンシア王宮【1F：諸侯の道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kNorth, kEast, kSouth, kWest}},
    {.X = 0, .Y = 4, .Floor = 1, .Header = "---<<バレンシア王宮【1F：2Fへの階段】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kUpstairs, kSouth}},
    {.X = -1, .Y = 0, .Floor = 1, .Header = "---<<バレンシア王宮【1F：絵画の道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kNorth, kEast, kWest}},
    {.X = -1, .Y = 1, .Floor = 1, .Header = "---<<バレンシア王宮【1F：断章の間】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kNorth, kSouth, kWest}},
    {.X = -1, .Y = 2, .Floor = 1, .Header = "---<<バレンシア王宮【1F：鏡の間】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {kSouth}},
    {.X = -1, .Y = 3, .Floor = 1, .Header = "---<<バレンシア王宮【1F：星を仰ぐ道】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kEast, kWest}},
    {.X = -2, .Y = 0, .Floor = 1, .Header = "---<<バレンシア王宮【1F：礼者の道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kNorth, kEast}},
    {.X = -2, .Y = 1, .Floor = 1, .Header = "---<<バレンシア王宮【1F：鷹の間】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {kNorth, kEast, kSouth}},
    {.X = -2, .Y = 2, .Floor = 1, .Header = "---<<バレンシア王宮【1F：勝者の道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kNorth, kSouth}},
    {.X = -2, .Y = 3, .Floor = 1, .Header = "---<<バレンシア王宮【1F：燭台の道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kEast, kSouth}},
    {.X = 1, .Y = 0, .Floor = 1, .Header = "---<<バレンシア王宮【1F：礼賛の間】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kNorth, kEast, kWest}},
    {.X = 1, .Y = 1, .Floor = 1, .Header = "---<<バレンシア王宮【1F：法閣の間】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kNorth, kEast, kSouth}},
    {.X = 1, .Y = 2, .Floor = 1, .Header = "---<<バレンシア王宮【1F：聖者の道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kNorth, kSouth}},
    {.X = 1, .Y = 3, .Floor = 1, .Header = "---<<バレンシア王宮【1F：虎の間】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {kEast, kSouth, kWest}},
    // The one room whose closing line is narrower than its header.
    {.X = 2, .Y = 0, .Floor = 1, .Header = "---<<バレンシア王宮【1F：牢獄の間】>>---", .CloseWidth = 38, .Rolls = 1,
     .Options = {kWest}},
    {.X = 2, .Y = 1, .Floor = 1, .Header = "---<<バレンシア王宮【1F：聖祭の道】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kNorth, kWest}},
    {.X = 2, .Y = 2, .Floor = 1, .Header = "---<<バレンシア王宮【1F：宝物の間】>>---", .CloseWidth = 40, .Rolls = 1,
     .Options = {kSouth}},
    {.X = 2, .Y = 3, .Floor = 1, .Header = "---<<バレンシア王宮【1F：異端者の間】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kWest}},
    {.X = 0, .Y = 0, .Floor = 2, .Header = "---<<バレンシア王宮【2F：1Fへの階段】>>---", .CloseWidth = 42, .Rolls = 1,
     .Options = {kDownstairs, kNorth}},
    {.X = 0, .Y = 1, .Floor = 2, .Header = "---<<バレンシア王宮【2F：玉座への道】>>---", .CloseWidth = 42,
     .Options = {kNorth, kSouth}, .Event = &kGeneral},
    {.X = 0, .Y = 2, .Floor = 2, .Event = &kThrone},
};

// Rooms with Rolls fight elite soldiers and imperial guards. The entrance, Kruger's room and the
// throne room have no Rolls.
constexpr DungeonDef kValenciaPalace{
    .Scene = SceneId::ValenciaPalace,
    .UsesFloor = 1,
    .Encounter = EncounterRule::RollOfFour,
    .MonsterA = MonsterId::EliteSoldier,
    .MonsterB = MonsterId::ImperialGuard,
    .Rooms = kRooms,
    .Exit = &kExit,
};

}  // namespace

const DungeonDef& ValenciaPalaceRecord() { return kValenciaPalace; }

void DungeonValenciaPalace(Game& g) { RunDungeon(g, kValenciaPalace); }

}  // namespace lambert
