/*
 * Checks the status screen's text, byte for byte. Screen() opens the screen inside a fight so that
 * no crystal menu follows, answers its one pause and returns what was printed. The tests then
 * match that output against expected lines. Cp932 encodes both sides so the comparison is over the
 * exact bytes sent to the terminal.
 */
#include "core/status.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/sjis.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::GameFixture;

// An encoding failure fails the test and shows the UTF-8 text, but whatever bytes were written are
// still returned, so the comparison goes on.
std::string Cp932(const std::string& utf8) {
    std::string bytes;
    EXPECT_TRUE(EncodeCp932(utf8, bytes)) << utf8;
    return bytes;
}

// The title rule and name line that open every screen.
constexpr const char* kHead =
    "----------------------【ステータス】----------------------\n"
    "名前           :   ランベルト\n";
// The closing rule with its pause mark; EquipmentAndItemPieces searches for it to find where the
// equipment lines end.
constexpr const char* kFoot = "---------------------------------------------------------- [▼]\n\n";

class Status : public GameFixture {
protected:
    // The screen alone: in a fight the crystal menu does not follow.
    std::string Screen() {
        g.battle.InBattle = 1;
        // The one line answers the screen's pause; the check below proves it was read and nothing
        // else was.
        console.AddInput("\n");
        ShowStatus(g);
        EXPECT_EQ(console.InputLeft(), 0u);
        return Out();
    }
};

TEST_F(Status, NewGameScreenByteForByte) {
    std::string expected = std::string(kHead) +
                           "Lv             :   1\n"
                           "Hp / MaxHp     :   70 / 70\n"
                           "Wp / MaxWp     :   20 / 20\n"
                           "持ち金         :   0 Gold\n"
                           "次のレベルまであと 15 exp\n\n"
                           "武器   :   ショートソード\n"
                           "防具   :　 レザーアーマー / 木の盾\n"
                           "ｱｲﾃﾑ　 : 　天使の涙 / なし / なし\n" +
                           kFoot;
    std::string bytes = Cp932(Screen());
    EXPECT_EQ(bytes, Cp932(expected));
    // The weapon line as it leaves for the terminal.
    EXPECT_NE(bytes.find("\x95\x90\x8a\xed   :   \x83\x56\x83\x87\x81\x5b\x83\x67\x83\x5c\x81\x5b\x83\x68\n"),
              std::string::npos);
    // Half-width katakana and ideographic spaces in the item label.
    EXPECT_NE(bytes.find("\xb1\xb2\xc3\xd1\x81\x40 : \x81\x40"), std::string::npos);
}

// Extreme values such as -3, 32767 and -30000 come out as plain signed decimals with no padding,
// and so do Lv 12 and 0 exp.
TEST_F(Status, NumbersPrintSignedWithoutPadding) {
    g.state.Lv = 12;
    g.state.Hp = -3;
    g.state.MaxHp = 32767;
    g.state.Gold = -30000;
    g.state.ExpToNext = 0;
    std::string screen = Screen();
    EXPECT_NE(screen.find("Lv             :   12\n"), std::string::npos);
    EXPECT_NE(screen.find("Hp / MaxHp     :   -3 / 32767\n"), std::string::npos);
    EXPECT_NE(screen.find("持ち金         :   -30000 Gold\n"), std::string::npos);
    EXPECT_NE(screen.find("次のレベルまであと 0 exp\n\n武器"), std::string::npos);
}

TEST_F(Status, EquipmentAndItemPieces) {
    struct Case {
        int weapon, armor, shield, tear, pot, ring;
        std::string lines;
    } cases[] = {
        {19, 18, 17, 0, 0, 0,
         "武器   :   viviriz\n防具   :　 神の鎧 / 神の盾\nｱｲﾃﾑ　 : 　なし / なし / なし\n"},
        {3, 3, 3, 1, 1, 1,
         "武器   :   蒼竜刀\n防具   :　 大地の鎧 / ファイアウォール\nｱｲﾃﾑ　 : 　天使の涙 / 気力の壷 / リターンリング\n"},
        // Ids outside their tables (a damaged save): that piece is left out, nothing else.
        {25, 0, 0, 1, 0, 0, "防具   :　 レザーアーマー / 木の盾\nｱｲﾃﾑ　 : 　天使の涙 / なし / なし\n"},
        {-1, 19, 0, 1, 0, 0, "/ 木の盾\nｱｲﾃﾑ　 : 　天使の涙 / なし / なし\n"},
        {0, 0, 18, 1, 0, 0, "武器   :   ショートソード\n防具   :　 レザーアーマー ｱｲﾃﾑ　 : 　天使の涙 / なし / なし\n"},
        {0, 0, 0, 2, -1, 0, "武器   :   ショートソード\n防具   :　 レザーアーマー / 木の盾\n/ なし\n"},
        {0, 0, 0, 0, 1, 7, "武器   :   ショートソード\n防具   :　 レザーアーマー / 木の盾\nｱｲﾃﾑ　 : 　なし / 気力の壷 "},
    };
    for (const Case& c : cases) {
        // Every field is written in each case, because g carries over from one iteration to the
        // next.
        g.state.Weapon = Wrap16(c.weapon);
        g.state.Armor = Wrap16(c.armor);
        g.state.Shield = Wrap16(c.shield);
        g.state.HasAngelTear = Wrap16(c.tear);
        g.state.HasSpiritPot = Wrap16(c.pot);
        g.state.HasReturnRing = Wrap16(c.ring);
        std::string screen = Screen();
        // The 6 is the length of " exp\n\n", so the slice starts at the weapon line, or at
        // whatever piece is printed first.
        std::size_t from = screen.find(" exp\n\n") + 6;
        std::size_t to = screen.find(kFoot);
        // This must hold before substr, or to - from would be meaningless.
        ASSERT_NE(to, std::string::npos);
        EXPECT_EQ(screen.substr(from, to - from), c.lines) << c.weapon << " " << c.armor << " " << c.shield;
    }
}

}  // namespace
}  // namespace lambert
