/*
 * Drives PlayerTurn with scripted console lines and checks the hero's damage roll, the battle
 * menu's handling of bad numbers, the status and item screens, and each technique. SetUp arms the
 * hero and places a 1000-Hp foe, so no tested blow ends the fight. Turn types the given lines,
 * plays one turn, requires every line to be read and returns the printed output. Draws are queued
 * on rng in the order the roll takes them, power first and then defense; tests that queue none see
 * the roll of 20 described in SetUp.
 */
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "core/catalogue.h"

namespace lambert {
namespace {

// These are the frame lines of the technique list, used to match a whole printed list between
// them.
constexpr const char* kListTop = "---------------<<特技一覧>>---------------\n";
constexpr const char* kListBottom = "0] やっぱり止める\n------------------------------------------\n";

class HeroTurn : public testing::BattleFixture {
protected:
    void SetUp() override {
        // With draws of 0 the roll is 25 + 5 - 10 = 20.
        g.state.WeaponAttack = 25;
        g.state.Power = 10;
        // A 1000-Hp foe survives every tested blow, so each call plays exactly one turn.
        SetFoe(1000, 10, 10, 7);
        // Marks the game as in a fight, since PlayerTurn is called here directly rather than
        // through a battle runner.
        g.battle.InBattle = 1;
    }
    template <typename... Lines>
    std::string Turn(Lines... lines) {
        Type(lines...);
        PlayerTurn(g);
        // Requiring all input to be read makes an extra or missing prompt fail the test.
        EXPECT_EQ(console.InputLeft(), 0u);
        return Out();
    }
};

struct RollCase {
    int weapon, power, defense;
    int powerDraw, defenseDraw;
    int damage;
};

TEST_F(HeroTurn, DamageRollDrawsPowerThenDefense) {
    // The damage is WeaponAttack + Power/2 + powerDraw % (Power/2) - (Defense + defenseDraw %
    // (Defense/2)), floored at 0; for the first case, 30 + 5 + 2 - (12 + 3) = 22.
    const RollCase cases[] = {
        {30, 10, 12, 7, 9, 22},  // 7 % 5 = 2 on power, 9 % 6 = 3 on defense
        {7, 5, 5, 1, 0, 5},      // a new hero against 見習盗賊: 3 to 5
        {7, 5, 5, 0, 1, 3},
        {0, 5, 20, 1, 0, 0},     // at or below 0: a damage of 0
        {10, 1, 6, 5, 5, 2},     // power / 2 is 0: the draw is still taken and adds 0
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.damage);
        g.state.WeaponAttack = static_cast<int16_t>(c.weapon);
        g.state.Power = static_cast<int16_t>(c.power);
        SetFoe(1000, 10, c.defense, 7);
        rng.Push(c.powerDraw);
        rng.Push(c.defenseDraw);
        int before = rng.Taken();
        std::string out = Turn("1", "");
        // Each attack takes exactly two draws, even when a range is zero.
        EXPECT_EQ(rng.Taken() - before, 2);
        EXPECT_EQ(g.battle.HeroDamage, c.damage);
        EXPECT_EQ(g.enemy.Hp, 1000 - c.damage);
        EXPECT_NE(out.find("ランベルトの攻撃、見習盗賊に " + std::to_string(c.damage) + " のダメージを与えた。 [▼]\n\n"),
                  std::string::npos);
    }
}

TEST_F(HeroTurn, GroundIsNamedAtTurnStart) {
    // The names are indexed by the ground value 0..4, so ground 4 prints 無.
    const char* names[] = {"火", "風", "土", "水", "無"};
    for (int ground = 0; ground < 5; ++ground) {
        g.battle.GeoElement = static_cast<int16_t>(ground);
        std::string out = Turn("1", "");
        EXPECT_NE(out.find(std::string("ジオエレメント ⇒【") + names[ground] + "】\n"), std::string::npos);
    }
    // A ground outside the ordinary five keeps the last name.
    g.battle.GeoElement = static_cast<int16_t>(GeoElementId::Holy);
    EXPECT_NE(Turn("1", "").find("ジオエレメント ⇒【無】\n"), std::string::npos);
}

TEST_F(HeroTurn, InvalidNumbersShowTheMenuAgain) {
    // Both 7 and -1 are refused, each followed by its pause line, before '1' attacks.
    std::string out = Turn("7", "", "-1", "", "1", "");
    EXPECT_EQ(Count(out, "-----<<戦闘メニュー>>-----"), 3);
    EXPECT_EQ(Count(out, "＊：「正規の数字を代入してください」 [▼]\n\n"), 2);
    EXPECT_EQ(rng.Taken(), 2);  // rolled once for the whole turn
}

TEST_F(HeroTurn, StatusAndItemsLeaveTheTurnToPlay) {
    g.state.HasAngelTear = 1;
    g.state.HasReturnRing = 1;
    g.state.Hp = 10;
    std::string out = Turn("0", "", "3", "3", "", "1", "", "3", "1", "", "1", "");
    EXPECT_NE(out.find("【ステータス】"), std::string::npos);
    EXPECT_EQ(out.find("【クリスタル】"), std::string::npos);  // no crystal menu in a fight
    EXPECT_EQ(out.find("3] リターンリング"), std::string::npos);  // nor the return ring
    EXPECT_NE(out.find("【天使の涙】を使った。"), std::string::npos);
    EXPECT_EQ(g.state.HasAngelTear, 0);
    EXPECT_EQ(g.state.HasReturnRing, 1);
    // The angel tear raises Hp from 10 to 70, the same value Heal reaches, and the tear is spent
    // while the ring is kept.
    EXPECT_EQ(g.state.Hp, 70);
    EXPECT_EQ(Count(out, "-----<<戦闘メニュー>>-----"), 4);
    EXPECT_EQ(g.enemy.Hp, 980);  // one attack, after the status screen and two item menus
    EXPECT_EQ(rng.Taken(), 2);
    EXPECT_EQ(g.flags.LeaveMenu, 1);
}

TEST_F(HeroTurn, EmptyTechniqueListAcceptsOnlyZero) {
    // '2' opens the list, '1' and '8' are refused with their pauses, '0' backs out to the battle
    // menu, and '1' attacks for the default 20.
    std::string out = Turn("2", "1", "", "8", "", "0", "1", "");
    // A list with no technique enabled is only its frame followed by the prompt.
    std::string list = std::string(kListTop) + kListBottom + "\nInput Number>>\n";
    EXPECT_NE(out.find(list + "＊：「正規の数字を代入してください」 [▼]\n\n" + list +
                       "＊：「正規の数字を代入してください」 [▼]\n\n" + list + "\n-----<<戦闘メニュー>>-----"),
              std::string::npos)
        << out;
    EXPECT_EQ(g.enemy.Hp, 980);
    EXPECT_EQ(g.flags.LeaveMenu, 1);
}

TEST_F(HeroTurn, ListShowsEnabledTechniquesInOrder) {
    g.state.HealEnabled = 1;
    g.state.ScopeEnabled = 1;
    g.state.HeavenFlashSwordEnabled = 1;
    g.state.JudgmentSwordEnabled = 1;  // not without the holy sword
    std::string out = Turn("2", "8", "", "2", "", "0", "1", "");
    EXPECT_NE(out.find(std::string(kListTop) + "1] ヒール　　　　　　　　消費WP:8\n" +
                       "4] スコープ　　　　　　　消費WP:12\n" + "7] 天魔閃光剣　　　　　　消費WP:40\n" + kListBottom),
              std::string::npos)
        << out;
    EXPECT_EQ(Count(out, "＊：「正規の数字を代入してください」 [▼]"), 2);  // 8 and 2 are not offered
    EXPECT_EQ(out.find("WPが足りません"), std::string::npos);

    // With the holy sword equipped, the judgment sword appears as entry 8 right after entry 7.
    g.state.Weapon = static_cast<int16_t>(WeaponId::HolySword);
    EXPECT_NE(Turn("2", "0", "1", "").find("7] 天魔閃光剣　　　　　　消費WP:40\n8] 裁魔神天冥剣　　　　　消費WP:ALL\n0]"),
              std::string::npos);
}

struct BlowCase {
    int number;
    // The flag is a member pointer, so one table can switch each technique on in turn.
    int16_t GameState::*flag;
    int wp;
    int chargeDraw;
    const char* announcement;
    int damage;
    int wpAfter;
};

TEST_F(HeroTurn, TechniquesThatStrike) {
    // Charge takes 7 WP and strikes draw % 3 times for 20 each; the two freezing and flashing
    // swords cost 25 and 40; the judgment sword with WP 7 deals 41 and with WP 0 deals only the
    // plain roll of 20, leaving WP at 0 either way.
    const BlowCase cases[] = {
        {2, &GameState::ChargeEnabled, 10, 5, "ランフォードの【突撃】攻撃。\n", 40, 3},  // 5 % 3 = 2 times
        {2, &GameState::ChargeEnabled, 7, 3, "ランフォードの【突撃】攻撃。\n", 0, 0},   // 0 times: the turn is still used
        {6, &GameState::DreamIceSwordEnabled, 30, 0, "ランベルトは【夢氷絶命剣】を放った。\n", 40, 5},
        {7, &GameState::HeavenFlashSwordEnabled, 40, 0, "ランベルトは【天魔閃光剣】を放った。\n", 60, 0},
        {8, &GameState::JudgmentSwordEnabled, 7, 0, "ランベルトは【裁魔神天冥剣】を放った。\n", 41, 0},
        {8, &GameState::JudgmentSwordEnabled, 0, 0, "ランベルトは【裁魔神天冥剣】を放った。\n", 20, 0},
    };
    g.state.Weapon = static_cast<int16_t>(WeaponId::HolySword);
    for (const BlowCase& c : cases) {
        SCOPED_TRACE(c.announcement);
        // Only the technique under test is enabled, so the list offers that one alone.
        g.state.*(c.flag) = 1;
        g.state.Wp = static_cast<int16_t>(c.wp);
        SetFoe(1000, 10, 10, 7);
        // The two zeros make the roll 20; the third draw matters only for the charge count.
        rng.Push(0);
        rng.Push(0);
        rng.Push(c.chargeDraw);
        std::string out = Turn("2", std::to_string(c.number), "");
        EXPECT_NE(out.find(std::string(c.announcement) + "見習盗賊に " + std::to_string(c.damage) +
                           " のダメージを与えた。 [▼]\n\n"),
                  std::string::npos)
            << out;
        EXPECT_EQ(g.enemy.Hp, 1000 - c.damage);
        EXPECT_EQ(g.state.Wp, c.wpAfter);
        EXPECT_EQ(g.flags.LeaveMenu, 1);
        EXPECT_EQ(g.flags.LeaveSubMenu, 1);
        // Switching this technique off keeps the next case's list clean; any unused draws are
        // drained right after.
        g.state.*(c.flag) = 0;
        while (rng.Left() > 0) rng.Next();
    }
}

TEST_F(HeroTurn, HealRefillsHp) {
    g.state.HealEnabled = 1;
    g.state.Hp = 10;
    g.state.Wp = 8;
    // Heal takes all 8 WP, refills Hp from 10 to 70 and uses the turn without striking the foe.
    std::string out = Turn("2", "1", "");
    EXPECT_NE(out.find("ランベルトは【ヒール】を使った。HPが完全に回復した。 [▼]\n\n"), std::string::npos);
    EXPECT_EQ(g.state.Hp, 70);
    EXPECT_EQ(g.state.Wp, 0);
    EXPECT_EQ(g.enemy.Hp, 1000);
}

TEST_F(HeroTurn, ShortWpRefusesAndKeepsTheRoll) {
    g.state.HealEnabled = 1;
    g.state.Wp = 7;
    // 7 WP is one short of Heal's 8, so the refusal message shows the list again, then '0' and '1'
    // attack; WP stays the same and only the two attack draws are taken.
    std::string out = Turn("2", "1", "", "0", "1", "");
    EXPECT_NE(out.find("＊「WPが足りません。」 [▼]\n\n" + std::string(kListTop)), std::string::npos);
    EXPECT_EQ(g.state.Wp, 7);
    EXPECT_EQ(g.enemy.Hp, 980);
    EXPECT_EQ(rng.Taken(), 2);
}

TEST_F(HeroTurn, LightningSpeedDoublesOncePerFight) {
    g.state.LightningSpeedEnabled = 1;
    g.state.Speed = 10;
    g.state.Wp = 100;
    // The first use doubles Speed from 10 to 20 and sets LightningSpeedUsed.
    EXPECT_NE(Turn("2", "5", "").find("ランベルトは【電光石火】を使った。 [▼]\n\n"), std::string::npos);
    EXPECT_EQ(g.state.Speed, 20);
    EXPECT_EQ(g.battle.LightningSpeedUsed, 1);
    // The second use in the same fight still costs 50, taking WP from 100 to 0, but leaves Speed
    // at 20.
    Turn("2", "5", "");
    EXPECT_EQ(g.state.Speed, 20);
    EXPECT_EQ(g.state.Wp, 0);
}

TEST_F(HeroTurn, ElementalChangeSetsTheGroundOrKeepsIt) {
    g.state.ElementalChangeEnabled = 1;
    g.state.Wp = 25;
    // Choosing 3 sets earth and costs 10 WP, taking 25 to 15, without striking the foe.
    std::string out = Turn("2", "3", "3", "");
    EXPECT_NE(out.find("ランフォードの【エレメンタルチェンジ】を使った。\n"
                       "どのエレメントに変えますか？\n\n"
                       "---<<セレクトメニュー>>---\n1] 火\n2] 風\n3] 土\n4] 水\n5] 無\n"
                       "--------------------------\n\nInput Number>>\n"
                       "エレメントが【土】に変わった。 [▼]\n\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(g.battle.GeoElement, static_cast<int16_t>(GeoElementId::Earth));
    EXPECT_EQ(g.state.Wp, 15);
    EXPECT_EQ(g.enemy.Hp, 1000);

    // 9 is no element: the ground stays, the closing line names it, the WP are paid.
    EXPECT_NE(Turn("2", "3", "9", "").find("エレメントが【土】に変わった。 [▼]"), std::string::npos);
    EXPECT_EQ(g.battle.GeoElement, static_cast<int16_t>(GeoElementId::Earth));
    // WP falls again, from 15 to 5.
    EXPECT_EQ(g.state.Wp, 5);
}

TEST_F(HeroTurn, ScopeShowsTheEnemyAndUsesTheTurn) {
    g.state.ScopeEnabled = 1;
    g.state.Wp = 12;
    // An Hp of 640 against MaxHp 1000 shows that both values are printed separately.
    g.enemy.Hp = 640;
    // '2' and '4' select the scope, followed by two pauses: one after the announcement and one
    // after the status block.
    std::string out = Turn("2", "4", "", "");
    EXPECT_NE(out.find("ランベルトは【スコープ】を使った。 [▼]\n\n"
                       "--------【敵のステータス】--------\n"
                       "名前           :   見習盗賊\n"
                       "Lv             :   1\n"
                       "Hp / MaxHp     :   640 / 1000\n"
                       "ゴールド       :   20 Gold\n"
                       "経験値　　　　 :　 7 EXP\n"
                       "属性　　　　　 :   無\n"
                       "---------------------------------- [▼]\n\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(g.state.Wp, 0);
    EXPECT_EQ(g.flags.LeaveSubMenu, 1);
}

}  // namespace
}  // namespace lambert
