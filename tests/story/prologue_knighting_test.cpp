/*
 * Checks the knighting chapter on the story fixture. A report already recorded makes the chapter
 * print nothing, draw nothing and leave progress at 1. Otherwise it plays the court, a few days
 * later the order's briefing, and then the forest entrance's menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "story/prologue.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

using Knighting = testing::StoryFixture;

TEST_F(Knighting, AReportAlreadyMadeSkipsTheChapter) {
    g.state.StoryProgress = 1;
    g.state.PrologueReportDone = 1;
    RunPrologueKnighting(g);
    EXPECT_EQ(Out(), "");
    EXPECT_EQ(rng.Taken(), 0);
    EXPECT_EQ(g.state.StoryProgress, 1);
}

TEST_F(Knighting, TheCourtAndTheOrderLeadIntoTheForest) {
    g.state.StoryProgress = 1;
    // No answers are queued, so the read at the forest menu throws InputClosed. Catching it lets
    // the test compare everything printed up to that prompt.
    try {
        RunPrologueKnighting(g);  // input ends at the forest's entrance
    } catch (const InputClosed&) {
    }
    EXPECT_EQ(Out(),
              "【バレンシア皇宮】\n\n"
              "アルヴィンスⅣ世：\n"
              " 「この杯を汝の血で満たすがよい。\n"
              "　 それを余が飲み干し、叙任の儀は終わりとなる。」 [▼]\n\n\n"
              "数日後。 [▼]\n\n\n"
              "【バレンシア騎士団】\n\n"
              "上官：\n　「ランベルト、早速だがお前に仕事がある。」 [▼]\n\n"
              "上官：\n　「ここから東にある【ミスティの森】に潜む盗賊団を壊滅させるのだ。」 [▼]\n\n"
              "上官：\n　「初めての任務だ。簡単な任務だからといって油断はするなよ。」 [▼]\n\n"
              "ランベルト：\n　「はっ、了解しました。」 [▼]\n\n\n"
              "【ミスティの森】\n\n"
              "-----<<ミスティの森【入り口】>>-----\n"
              "1] 北に進む\n"
              "2] アイテムを使う\n"
              "0] ステータスを見る\n"
              "------------------------------------\n"
              "\nInput Number>>");
}

}  // namespace
}  // namespace lambert
