// The whole prologue in one start, in-process: the program entry with the real generator seeded
// from a fixed clock, a player who answers every screen, from an empty folder to the hub of Mints.
#include <gtest/gtest.h>

#include <string>

#include "core/main_loop.h"
#include "core/save.h"
#include "story/prologue_player.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

// 2026-01-01 00:00:00 UTC, the time the end-to-end run is started at.
constexpr int64_t kSeedTime = 1767225600;

TEST(PrologueChain, ANewGamePlaysIntoTheHubOfMintsInOneStart) {
    testing::TempDir dir;
    testing::PlayingConsole console;
    LcgRng rng;
    ManualClock clock{kSeedTime};
    Game g(console, rng, clock, (dir.Path() / kSaveFileName).string());
    // At the hub of Mints the player stops: save there, then quit.
    console.AddInput("0\n\n11\n\n");
    EXPECT_EQ(RunProgram(g), 0);
    EXPECT_TRUE(console.UnencodableTexts().empty());

    ASSERT_TRUE(console.Player().ReachedMints()) << console.Output().substr(console.Output().size() - 2000);
    EXPECT_GE(console.Player().Fights(), 3);  // some bandits, their chief and the soldier
    const std::string out = console.Output();
    std::size_t at = 0;
    for (const char* screen : {"データを保存しました [▼]", "【バレンシア皇宮】", "-----<<ミスティの森【入り口】>>-----",
                               "---【盗賊の頭が襲ってきた】--- [▼]", "【バレンシア騎士団】",
                               "------【バレンシア城下町】-------", "【バレンシア皇宮】", "次の日。 [▼]",
                               "---【帝国兵が襲ってきた】--- [▼]", "【マッシュの家の中】 [▼]",
                               "---------【ミンツの町】----------", "データを保存しました [▼]", "お疲れ様でした。 [▼]"}) {
        at = out.find(screen, at);
        ASSERT_NE(at, std::string::npos) << screen;
    }
    EXPECT_EQ(g.state.StoryProgress, 4);
    EXPECT_EQ(g.state.Scene, 1);

    // The save made in Mints holds the main game's start.
    ScriptedConsole quiet;
    Game loaded(quiet, rng, clock, (dir.Path() / kSaveFileName).string());
    ASSERT_EQ(LoadGame(loaded), 0);
    EXPECT_EQ(loaded.state.StoryProgress, 4);
    EXPECT_EQ(loaded.state.Scene, 1);
    EXPECT_EQ(loaded.state.PrologueReportDone, 1);
    EXPECT_EQ(loaded.state.Weapon, 2);  // the battle axe from the capital
    EXPECT_GE(loaded.state.Lv, 4);
}

}  // namespace
}  // namespace lambert
