/*
 * Exercises RunStoryScene on small hand-built scenes. A StoryScene is a table of StorySteps, and
 * each step tests g.state.StoryProgress with Equal, AtMost or AtLeast; when it matches, the step
 * plays its beats and writes its NewProgress, NewMissionStage and NewScene. A call plays at most
 * one step, so a step that moves progress on leaves the next step for the following call. War and
 * Ask beats are answered through the StoryFixture console, whose TearDown checks that each [▼]
 * paused once.
 */
#include "story/story.h"

#include <gtest/gtest.h>

#include "story/story_fixture.h"

namespace lambert {
namespace {

using testing::CountOf;

class StorySceneTest : public testing::StoryFixture {};

// A small scene of the usual shape: a first visit, a waiting line, a chapter end with a war,
// and an after line.
constexpr StoryBeat kFirstVisit[] = {
    Say("書記長", "こちらへどうぞ。", 3),
    Break("【市長室】 [▼]"),
    Say("マリン", "一行目\n二行目"),
    SayNameOnly("ランベルト", "！？"),
    Say("雪舟斎", "ようこそ。", 2, kSpeechWideOpening),
    Narration("そして、一夜が明けた。 [▼]", 3),
    Text("【赤月帝国】", 2),
    Text("", 3),
    Item("【ウータイの通行証】を手に入れた [▼]", 3),
};
constexpr StoryBeat kWaiting[] = {Say("マリン", "調印式は明日ですよ。")};
// The war's first number is the Empire's troops, 4500, against attack and defense of 550.
constexpr StoryBeat kChapterEnd[] = {
    Break("【パリスの関所攻防戦】 [▼]"),
    War(4500, 550, 550),
    Recruit(CompanionId::Fogg),
    Recruit(CompanionId::Ryan, 5),
};
constexpr StoryBeat kAfter[] = {Say("モンゴメリ", "これからは共に戦っていこう。")};

// Progress 5 plays the first visit and moves to 6, and 6 repeats the waiting line. Progress 7
// plays the chapter end and moves to 8, with mission stage 2 and the rebel base. Progress 8 or
// more repeats the after line.
constexpr StoryStep kSteps[] = {
    {.Test = StoryTest::Equal, .Progress = 5, .Beats = kFirstVisit, .NewProgress = 6},
    {.Test = StoryTest::Equal, .Progress = 6, .Beats = kWaiting},
    {.Test = StoryTest::Equal,
     .Progress = 7,
     .Beats = kChapterEnd,
     .NewProgress = 8,
     .NewMissionStage = 2,
     .NewScene = SceneId::RebelBase},
    {.Test = StoryTest::AtLeast, .Progress = 8, .Beats = kAfter},
};
constexpr StoryScene kScene{kSteps};

// The number after a beat's text is how many newlines end it, 2 by default. kSpeechWideOpening
// opens the speech with a full-width space, and later lines of a speech are indented under the
// first.
TEST_F(StorySceneTest, BeatsPrintInTheirForms) {
    g.state.StoryProgress = 5;
    RunStoryScene(g, kScene);
    EXPECT_EQ(Out(),
              "書記長：\n 「こちらへどうぞ。」 [▼]\n\n\n"
              "【市長室】 [▼]\n\n\n"
              "マリン：\n 「一行目\n　 二行目」 [▼]\n\n"
              "ランベルト\n 「！？」 [▼]\n\n"
              "雪舟斎：\n　「ようこそ。」 [▼]\n\n"
              "そして、一夜が明けた。 [▼]\n\n\n"
              "【赤月帝国】\n\n"
              "\n\n\n"
              "【ウータイの通行証】を手に入れた [▼]\n\n\n");
    EXPECT_EQ(g.state.StoryProgress, 6);
    EXPECT_EQ(g.flags.LeaveScene, 0) << "no new scene: the hub's menu follows";
}

TEST_F(StorySceneTest, OneStepPerCall) {
    g.state.StoryProgress = 5;
    RunStoryScene(g, kScene);
    EXPECT_EQ(Out().find("調印式"), std::string::npos) << "the step for 6 waits for the next call";
    RunStoryScene(g, kScene);
    EXPECT_EQ(Out(), "マリン：\n 「調印式は明日ですよ。」 [▼]\n\n");
    RunStoryScene(g, kScene);
    EXPECT_EQ(g.state.StoryProgress, 6) << "a waiting line changes nothing";
    Out();
}

// Progress below the first step, at 7, or in the gap between 8 and 11 matches no step, so nothing
// prints and progress stays as it was.
TEST_F(StorySceneTest, NothingBelowTheFirstTestOrInAGap) {
    static constexpr StoryStep steps[] = {
        {.Test = StoryTest::Equal, .Progress = 8, .Beats = kWaiting},
        {.Test = StoryTest::AtLeast, .Progress = 11, .Beats = kAfter},
    };
    for (int progress : {0, 4, 7, 9, 10}) {
        g.state.StoryProgress = Wrap16(progress);
        RunStoryScene(g, StoryScene{steps});
        EXPECT_EQ(Out(), "") << progress;
        EXPECT_EQ(g.state.StoryProgress, progress);
    }
}

// AtMost 12 takes every value up to 12, negative ones too, and moves them to 13. The value 14
// falls between the steps, and AtLeast 15 plays for 15 and 16 without changing them.
TEST_F(StorySceneTest, TestsInOrderAtMostAndAtLeast) {
    static constexpr StoryBeat first[] = {Say("役人", "お待ちしておりました。")};
    static constexpr StoryStep steps[] = {
        {.Test = StoryTest::AtMost, .Progress = 12, .Beats = first, .NewProgress = 13},
        {.Test = StoryTest::Equal, .Progress = 13, .Beats = kWaiting},
        {.Test = StoryTest::AtLeast, .Progress = 15, .Beats = kAfter},
    };
    struct Case {
        int Progress;
        const char* Speaker;
        int After;
    } cases[] = {{-3, "役人", 13}, {0, "役人", 13}, {12, "役人", 13}, {13, "マリン", 13},
                 {14, nullptr, 14}, {15, "モンゴメリ", 15}, {16, "モンゴメリ", 16}};
    for (const Case& c : cases) {
        g.state.StoryProgress = Wrap16(c.Progress);
        RunStoryScene(g, StoryScene{steps});
        std::string out = Out();
        if (c.Speaker == nullptr)
            EXPECT_EQ(out, "");
        else
            EXPECT_TRUE(out.starts_with(std::string(c.Speaker) + "：")) << c.Progress << out;
        EXPECT_EQ(g.state.StoryProgress, c.After);
    }
}

// Four assaults at the lowest rolls deal 2000 - 550 - 275 = 1175 each. That leaves the Empire at
// 975 after three and at -200 after the fourth, so the war is won on the last answer.
TEST_F(StorySceneTest, ChapterEndWritesItsStateAfterAWonWar) {
    g.state.StoryProgress = 7;
    g.state.ArmyTroops = 6000;
    Answer("1", "1", "1", "1");  // four neutral exchanges at the lowest rolls
    RunStoryScene(g, kScene);
    std::string out = Out();
    EXPECT_TRUE(out.starts_with("【パリスの関所攻防戦】 [▼]\n\n\n-------【戦争メニュー】-----")) << out;
    EXPECT_NE(out.find("【解放軍の勝利】 [▼]\n\n\n【フォッグが仲間になった】 [▼]\n\n\n【ライアンが仲間になった】 [▼]\n\n\n\n\n"),
              std::string::npos);
    EXPECT_EQ(g.war.ImperialTroops, 4500 - 4 * 1175);
    EXPECT_EQ(g.state.ArmyTroops, 6000 + 3000) << "the war's losses restored, then two recruits";
    EXPECT_EQ(g.state.CompanionCount, 2);
    EXPECT_EQ(g.state.StoryProgress, 8);
    EXPECT_EQ(g.state.MissionStage, 2);
    EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::RebelBase));
    EXPECT_EQ(g.flags.LeaveScene, 1);
}

// Two assaults cost 825 each and take 1000 troops to -650 while the Empire still stands. Progress,
// mission stage and scene keep their values, FoggJoined shows the recruit beat never ran, and no
// save file is written.
TEST_F(StorySceneTest, LostWarWritesNothingAndEndsWithoutSaving) {
    g.state.StoryProgress = 7;
    g.state.ArmyTroops = 1000;
    g.state.Scene = static_cast<int16_t>(SceneId::Calderon);
    Answer("1", "1");
    RunStoryScene(g, kScene);
    EXPECT_TRUE(Out().ends_with("【解放軍の敗北】 [▼]\n\n-----【Gameover】----- [▼]\n"));
    EXPECT_EQ(g.state.StoryProgress, 7);
    EXPECT_EQ(g.state.MissionStage, 1);
    EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::Calderon));
    EXPECT_EQ(g.state.FoggJoined, 0) << "no beat after the war";
    EXPECT_EQ(g.flags.GameOver, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    EXPECT_FALSE(SaveExists());
}

// A closing question in the form of the last chapter: yes enters the palace silently, no says a
// line and goes to the castle town; the state before it is written by the scene's own function.
void WritePact(Game& g) {
    g.state.StoryProgress = 16;
    g.state.MissionStage = 6;
}
constexpr StoryBeat kNotYet[] = {Say("マッシュ", "では、準備ができたら話かけてください。")};
// Answer 1 only switches to the palace, while answer 2 plays kNotYet first and then switches to
// the castle town.
constexpr StoryAnswer kStormAnswers[] = {
    {.Choice = 1, .NewScene = SceneId::ValenciaPalace},
    {.Choice = 2, .Beats = kNotYet, .NewScene = SceneId::ValenciaCastleTown},
};
constexpr StoryQuestion kStorm{.Answers = kStormAnswers};
constexpr StoryBeat kEve[] = {
    Say("マッシュ", "では、バレンシア王宮に突入しますか？"),
    Change(WritePact),
    Ask(kStorm),
};
constexpr StoryStep kEveSteps[] = {{.Test = StoryTest::Equal, .Progress = 15, .Beats = kEve}};

// The empty line and the 3 are refused with a message and bring back only the select menu, so the
// question line prints once and the menu three times. Flags are reset each case because the
// previous answer set LeaveScene and LeaveMenu.
TEST_F(StorySceneTest, QuestionRepeatsOnlyItselfUntilAnswered) {
    struct Case {
        const char* Answer;
        SceneId Scene;
        bool SaysLine;
    } cases[] = {{"1", SceneId::ValenciaPalace, false}, {"2", SceneId::ValenciaCastleTown, true}};
    for (const Case& c : cases) {
        g.state.StoryProgress = 15;
        g.flags = LoopFlags{};
        Answer("", "3", c.Answer);
        RunStoryScene(g, StoryScene{kEveSteps});
        std::string out = Out();
        EXPECT_EQ(CountOf(out, "突入しますか"), 1);
        EXPECT_EQ(CountOf(out, "---【セレクトメニュー】---\n1] はい\n2] いいえ\n--------------------------\n\nInput Number>>"),
                  3);
        EXPECT_EQ(CountOf(out, "＊：「正規の数字を代入してください」 [▼]\n\n"), 2);
        EXPECT_EQ(CountOf(out, "準備ができたら"), c.SaysLine ? 1 : 0);
        EXPECT_EQ(g.state.Scene, static_cast<int16_t>(c.Scene));
        EXPECT_EQ(g.flags.LeaveScene, 1);
        EXPECT_EQ(g.flags.LeaveMenu, 1);
        EXPECT_EQ(g.state.StoryProgress, 16);
        EXPECT_EQ(g.state.MissionStage, 6);
    }
}

}  // namespace
}  // namespace lambert
