/*
 * Tests RunPrologueBetrayal at progress 3. The chapter runs from the sortie, through the cliff and
 * the burning fort, to Mash's house in Mints, and includes one fight with an imperial soldier
 * whose stats depend on the ground drawn. Winning moves the game to progress 4 and scene 1 with
 * LeaveScene left at 0, while losing stops at once with the progress still 3.
 */
#include <gtest/gtest.h>

#include <string>

#include "story/prologue.h"
#include "story/prologue_player.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

using testing::CountOf;

class Betrayal : public testing::StoryFixture {
protected:
    void SetUp() override {
        g.state.StoryProgress = 3;
        g.state.ExpToNext = 30000;
    }
    // A hero who fells the soldier with one blow.
    void StrongHero() { g.state.Power = g.state.BasePower = 300; }
};

TEST_F(Betrayal, TheChapterEndsInMintsWithoutTheLeaveFlag) {
    StrongHero();
    g.state.Speed = g.state.BaseSpeed = g.state.SpeedOutsideBattle = 100;  // he strikes first
    Answer("1");
    RunPrologueBetrayal(g);
    std::string out = Out();
    // rfind from position 0 can only match at the very start, so this checks the prefix.
    EXPECT_EQ(out.rfind("\n\n次の日。 [▼]\n\n\nランベルト：\n 「全軍、出撃！」 [▼]\n\n", 0), 0u) << out.substr(0, 200);
    // Each heading must appear exactly once, which shows the chapter plays straight through with
    // no scene repeated.
    for (const char* heading :
         {"軍は軍だ。気を抜くなよ。」 [▼]\n\n\n【革命軍砦】 [▼]\n\nランベルト：\n", "」 [▼]\n\n\n数時間後。 [▼]\n\n\n兵士：\n",
          "\n\n\n【崖】 [▼]\n\n", "そして、ランベルトたちは崖を飛び降りた。 [▼]\n\n\n\n\n\n\nランベルト：\n",
          "\n\n\n【ラシュアンの砦】 [▼]\n\n？？？：\n", "業火に包まれるラシュアンの砦を後にした。 [▼]\n\n\n\n\n\n\nキール：\n",
          "「ああ、分かった。」 [▼]\n\n\n\n\n\n\n【ミンツの町】 [▼]\n\n", "\n\n\n【マッシュの家】 [▼]\n\n",
          "\n\n\n【旅福亭】 [▼]\n\n", "\n\n\n【翌日～マッシュの家～】 [▼]\n\n",
          "これならどうです？」 [▼]\n\n\n【帝国兵は私塾の子供を人質にとった！】 [▼]\n\n",
          "「覚悟しろ！」 [▼]\n\n---【帝国兵が襲ってきた】--- [▼]\n\n",
          "ありがとうございます。」 [▼]\n\n\n\n\n【マッシュの家の中】 [▼]\n\n"})
        EXPECT_EQ(CountOf(out, heading), 1) << heading;
    EXPECT_TRUE(out.ends_with("そこで船を出してくれる人を探しましょう。」 [▼]\n\n")) << testing::TailOf(out, 300);
    // After the fight the enemy slot still holds the soldier, with 100 max HP.
    EXPECT_EQ(std::string(g.enemy.Name), "帝国兵");
    EXPECT_EQ(g.enemy.MaxHp, 100);
    EXPECT_EQ(g.state.StoryProgress, 4);
    EXPECT_EQ(g.state.Scene, 1);
    // The chapter ends without setting LeaveScene, unlike the city-hall chapters.
    EXPECT_EQ(g.flags.LeaveScene, 0);
    EXPECT_EQ(g.state.Gold, 400);
}

TEST_F(Betrayal, ALostFightStopsTheChapterAtOnce) {
    g.state.Hp = 1;
    g.state.Scene = 0;
    RunPrologueBetrayal(g);  // on fire ground (draw 0) the faster soldier strikes first: 24 - 3 - 2
    std::string out = Out();
    EXPECT_TRUE(out.ends_with("---【帝国兵が襲ってきた】--- [▼]\n\n帝国兵の攻撃、ランベルトに 19 のダメージを与えた。 [▼]\n\n"
                              "-----<<再起不能【Gameover】>>----- [▼]\n"))
        << testing::TailOf(out, 300);
    EXPECT_EQ(g.state.StoryProgress, 3);
    EXPECT_EQ(g.state.Scene, 0);
    // Losing sets both GameOver and QuitRequested, and nothing after the fight is printed.
    EXPECT_EQ(g.flags.GameOver, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
}

// The soldier is of fire: stronger on fire ground, weaker on water ground (from its first action).
TEST_F(Betrayal, TheSoldierFightsByItsFireElement) {
    struct Case {
        int Ground;
        int Attack;
        int Defense;
    };
    // Ground 4 gives the soldier 20 attack and 12 defense. Ground 0 raises them to 24 and 14, and
    // ground 3 lowers them to 16 and 10.
    for (const Case& c : {Case{0, 24, 14}, Case{3, 16, 10}, Case{4, 20, 12}}) {
        // Each case starts from a default state, and Hp 999 makes sure the soldier cannot end the
        // run before the stats are read.
        g.state = GameState{};
        SetUp();
        StrongHero();
        g.state.Hp = g.state.MaxHp = 999;
        g.flags = LoopFlags{};
        // The first draw picks the ground for the fight.
        rng.Push(c.Ground);
        Answer("1");
        RunPrologueBetrayal(g);
        Out();
        EXPECT_EQ(g.enemy.Element, 1);
        EXPECT_EQ(g.enemy.Attack, c.Attack) << "ground " << c.Ground;
        EXPECT_EQ(g.enemy.Defense, c.Defense) << "ground " << c.Ground;
        EXPECT_EQ(g.state.StoryProgress, 4);
    }
}

}  // namespace
}  // namespace lambert
