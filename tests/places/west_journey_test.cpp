// A journey through the west from a saved game: Mints, the road to Teim, on to Sheek for テッド's
// quest, up Mount Marc for the light orb and back to Sheek, where テッド joins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/save.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::GameFixture;

class WestJourney : public GameFixture {
protected:
    void Typed(const std::vector<std::string>& lines) {
        for (const std::string& l : lines) Type(l);
    }
    void Pauses(int n) { console.AddInput(std::string(static_cast<std::size_t>(n), '\n')); }
};

TEST_F(WestJourney, FromMintsToTheSummitOfMountMarcAndBackToSheek) {
    // Saved in Mints after the castle was taken, with サン's road to Sheek already open.
    g.state.StoryProgress = 5;
    g.state.Scene = 1;
    g.state.TeimEvents = 14;
    // A hero who strikes first and fells the guardian in one blow.
    g.state.Speed = 1000;
    g.state.Power = 1000;
    g.state.ExpToNext = 30000;
    Pauses(1);  // the save's message
    ASSERT_EQ(SaveGame(g), 0);
    Out();

    Typed({"8", "2", "2", "2", "2"});       // Mints onto road 1, through to Teim
    Typed({"10", "2", "2", "2", "2"});      // Teim onto road 2, through to Sheek
    Typed({"2", "1", "", "", "1", "", "0"});  // テッド's quest accepted
    Typed({"10", "2", "2", "2", "2"});      // Sheek onto road 4, through to Mount Marc
    Typed({"2", "2", "1", "1", "3", "1", "1", "2", "1", "2", "1"});  // up to the summit
    Pauses(6);                                                      // the guardian's scene,
    console.AddInput("\n1\n\n\n");  // the fight (banner, one blow, its pause, the victory's pause)
    Pauses(2);                       // and the orb
    Typed({"1", "2", "1", "2", "3", "2", "2", "1", "2", "2", "1"});  // down to the entrance
    Typed({"1", "1", "1", "1", "1"});       // out onto road 4, back into Sheek
    Typed({"2", "1", "", "", "0"});          // テッド joins
    Typed({"0", "", "11", ""});              // save, then quit
    // No monster on the way: 2 and 2 rolls on each road, 10 up and 10 down the mountain; the
    // guardian's ground and the hero's blow.
    const int draws = 2 * 4 + 10 + 3 + 10;
    for (int i = 0; i < draws; ++i) rng.Push(2);

    Game loaded(console, rng, clock, SavePath().string());
    EXPECT_EQ(RunProgram(loaded), 0);
    std::string out = Out();
    EXPECT_EQ(console.InputLeft(), 0u);
    EXPECT_EQ(rng.Taken(), draws);

    const char* milestones[] = {
        "---------【ミンツの町】----------\n",
        "-----<<ミンツ～テイム間①>>-----\n",
        "---------【港町テイム】----------\n",
        "-----<<テイム～シーク間①>>-----\n",
        "---------【シークの町】----------\n",
        "テッド：\n 「それじゃ、ヨロシク。」 [▼]\n\n",
        "10] マルク山に向かう\n",
        "----<<シーク～マルク山間①>>----\n",
        "----<<マルク山【ふもと：入口】>>----\n",
        "---【デュラハンが襲ってきた】--- [▼]",
        " 【光の玉を手に入れた】 [▼]\n\n",
        "---<<マルク山【山頂：英雄が眠る場所】>>---\n",
        "----<<マルク山【ふもと：入口】>>----\n",
        "----<<シーク～マルク山間④>>----\n",
        "---------【シークの町】----------\n",
        "【テッドが仲間になった】 [▼]\n\n\n",
        "データを保存しました [▼]\n\n",
        "お疲れ様でした。 [▼]\n",
    };
    std::size_t at = 0;
    for (const char* m : milestones) {
        at = out.find(m, at);
        ASSERT_NE(at, std::string::npos) << m << "\n" << out;
        ++at;
    }

    // The save made in Sheek holds the orb and the new companion.
    Game reloaded(console, rng, clock, SavePath().string());
    ASSERT_EQ(LoadGame(reloaded), 0);
    EXPECT_EQ(reloaded.state.Scene, 6);
    EXPECT_EQ(reloaded.state.SheekEvents, 10);
    EXPECT_EQ(reloaded.state.TedJoined, 1);
    EXPECT_EQ(reloaded.state.ArmyTroops, 2500);
    EXPECT_EQ(reloaded.state.CompanionCount, 1);
    EXPECT_EQ(reloaded.state.TeimEvents, 14);
    EXPECT_EQ(reloaded.state.Gold, 600);  // the guardian's gold
    Out();
}

}  // namespace
}  // namespace lambert
