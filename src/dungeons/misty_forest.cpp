// ミスティの森: the bandits' forest of the hero's first mission. Four rooms on one level, found by
// x and y alone; two paths with their own pair of bandits, and the hideout where the chief waits.
// There is no way out but the chief's defeat (or the hero's): the first chapter runs it directly.
#include "dungeons/dungeon.h"
#include "dungeons/dungeon_records.h"
#include "dungeons/dungeons.h"

namespace lambert {

namespace {

constexpr SpeechLine kHideoutBefore[] = {
    {"ランベルト", "ここが盗賊どものアジトか・・・。", nullptr, 3},
    {"盗賊の頭", "なんだ、てめえは？殺されたくなかったら、とっとと帰りな。", nullptr, 3},
    {"ランベルト", "皇帝陛下の命により、貴様らを討伐しに来た。", nullptr, 3},
    {"盗賊の頭", "へっ、てめえみたいなヒヨッ子に俺が倒せるかよ。かかってきな！", nullptr, 3},
};

// The mission is done: the second chapter opens with the report at the knights' order.
void ChiefBeaten(Game& g) {
    g.state.PrologueReportDone = 0;
    g.state.StoryProgress = static_cast<int16_t>(StoryStage::CapitalTown);
}

constexpr RoomEvent kHideout{
    .Kind = RoomEventKind::DungeonBoss,
    .Boss = MonsterId::BanditChief,
    .Before = kHideoutBefore,
    .Reward = ChiefBeaten,
};

constexpr const char* kShortStatus = "ステータス";

constexpr DungeonRoom kRooms[] = {
    {.X = 0, .Y = 0, .Header = "-----<<ミスティの森【入り口】>>-----", .CloseWidth = 36, .Options = {kNorth}},
    {.X = 0, .Y = 1, .Header = "---<<ミスティの森【初心者の道】>>---", .CloseWidth = 36, .Rolls = 1,
     .Pair = {MonsterId::ApprenticeBandit, MonsterId::Bandit}, .Options = {kEast, kSouth},
     .StatusText = kShortStatus},
    {.X = 1, .Y = 1, .Header = "---<<ミスティの森【光のとどかない道】>>---", .CloseWidth = 42, .Rolls = 1,
     .Pair = {MonsterId::ApprenticeBandit, MonsterId::BanditSlow}, .Options = {kNorth, kWest},
     .StatusText = kShortStatus},
    {.X = 1, .Y = 2, .Event = &kHideout},
};

// No scene, no exit, and Travel.Floor is neither set nor compared.
constexpr DungeonDef kMistyForest{
    .Scene = SceneId::None,
    .UsesFloor = 0,
    .Encounter = EncounterRule::RollOfFour,
    .Rooms = kRooms,
};

}  // namespace

const DungeonDef& MistyForestRecord() { return kMistyForest; }

void DungeonMistyForest(Game& g) { RunDungeon(g, kMistyForest); }

}  // namespace lambert
