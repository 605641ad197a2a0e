// The whole prologue in one start, in-process: the program entry with the real generator seeded
// from a fixed clock, a player who answers every screen, from an empty folder to the hub of Mints.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/save.h"
#include "story/prologue_player.h"
#include "story/story_fixture.h"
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

    ASSERT_TRUE(console.Player().ReachedMints()) << testing::TailOf(console.Output(), 2000);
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

std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A defeat in the first or third chapter, or the capital's quit line, ends the program inside the
// prologue with the last save untouched; the next start resumes from that save.
TEST(PrologueChain, AnEndInsideThePrologueResumesAtTheLastSave) {
    struct Case {
        const char* Name;
        std::function<void(GameState&)> Saved;
        std::vector<const char*> Answers;
        std::vector<int> Draws;
        int Progress;        // when the program ends
        const char* Resume;  // what the next start shows first
    };
    const Case cases[] = {
        {"a defeat in the forest",
         [](GameState& s) {
             s.StoryProgress = 1;
             s.Hp = 1;
         },
         {"1"},
         {0},  // roll 0 on the first path: the apprentice, who strikes first
         1,
         "【バレンシア皇宮】\n\nアルヴィンスⅣ世：\n"},
        {"the capital's quit line",
         [](GameState& s) {
             s.StoryProgress = 2;
             s.PrologueReportDone = 1;
         },
         {"9"},
         {},
         2,
         "------【バレンシア城下町】-------\n"},
        {"a defeat against the imperial soldier",
         [](GameState& s) {
             s.StoryProgress = 2;
             s.PrologueReportDone = 1;
             s.Hp = 1;
         },
         {"8"},
         {},
         3,
         "------【バレンシア城下町】-------\n"},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        const std::string path = (dir.Path() / kSaveFileName).string();
        ScriptedRng rng;
        ManualClock clock{1000};
        {
            testing::AnsweringConsole console;
            Game saver(console, rng, clock, path);
            c.Saved(saver.state);
            ASSERT_EQ(SaveGame(saver), 0);
        }
        const std::string saved = ReadBytes(path);

        testing::AnsweringConsole console;
        for (const char* a : c.Answers) console.AddAnswer(a);
        for (int d : c.Draws) rng.Push(d);
        Game g(console, rng, clock, path);
        EXPECT_EQ(RunProgram(g), 0);
        std::string out = console.TakeOutput();
        EXPECT_EQ(g.state.StoryProgress, c.Progress) << c.Name;
        EXPECT_EQ(g.flags.QuitRequested, 1) << c.Name;
        EXPECT_EQ(g.flags.GameOver, c.Progress == 2 ? 0 : 1) << c.Name;
        EXPECT_EQ(out.find("ミンツの町】-"), std::string::npos) << c.Name;
        EXPECT_EQ(console.AnswersLeft(), 0u) << c.Name;
        EXPECT_EQ(ReadBytes(path), saved) << c.Name;

        testing::AnsweringConsole next;
        Game again(next, rng, clock, path);
        RunProgram(again);  // ends at the first menu, with no answer left
        EXPECT_EQ(next.TakeOutput().rfind(c.Resume, 0), 0u) << c.Name;
    }
}

}  // namespace
}  // namespace lambert
