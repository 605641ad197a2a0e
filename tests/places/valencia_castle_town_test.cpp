/*
 * Tests the Valencia castle town hub by typing lines into the console, running
 * VillageValenciaCastleTown once and comparing the whole printed output. The fixture sets story
 * progress 16 and the castle-town scene. The shared strings are the hub and the screens of Mash's
 * question, which tests join into expected output. The cases cover what each hub number does,
 * including the save that a later Game resumes from and the palace storm that leaves the travel
 * fields alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/console_io.h"
#include "core/main_loop.h"
#include "core/save.h"
#include "places/towns.h"
#include "support/game_fixture.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;
using testing::kInvalid;
using testing::kQuit;

using testing::GameFixture;

const std::string kHub =
    "-----【バレンシア城下町】------\n"
    "1] ステータスを見る\n"
    "2] 休憩する\n"
    "3] マッシュに話しかける\n"
    "4] ミンツの町に向かう\n"
    "5] ゲームを終了する\n"
    "0] ゲームをセーブする\n"
    "-------------------------------\n" +
    kPrompt;
const std::string kMashAsks = "マッシュ：\n 「バレンシア王宮に突入しますか？」 [▼]\n\n";
const std::string kYesNo = "---【セレクトメニュー】---\n1] はい\n2] いいえ\n--------------------------\n" + kPrompt;
const std::string kMashWaits = "マッシュ：\n 「では、準備ができたら話かけてください。」 [▼]\n\n";

class CastleTown : public GameFixture {
protected:
    CastleTown() {
        g.state.StoryProgress = 16;
        g.state.Scene = static_cast<int16_t>(SceneId::ValenciaCastleTown);
    }
};

// Numbers 6, 9, -1 and 13 each just redraw the hub without the invalid message that the yes/no
// menu prints. Then 5 quits.
TEST_F(CastleTown, OtherNumbersShowTheHubAgainWithoutAWord) {
    Type("6", "9", "-1", "13", "5", "");
    VillageValenciaCastleTown(g);
    EXPECT_EQ(Out(), kHub + kHub + kHub + kHub + kHub + kQuit);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    // Scene number 36 is looked up to this town's function.
    EXPECT_EQ(FindSceneFunction(g, 36), &VillageValenciaCastleTown);
}

// The first Type queues the save and its pause, and the second queues the quit. The Game built
// from the save file then shows this hub first, because the castle town is the scene that was
// saved.
TEST_F(CastleTown, AnEmptyLineSavesAndTheSaveResumesHere) {
    Type("", "");
    Type("5", "");
    VillageValenciaCastleTown(g);
    EXPECT_EQ(Out(), kHub + "データを保存しました [▼]\n\n" + kHub + kQuit);

    Game loaded(console, rng, clock, SavePath().string());
    Type("5", "");
    EXPECT_EQ(RunProgram(loaded), 0);
    EXPECT_EQ(Out(), kHub + kQuit);
}

TEST_F(CastleTown, TheRestIsFreeAndTheGoldIsLeftAlone) {
    g.state.Hp = 1;
    g.state.Wp = 0;
    g.state.Gold = -5;  // a town would make this 30000
    Type("2", "", "2", "", "5", "");
    VillageValenciaCastleTown(g);
    const std::string rest = "ランベルト\n 「少し休憩していこう。」 [▼]\n\n";
    EXPECT_EQ(Out(), kHub + rest + kHub + rest + kHub + kQuit);
    // Both rests start from Hp 1 and Wp 0 and end at the maximum values, and no gold is charged or
    // given.
    EXPECT_EQ(g.state.Hp, g.state.MaxHp);
    EXPECT_EQ(g.state.Wp, g.state.MaxWp);
    EXPECT_EQ(g.state.Gold, -5);
}

TEST_F(CastleTown, MashAsksAgainOnlyWhenTalkedToAgain) {
    Type("3", "", "7", "", "2", "", "3", "", "2", "", "5", "");
    VillageValenciaCastleTown(g);
    // Typing 7 inside the yes/no menu prints the invalid message and the menu again. Choosing 2
    // goes back to the hub, and Mash asks again only after 3 is chosen a second time.
    EXPECT_EQ(Out(), kHub + kMashAsks + kYesNo + kInvalid + kYesNo + kMashWaits + kHub + kMashAsks + kYesNo +
                         kMashWaits + kHub + kQuit);
    EXPECT_EQ(g.state.Scene, 36);
}

TEST_F(CastleTown, YesStormsThePalaceWithoutARoad) {
    g.travel.Route = 0;
    g.travel.RouteEntrySide = 10;
    Type("3", "", "1");
    VillageValenciaCastleTown(g);
    EXPECT_EQ(Out(), kHub + kMashAsks + kYesNo);
    // Answering yes sets scene 37 and both leave flags. Route 0 and entry side 10 stay as they
    // were, so no road is taken.
    EXPECT_EQ(g.state.Scene, 37);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.LeaveMenu, 1);
    EXPECT_EQ(g.travel.Route, 0);
    EXPECT_EQ(g.travel.RouteEntrySide, 10);
}

TEST_F(CastleTown, TheRoadToMints) {
    Type("4");
    VillageValenciaCastleTown(g);
    // Only the hub is printed. Choosing 4 sets the Mints road, entered from side 0, and clears
    // Scene.
    EXPECT_EQ(Out(), kHub);
    EXPECT_EQ(g.travel.Route, static_cast<int16_t>(RouteId::ValenciaMints));
    EXPECT_EQ(g.travel.RouteEntrySide, 0);
    EXPECT_EQ(g.state.Scene, 0);
}

}  // namespace
}  // namespace lambert
