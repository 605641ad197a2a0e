// The first chapters played end to end on the built game, from the crafted chapter saves: each
// run plays its chapter's story through to the next chapter's start, saves at the base, quits,
// and checks the save it leaves. The clock is fixed, so the generator's seed is known; the runs
// still read every screen, and fight whatever the roads and dungeons send.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/main_loop.h"
#include "e2e/chapter_play.h"
#include "e2e/chapter_saves.h"
#include "e2e/driver.h"
#include "platform/console.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::Chapter;
using testing::ChapterValue;
using testing::SaveRecord;

constexpr const char* kFixedTime = "2026-01-01 00:00:00";
constexpr const char* kBaseMenu = "-------【テイル湖の古城】--------";

class ChapterRun : public ::testing::Test {
protected:
    void Start(Chapter chapter) {
        ASSERT_TRUE(testing::WriteChapterSave(dir.Path(), chapter));
        game.emplace(dir.Path(), kFixedTime);
        ASSERT_TRUE(game->Started());
        play.emplace(*game);
    }

    // Saves at the base's hub, quits there, and waits for the game to end.
    void SaveAtBaseAndQuit() {
        ASSERT_TRUE(play->Choose(kBaseMenu, "0"));
        ASSERT_TRUE(play->Reach("データを保存しました"));
        ASSERT_TRUE(play->Choose(kBaseMenu, "5"));
        ASSERT_TRUE(play->Reach("お疲れ様でした。"));
        game->Type("");
        game->CloseInput();
        EXPECT_EQ(game->Wait(), 0);
    }

    SaveRecord Saved() const { return SaveRecord(dir.Path() / kSaveFileName); }

    // The fields of the save left behind that must be as the next chapter's save has them.
    void ExpectSavedAsChapter(Chapter next, std::initializer_list<const char*> names) const {
        SaveRecord saved = Saved();
        ASSERT_TRUE(saved.IsWhole());
        for (const char* name : names) {
            std::optional<int16_t> want = ChapterValue(next, name);
            ASSERT_TRUE(want.has_value()) << name;
            EXPECT_EQ(saved[name], *want) << name;
        }
    }

    testing::TempDir dir;
    std::optional<testing::GameDriver> game;
    std::optional<testing::ChapterPlayer> play;
};

// Progress 4 to 5: Mints, the road to Teim, アレン's bet, the old castle and its master, the
// leader vote, the base.
TEST_F(ChapterRun, MintsToTheBaseThroughTailLakeCastle) {
    Start(Chapter::Mints4);
    ASSERT_TRUE(play->Choose("【ミンツの町】", "8"));
    ASSERT_TRUE(play->WalkRoad("ミンツ～テイム間", RouteEnd::A));

    // サン names アレン, whose house opens on the hub.
    ASSERT_TRUE(play->Choose("【港町テイム】", "2"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "1"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "0"));
    ASSERT_TRUE(play->Choose(" 9] アレンの家に向かう", "9"));
    ASSERT_TRUE(play->Reach("それでも賭けをするか？"));

    // The bet, until the die falls the hero's way.
    bool won = false;
    for (int bet = 0; bet < 10 && !won; ++bet) {
        if (bet > 0) {
            ASSERT_TRUE(play->Choose(" 9] アレンの家に向かう", "9"));
            ASSERT_TRUE(play->Reach("勝負するか？"));
        }
        ASSERT_TRUE(play->Choose("1] 勝負する", "1"));
        ASSERT_TRUE(play->Choose("1] 7以上", "1"));
        ASSERT_TRUE(play->Reach("サイコロの目は【"));
        const int outcome = play->ReachAny({"お前たちの勝ちだ。", "お前たちの負けだ。"});
        ASSERT_GE(outcome, 0) << play->Failure();
        won = outcome == 0;
    }
    ASSERT_TRUE(won) << "ten bets lost";
    ASSERT_TRUE(play->Choose(" 9] アレンの家に向かう", "9"));
    ASSERT_TRUE(play->Reach("準備は出来たのか？"));
    ASSERT_TRUE(play->Choose("0] いいえ", "1"));

    // The castle, up to the throne room on 3F.
    ASSERT_TRUE(play->Choose("【1F：船着場】", "2"));
    ASSERT_TRUE(play->Choose("【1F：ホール】", "2"));
    ASSERT_TRUE(play->Choose("【1F：階段前通路】", "1"));
    ASSERT_TRUE(play->Choose("【2F：階段前通路】", "2"));
    ASSERT_TRUE(play->Choose("【2F：通路①】", "1"));
    ASSERT_TRUE(play->Choose("【2F：通路②】", "1"));
    ASSERT_TRUE(play->Choose("【2F：通路③】", "1"));
    ASSERT_TRUE(play->Choose("【2F：通路④】", "1"));
    ASSERT_TRUE(play->Choose("【2F：通路⑤】", "1"));
    ASSERT_TRUE(play->Choose("【2F：階段前通路】", "1"));
    ASSERT_TRUE(play->Choose("【3F：階段前通路】", "2"));
    ASSERT_TRUE(play->Reach("-----【スカルドラゴンを倒した】-----"));

    // The leader vote: accepted at once, then the Empire's camp, then the base.
    ASSERT_TRUE(play->Reach("【大きな樫の木の下】"));
    ASSERT_TRUE(play->Choose("---【セレクトメニュー】---", "1"));
    ASSERT_TRUE(play->Reach("【赤月帝国～レガード師団陣営～】"));
    ASSERT_TRUE(play->Choose(kBaseMenu, "2"));
    ASSERT_TRUE(play->Reach("とりあえず、【カルデロン市】に向かってください。"));
    SaveAtBaseAndQuit();

    ExpectSavedAsChapter(Chapter::Base5,
                         {"StoryProgress", "Scene", "MissionStage", "TeimEvents", "ArmyTroops", "CompanionCount"});
    EXPECT_GE(play->Fights(), 1);
}

// Progress 5 to 8: the boat to Teim, Sheek, Mount Marc's orb for テッド, the Paris checkpoint,
// Calderon's マルクス, the city hall, the free night, the murder and the war at Paris, the base.
TEST_F(ChapterRun, BaseToTheBaseThroughCalderon) {
    Start(Chapter::Base5);
    ASSERT_TRUE(play->Choose(kBaseMenu, "4"));

    // サン points north: the road to Sheek opens.
    ASSERT_TRUE(play->Choose("【港町テイム】", "2"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "1"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "0"));
    ASSERT_TRUE(play->Choose("10] シークの町に向かう", "10"));
    ASSERT_TRUE(play->WalkRoad("テイム～シーク間", RouteEnd::A));

    // テッド's quest accepted, セイヤ's way to Paris.
    ASSERT_TRUE(play->Choose("【シークの町】", "2"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "1"));
    ASSERT_TRUE(play->Choose("---【セレクトメニュー】---", "1"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "3"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "0"));
    ASSERT_TRUE(play->Choose("10] マルク山に向かう", "10"));
    ASSERT_TRUE(play->WalkRoad("シーク～マルク山間", RouteEnd::A));

    // Mount Marc to its summit; the return ring brings the hero back to the foot.
    ASSERT_TRUE(play->Choose("【ふもと：入口】", "2"));
    ASSERT_TRUE(play->Choose("【ふもと：広場】", "2"));
    ASSERT_TRUE(play->Choose("【ふもと：棘の道】", "1"));
    ASSERT_TRUE(play->Choose("【ふもと：中腹への道】", "1"));
    ASSERT_TRUE(play->Choose("【中腹：ふもとへの道】", "3"));
    ASSERT_TRUE(play->Choose("【中腹：険しい道】", "1"));
    ASSERT_TRUE(play->Choose("【中腹：マルク山の中心】", "1"));
    ASSERT_TRUE(play->Choose("【中腹：光が届かない場所】", "2"));
    ASSERT_TRUE(play->Choose("【中腹：山頂への道】", "1"));
    ASSERT_TRUE(play->Choose("【山頂：中腹への道】", "2"));
    ASSERT_TRUE(play->Choose("【山頂：英雄が歩いた道】", "1"));
    ASSERT_TRUE(play->Reach("-----【デュラハンを倒した】-----"));
    ASSERT_TRUE(play->Reach("【光の玉を手に入れた】"));
    ASSERT_TRUE(play->Choose("【山頂：英雄が眠る場所】", "2"));
    ASSERT_TRUE(play->Choose("-----<<アイテム一覧>>-----", "3"));
    ASSERT_TRUE(play->Reach("【リターンリング】を使った。入り口まで戻ります。"));
    ASSERT_TRUE(play->Choose("【ふもと：入口】", "1"));
    ASSERT_TRUE(play->WalkRoad("シーク～マルク山間", RouteEnd::B));

    // テッド joins for the orb; on to Paris and Calderon.
    ASSERT_TRUE(play->Choose("【シークの町】", "2"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "1"));
    ASSERT_TRUE(play->Reach("【テッドが仲間になった】"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "0"));
    ASSERT_TRUE(play->Choose(" 9] パリスの関所に向かう", "9"));
    ASSERT_TRUE(play->WalkRoad("シーク～パリス間", RouteEnd::A));
    ASSERT_TRUE(play->Reach("現在は通行可能です。"));
    ASSERT_TRUE(play->Choose("【パリスの関所】", "3"));
    ASSERT_TRUE(play->WalkRoad("パリス～カルデロン間", RouteEnd::A));

    // マルクス takes a hero of level 15.
    ASSERT_TRUE(play->Choose("【カルデロン市】", "2"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "3"));
    ASSERT_TRUE(play->Reach("【マルクスが仲間になった】"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "0"));

    // The meeting with the mayor, the night at the inn, the signing day.
    ASSERT_TRUE(play->Choose("【カルデロン市】", "8"));
    ASSERT_TRUE(play->Reach("【市長室】"));
    ASSERT_TRUE(play->Choose("【カルデロン市】", "7"));
    ASSERT_TRUE(play->Reach("【翌日】"));
    ASSERT_TRUE(play->Choose("【カルデロン市】", "8"));
    ASSERT_TRUE(play->Reach("【市長室前廊下】"));
    ASSERT_TRUE(play->Reach("【パリスの関所攻防戦】"));
    ASSERT_TRUE(play->WinWar());
    ASSERT_TRUE(play->Reach("【ウータイの通行証】を手に入れた"));
    ASSERT_TRUE(play->Reach("【赤月帝国～レガード師団陣営～】"));

    ASSERT_TRUE(play->Choose(kBaseMenu, "2"));
    ASSERT_TRUE(play->Reach("【トリスタンとの同盟】をお願いします。"));
    SaveAtBaseAndQuit();

    ExpectSavedAsChapter(Chapter::Base8, {"StoryProgress", "Scene", "MissionStage", "TeimEvents", "SheekEvents",
                                          "TedJoined", "MarcusJoined", "CompanionCount", "ArmyTroops",
                                          "HasReturnRing"});
}

// Progress 8 to 11: back through Paris to the fallen Calderon, Arles (アリス), Delos, the Utai
// checkpoint, Tristan: the refusal, ビックス and the slum, the siege, the base.
TEST_F(ChapterRun, BaseToTheBaseThroughTristan) {
    Start(Chapter::Base8);
    ASSERT_TRUE(play->Choose(kBaseMenu, "4"));
    ASSERT_TRUE(play->Choose("10] シークの町に向かう", "10"));
    ASSERT_TRUE(play->WalkRoad("テイム～シーク間", RouteEnd::A));
    ASSERT_TRUE(play->Choose(" 9] パリスの関所に向かう", "9"));
    ASSERT_TRUE(play->WalkRoad("シーク～パリス間", RouteEnd::A));
    ASSERT_TRUE(play->Choose("【パリスの関所】", "3"));
    ASSERT_TRUE(play->WalkRoad("パリス～カルデロン間", RouteEnd::A));

    // The fallen city: タニア tells of Arles.
    ASSERT_TRUE(play->Choose("【壊滅後のカルデロン市】", "2"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "1"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "0"));
    ASSERT_TRUE(play->Choose("5] アルルの町に向かう", "5"));
    ASSERT_TRUE(play->WalkRoad("カルデロン～アルル間", RouteEnd::A));

    // テルス tells of Delos; アリス joins.
    ASSERT_TRUE(play->Choose("【アルルの町】", "2"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "2"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "3"));
    ASSERT_TRUE(play->Reach("【アリスが仲間になった】"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "0"));
    ASSERT_TRUE(play->Choose(" 9] デロスの町に行く", "9"));
    ASSERT_TRUE(play->WalkRoad("アルル～デロス間", RouteEnd::A));

    // バロン tells of the Utai checkpoint, open since Paris was taken.
    ASSERT_TRUE(play->Choose("【デロスの町】", "2"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "3"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "0"));
    ASSERT_TRUE(play->Choose("10] ウータイの関所へ向かう", "10"));
    ASSERT_TRUE(play->WalkRoad("デロス～ウータイ間", RouteEnd::A));
    ASSERT_TRUE(play->Reach("現在は通行可能です。"));
    ASSERT_TRUE(play->Choose("3] トリスタン市に向かう", "3"));
    ASSERT_TRUE(play->WalkRoad("ウータイ～トリスタン間", RouteEnd::A));

    // The mayor refuses; ビックス shows the way to the slum; the wallet and the night.
    ASSERT_TRUE(play->Choose("【トリスタン市】", "8"));
    ASSERT_TRUE(play->Reach("【数分後】"));
    ASSERT_TRUE(play->Reach("【市長室】"));
    ASSERT_TRUE(play->Choose("【トリスタン市】", "2"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "3"));
    ASSERT_TRUE(play->Choose("【町民との会話】", "0"));
    ASSERT_TRUE(play->Choose("12] 貧民区に行く", "12"));
    ASSERT_TRUE(play->Reach("【ドンッ！！】"));
    ASSERT_TRUE(play->Reach("【次の日】"));
    ASSERT_TRUE(play->Reach("とにかく、もう一度市館に行ってみよう。"));

    // The siege: Tristan allied, フォッグ and ライアン join, back to the base.
    ASSERT_TRUE(play->Choose("【トリスタン市】", "8"));
    ASSERT_TRUE(play->Reach("【フォッグが仲間になった】"));
    ASSERT_TRUE(play->Reach("【ライアンが仲間になった】"));
    ASSERT_TRUE(play->Reach("【テイル湖の古城】"));
    ASSERT_TRUE(play->Choose(kBaseMenu, "2"));
    ASSERT_TRUE(play->Reach("【ガイア騎士団との同盟】をお願いします。"));
    SaveAtBaseAndQuit();

    ExpectSavedAsChapter(Chapter::Base11,
                         {"StoryProgress", "Scene", "MissionStage", "FoggJoined", "RyanJoined", "AliceJoined"});
    SaveRecord saved = Saved();
    const auto before = [](const char* name) { return *ChapterValue(Chapter::Base8, name); };
    EXPECT_EQ(saved["CompanionCount"], before("CompanionCount") + 3);
    EXPECT_EQ(saved["ArmyTroops"], before("ArmyTroops") + 300 + 1500 + 1500);
    EXPECT_TRUE(IsEventDone(saved["TristanEvents"], 5));
    EXPECT_TRUE(IsEventDone(saved["CalderonEvents"], 2));
    EXPECT_TRUE(IsEventDone(saved["ArlesEvents"], 3));
    EXPECT_TRUE(IsEventDone(saved["DelosEvents"], 2));
}

// Every chapter's save is whole, holds its chapter's progress and scene, and opens the game on
// the chapter's place (once that place is built).
class ChapterSaves : public testing::GameFixture {};

TEST_F(ChapterSaves, EachOpensTheGameOnItsPlace) {
    struct Case {
        Chapter Id;
        const char* Opening;
    };
    const Case kCases[] = {
        {Chapter::Mints4, "---------【ミンツの町】----------\n"},
        {Chapter::Base5, kBaseMenu},
        {Chapter::Base8, kBaseMenu},
        {Chapter::Base11, kBaseMenu},
        {Chapter::Base12, kBaseMenu},
        {Chapter::Tenroukaku13, "---------【天楼閣市】----------\n"},
        {Chapter::Base15, kBaseMenu},
        {Chapter::CastleTown16, "-----【バレンシア城下町】------\n"},
        {Chapter::ClearedGame, "-----【バレンシア城下町】------\n"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.Id));
        testing::TempDir folder;
        ASSERT_TRUE(testing::WriteChapterSave(folder.Path(), c.Id));
        SaveRecord saved(folder.Path() / kSaveFileName);
        ASSERT_TRUE(saved.IsWhole());
        EXPECT_EQ(saved["StoryProgress"], *ChapterValue(c.Id, "StoryProgress"));
        EXPECT_EQ(saved["Scene"], *ChapterValue(c.Id, "Scene"));

        g.state.StoryProgress = saved["StoryProgress"];
        if (FindSceneFunction(g, saved["Scene"]) == nullptr) continue;  // its place is not built yet
        testing::GameDriver game(folder.Path());
        ASSERT_TRUE(game.Started());
        game.CloseInput();
        EXPECT_TRUE(game.Expect(c.Opening));
        EXPECT_EQ(game.Wait(), 0);
    }
}

// Every road number 1..34 and every scene number 1..37 runs from the main loop's tables: each
// scene opens on its own place's screen (scene 9 on the city or its ruins, by the progress).
class MainLoopTables : public testing::GameFixture {};

TEST_F(MainLoopTables, EveryRoadAndEveryPlaceIsReached) {
    for (int road = 1; road <= kRouteCount; ++road) EXPECT_NE(FindRouteFunction(road), nullptr) << "road " << road;

    struct Case {
        int Scene;
        int16_t Progress;
        const char* Opening;
    };
    const Case kScenes[] = {
        {1, 4, "---------【ミンツの町】----------\n"},
        {2, 4, "---------【港町テイム】----------\n"},
        {3, 4, "---<<テイル湖の古城【1F：船着場】>>---\n"},
        {4, 5, "【赤月帝国】"},
        {5, 5, "-------【テイル湖の古城】--------\n1] ステータスを見る\n"},
        {6, 4, "---------【シークの町】----------\n"},
        {7, 4, "--------【パリスの関所】---------\n"},
        {8, 4, "----<<マルク山【ふもと：入口】>>----\n"},
        {9, 5, "--------【カルデロン市】---------\n"},
        {9, 8, "-----【壊滅後のカルデロン市】------\n"},
        {10, 5, "---------【ガリアの村】----------\n"},
        {11, 5, "---------【アルルの町】----------\n"},
        {12, 5, "---------【ダオスの町】----------\n"},
        {13, 5, "---------【デロスの町】----------\n"},
        {14, 5, "---<<ジーンの洞窟【浅奥：入口】>>---\n"},
        {15, 5, "------<<ギザ山【入口】>>------\n"},
        {16, 8, "-------【ウータイの関所】--------\n"},
        {17, 11, "-------【クロンの関所】--------\n"},
        {18, 8, "--------【トリスタン市】---------\n"},
        {19, 8, "---------【カクの町】----------\n"},
        {20, 8, "---<<復讐の塔【1F：入口】>>---\n"},
        {21, 12, "-----【キーロフの関所】------\n"},
        {22, 8, "---------【名も無き村】----------\n"},
        {23, 11, "---------【シリアの町】----------\n"},
        {24, 11, "-------【ガイア騎士団市】--------\n"},
        {25, 11, "----<<エルフの森【入口】>>----\n"},
        {26, 12, "---------【渚庵の町】----------\n"},
        {27, 13, "---<<ドワーフの洞窟【浅奥：入口】>>---\n"},
        {28, 12, "---------【天楼閣市】----------\n"},
        {29, 15, "--------【旧都ミリア】---------\n"},
        {30, 15, "---<<アースの洞窟【入口】>>---\n"},
        {31, 15, "-----<<古の森【入口】>>-----\n"},
        {32, 15, "---<<ゴルゴダの丘【入口】>>---\n"},
        {33, 15, "-----【虎龍門の関所】------\n"},
        {34, 15, "--------【ソン自治区】---------\n"},
        {35, 16, "---<<白帝山【入り口】>>---\n"},
        {36, 16, "-----【バレンシア城下町】------\n"},
        {37, 16, "---<<バレンシア王宮【1F：入口】>>---\n"},
    };
    for (const Case& c : kScenes) {
        SCOPED_TRACE(c.Scene);
        g.state = GameState{};
        g.flags = LoopFlags{};
        g.travel = Travel{};
        g.state.StoryProgress = c.Progress;
        g.state.Scene = static_cast<int16_t>(c.Scene);
        PlaceFunction place = FindSceneFunction(g, c.Scene);
        ASSERT_NE(place, nullptr);
        // A few Enters carry the opening past its first pauses; every menu then reads 0 until the
        // input ends.
        console.AddInput("\n\n\n\n");
        try {
            place(g);
        } catch (const InputClosed&) {
        }
        EXPECT_NE(Out().find(c.Opening), std::string::npos);
    }
}

}  // namespace
}  // namespace lambert
