// A new game played on the built binary from an empty folder, at a fixed time so the generator's
// seed is known: the questionnaire, the three chapters of the prologue and into the hub of Mints,
// where the player saves and quits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "core/main_loop.h"
#include "core/save.h"
#include "e2e/driver.h"
#include "story/prologue_player.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PrologueEndToEnd, FromTheQuestionnaireIntoTheHubOfMints) {
    // The fixed time is read in the zone of the game's environment: UTC on every machine.
    setenv("TZ", "UTC", 1);
    testing::TempDir dir;
    testing::GameDriver game(dir.Path(), "2026-01-01 00:00:00");
    ASSERT_TRUE(game.Started());

    testing::ProloguePlayer player;
    std::string transcript;
    for (int answers = 0; !player.ReachedMints(); ++answers) {
        ASSERT_LT(answers, 5000) << "the prologue does not end";
        std::optional<std::string> screen = game.NextScreen();
        ASSERT_TRUE(screen) << "the game stopped before Mints:\n" << testing::TailOf(transcript, 1500);
        transcript += *screen;
        std::optional<std::string> answer = player.Answer(*screen);
        if (!answer) break;
        game.Type(*answer);
    }
    ASSERT_TRUE(player.ReachedMints()) << testing::TailOf(transcript, 1500);

    // The key screens, in the order they came.
    std::size_t at = 0;
    for (const char* text : {"データを保存しました [▼]", "【バレンシア皇宮】\n\nアルヴィンスⅣ世：\n",
                             "-----<<ミスティの森【入り口】>>-----\n1] 北に進む\n2] アイテムを使う\n0] ステータスを見る\n",
                             "---<<ミスティの森【初心者の道】>>---\n", "---【盗賊の頭が襲ってきた】--- [▼]",
                             "【バレンシア騎士団】\n\nランベルト：\n", "------【バレンシア城下町】-------\n1] ステータスを見る\n",
                             "武器屋のオヤジ：「お買い上げありがとうございました。」 [▼]", "宿屋の主人：「ごゆっくりどうぞ。」 [▼]",
                             "【バレンシア皇宮】\n\nランベルト：\n", "\n\n次の日。 [▼]", "---【帝国兵が襲ってきた】--- [▼]",
                             "【マッシュの家の中】 [▼]", "---------【ミンツの町】----------\n 1] ステータスを見る\n"}) {
        std::size_t found = transcript.find(text, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << text;
        at = found + 1;
    }
    EXPECT_EQ(transcript.find("再起不能"), std::string::npos);

    // Save in Mints, then quit.
    game.Type("0");
    ASSERT_TRUE(game.Expect("データを保存しました [▼]"));
    game.Type("");
    ASSERT_TRUE(game.Expect("---------【ミンツの町】----------"));
    ASSERT_TRUE(game.Expect("Input Number>>"));
    game.Type("11");
    ASSERT_TRUE(game.Expect("お疲れ様でした。 [▼]"));
    game.Type("");
    game.CloseInput();
    EXPECT_EQ(game.Wait(), 0);

    const std::string save = ReadBytes(dir.Path() / kSaveFileName);
    ASSERT_EQ(save.size(), 210u);
    ScriptedConsole quiet;
    LcgRng rng;
    ManualClock clock;
    Game loaded(quiet, rng, clock, (dir.Path() / kSaveFileName).string());
    ASSERT_EQ(LoadGame(loaded), 0);
    EXPECT_EQ(loaded.state.StoryProgress, 4);
    EXPECT_EQ(loaded.state.Scene, 1);
    EXPECT_EQ(loaded.state.PrologueReportDone, 1);
    EXPECT_EQ(loaded.state.Weapon, 2);
    EXPECT_EQ(loaded.state.Armor, 1);
    EXPECT_GE(loaded.state.Lv, 4);

    // The same start in-process, seeded with the same second, writes the same bytes: the run above
    // was the seeded one, not one that happened to pass.
    testing::TempDir again;
    testing::PlayingConsole console;
    ManualClock fixed{1767225600};
    Game replay(console, rng, fixed, (again.Path() / kSaveFileName).string());
    console.AddInput("0\n\n11\n\n");
    RunProgram(replay);
    EXPECT_EQ(ReadBytes(again.Path() / kSaveFileName), save);
}

}  // namespace
}  // namespace lambert
