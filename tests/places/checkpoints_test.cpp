/*
 * Checks the gated checkpoint screens and the Paris checkpoint against exact transcripts built
 * from one table of cases. Each row gives the screen function, the progress from which it opens,
 * the open and closed banner and footer texts, and the back and onward road lines with their
 * routes. A closed screen offers only the way back; an open one adds the way on. Taking a road
 * sets the route, entry side, scene 0 and the leave flag, which ExpectRoad checks together.
 */
#include "places/checkpoints.h"

#include <gtest/gtest.h>

#include "core/status.h"
#include "places/towns.h"
#include "support/game_fixture.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;

using testing::GameFixture;

const std::string kGuardOpen = "衛兵：\n 「現在は通行可能です。」 [▼]\n\n";
const std::string kGuardClosed = "衛兵：\n 「現在は通行は許可されていません。」 [▼]\n\n";

struct Case {
    void (*run)(Game&);
    int openFrom;
    const char* openBanner;
    const char* closedBanner;
    const char* openFooter;
    const char* closedFooter;
    const char* backLine;
    int backRoute;
    const char* onLine;
    int onRoute;
};

// Kirov and Koryumon use different dash widths open and closed, so banners and footers are stored
// for each state.
const Case kGated[] = {
    {CheckpointUtai, 8, "-------【ウータイの関所】--------\n", "-------【ウータイの関所】--------\n",
     "---------------------------------\n", "---------------------------------\n", "2] デロスの町に向かう\n", 13,
     "3] トリスタン市に向かう\n", 15},
    {CheckpointKron, 11, "-------【クロンの関所】--------\n", "-------【クロンの関所】--------\n",
     "-------------------------------\n", "-------------------------------\n", "2] ダオスの町に向かう\n", 14,
     "3] シリアの町に向かう\n", 21},
    {CheckpointKirov, 12, "-----【キーロフの関所】------\n", "------【キーロフの関所】-------\n",
     "-----------------------------\n", "-------------------------------\n", "2] カクの町に向かう\n", 19,
     "3] 渚庵の町に向かう\n", 24},
    {CheckpointKoryumon, 15, "-----【虎龍門の関所】------\n", "------【虎龍門の関所】-------\n",
     "---------------------------\n", "-----------------------------\n", "2] 旧都ミリアに向かう\n", 31,
     "3] ソン自治区に向かう\n", 32},
};

std::string OpenScreen(const Case& c) {
    return kGuardOpen + c.openBanner + "1] ステータスを見る\n" + c.backLine + c.onLine + c.openFooter + kPrompt;
}
std::string ClosedScreen(const Case& c) {
    return kGuardClosed + c.closedBanner + "1] ステータスを見る\n" + c.backLine + c.closedFooter + kPrompt;
}

class Checkpoints : public GameFixture {
protected:
    void ExpectRoad(int route, int side, const char* name) {
        EXPECT_EQ(g.travel.Route, route) << name;
        EXPECT_EQ(g.travel.RouteEntrySide, side) << name;
        EXPECT_EQ(g.state.Scene, 0) << name;
        EXPECT_EQ(g.flags.LeaveScene, 1) << name;
    }
};

TEST_F(Checkpoints, ClosedBelowTheirProgressWithTheWayBackOnly) {
    for (const Case& c : kGated) {
        // One below openFrom is the last closed progress. The status screen is captured first
        // through ShowStatus, so it can be spliced into the expected transcript.
        g.state.StoryProgress = static_cast<int16_t>(c.openFrom - 1);
        g.state.Scene = 16;
        Type("", "0");
        ShowStatus(g);
        const std::string status = Out();
        // Status, 3 while closed and an empty line each show the guard and the menu again.
        Type("", "1", "", "0", "", "3", "", "", "", "2");
        c.run(g);
        const std::string screen = ClosedScreen(c);
        // Four screens appear: the first one, one after the status screen, one after the refused
        // 3, and one after the empty answer.
        EXPECT_EQ(Out(), screen + status + screen + screen + screen) << c.backLine;
        ExpectRoad(c.backRoute, 1, c.backLine);
        // Leaving a closed checkpoint leaves no save file behind.
        EXPECT_FALSE(std::filesystem::exists(SavePath()));
    }
}

TEST_F(Checkpoints, OpenFromTheirProgressWithTheWayOn) {
    for (const Case& c : kGated) {
        // The way on must appear at the exact opening progress and also at 16.
        for (int progress : {c.openFrom, 16}) {
            g.state.StoryProgress = static_cast<int16_t>(progress);
            Type("", "3");
            c.run(g);
            EXPECT_EQ(Out(), OpenScreen(c)) << c.onLine;
            ExpectRoad(c.onRoute, 0, c.onLine);
        }
        // The way back is also offered when the checkpoint is open, and it is entered at side 1.
        Type("", "2");
        c.run(g);
        Out();
        ExpectRoad(c.backRoute, 1, c.backLine);
    }
}

TEST_F(Checkpoints, ParisIsAlwaysOpenAndItsGuardSpeaksWhileItsWordIsOne) {
    // openFrom 0 and the null closed texts are never read, because only OpenScreen is built for
    // Paris.
    const Case paris{CheckpointParis, 0, "--------【パリスの関所】---------\n", nullptr, "---------------------------------\n",
                     nullptr, "2] シークの町に向かう\n", 3, "3] カルデロン市に向かう\n", 5};
    g.state.StoryProgress = 4;
    // 9 is not a Paris choice, so the guard and the menu are shown again before 3 takes the way
    // on.
    Type("", "9", "", "3");
    CheckpointParis(g);
    EXPECT_EQ(Out(), OpenScreen(paris) + OpenScreen(paris));
    ExpectRoad(5, 0, "way on");

    Type("", "2");
    CheckpointParis(g);
    Out();
    ExpectRoad(3, 1, "way back");

    // A word changed by a damaged save silences the guard; the menu stays.
    g.state.ParisCheckpointEvents = 2;
    Type("3");
    CheckpointParis(g);
    // substr by the guard text's byte length strips exactly its opening speech.
    EXPECT_EQ(Out(), OpenScreen(paris).substr(kGuardOpen.size()));
}

}  // namespace
}  // namespace lambert
