#include "dungeons/dungeon.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/console_io.h"
#include "dungeons/dungeon_fixture.h"
#include "dungeons/record_check.h"

namespace lambert {
namespace {


// The monsters the test dungeon loaded, in order (reset by every test).
std::vector<MonsterId>& Loaded() {
    static std::vector<MonsterId> loaded;
    return loaded;
}

// Stands in for the bestiary: logs the monster and writes a slow enemy that falls at the hero's
// first blow, or for kDeadly one that fells the hero with its first.
constexpr MonsterId kDeadly = MonsterId::BlackMonster;
void LoadTestEnemy(Game& g, MonsterId id) {
    Loaded().push_back(id);
    g.battle.GeoElement = Wrap16(RandomMod(g, 5));
    g.enemy = Enemy{.Name = "試験の魔物", .ElementName = "無", .Hp = 1, .MaxHp = 1, .Speed = 1, .Level = 1};
    if (id == kDeadly) {
        g.enemy.Hp = g.enemy.MaxHp = 1000;
        g.enemy.Attack = g.enemy.BaseAttack = 1000;
        g.enemy.Speed = 1000;
    }
}

constexpr SpeechLine kGuardianBefore[] = {{"番人", "宝は渡さぬ。"}};
constexpr SpeechLine kGuardianAfter[] = {{nullptr, " 【試験の宝を手に入れた】 [▼]"}};
void GiveTreasure(Game& g) { g.state.GodShieldTaken = 1; }

constexpr RoomEvent kGuardian{
    .Kind = RoomEventKind::GuardedTreasure,
    .DoneFlag = {&GameState::SheekEvents, 5},
    .Boss = MonsterId::Dullahan,
    .Before = kGuardianBefore,
    .After = kGuardianAfter,
    .Reward = GiveTreasure,
};

constexpr SpeechLine kHermitBefore[] = {{"クロウリー", "力を貸そう。"}};
constexpr RoomEvent kHermit{
    .Kind = RoomEventKind::RecruitOnEntry,
    .DoneFlag = {&GameState::CrowleyJoined},
    .Before = kHermitBefore,
    .Companion = CompanionId::Crowley,
};

constexpr SpeechLine kBossBefore[] = {{"魔王", "来たか。"}};
constexpr SpeechLine kBossAfter[] = {{"ランベルト", "倒したぞ。"}};
void BossBeaten(Game& g) { g.state.StoryProgress = 9; }
constexpr RoomEvent kBoss{
    .Kind = RoomEventKind::DungeonBoss,
    .Boss = MonsterId::SkullDragon,
    .Before = kBossBefore,
    .After = kBossAfter,
    .Reward = BossBeaten,
};

// A sentry that speaks at every pass and lets the hero by only once the game is cleared.
bool Sentry(Game& g) {
    SayLine(g, "衛兵", {"ここは通さん。"});
    return g.state.GameCleared != 0;
}
constexpr RoomEvent kSentry{.Kind = RoomEventKind::Custom, .Handler = Sentry};

void Rest(Game& g) { PrintAndWait(g, "ひと休みした。 [▼]"); }

constexpr SpeechLine kFarewell{"案内人", "帰ろう。"};
constexpr DungeonExit kSceneExit{.Farewell = &kFarewell, .Scene = SceneId::Teim};
constexpr DungeonExit kRoadExit{.Scene = SceneId::None, .WritesRoute = 1, .Route = RouteId::SheekMountMarc};

// The test dungeon. 1F: the entrance, a rolling hall, the guardian east of it, the sentry west of
// it; 2F (by the hall's stairs): a rolling landing with its own pair, a camp with an action, the
// hermit, the boss.
constexpr DungeonRoom kRooms[] = {
    {.X = 0, .Y = 0, .Floor = 1, .Header = "---<<試験の洞窟【入口】>>---", .CloseWidth = 28,
     .Options = {ExitOption("町に帰る"), kNorth}},
    {.X = 0, .Y = 1, .Floor = 1, .Header = "---<<試験の洞窟【広間】>>---", .CloseWidth = 28, .Rolls = 1,
     .Options = {kSouth, kEast, StairsOption("2Fに進む", 5, -3, 2), kWest}},
    {.X = 1, .Y = 1, .Floor = 1, .Header = "---<<試験の洞窟【宝の間】>>---", .CloseWidth = 30,
     .Options = {kWest}, .Event = &kGuardian},
    {.X = -1, .Y = 1, .Floor = 1, .Header = "---<<試験の洞窟【関所】>>---", .CloseWidth = 28,
     .Options = {kEast}, .Event = &kSentry},
    {.X = 5, .Y = -3, .Floor = 2, .Header = "---<<試験の洞窟【踊り場】>>---", .CloseWidth = 30, .Rolls = 1,
     .Pair = {MonsterId::Mimic, MonsterId::Merman},
     .Options = {StairsOption("1Fに進む", 0, 1, 1), kNorth, kEast}},
    {.X = 5, .Y = -2, .Floor = 2, .Header = "---<<試験の洞窟【野営地】>>---", .CloseWidth = 30, .Rolls = 1,
     .Options = {ActionOption("休む", Rest), kSouth}, .StatusText = "ステータス"},
    {.X = 6, .Y = -3, .Floor = 2, .Header = "---<<試験の洞窟【庵】>>---", .CloseWidth = 26,
     .Options = {kWest, kEast}, .Event = &kHermit},
    {.X = 7, .Y = -3, .Floor = 2, .Event = &kBoss},
};

constexpr DungeonDef kTestDungeon{
    .Scene = SceneId::MountMarc,
    .UsesFloor = 1,
    .Encounter = EncounterRule::RollOfFour,
    .MonsterA = MonsterId::Zombie,
    .MonsterB = MonsterId::FallenWarrior,
    .Rooms = kRooms,
    .Exit = &kSceneExit,
    .LoadEnemy = LoadTestEnemy,
};

// The tower's kind: a roll of ten with a rare monster that leaves a find.
void RareFound(Game& g) { PrintAndWait(g, "【謎の鉱物】を手に入れた [▼]", 3); }
constexpr DungeonRoom kTowerRooms[] = {
    {.X = 0, .Y = 0, .Floor = 1, .Header = "---<<試験の塔【入口】>>---", .CloseWidth = 26,
     .Options = {ExitOption("町に帰る"), kSouth}},
    {.X = 0, .Y = -1, .Floor = 1, .Header = "---<<試験の塔【廊下】>>---", .CloseWidth = 26, .Rolls = 1,
     .Options = {kNorth}},
};
constexpr DungeonDef kTestTower{
    .Encounter = EncounterRule::RollOfTen,
    .MonsterA = MonsterId::Shumeruke,
    .MonsterB = MonsterId::Merumaraizu,
    .RareMonster = MonsterId::MarutaJr,
    .Rooms = kTowerRooms,
    .Exit = &kRoadExit,
    .RareFlag = &GameState::MysteriousOre,
    .RareFound = RareFound,
    .LoadEnemy = LoadTestEnemy,
};

// The prologue forest's kind: rooms found by x and y alone, no exit.
constexpr DungeonRoom kFlatRooms[] = {
    {.X = 0, .Y = 0, .Header = "---<<試験の森【入り口】>>---", .CloseWidth = 28, .Options = {kNorth}},
    {.X = 0, .Y = 1, .Header = "---<<試験の森【小道】>>---", .CloseWidth = 26, .Rolls = 1, .Options = {kSouth}},
};
constexpr DungeonDef kFlatForest{
    .UsesFloor = 0,
    .Encounter = EncounterRule::RollOfFour,
    .MonsterA = MonsterId::ApprenticeBandit,
    .MonsterB = MonsterId::Bandit,
    .Rooms = kFlatRooms,
    .LoadEnemy = LoadTestEnemy,
};

class DungeonRoutine : public testing::DungeonFixture {
protected:
    void SetUp() override {
        Loaded().clear();
        g.state.ExpToNext = 30000;  // no level-up after the fights
    }
    using DungeonFixture::Run;
    void Run() { Run(kTestDungeon); }
};

TEST_F(DungeonRoutine, TheTestRecordsKeepTheShapeOfADungeon) {
    EXPECT_EQ(testing::RecordProblems(kTestDungeon), std::vector<std::string>{});
    EXPECT_EQ(testing::RecordProblems(kTestTower), std::vector<std::string>{});
    EXPECT_EQ(testing::RecordProblems(kFlatForest), std::vector<std::string>{});
}

TEST_F(DungeonRoutine, MenuNumbersTheItemAndHealLinesAfterTheRoomsOwn) {
    // The hall has four lines of its own: items 5, heal 6.
    for (int heal : {0, 1}) {
        g.state.HealEnabled = Wrap16(heal);
        Type("2", "");  // north into the hall, then status
        rng.Push(3);
        Run();
        std::string out = Out();
        std::string hall =
            "---<<試験の洞窟【広間】>>---\n"
            "1] 南に進む\n"
            "2] 東に進む\n"
            "3] 2Fに進む\n"
            "4] 西に進む\n"
            "5] アイテムを使う\n" +
            std::string(heal ? "6] ヒールを使う\n" : "") +
            "0] ステータスを見る\n"
            "----------------------------\n"
            "\nInput Number>>\n";
        EXPECT_TRUE(Shown(out, hall.c_str())) << out;
    }
}

TEST_F(DungeonRoutine, AnswersOutsideTheMenuAreInvalidAndCannotFight) {
    struct Case {
        const char* typed;
        int heal;
        bool invalid;
        const char* then;  // what the answer reads itself
    };
    const Case cases[] = {
        {"6", 0, true, "\n"},        // the heal number while the heal is not enabled
        {"6", 1, false, "\n"},       // the heal
        {"5", 0, false, "0\n"},      // items, left at once
        {"7", 1, true, "\n"},        // above the menu
        {"-1", 1, true, "\n"},       // negative
        {"", 0, false, "\n0\n"},     // an empty line is 0: the status screen and its crystal menu
        {"abc", 0, false, "\n0\n"},  // no number: the status screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        g.state.HealEnabled = Wrap16(c.heal);
        Loaded().clear();
        Type("2", c.typed);  // into the hall, then the answer; the next pass rolls 0 and runs out
        console.AddInput(c.then);
        rng.Push(2);
        rng.Push(0);
        Run();
        std::string out = Out();
        EXPECT_EQ(Shown(out, kInvalidNumberText), c.invalid) << out;
        EXPECT_EQ(g.travel.JustMoved, 0);
        EXPECT_EQ(g.travel.PosY, 1);
        EXPECT_EQ(Count(out, "---<<試験の洞窟【広間】>>---"), 2);  // the same room again
        EXPECT_TRUE(Loaded().empty());  // roll 0, but not an arrival
    }
}

TEST_F(DungeonRoutine, RollingRoomsDrawAtEveryPassAndFightOnlyOnArrival) {
    struct Case {
        int roll;
        std::vector<MonsterId> fought;
    };
    const Case cases[] = {
        {0, {MonsterId::Zombie}},
        {1, {MonsterId::FallenWarrior}},
        {2, {}},
        {7, {}},  // 7 % 4 = 3
        {4, {MonsterId::Zombie}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        Loaded().clear();
        int before = rng.Taken();
        // Into the hall (and its fight), the status screen with its pause and crystal menu, back south.
        Type("2");
        if (!c.fought.empty()) TypeOneBlowWin();
        Type("");
        console.AddInput("\n");
        Type("0", "1");
        rng.Push(c.roll);
        for (std::size_t i = 0; i < c.fought.size() * kOneBlowDraws; ++i) rng.Push(0);
        rng.Push(0);  // the pass after the status screen
        Run();
        std::string out = Out();
        EXPECT_EQ(Loaded(), c.fought);
        EXPECT_EQ(g.travel.EncounterRoll, 0);
        // Two passes in the hall, two draws (and a fight's); the entrance never draws.
        EXPECT_EQ(rng.Taken() - before, 2 + kOneBlowDraws * static_cast<int>(c.fought.size()));
        EXPECT_EQ(Count(out, "---<<試験の洞窟【広間】>>---"), 2);  // after a won fight the menu follows
    }
}

TEST_F(DungeonRoutine, ARoomsOwnPairReplacesTheDungeonsMonsters) {
    Type("2", "3");  // hall, 2F landing and its fight
    TypeOneBlowWin();
    Type("");  // the status screen, its pause and crystal menu
    console.AddInput("\n");
    Type("0", "2");  // north to the camp and its fight
    TypeOneBlowWin();
    Type("1");  // the action
    for (int roll : {2, 1, 0, 0, 0, 0, 0}) rng.Push(roll);
    Run();
    // Hall roll 2; landing roll 1 (its own second monster); after the status roll 0 but no arrival;
    // the camp's arrival rolls 0: the dungeon's first monster there.
    EXPECT_EQ(Loaded(), (std::vector<MonsterId>{MonsterId::Merman, MonsterId::Zombie}));
}

TEST_F(DungeonRoutine, StepsAndStairsMoveTheHero) {
    g.travel.Floor = 7;
    Type("2", "3");  // north into the hall, stairs to the landing
    rng.Push(2);
    rng.Push(2);
    Run();
    std::string out = Out();
    EXPECT_EQ(g.travel.PosX, 5);
    EXPECT_EQ(g.travel.PosY, -3);
    EXPECT_EQ(g.travel.Floor, 2);
    EXPECT_EQ(g.travel.JustMoved, 1);
    // A move prints one line break after the prompt's.
    EXPECT_TRUE(Shown(out, "Input Number>>\n\n---<<試験の洞窟【広間】>>---")) << out;

    Type("2", "3", "1");  // and down again to the hall
    for (int i = 0; i < 3; ++i) rng.Push(2);
    Run();
    EXPECT_EQ(g.travel.PosX, 0);
    EXPECT_EQ(g.travel.PosY, 1);
    EXPECT_EQ(g.travel.Floor, 1);
}

// An action that leaves the hero where no room lies, as a damaged state would.
void Stray(Game& g) {
    g.travel.PosX = 9;
    g.travel.PosY = -9;
    g.travel.Floor = 3;
}

TEST_F(DungeonRoutine, APositionInNoRoomGoesBackToTheEntrance) {
    static constexpr DungeonRoom kStrayRooms[] = {
        {.X = 0, .Y = 0, .Floor = 1, .Header = "---<<試験の洞窟【入口】>>---", .CloseWidth = 28,
         .Options = {ActionOption("迷う", Stray)}},
    };
    static constexpr DungeonDef kStrayCave{.Rooms = kStrayRooms};
    Type("1");
    Run(kStrayCave);
    EXPECT_EQ(Count(Out(), "---<<試験の洞窟【入口】>>---"), 2);
    EXPECT_EQ(g.travel.PosX, 0);
    EXPECT_EQ(g.travel.PosY, 0);
    EXPECT_EQ(g.travel.Floor, 1);
}

TEST_F(DungeonRoutine, FlatDungeonsMatchOnXAndYAlone) {
    g.travel.Floor = -5;
    Type("1", "1");  // north, south
    rng.Push(2);
    Run(kFlatForest);
    std::string out = Out();
    EXPECT_EQ(g.travel.Floor, -5);  // neither set nor compared
    EXPECT_EQ(Count(out, "---<<試験の森【入り口】>>---"), 2);
    EXPECT_EQ(Count(out, "---<<試験の森【小道】>>---"), 1);
    EXPECT_EQ(rng.Taken(), 1);
}

TEST_F(DungeonRoutine, TheGuardianFightsOnceAndItsTreasureComesWithTheMenu) {
    g.state.SheekEvents = 2;
    Type("2", "2");  // the hall, then east into the guardian's room; input ends at its menu
    console.AddInput("\n");  // the guardian's line
    TypeOneBlowWin();
    console.AddInput("\n");  // the treasure
    rng.Push(2);
    Run();
    std::string out = Out();
    EXPECT_EQ(Loaded(), std::vector<MonsterId>{MonsterId::Dullahan});
    EXPECT_EQ(g.state.SheekEvents, 10);
    EXPECT_EQ(g.state.GodShieldTaken, 1);
    std::size_t guardian = out.find("番人：\n 「宝は渡さぬ。」 [▼]\n\n---【試験の魔物が襲ってきた】---");
    std::size_t treasure = out.find("Goldを手に入れた。 [▼]\n\n 【試験の宝を手に入れた】 [▼]\n\n");
    std::size_t menu = out.find("---<<試験の洞窟【宝の間】>>---\n1] 西に進む\n2] アイテムを使う\n0] ステータスを見る\n");
    ASSERT_NE(guardian, std::string::npos) << out;
    ASSERT_NE(treasure, std::string::npos) << out;
    ASSERT_NE(menu, std::string::npos) << out;
    EXPECT_LT(guardian, treasure);
    EXPECT_LT(treasure, menu);

    // A later visit (also in a game loaded later) shows the menu only; the room never draws.
    Loaded().clear();
    int before = rng.Taken();
    Type("2", "2");
    rng.Push(2);
    Run();
    out = Out();
    EXPECT_EQ(rng.Taken() - before, 1);  // the hall's roll
    EXPECT_TRUE(Loaded().empty());
    EXPECT_FALSE(Shown(out, "番人"));
    EXPECT_TRUE(Shown(out, "---<<試験の洞窟【宝の間】>>---"));
    EXPECT_EQ(g.state.SheekEvents, 10);
}

TEST_F(DungeonRoutine, ALostGuardianFightLeavesTheFlagAndShowsNoMenu) {
    static constexpr RoomEvent kDeadlyGuardian{
        .Kind = RoomEventKind::GuardedTreasure,
        .DoneFlag = {&GameState::GodShieldTaken},
        .Boss = kDeadly,
        .After = kGuardianAfter,
        .Reward = GiveTreasure,
    };
    static constexpr DungeonRoom kRoomsWithDeadlyGuardian[] = {
        {.X = 0, .Y = 0, .Floor = 1, .Header = "---<<試験の洞窟【入口】>>---", .CloseWidth = 28, .Options = {kNorth}},
        {.X = 0, .Y = 1, .Floor = 1, .Header = "---<<試験の洞窟【宝の間】>>---", .CloseWidth = 30,
         .Options = {kSouth}, .Event = &kDeadlyGuardian},
    };
    static constexpr DungeonDef kDeadlyCave{.Rooms = kRoomsWithDeadlyGuardian, .LoadEnemy = LoadTestEnemy};
    Type("1");
    TypeOneBlowLoss();
    RunDungeon(g, kDeadlyCave);  // returns on the defeat's leave flag, without reading more
    std::string out = Out();
    EXPECT_EQ(g.state.GodShieldTaken, 0);
    EXPECT_FALSE(Shown(out, "宝の間"));
    EXPECT_FALSE(Shown(out, "試験の宝"));
    EXPECT_TRUE(out.ends_with("-----<<再起不能【Gameover】>>----- [▼]\n")) << out;
    EXPECT_EQ(g.flags.QuitRequested, 1);
}

TEST_F(DungeonRoutine, ARecruitJoinsWithoutTheMenuAndTheMenuFollowsNextPass) {
    Type("2", "3", "3");  // hall, landing, east to the hermit; input ends at the menu of the next pass
    console.AddInput("\n\n");  // the hermit's line and the recruit
    for (int roll : {2, 2}) rng.Push(roll);
    Run();
    std::string out = Out();
    EXPECT_EQ(g.state.CrowleyJoined, 1);
    EXPECT_EQ(g.state.CompanionCount, 1);
    std::size_t joined = out.find("【クロウリーが仲間になった】 [▼]\n\n\n");
    std::size_t menu = out.find("---<<試験の洞窟【庵】>>---");
    ASSERT_NE(joined, std::string::npos) << out;
    ASSERT_NE(menu, std::string::npos) << out;
    EXPECT_LT(joined, menu);
    EXPECT_EQ(Count(out, "クロウリー："), 1);
    EXPECT_EQ(rng.Taken(), 2);  // the hall and the landing; the hermit's room never draws
}

TEST_F(DungeonRoutine, ABeatenBossEndsTheDungeonWithoutAMenu) {
    Type("2", "3", "3");  // hall, landing, the hermit's room (already joined)
    g.state.CrowleyJoined = 1;
    for (int roll : {2, 2}) rng.Push(roll);
    Type("2");  // east to the boss
    console.AddInput("\n");
    TypeOneBlowWin();
    console.AddInput("\n");
    RunDungeon(g, kTestDungeon);
    std::string out = Out();
    EXPECT_EQ(Loaded(), std::vector<MonsterId>{MonsterId::SkullDragon});
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.state.StoryProgress, 9);
    EXPECT_TRUE(out.ends_with("ランベルト：\n 「倒したぞ。」 [▼]\n\n")) << out;
}

TEST_F(DungeonRoutine, ACustomEventDecidesWhetherTheMenuFollows) {
    Type("2", "4");  // hall, west to the sentry
    rng.Push(2);
    console.AddInput("\n\n");  // the sentry twice; then input ends
    Run();
    std::string out = Out();
    EXPECT_EQ(Count(out, "衛兵："), 3);  // spoke, no menu, spoke again, ... until input ran out
    EXPECT_FALSE(Shown(out, "【関所】"));

    g.state.GameCleared = 1;
    Type("2", "4");
    rng.Push(2);
    console.AddInput("\n");
    Run();
    out = Out();
    EXPECT_EQ(Count(out, "衛兵："), 1);
    EXPECT_TRUE(Shown(out, "衛兵：\n 「ここは通さん。」 [▼]\n\n---<<試験の洞窟【関所】>>---\n")) << out;
}

TEST_F(DungeonRoutine, AnActionPlaysInPlaceAndCannotStartAFight) {
    Type("2", "3", "2", "1");  // hall, landing, north to the camp, the action
    console.AddInput("\n");
    for (int roll : {2, 2, 2, 0}) rng.Push(roll);  // the camp rolls 0 after the action
    Run();
    std::string out = Out();
    EXPECT_TRUE(Shown(out, "Input Number>>\nひと休みした。 [▼]\n\n---<<試験の洞窟【野営地】>>---")) << out;
    EXPECT_TRUE(Shown(out, "0] ステータス\n"));
    EXPECT_EQ(g.travel.PosX, 5);
    EXPECT_EQ(g.travel.PosY, -2);
    EXPECT_EQ(g.travel.JustMoved, 0);
    EXPECT_TRUE(Loaded().empty());
}

TEST_F(DungeonRoutine, TheExitLeavesForASceneOrOntoARoad) {
    g.travel.Route = 7;
    g.travel.RouteEntrySide = 0;
    g.travel.JustMoved = 1;
    Type("1");
    console.AddInput("\n");
    RunDungeon(g, kTestDungeon);
    std::string out = Out();
    EXPECT_TRUE(out.ends_with("Input Number>>\n案内人：\n 「帰ろう。」 [▼]\n\n\n")) << out;
    EXPECT_EQ(g.state.Scene, 2);
    EXPECT_EQ(g.travel.Route, 7);
    EXPECT_EQ(g.travel.RouteEntrySide, 0);
    EXPECT_EQ(g.travel.JustMoved, 0);
    EXPECT_EQ(g.flags.LeaveScene, 1);

    g.state.Scene = 20;
    Type("1");
    RunDungeon(g, kTestTower);
    out = Out();
    EXPECT_TRUE(out.ends_with("Input Number>>\n\n")) << out;
    EXPECT_EQ(g.state.Scene, 0);
    EXPECT_EQ(g.travel.Route, 4);
    EXPECT_EQ(g.travel.RouteEntrySide, 1);
}

TEST_F(DungeonRoutine, TheRollOfTenAndItsRareMonster) {
    struct Case {
        int ore;
        int roll;
        std::vector<MonsterId> fought;
        int oreAfter;
    };
    const Case cases[] = {
        {0, 0, {MonsterId::Shumeruke}, 0},   {0, 2, {MonsterId::Shumeruke}, 0},
        {0, 3, {MonsterId::Merumaraizu}, 0}, {0, 5, {MonsterId::Merumaraizu}, 0},
        {0, 6, {MonsterId::MarutaJr}, 1},    {1, 6, {}, 1},
        {2, 6, {}, 2},                       {0, 7, {}, 0},
        {0, 9, {}, 0},                       {0, 16, {MonsterId::MarutaJr}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ore " << c.ore << " roll " << c.roll);
        Loaded().clear();
        g.state.MysteriousOre = Wrap16(c.ore);
        Type("2");  // south into the corridor; input ends at its menu
        if (!c.fought.empty()) TypeOneBlowWin();
        if (c.oreAfter != c.ore) console.AddInput("\n");  // the find
        rng.Push(c.roll);
        Run(kTestTower);
        std::string out = Out();
        EXPECT_EQ(Loaded(), c.fought);
        EXPECT_EQ(g.state.MysteriousOre, c.oreAfter);
        EXPECT_EQ(g.travel.EncounterRoll, c.roll % 10);
        EXPECT_EQ(Shown(out, "【謎の鉱物】を手に入れた [▼]\n\n\n---<<試験の塔【廊下】>>---"), c.oreAfter != c.ore);
    }
}

}  // namespace
}  // namespace lambert
