/*
 * Checks RunTristanCityHall and RunTristanSlum at progress values where each prints one fixed line
 * or nothing, and that neither moves progress nor leaves the scene; function pointers let both
 * scenes share one table.
 */
#include <gtest/gtest.h>

#include <string>

#include "story/scenes.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

class TristanScenes : public testing::StoryFixture {};

TEST_F(TristanScenes, OneLineOrNothingAtTheOtherValuesOfTheStory) {
    struct Case {
        void (*Scene)(Game&);
        int Progress;
        std::string Said;
    };
    // Progress 11 and 16 give the city hall the same line, so its last step holds past 11.
    const Case cases[] = {
        {RunTristanCityHall, 7, ""},
        {RunTristanCityHall, 9, "職員：\n 「どうぞ、お引き取りください。」 [▼]\n\n"},
        {RunTristanCityHall, 11, "モンゴメリ：\n 「これからは共に戦っていこう。」 [▼]\n\n"},
        {RunTristanCityHall, 16, "モンゴメリ：\n 「これからは共に戦っていこう。」 [▼]\n\n"},
        {RunTristanSlum, 8, ""},
        {RunTristanSlum, 10, "ランベルト：\n 「とにかく、もう一度市館に行ってみよう。」 [▼]\n\n"},
        {RunTristanSlum, 11, "カイ：\n 「がんばれよ！」 [▼]\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Progress);
        g.state.StoryProgress = Wrap16(c.Progress);
        c.Scene(g);
        EXPECT_EQ(Out(), c.Said);
        EXPECT_EQ(g.state.StoryProgress, c.Progress);
        EXPECT_EQ(g.flags.LeaveScene, 0);
    }
}

}  // namespace
}  // namespace lambert
