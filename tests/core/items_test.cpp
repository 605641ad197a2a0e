/*
 * Runs the item menu over scripted input and checks which items are listed in and out of a fight.
 * It checks what each choice does to HP, WP, position and the owned flags, which numbers ask
 * again, and how the field heal spends WP. The Menu helper marks a fresh move and expects the menu
 * to clear it and set LeaveMenu on every exit.
 */
#include "core/items.h"

#include <gtest/gtest.h>

#include <string>

#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::GameFixture;

constexpr const char* kPrompt = "\nInput Number>>\n";
constexpr const char* kChooseAgain = "＊：「ちゃんとアイテムを選んでください。」 [▼]\n\n";

class Items : public GameFixture {
protected:
    // Hp and Wp sit well below their maxima and the position is away from the entrance, so a full
    // recovery or a return shows up in the assertions.
    void SetUp() override {
        g.state.MaxHp = 120;
        g.state.Hp = 30;
        g.state.MaxWp = 40;
        g.state.Wp = 5;
        g.travel.PosX = 2;
        g.travel.PosY = 4;
        g.travel.Floor = 3;
    }
    // Each flag is stored through Wrap16, so cases can also pass values other than 0 and 1.
    void Own(int tear, int pot, int ring) {
        g.state.HasAngelTear = Wrap16(tear);
        g.state.HasSpiritPot = Wrap16(pot);
        g.state.HasReturnRing = Wrap16(ring);
    }
    // Runs the menu over the typed lines (pauses included); the input must be used up exactly.
    template <typename... Lines>
    std::string Menu(Lines... lines) {
        Type(lines...);
        g.travel.JustMoved = 1;
        RunItemMenu(g);
        EXPECT_EQ(console.InputLeft(), 0u);
        EXPECT_EQ(g.travel.JustMoved, 0);
        EXPECT_EQ(g.flags.LeaveMenu, 1);
        return Out();
    }
};

TEST_F(Items, ListOutsideAndInsideAFight) {
    Own(1, 0, 1);
    EXPECT_EQ(Menu("0"), std::string("-----<<アイテム一覧>>-----\n1] 天使の涙\n2] なし\n3] リターンリング\n"
                                     "0] やっぱり止める\n--------------------------\n") +
                             kPrompt + "\n\n");
    // In a fight the return ring's line is left out even though the ring is owned.
    g.battle.InBattle = 1;
    EXPECT_EQ(Menu("0"), std::string("-----<<アイテム一覧>>-----\n1] 天使の涙\n2] なし\n"
                                     "0] やっぱり止める\n--------------------------\n") +
                             kPrompt + "\n\n");
    // A flag that is neither 0 nor 1 (a damaged save) has no line and cannot be chosen.
    g.battle.InBattle = 0;
    Own(2, -1, 0);
    // Choices 1 and 2 each draw the ask-again message and its pause, and the angel tear flag of 2
    // stays untouched.
    std::string out = Menu("1", "", "2", "", "0");
    EXPECT_EQ(out.find("1] "), std::string::npos);
    EXPECT_EQ(out.find("2] "), std::string::npos);
    EXPECT_NE(out.find("3] なし\n"), std::string::npos);
    EXPECT_NE(out.find(std::string(kPrompt) + kChooseAgain + "-----<<アイテム一覧>>"), std::string::npos);
    EXPECT_EQ(g.state.HasAngelTear, 2);
    EXPECT_EQ(g.state.Hp, 30);
}

TEST_F(Items, EachItemUsedOrNotOwned) {
    struct Case {
        int choice;
        bool owned;
        const char* message;
    } cases[] = {
        {1, true, "【天使の涙】を使った。HPが完全に回復した。 [▼]"},
        {1, false, "【天使の涙】は持っていません。 [▼]"},
        {2, true, "【気力の壷】を使った。WPが完全に回復した。 [▼]"},
        {2, false, "【気力の壷】は持っていません。 [▼]"},
        {3, true, "【リターンリング】を使った。入り口まで戻ります。 [▼]"},
        {3, false, "【リターンリング】は持っていません。 [▼]"},
    };
    for (const Case& c : cases) {
        // The fixture is reused across cases, so SetUp is called by hand to restore HP, WP and
        // position.
        SetUp();
        int flag = c.owned ? 1 : 0;
        // Only the chosen item's flag follows the case. The other two items are owned, which shows
        // that a choice touches no other item.
        Own(c.choice == 1 ? flag : 1, c.choice == 2 ? flag : 1, c.choice == 3 ? flag : 1);
        std::string out = Menu(std::to_string(c.choice), "");
        std::string tail = std::string(kPrompt) + c.message + "\n\n";
        ASSERT_GE(out.size(), tail.size());
        EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << c.choice << " " << c.owned;
        // Used up; the others untouched.
        EXPECT_EQ(g.state.HasAngelTear, c.choice == 1 ? 0 : 1) << c.choice;
        EXPECT_EQ(g.state.HasSpiritPot, c.choice == 2 ? 0 : 1) << c.choice;
        EXPECT_EQ(g.state.HasReturnRing, c.choice == 3 ? 0 : 1) << c.choice;
        bool used = c.owned;
        EXPECT_EQ(g.state.Hp, used && c.choice == 1 ? 120 : 30) << c.choice;
        EXPECT_EQ(g.state.Wp, used && c.choice == 2 ? 40 : 5) << c.choice;
        // A used ring puts the party at position 0,0 on floor 1.
        bool returned = used && c.choice == 3;
        EXPECT_EQ(g.travel.PosX, returned ? 0 : 2) << c.choice;
        EXPECT_EQ(g.travel.PosY, returned ? 0 : 4) << c.choice;
        EXPECT_EQ(g.travel.Floor, returned ? 1 : 3) << c.choice;
    }
}

TEST_F(Items, AngelTearAtFullHpIsStillUsedUp) {
    Own(1, 0, 0);
    g.state.Hp = g.state.MaxHp;
    Menu("1", "");
    EXPECT_EQ(g.state.HasAngelTear, 0);
    EXPECT_EQ(g.state.Hp, 120);
}

TEST_F(Items, NumbersNamingNoItemAskAgain) {
    Own(1, 1, 1);
    // 4 and -1 name no item. Each gets the ask-again message, its pause and a redrawn list before
    // "0".
    std::string out = Menu("4", "", "-1", "", "0");
    std::string again = std::string(kPrompt) + kChooseAgain + "-----<<アイテム一覧>>-----\n";
    std::size_t first = out.find(again);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(out.find(again, first + 1), std::string::npos);
    EXPECT_EQ(g.state.HasAngelTear, 1);
}

TEST_F(Items, ReturnRingIsRefusedInAFight) {
    Own(0, 0, 1);
    g.battle.InBattle = 1;
    // In a fight 3 counts as no item, so the ring is never named and neither its flag nor the
    // position changes.
    std::string out = Menu("3", "", "0");
    EXPECT_NE(out.find(std::string(kPrompt) + kChooseAgain), std::string::npos);
    EXPECT_EQ(out.find("リターンリング"), std::string::npos);
    EXPECT_EQ(g.state.HasReturnRing, 1);
    EXPECT_EQ(g.travel.PosX, 2);
}

TEST_F(Items, ReturnRingOnARoadGoesBackToTheFirstSegment) {
    Own(0, 0, 1);
    g.travel.RouteEntrySide = 1;  // entered from end B
    g.travel.PosX = 2;            // segment 3
    Menu("3", "");
    EXPECT_EQ(g.travel.PosX, 0);
}

// The heal costs 8 WP (30 leaves 22 and 8 leaves 0) and fills HP, while 7 or a negative WP is
// refused. Either way the pause is taken and JustMoved is cleared.
TEST_F(Items, FieldHeal) {
    struct Case {
        int wp;
        int wpAfter;
        int hpAfter;
        const char* message;
    } cases[] = {
        {8, 0, 120, "ランベルトは【ヒール】を使った。HPが完全に回復した。 [▼]\n\n"},
        {30, 22, 120, "ランベルトは【ヒール】を使った。HPが完全に回復した。 [▼]\n\n"},
        {7, 7, 30, "＊「WPが足りません。」 [▼]\n\n"},
        {-3, -3, 30, "＊「WPが足りません。」 [▼]\n\n"},
    };
    for (const Case& c : cases) {
        g.state.Hp = 30;
        g.state.Wp = Wrap16(c.wp);
        g.travel.JustMoved = 1;
        Type("");
        UseFieldHeal(g);
        EXPECT_EQ(Out(), c.message) << c.wp;
        EXPECT_EQ(console.InputLeft(), 0u);
        EXPECT_EQ(g.state.Wp, c.wpAfter) << c.wp;
        EXPECT_EQ(g.state.Hp, c.hpAfter) << c.wp;
        EXPECT_EQ(g.travel.JustMoved, 0) << c.wp;
    }
}

}  // namespace
}  // namespace lambert
