/*
 * Tests of the Gaia Knight City screen. Each test queues typed lines with Type, calls
 * TownGaiaKnightCity once and then compares the captured Out() text and the game state with what
 * it expects. kHub and kTalkMenu are the exact screens, each ending in kPrompt, so any change to
 * the menu text or ruling must be made here too.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/console_io.h"
#include "core/main_loop.h"
#include "places/towns.h"
#include "support/game_fixture.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;
using testing::kInvalid;
using testing::kQuit;

using testing::GameFixture;

// The hub's own choices are 8 (city hall) and 9 (the road to Siria). 10 quits and 0 saves, so the
// tests use any number above 10 to check the refusal.
const std::string kHub =
    "-------【ガイア騎士団市】--------\n"
    " 1] ステータスを見る\n"
    " 2] 町の人の話を聞く\n"
    " 3] 武器屋に行く\n"
    " 4] 防具屋に行く\n"
    " 5] 道具屋に行く\n"
    " 6] クリスタル屋に行く\n"
    " 7] 宿屋に行く\n"
    " 8] ガイア騎士団市館に行く\n"
    " 9] シリアの町に向かう\n"
    "10] ゲームを終了する\n"
    " 0] ゲームをセーブする\n"
    "---------------------------------\n" +
    kPrompt;

const std::string kTalkMenu =
    "-----------【町民との会話】-----------\n"
    "1] 兵士志願のジャックと話す\n"
    "2] 科学者のアインと話す\n"
    "3] きこりのガッシュと話す\n"
    "0] 町民との話はこのぐらいにしよう\n"
    "--------------------------------------\n" +
    kPrompt;

class GaiaKnightCity : public GameFixture {
protected:
    // Every test starts in the city's scene. The hall test checks that the scene is still this one
    // after quitting.
    GaiaKnightCity() { g.state.Scene = static_cast<int16_t>(SceneId::GaiaKnightCity); }
};

TEST_F(GaiaKnightCity, TheMainLoopRunsTheCityForScene24) {
    // The main loop's scene table maps id 24 to this town's function.
    EXPECT_EQ(FindSceneFunction(g, 24), &TownGaiaKnightCity);
}

// Before the chapter the city hall prints nothing; after it only the mayor's refusal.
TEST_F(GaiaKnightCity, TheCityHallOutsideItsChapter) {
    const std::string refusal = "ギース：\n 「ええい！帰れ帰れ！」 [▼]\n\n";
    // Progress 4 and 10 expect the hall to print nothing at all. Progress 12 and 16 expect the
    // refusal, which ends in a pause that needs one more empty line.
    struct Case {
        int16_t progress;
        std::string hall;
    } cases[] = {{4, ""}, {10, ""}, {12, refusal}, {16, refusal}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        g.state.StoryProgress = c.progress;
        // Two visits per case show that a repeat visit neither prints anything new nor advances
        // StoryProgress.
        for (int visit = 0; visit < 2; ++visit) {
            Type("8");
            if (!c.hall.empty()) Type("");  // the refusal's pause
        }
        // "10" quits and the empty line answers the quit message's pause.
        Type("10", "");
        TownGaiaKnightCity(g);
        EXPECT_EQ(Out(), kHub + c.hall + kHub + c.hall + kHub + kQuit);
        EXPECT_EQ(g.state.StoryProgress, c.progress);
        EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::GaiaKnightCity));
    }
}

TEST_F(GaiaKnightCity, NumbersAboveTheQuitLineAreRefusedAndNineLeavesForSiria) {
    g.state.StoryProgress = 11;
    // "11" and "-1" are each refused with kInvalid, and each refusal is followed by an empty line
    // for its pause. "9" then leaves on route 22 from side 1 and clears the scene to 0.
    Type("11", "", "-1", "", "9");
    TownGaiaKnightCity(g);
    EXPECT_EQ(Out(), kHub + kInvalid + kHub + kInvalid + kHub);
    EXPECT_EQ(g.travel.Route, 22);
    EXPECT_EQ(g.travel.RouteEntrySide, 1);
    EXPECT_EQ(g.state.Scene, 0);
    EXPECT_EQ(g.state.StoryProgress, 11);
}

TEST_F(GaiaKnightCity, TheTownspeople) {
    // "2" opens the talk menu. 1, 2 and 3 are the three townsfolk, each followed by an empty line
    // for their pause. "4" gets kInvalid and its pause, "0" returns to the hub, and "10" with ""
    // quits.
    Type("2", "1", "", "2", "", "3", "", "4", "", "0", "10", "");
    TownGaiaKnightCity(g);
    std::string out = Out();
    // A find result of 0 means the output begins with the hub, the talk menu and the start of
    // Jack's speech.
    EXPECT_EQ(out.find(kHub + kTalkMenu +
                       "ジャック：\n 「このガリア騎士団市は文字通り騎士団から都市に発展したんだ。\n　 "),
              0u);
    EXPECT_NE(out.find("」 [▼]\n\n" + kTalkMenu + "アイン：\n 「"), std::string::npos);
    EXPECT_NE(out.find("」 [▼]\n\n" + kTalkMenu + "ガッシュ：\n 「"), std::string::npos);
    EXPECT_TRUE(out.ends_with("」 [▼]\n\n" + kTalkMenu + kInvalid + kTalkMenu + kHub + kQuit));
}

}  // namespace
}  // namespace lambert
