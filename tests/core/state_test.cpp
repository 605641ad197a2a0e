/*
 * Checks the shared state helpers. These cover event words that record finished events as products
 * of event numbers, 16-bit wrapping, the gold cap, the new-game defaults with the HP/WP restore,
 * and RandomMod's use of the random source.
 */
#include "core/state.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::GameFixture;

// Marking multiplies w by p only when w is not yet divisible by p: 1 becomes 2, stays 2, then
// becomes 6. The loop multiplies by 11, 7 and 5 to reach 2310, while 3 and 2 change nothing.
TEST(EventWord, MarkingAndTesting) {
    int16_t w = 1;
    MarkEventDone(w, 2);
    EXPECT_EQ(w, 2);
    MarkEventDone(w, 2);
    EXPECT_EQ(w, 2);
    MarkEventDone(w, 3);
    EXPECT_EQ(w, 6);
    EXPECT_TRUE(IsEventDone(w, 2));
    EXPECT_TRUE(IsEventDone(w, 3));
    EXPECT_FALSE(IsEventDone(w, 5));
    for (int p : {11, 7, 5, 3, 2}) MarkEventDone(w, p);
    EXPECT_EQ(w, 2310);
}

TEST(Wrap16, StoresTwosComplement) {
    EXPECT_EQ(Wrap16(32767 + 1), -32768);
    EXPECT_EQ(Wrap16(-32769), 32767);
    EXPECT_EQ(Wrap16(65536 + 5), 5);
}

class SharedRules : public GameFixture {};

TEST_F(SharedRules, ClampGold) {
    struct Case {
        int16_t before, after;
    } cases[] = {{0, 0}, {30000, 30000}, {30001, 30000}, {-1, 30000}, {-32768, 30000}, {123, 123}};
    for (const Case& c : cases) {
        g.state.Gold = c.before;
        ClampGold(g);
        EXPECT_EQ(g.state.Gold, c.after) << c.before;
    }
}

TEST_F(SharedRules, NewGameValuesAndRestore) {
    EXPECT_EQ(g.state.SpeedOutsideBattle, 5);
    EXPECT_EQ(g.state.HasAngelTear, 1);
    for (int16_t s : g.state.CrystalStates) EXPECT_EQ(s, 2);
    EXPECT_EQ(g.state.ArmyTroops, 2000);
    EXPECT_EQ(g.state.MissionStage, 1);
    EXPECT_EQ(g.travel.RouteEntrySide, 10);
    g.state.MaxHp = 84;
    g.state.Hp = 3;
    g.state.Wp = 0;
    // Hp is filled to MaxHp 84, and Wp reaches 20 from the fixture's new-game state.
    RestoreHpWp(g);
    EXPECT_EQ(g.state.Hp, 84);
    EXPECT_EQ(g.state.Wp, 20);
}

TEST_F(SharedRules, RandomModTakesItsDrawEvenForAZeroModulus) {
    rng.Push(17);
    rng.Push(17);
    rng.Push(17);
    // Each call draws one value even when the modulus is 0 or negative. 17 mod 5 gives 2, and the
    // other two calls give 0.
    EXPECT_EQ(RandomMod(g, 5), 2);
    EXPECT_EQ(RandomMod(g, 0), 0);
    EXPECT_EQ(RandomMod(g, -3), 0);
    EXPECT_EQ(rng.Taken(), 3);
}

}  // namespace
}  // namespace lambert
