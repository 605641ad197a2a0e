/*
 * Checks RecruitCompanion and the companion table. A recruit prints its message and waits for one
 * pause. Only then does it set the joined flag, raise the troops and add one companion. The
 * fixture starts with 2000 troops and no companions, as the failed recruit's checks show.
 */
#include "places/companions.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace lambert {
namespace {

class Companions : public testing::GameFixture {};

TEST_F(Companions, RecruitPrintsThenJoinsOnce) {
    console.AddInput("\n\n");
    RecruitCompanion(g, CompanionId::Ted);
    EXPECT_EQ(Out(), "【テッドが仲間になった】 [▼]\n\n\n");
    EXPECT_EQ(g.state.TedJoined, 1);
    // テッド adds 500 troops.
    EXPECT_EQ(g.state.ArmyTroops, 2500);
    EXPECT_EQ(g.state.CompanionCount, 1);
    RecruitCompanion(g, CompanionId::Ted);  // already joined: nothing more
    EXPECT_EQ(Out(), "");
    EXPECT_EQ(g.state.ArmyTroops, 2500);
    EXPECT_EQ(g.state.CompanionCount, 1);
    // The extra argument gives five trailing line breaks instead of three. ライアン adds 1500 troops.
    RecruitCompanion(g, CompanionId::Ryan, 5);
    EXPECT_EQ(Out(), "【ライアンが仲間になった】 [▼]\n\n\n\n\n");
    EXPECT_EQ(g.state.ArmyTroops, 4000);
    EXPECT_EQ(g.state.CompanionCount, 2);
}

TEST_F(Companions, EveryRowNamesItsOwnFlag) {
    for (int i = 1; i <= kCompanionCount; ++i) {
        // Each id from 1 to kCompanionCount has a row; ids 0 and 19 have none.
        const CompanionDef* c = FindCompanion(static_cast<CompanionId>(i));
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(HasJoined(g, static_cast<CompanionId>(i)));
        g.state.*(c->JoinedFlag) = 1;
        EXPECT_TRUE(HasJoined(g, static_cast<CompanionId>(i)));
    }
    EXPECT_EQ(FindCompanion(static_cast<CompanionId>(0)), nullptr);
    EXPECT_EQ(FindCompanion(static_cast<CompanionId>(19)), nullptr);
}

TEST_F(Companions, TheFlagIsSetOnlyAfterTheMessageHasBeenRead) {
    // With no input queued, the pause throws InputClosed after the message, so no state changes.
    EXPECT_THROW(RecruitCompanion(g, CompanionId::Kanbei), InputClosed);
    EXPECT_EQ(Out(), "【官兵衛が仲間になった】 [▼]");
    EXPECT_EQ(g.state.KanbeiJoined, 0);
    EXPECT_EQ(g.state.ArmyTroops, 2000);
    EXPECT_EQ(g.state.CompanionCount, 0);
}

TEST_F(Companions, AllEighteenTogether) {
    for (int i = 1; i <= kCompanionCount; ++i) {
        console.AddInput("\n");
        RecruitCompanion(g, static_cast<CompanionId>(i));
    }
    EXPECT_EQ(g.state.CompanionCount, 18);
    // All eighteen rows together add 22100 troops.
    EXPECT_EQ(g.state.ArmyTroops, 2000 + 22100);
}

}  // namespace
}  // namespace lambert
