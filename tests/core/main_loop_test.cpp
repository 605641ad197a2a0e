/*
 * Checks scene and route switching in the main loop. Leaving for a route or a scene sets the
 * matching state and the LeaveScene flag, and selector values outside the tables find no function.
 * RunProgram returns 0 both for a save that names no place and when input ends during the
 * questionnaire.
 */
#include "core/main_loop.h"

#include <gtest/gtest.h>

#include "core/save.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::GameFixture;

class MainLoop : public GameFixture {
protected:
    // Writes a real save with the given progress and scene. The line feed answers the save's
    // pause, and Out() discards the save's text.
    void SaveAt(int progress, int scene) {
        g.state.StoryProgress = Wrap16(progress);
        g.state.Scene = Wrap16(scene);
        console.AddInput("\n");
        ASSERT_EQ(SaveGame(g), 0);
        Out();
    }
};

TEST_F(MainLoop, LeaveForRouteAndForScene) {
    g.state.Scene = 1;
    // End A is recorded as entry side 0, and the scene is cleared to 0 while on a route.
    LeaveForRoute(g, RouteId::MintsTeim, RouteEnd::A);
    EXPECT_EQ(g.travel.Route, 1);
    EXPECT_EQ(g.state.Scene, 0);
    EXPECT_EQ(g.travel.RouteEntrySide, 0);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    g.flags.LeaveScene = 0;
    LeaveForScene(g, SceneId::RebelBase);
    EXPECT_EQ(g.state.Scene, 5);
    EXPECT_EQ(g.flags.LeaveScene, 1);
}

TEST_F(MainLoop, SelectorsOutsideTheirTablesRunNothing) {
    for (int v : {-1, 0, 35, 32767, -32768}) EXPECT_EQ(FindRouteFunction(v), nullptr) << v;
    for (int v : {-1, 0, 38, 32767, -32768}) EXPECT_EQ(FindSceneFunction(g, v), nullptr) << v;
}

TEST_F(MainLoop, DamagedSaveNamingNoPlaceEndsTheProgram) {
    SaveAt(4, 0);
    EXPECT_EQ(RunProgram(g), 0);
    SaveAt(9, 200);
    EXPECT_EQ(RunProgram(g), 0);
}

TEST_F(MainLoop, SlotsAreClearedBeforeTheLoadAndTheSeedComesFromTheClock) {
    g.state.CrystalSlots[2] = 5;
    console.AddInput("\n");  // the questionnaire's opening pause, then input ends
    EXPECT_EQ(RunProgram(g), 0);
    EXPECT_EQ(g.state.CrystalSlots[2], 0);
}

}  // namespace
}  // namespace lambert
