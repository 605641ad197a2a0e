/*
 * Plays the Tenroukaku city-hall chapter through the real scene, dungeon and town functions,
 * checking text and state as the story moves from the request to the alliance and beyond. SetUp
 * places the game in Tenroukaku with 15000 troops and 12 companions, so the recruit at the
 * alliance shows as a change in both.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/console_io.h"
#include "dungeons/dungeons.h"
#include "places/towns.h"
#include "story/scenes.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

using testing::CountOf;

// The request's last line, the reminder given at 13, and the line heard from 15 on.
const std::string kRequestLast = "雪舟斎：\n 「【ドワーフの洞窟】は【渚庵の町】の南西にあります。」 [▼]\n\n";
const std::string kReminder = "雪舟斎：\n 「ランベルト殿、市長の救出をどうかよろしくお願いいたします。」 [▼]\n\n";
const std::string kAllied = "惣流：\n 「共に帝国と戦いましょう。」 [▼]\n\n";

class TenroukakuCityHall : public testing::StoryFixture {
protected:
    void SetUp() override {
        g.state.Scene = static_cast<int16_t>(SceneId::Tenroukaku);
        g.state.StoryProgress = static_cast<int16_t>(StoryStage::GaiaAllied);
        g.state.MissionStage = 4;
        g.state.ArmyTroops = 15000;
        g.state.CompanionCount = 12;
    }
};

// One step per call: the request at 12, the reminder at 13, the dwarf king in the cave, the
// alliance at 14 and the closing line from 15 on.
TEST_F(TenroukakuCityHall, TheChapterFromTheRequestToTheRebelBase) {
    RunTenroukakuCityHall(g);
    std::string out = Out();
    EXPECT_TRUE(out.starts_with("役人：\n 「")) << out.substr(0, 60);
    EXPECT_NE(out.find("」 [▼]\n\n\n【市長室】 [▼]\n\n\nランベルト：\n"), std::string::npos);
    EXPECT_NE(out.find("雪舟斎：\n 「市長がさらわれたことは、市民には秘密にしております。\n"
                       "　 今、大がかりな救出作戦を行えば、民を動揺させてしまいます。」 [▼]\n\n"),
              std::string::npos);
    EXPECT_TRUE(out.ends_with(kRequestLast));
    EXPECT_EQ(g.state.StoryProgress, 13);
    EXPECT_EQ(g.flags.LeaveScene, 0);

    RunTenroukakuCityHall(g);
    EXPECT_EQ(Out(), kReminder);
    EXPECT_EQ(g.state.StoryProgress, 13);

    // The cave: straight to the chief's room, the king felled in one blow, then out of answers.
    g.state.Speed = 1000;
    g.state.Power = 3000;
    g.state.ExpToNext = 30000;
    // The answers walk the cave to the fight. When they run out the console reports end of input,
    // and any InputClosed is caught so the story state after the king's defeat can still be
    // checked.
    for (int i = 0; i < 10; ++i) rng.Push(2);
    for (const char* a : {"2", "1", "3", "1", "1", "2", "1", "1", "1", "1", "2", "1"}) Answer(a);
    try {
        DungeonDwarfCave(g);
    } catch (const InputClosed&) {
    }
    EXPECT_NE(Out().find("-----【ドワーフ王を倒した】-----"), std::string::npos);
    EXPECT_EQ(g.state.StoryProgress, 14);

    // Flags are cleared so the town menu runs a fresh loop, and the answer 8 leads into the city
    // hall, whose text follows the menu's prompt.
    g.flags = LoopFlags{};
    Answer("8");
    TownTenroukaku(g);
    out = Out();
    // 15 is the length of "Input Number>>\n", so hall starts with the first text the city hall
    // wrote.
    const std::string hall = out.substr(out.find("Input Number>>\n") + 15);
    EXPECT_TRUE(hall.starts_with("雪舟斎：\n 「お待ちしておりました。どうぞこちらへ。」 [▼]\n\n\n"
                                 "【市長室】 [▼]\n\n\n"
                                 "惣流：\n 「さっそく同盟の調印式を始めましょう。」 [▼]\n\n\n"
                                 "【数時間後】 [▼]\n\n\n惣流：\n"))
        << hall.substr(0, 300);
    // Three breaks and five more after the recruit, two and five after the general's last line.
    EXPECT_NE(hall.find("【雪舟斎が仲間になった】 [▼]\n\n\n\n\n\n\n\n【赤月帝国】 [▼]\n\n\nクルーガー将軍：\n"),
              std::string::npos);
    EXPECT_NE(hall.find("」 [▼]\n\n\n\n\n\n\n【テイル湖の古城】 [▼]\n\n\nマッシュ：\n"), std::string::npos);
    EXPECT_NE(hall.find("マッシュ：\n 「ソン自治区は旧都ミリアの南方にあります。」 [▼]\n\n"), std::string::npos);
    EXPECT_NE(hall.find("」 [▼]\n\n\n【虎龍門の通行証】を手に入れた [▼]\n\n\n"), std::string::npos);
    EXPECT_TRUE(hall.ends_with("【虎龍門の通行証】を手に入れた [▼]\n\n\n")) << "the hub does not come back";
    EXPECT_EQ(CountOf(hall, "が仲間になった】"), 1);
    EXPECT_EQ(g.state.StoryProgress, 15);
    EXPECT_EQ(g.state.MissionStage, 5);
    EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::RebelBase));
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.state.SesshusaiJoined, 1);
    // Sesshusai's joining adds 2000 troops to the 15000 and one companion to the 12.
    EXPECT_EQ(g.state.ArmyTroops, 17000);
    EXPECT_EQ(g.state.CompanionCount, 13);

    // From 15 on, the hall repeats kAllied and leaves progress, mission stage, troops and
    // LeaveScene alone.
    for (int progress : {15, 16}) {
        g.state.StoryProgress = static_cast<int16_t>(progress);
        g.flags.LeaveScene = 0;
        RunTenroukakuCityHall(g);
        EXPECT_EQ(Out(), kAllied);
        EXPECT_EQ(g.state.StoryProgress, progress);
        EXPECT_EQ(g.state.MissionStage, 5);
        EXPECT_EQ(g.state.ArmyTroops, 17000);
        EXPECT_EQ(g.flags.LeaveScene, 0);
    }
}

// Any progress up to 12, here 4 and 12, plays the whole request and moves progress to 13.
TEST_F(TenroukakuCityHall, TheRequestPlaysAtAnyProgressUpToTwelve) {
    for (int progress : {4, 12}) {
        g.state.StoryProgress = static_cast<int16_t>(progress);
        RunTenroukakuCityHall(g);
        EXPECT_TRUE(Out().ends_with(kRequestLast)) << progress;
        EXPECT_EQ(g.state.StoryProgress, 13);
    }
}

}  // namespace
}  // namespace lambert
