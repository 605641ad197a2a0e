/*
 * Tests the two endings, in which Fulbright is either killed or saved, starting from the palace at
 * progress 16, stage 6. Each ending prints its own scenes, then a narration that never waits for a
 * key, then THE END, a completion percentage, a reward text only at 100%, and finally a save
 * question. Answering 1 saves a cleared game that resumes in scene 36, the Valencia castle town.
 * Answering 2 leaves the save file as it was, and any other input asks the question again. Loaded
 * reads the save back into a second Game that shares the fixture's console, rng and clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/main_loop.h"
#include "core/save.h"
#include "story/scenes.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

using testing::CountOf;

using Ending = void (*)(Game&);

// The save question and its menu, printed last by every ending.
const std::string kSaveQuestion =
    "＊：「セーブしますか？」 [▼]\n\n"
    "---【セレクトメニュー】---\n1] はい\n2] いいえ\n--------------------------\n\nInput Number>>\n";
// Printed only when the percentage reaches 100, followed by the reward line checked below.
const std::string kRewardHeading = "達成度100％おめでとうございます。下記のURLへどうぞ。\n";

class Endings : public testing::StoryFixture {
protected:
    // The constructor sets the state that both endings start from; the tests then add the
    // completion fields.
    Endings() {
        g.state.StoryProgress = 16;
        g.state.MissionStage = 6;
        g.state.Scene = static_cast<int16_t>(SceneId::ValenciaPalace);
        g.state.GeneralKrugerDefeated = 1;
    }
    // Everything that counts: eighteen companions and the six single points.
    void CompleteEverything() {
        g.state.CompanionCount = 18;
        g.state.HolySwordTaken = 1;
        g.state.GodShieldTaken = 1;
        g.state.JudgmentSwordTaken = 1;
        g.state.MysteriousOre = 2;
        g.state.FulbrightSpared = 1;
        g.state.BlackMonsterDefeated = 1;
    }
    // Builds a fresh Game on the same save path, loads it, and returns its state. A failed load is
    // reported through EXPECT rather than aborting the test.
    GameState Loaded() {
        Game other(console, rng, clock, (dir.Path() / kSaveFileName).string());
        EXPECT_EQ(LoadGame(other), 0);
        return other.state;
    }
};

TEST_F(Endings, EachEndingTellsItsStoryThenTheCommonClose) {
    struct Case {
        Ending run;
        int narrationLines;
        const char* firstSpeech;
    };
    const Case cases[] = {
        {RunEndingFulbrightKilled, 9, "ランベルト：\n 「・・・」 [▼]\n\n"},
        {RunEndingFulbrightSaved, 11, "ランベルト：\n 「ああ。」 [▼]\n\n"},
    };
    for (const Case& c : cases) {
        // Answering 2 declines the save, so each case prints the same tail and nothing is written.
        Answer("2");
        c.run(g);
        std::string out = Out();
        EXPECT_TRUE(out.starts_with("\n\n\n【バレンシア城下町】 [▼]\n\n\nマッシュ：\n")) << out;
        EXPECT_NE(out.find(c.firstSpeech), std::string::npos);
        EXPECT_NE(out.find("」 [▼]\n\n\n\n\n【約束の崖】 [▼]\n\n\n"), std::string::npos);

        const std::string heading = "」 [▼]\n\n\n\n\n-----【エンディング】-----\n\n";
        const std::string end = "\n\n\n-----【THE END】----- [▼]\n\n\n\n\n\n\nThank you for playing!! [▼]\n\n\n"
                                "達成度・・・・・0％ [▼]\n\n\n" + kSaveQuestion;
        std::size_t from = out.find(heading);
        std::size_t to = out.find(end);
        ASSERT_NE(from, std::string::npos) << out;
        ASSERT_NE(to, std::string::npos) << out;
        // The slice runs from after the heading up to and including the first newline of end, so
        // every narration line, the last one too, contributes exactly one newline to the count.
        const std::string narration = out.substr(from + heading.size(), to + 1 - (from + heading.size()));
        EXPECT_EQ(CountOf(narration, "\n"), c.narrationLines) << narration;
        EXPECT_EQ(narration.find("[▼]"), std::string::npos) << "the narration does not wait";
        EXPECT_TRUE(out.ends_with(end));
        // With the default state the score is 0%, so no reward text is printed.
        EXPECT_EQ(out.find(kRewardHeading), std::string::npos);
    }
}

TEST_F(Endings, TheCompletionPercentageTruncates) {
    struct Case {
        int16_t companions;
        int16_t ore;
        int16_t spared;
        int16_t blackMonster;
        int percent;
        bool reward;
    };
    // Percent is points times 100 over 24, truncated. For example, 1 point gives 4.16, printed as
    // 4; 23 points gives 95.8, printed as 95; 22 points gives 91.6, printed as 91. Ore scores only
    // at 2, and the black monster only at exactly 1.
    const Case cases[] = {
        {0, 0, 0, 0, 0, false},   {1, 0, 0, 0, 4, false},   {12, 0, 0, 0, 50, false},
        {18, 2, 1, 0, 95, false},  // a first clear sparing him: 23
        {18, 2, 0, 0, 91, false},  // a first clear killing him: 22
        {18, 1, 1, 1, 95, false},  // the ore found but never forged counts nothing
        {18, 2, 1, 2, 95, false},  // only the value 1 counts
        {18, 2, 1, 1, 100, true},
    };
    for (const Case& c : cases) {
        // The three relics are set only in the rows with 18 companions, so the partial rows score
        // companions alone.
        const bool everything = c.companions == 18;
        g.state.CompanionCount = c.companions;
        g.state.HolySwordTaken = everything;
        g.state.GodShieldTaken = everything;
        g.state.JudgmentSwordTaken = everything;
        g.state.MysteriousOre = c.ore;
        g.state.FulbrightSpared = c.spared;
        g.state.BlackMonsterDefeated = c.blackMonster;
        Answer("2");
        RunEndingFulbrightSaved(g);
        std::string out = Out();
        const std::string line = "Thank you for playing!! [▼]\n\n\n達成度・・・・・" + std::to_string(c.percent) + "％ [▼]\n\n\n";
        const std::string reward = c.reward ? kRewardHeading + "（特典ページのアドレスは準備中です） [▼]\n\n\n" : "";
        EXPECT_TRUE(out.ends_with(line + reward + kSaveQuestion)) << c.percent << "\n" << out.substr(out.size() - 400);
        // FulbrightSpared is zeroed once the score has been printed, for every row.
        EXPECT_EQ(g.state.FulbrightSpared, 0) << "cleared after the count";
    }
}

TEST_F(Endings, YesSavesTheClearedGameWhichResumesInTheCastleTown) {
    CompleteEverything();
    Answer("1");
    RunEndingFulbrightSaved(g);
    // "データを保存しました" follows the question only when the answer is 1.
    EXPECT_TRUE(Out().ends_with(kSaveQuestion + "データを保存しました [▼]\n\n"));
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.LeaveMenu, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);

    GameState saved = Loaded();
    // The loaded save resumes at scene 36 rather than the palace, with GameCleared set and
    // Fulbright's flag already cleared.
    EXPECT_EQ(saved.Scene, 36);
    EXPECT_EQ(saved.GameCleared, 1);
    EXPECT_EQ(saved.FulbrightSpared, 0);
    EXPECT_EQ(saved.StoryProgress, 16);
    EXPECT_EQ(saved.MissionStage, 6);
    EXPECT_EQ(saved.GeneralKrugerDefeated, 1);

    // A new game runs the main loop from that save. Answer 5 quits, and the output shows only the
    // castle-town menu and the goodbye.
    Game later(console, rng, clock, (dir.Path() / kSaveFileName).string());
    Answer("5");
    EXPECT_EQ(RunProgram(later), 0);
    EXPECT_EQ(Out(),
              "-----【バレンシア城下町】------\n1] ステータスを見る\n2] 休憩する\n3] マッシュに話しかける\n"
              "4] ミンツの町に向かう\n5] ゲームを終了する\n0] ゲームをセーブする\n-------------------------------\n"
              "\nInput Number>>\nお疲れ様でした。 [▼]\n");
}

TEST_F(Endings, NoWritesNothingAndAWrongNumberAsksAgain) {
    // The file is first saved with the castle-town scene, and the palace is then restored in
    // memory. Out() drops the save's output.
    g.state.Scene = static_cast<int16_t>(SceneId::ValenciaCastleTown);
    ASSERT_EQ(SaveGame(g), 0);
    g.state.Scene = static_cast<int16_t>(SceneId::ValenciaPalace);
    Out();

    // An empty line and 3 are both invalid, and each one brings the invalid message and the menu
    // again; then 2 declines.
    Answer("", "3", "2");
    RunEndingFulbrightKilled(g);
    std::string out = Out();
    const std::string invalid = "＊：「正規の数字を代入してください」 [▼]\n\n";
    const std::string menu = "---【セレクトメニュー】---\n1] はい\n2] いいえ\n--------------------------\n\nInput Number>>\n";
    EXPECT_TRUE(out.ends_with(kSaveQuestion + invalid + menu + invalid + menu)) << out.substr(out.size() - 400);
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    // Memory holds the cleared state and scene 36 even though nothing was saved.
    EXPECT_EQ(g.state.GameCleared, 1);
    EXPECT_EQ(g.state.Scene, 36);

    GameState saved = Loaded();
    // The file still holds the earlier, uncleared save.
    EXPECT_EQ(saved.GameCleared, 0);
    EXPECT_EQ(saved.Scene, 36);
}

}  // namespace
}  // namespace lambert
