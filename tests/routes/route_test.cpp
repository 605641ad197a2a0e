#include "routes/route.h"

#include <gtest/gtest.h>

#include <string>

#include "core/catalogue.h"
#include "core/main_loop.h"
#include "core/save.h"
#include "platform/sjis.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::GameFixture;

constexpr const char* kInvalid = "＊：「正規の数字を代入してください」 [▼]";
constexpr const char* kPrompt = "\nInput Number>>\n";

std::string Header(const RouteDef& road, int segment) {
    static const char* const kMarks[] = {"①", "②", "③", "④"};
    std::string dashes(static_cast<std::size_t>(road.HeaderDashes[static_cast<std::size_t>(segment)]), '-');
    return dashes + "<<" + std::string(road.Stem) + kMarks[segment] + ">>" + dashes;
}

int Count(const std::string& text, const std::string& piece) {
    int n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
}

class Road : public GameFixture {
protected:
    // What a place does to send the hero onto a road, then the road's step of the main loop.
    void Walk(RouteId road, RouteEnd side) {
        LeaveForRoute(g, road, side);
        ASSERT_TRUE(DispatchRoute(g));
    }
    // A menu line that the road refuses, with the pause after the message.
    void TypeInvalid(const char* number) { Type(number, ""); }
    void ExpectLeftAt(SceneId scene, int segment) {
        EXPECT_EQ(g.state.Scene, static_cast<int16_t>(scene));
        EXPECT_EQ(g.travel.Route, 0);
        EXPECT_EQ(g.travel.PosX, segment);
        EXPECT_EQ(g.travel.JustMoved, 0);
        EXPECT_EQ(g.flags.LeaveScene, 1);
        EXPECT_EQ(console.InputLeft(), 0u) << "the road stopped before reading all typed lines";
    }
};

TEST_F(Road, ClosingLinesAreAsWideAsTheirHeaders) {
    for (const RouteDef& road : RouteTable) {
        for (int s = 0; s < kRouteSegments; ++s) {
            EXPECT_EQ(Cp932Width(Header(road, s)), road.ClosingDashes[static_cast<std::size_t>(s)])
                << "road " << static_cast<int>(road.Id) << " segment " << s + 1;
        }
    }
}

TEST_F(Road, FindRouteDefAnswersOnlyRoadNumbers) {
    for (int n = 1; n <= kRouteCount; ++n) {
        ASSERT_NE(FindRouteDef(n), nullptr);
        EXPECT_EQ(static_cast<int>(FindRouteDef(n)->Id), n);
    }
    for (int n : {-1, 0, 35, 32767, -32768}) EXPECT_EQ(FindRouteDef(n), nullptr) << n;
}

// Every road number runs its own row from the main loop, and each end leads to its own place.
TEST_F(Road, EveryRoadRunsItsOwnRowAndReachesBothEnds) {
    for (const RouteDef& road : RouteTable) {
        SCOPED_TRACE(static_cast<int>(road.Id));
        Type("1");
        Walk(road.Id, RouteEnd::A);
        EXPECT_EQ(Out().rfind(Header(road, 0) + "\n" + std::string(road.OptionA[0]) + "\n", 0), 0u);
        ExpectLeftAt(road.SceneA, 0);

        Type("2");
        Walk(road.Id, RouteEnd::B);
        EXPECT_EQ(Out().rfind(Header(road, 3) + "\n", 0), 0u);
        ExpectLeftAt(road.SceneB, 3);
    }
}

TEST_F(Road, SegmentOneScreenAndLeavingAtOnce) {
    Type("1");
    Walk(RouteId::MintsTeim, RouteEnd::A);
    EXPECT_EQ(Out(),
              "-----<<ミンツ～テイム間①>>-----\n"
              "1] ミンツの町に入る\n"
              "2] 港町テイムに向かう\n"
              "3] アイテムを使う\n"
              "0] ステータスを見る\n"
              "--------------------------------\n"
              "\nInput Number>>\n"
              "\n");
    ExpectLeftAt(SceneId::Mints, 0);
    EXPECT_EQ(rng.Taken(), 0);
}

TEST_F(Road, RoadFiveSegmentTwoIsNarrower) {
    rng.Push(2);  // arriving in segment 2: nothing met
    Type("2", "1", "1");
    Walk(RouteId::ParisCalderon, RouteEnd::A);
    const std::string one =
        "----<<パリス～カルデロン間①>>----\n"
        "1] パリスの関所に入る\n"
        "2] カルデロン市に向かう\n"
        "3] アイテムを使う\n"
        "0] ステータスを見る\n"
        "----------------------------------\n";
    const std::string two =
        "---<<パリス～カルデロン間②>>---\n"
        "1] パリスの関所に向かう\n"
        "2] カルデロン市に向かう\n"
        "3] アイテムを使う\n"
        "0] ステータスを見る\n"
        "--------------------------------\n";
    EXPECT_EQ(Out(), one + kPrompt + "\n" + two + kPrompt + "\n" + one + kPrompt + "\n");
    ExpectLeftAt(SceneId::ParisCheckpoint, 0);
}

TEST_F(Road, SegmentFourTextsOfRoadsTwoAndTwentyTwo) {
    Type("2");
    Walk(RouteId::TeimSheek, RouteEnd::B);
    EXPECT_EQ(Out(),
              "-----<<テイム～シーク間④>>-----\n"
              "1] 港町テイムの町に向かう\n"
              "2] シークの町に入る\n"
              "3] アイテムを使う\n"
              "0] ステータスを見る\n"
              "--------------------------------\n"
              "\nInput Number>>\n"
              "\n");
    ExpectLeftAt(SceneId::Sheek, 3);

    Type("2");
    Walk(RouteId::SiriaGaia, RouteEnd::B);
    EXPECT_EQ(Out(),
              "---<<シリア～ガイア間④>>---\n"
              "1] シリアの町に向かう\n"
              "2] ガリア騎士団市に入る\n"
              "3] アイテムを使う\n"
              "0] ステータスを見る\n"
              "----------------------------\n"
              "\nInput Number>>\n"
              "\n");
    ExpectLeftAt(SceneId::GaiaKnightCity, 3);
}

TEST_F(Road, SegmentsOneToThreeOfRoadsTwoAndTwentyTwoKeepTheirUsualNames) {
    const RouteDef& teim = *FindRouteDef(2);
    const RouteDef& gaia = *FindRouteDef(22);
    EXPECT_EQ(teim.OptionA[0], "1] 港町テイムに入る");
    for (int s = 1; s < 3; ++s) EXPECT_EQ(teim.OptionA[s], "1] 港町テイムに向かう");
    for (int s = 0; s < 3; ++s) EXPECT_EQ(gaia.OptionB[s], "2] ガイア騎士団市に向かう");
}

// From one end to the other: only the arrivals in segments 2 and 3 roll, and a roll of 2 or 3
// meets nothing.
TEST_F(Road, WalkingTheWholeRoadRollsOnlyInTheMiddle) {
    rng.Push(2);
    rng.Push(3);
    Type("2", "2", "2", "2");
    Walk(RouteId::MintsTeim, RouteEnd::A);
    std::string out = Out();
    EXPECT_EQ(rng.Taken(), 2);
    EXPECT_EQ(g.travel.EncounterRoll, 3);
    EXPECT_LT(out.find("①>>"), out.find("②>>"));
    EXPECT_LT(out.find("②>>"), out.find("③>>"));
    EXPECT_LT(out.find("③>>"), out.find("④>>"));
    EXPECT_NE(out.find("2] 港町テイムに入る"), std::string::npos);
    ExpectLeftAt(SceneId::Teim, 3);
}

TEST_F(Road, EndSegmentsNeverRoll) {
    TypeInvalid("5");  // segment 4, entered from end B
    TypeInvalid("9");
    Type("2");
    Walk(RouteId::MintsTeim, RouteEnd::B);
    EXPECT_EQ(rng.Taken(), 0);
    EXPECT_EQ(Count(Out(), kInvalid), 2);
    ExpectLeftAt(SceneId::Teim, 3);

    TypeInvalid("-1");
    TypeInvalid("4");
    Type("1");
    Walk(RouteId::MintsTeim, RouteEnd::A);
    EXPECT_EQ(rng.Taken(), 0);
    EXPECT_EQ(Count(Out(), kInvalid), 2);
    ExpectLeftAt(SceneId::Mints, 0);
}

// Standing in segment 2, every answer that is not a move rolls again at the next pass, and even a
// roll of 0 meets nothing then. A fight would take the ground element's draw as well.
TEST_F(Road, PassesWithoutAMoveRollButNeverFight) {
    rng.Push(2);  // the arrival: nothing
    // The next passes roll 0 (the generator is empty).
    Type("2");
    for (const char* n : {"5", "9", "-1", "4", "32767"}) TypeInvalid(n);
    Type("1", "1");
    Walk(RouteId::MintsTeim, RouteEnd::A);
    std::string out = Out();
    EXPECT_EQ(rng.Taken(), 1 + 5);
    EXPECT_EQ(g.travel.EncounterRoll, 0);
    EXPECT_EQ(Count(out, kInvalid), 5);
    EXPECT_EQ(Count(out, "②>>"), 6);
    ExpectLeftAt(SceneId::Mints, 0);
}

// A hero who strikes first and fells any road monster of the first towns in one blow.
void MakeHeroStrong(GameState& s) {
    s.Speed = 1000;
    s.Power = 200;
    s.ExpToNext = 1000;
}

// The roll comes before the monster's own draws and picks the monster; after the won fight the
// same segment's menu follows without a second roll.
TEST_F(Road, ArrivalRollFightsItsMonsterThenShowsTheSameMenu) {
    struct Case {
        int roll;
        const char* met;
        const char* notMet;
    };
    for (Case c : {Case{0, "ゴブリン", "ハンター"}, Case{1, "ハンター", "ゴブリン"}}) {
        SCOPED_TRACE(c.roll);
        MakeHeroStrong(g.state);
        rng = ScriptedRng{c.roll, 3, 0, 0, 1 - c.roll};  // roll, ground, the hero's blow, then a spare
        Type("2");
        console.AddInput("\n1\n\n\n");  // the fight: banner, attack, its pause, the victory's pause
        Type("1", "1");
        Walk(RouteId::MintsTeim, RouteEnd::A);
        std::string out = Out();
        EXPECT_EQ(g.travel.EncounterRoll, c.roll);
        EXPECT_EQ(g.battle.GeoElement, 3);
        EXPECT_NE(out.find(std::string("---【") + c.met + "が襲ってきた】--- [▼]"), std::string::npos);
        EXPECT_EQ(out.find(c.notMet), std::string::npos);
        // A second roll would have taken the spare draw and met the other monster.
        EXPECT_EQ(rng.Left(), 1u);
        std::size_t won = out.find(std::string("-----【") + c.met + "を倒した】-----");
        ASSERT_NE(won, std::string::npos);
        EXPECT_EQ(Count(out, "②>>"), 1);
        EXPECT_GT(out.find("---<<ミンツ～テイム間②>>---"), won);
        ExpectLeftAt(SceneId::Mints, 0);
    }
}

// A fall on the road shows no menu; the road number stays and no place is chosen.
TEST_F(Road, ALostFightEndsTheRoadWithoutAMenu) {
    g.state.Hp = 1;
    g.state.Speed = 1;
    g.state.Defense = 0;
    rng.Push(0);  // the goblin
    Type("2");
    console.AddInput("\n\n\n");  // the fight: banner, the goblin's blow, the game-over pause
    Walk(RouteId::MintsTeim, RouteEnd::A);
    std::string out = Out();
    EXPECT_NE(out.find("-----<<再起不能【Gameover】>>----- [▼]"), std::string::npos);
    EXPECT_EQ(out.find("②>>"), std::string::npos);
    EXPECT_EQ(g.flags.GameOver, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    EXPECT_EQ(g.travel.Route, static_cast<int16_t>(RouteId::MintsTeim));
    EXPECT_EQ(g.state.Scene, 0);
    EXPECT_EQ(g.travel.PosX, 1);
    EXPECT_EQ(console.InputLeft(), 0u);
}

TEST_F(Road, HealLineOnlyWhileHealIsEnabled) {
    g.state.HealEnabled = 1;
    g.state.Hp = 1;
    g.state.Wp = 20;
    Type("4", "", "1");
    Walk(RouteId::MintsTeim, RouteEnd::A);
    std::string out = Out();
    EXPECT_NE(out.find("3] アイテムを使う\n4] ヒールを使う\n0] ステータスを見る\n"), std::string::npos);
    EXPECT_NE(out.find("ランベルトは【ヒール】を使った。"), std::string::npos);
    EXPECT_EQ(g.state.Hp, g.state.MaxHp);
    EXPECT_EQ(g.state.Wp, 12);
    EXPECT_EQ(Count(out, kInvalid), 0);
    ExpectLeftAt(SceneId::Mints, 0);

    g.state.HealEnabled = 0;
    g.state.Hp = 1;
    TypeInvalid("4");
    Type("1");
    Walk(RouteId::MintsTeim, RouteEnd::A);
    out = Out();
    EXPECT_EQ(out.find("ヒール"), std::string::npos);
    EXPECT_EQ(Count(out, kInvalid), 1);
    EXPECT_EQ(g.state.Hp, 1);
    ExpectLeftAt(SceneId::Mints, 0);
}

// The status screen's crystal menu can fit the heal crystal; the next menu offers the heal.
TEST_F(Road, HealLineFollowsTheCrystalFittedOnTheStatusScreen) {
    g.state.WeaponSlotCount = 1;
    g.state.CrystalStates[static_cast<std::size_t>(CrystalId::Heal) - 1] = static_cast<int16_t>(CrystalState::InBag);
    // A line without a number shows the status; its pause; fit slot 1 with crystal 6; back.
    Type("", "", "1", "1", "6", "0", "1");
    Walk(RouteId::MintsTeim, RouteEnd::A);
    std::string out = Out();
    std::size_t status = out.find("【ステータス】");
    ASSERT_NE(status, std::string::npos);
    EXPECT_EQ(g.state.HealEnabled, 1);
    EXPECT_EQ(Count(out, "4] ヒールを使う\n"), 1);
    EXPECT_GT(out.find("4] ヒールを使う\n"), status);
    ExpectLeftAt(SceneId::Mints, 0);
}

// Used at segment 3 of a road entered from end B, the ring puts the hero at segment 1.
TEST_F(Road, ReturnRingGoesBackToSegmentOne) {
    g.state.HasReturnRing = 1;
    rng.Push(2);  // arriving in segment 3: nothing met
    Type("1", "3", "3", "", "1");
    Walk(RouteId::MintsTeim, RouteEnd::B);
    std::string out = Out();
    std::size_t ring = out.find("【リターンリング】を使った。入り口まで戻ります。 [▼]");
    ASSERT_NE(ring, std::string::npos);
    // The next header after the ring is segment 1's.
    EXPECT_EQ(out.find("<<ミンツ～テイム間", ring), out.find("<<ミンツ～テイム間①>>", ring));
    EXPECT_EQ(g.state.HasReturnRing, 0);
    EXPECT_EQ(rng.Taken(), 1);  // segment 1 does not roll
    ExpectLeftAt(SceneId::Mints, 0);
}

// An entry side naming neither end keeps the position, and a position outside the road starts
// the walk at segment 1.
TEST_F(Road, EntryWithoutASideKeepsAPositionOnTheRoad) {
    struct Case {
        int posX;
        const char* firstHeader;
        int movesHome;  // choices of 1 that walk back into Mints
    };
    for (Case c : {Case{2, "-----<<ミンツ～テイム間③>>-----", 3}, Case{4, "-----<<ミンツ～テイム間①>>-----", 1},
                   Case{-1, "-----<<ミンツ～テイム間①>>-----", 1}, Case{32767, "-----<<ミンツ～テイム間①>>-----", 1}}) {
        SCOPED_TRACE(c.posX);
        g.travel.Route = static_cast<int16_t>(RouteId::MintsTeim);
        g.travel.RouteEntrySide = 10;
        g.travel.PosX = Wrap16(c.posX);
        for (int i = 0; i < c.movesHome; ++i) Type("1");
        rng.Push(2);
        rng.Push(2);
        ASSERT_TRUE(DispatchRoute(g));
        EXPECT_EQ(Out().rfind(std::string(c.firstHeader) + "\n", 0), 0u);
        EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::Mints));
        EXPECT_EQ(console.InputLeft(), 0u);
    }
}

// A whole trip from a saved game: Mints' hub sends the hero onto road 1, the walk ends at Teim;
// entered again from Teim's side, the walk ends in Mints, whose hub runs in the same pass.
TEST_F(Road, SavedGameInMintsWalksToTeimAndBack) {
    g.state.StoryProgress = static_cast<int16_t>(StoryStage::JoinedRebels);
    g.state.Scene = static_cast<int16_t>(SceneId::Mints);
    console.AddInput("\n");
    ASSERT_EQ(SaveGame(g), 0);
    g.state.Scene = 0;
    Out();

    rng.Push(2);
    rng.Push(2);
    Type("8", "2", "2", "2", "2");
    EXPECT_EQ(RunProgram(g), 0);
    std::string out = Out();
    EXPECT_LT(out.find("【ミンツの町】"), out.find("-----<<ミンツ～テイム間①>>-----"));
    EXPECT_LT(out.find("①>>"), out.find("④>>"));
    EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::Teim));
    EXPECT_EQ(g.travel.Route, 0);
    EXPECT_EQ(console.InputLeft(), 0u);

    LeaveForRoute(g, RouteId::MintsTeim, RouteEnd::B);
    rng.Push(3);
    rng.Push(3);
    Type("1", "1", "1", "1");
    Type("11", "");  // Mints' hub: quit
    ASSERT_TRUE(DispatchRoute(g));
    EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::Mints));
    EXPECT_EQ(g.travel.Route, 0);
    ASSERT_TRUE(DispatchScene(g));
    out = Out();
    EXPECT_EQ(out.rfind("-----<<ミンツ～テイム間④>>-----\n", 0), 0u);
    const std::string arrival = "-----<<ミンツ～テイム間①>>-----\n1] ミンツの町に入る\n";
    std::size_t lastMenu = out.rfind(arrival);
    ASSERT_NE(lastMenu, std::string::npos);
    EXPECT_NE(out.find("\nInput Number>>\n\n---------【ミンツの町】----------\n", lastMenu), std::string::npos);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    EXPECT_EQ(console.InputLeft(), 0u);
}

}  // namespace
}  // namespace lambert
