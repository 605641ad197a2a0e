// One monster of each group of the bestiary, loaded and fought to the end through the console.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle_fixture.h"

namespace lambert {
namespace {

// Pairs a monster id with the runner that fights it; Fulbright and the final boss have their own
// runners, while the other rows share RunBattle.
struct FightCase {
    MonsterId id;
    void (*run)(Game&);
};

// Holds one id per bestiary group; each must exist in the table, which the ASSERT_NE below checks.
const FightCase kFights[] = {
    {MonsterId::ApprenticeBandit, RunBattle},  // the prologue
    {MonsterId::Goblin, RunBattle},            // the roads
    {MonsterId::Zombie, RunBattle},            // the dungeons
    {MonsterId::SkullDragon, RunBattle},       // a dungeon's boss
    {MonsterId::Zenon, RunBattle},             // the duel in Delos
    {MonsterId::Legard, RunBattle},            // a story scene
    {MonsterId::BlackMonster, RunBattle},      // the boss of cleared games
    {MonsterId::EliteSoldier, RunBattle},      // the palace
    {MonsterId::Fulbright, RunBattleFulbright},
    {MonsterId::DemonKingNubora, RunBattleFinalBoss},
};

class WholeFight : public testing::BattleFixture {};

TEST_F(WholeFight, EachGroupOfTheBestiaryToVictory) {
    for (const FightCase& c : kFights) {
        const MonsterDef* m = FindMonster(static_cast<int>(c.id));
        ASSERT_NE(m, nullptr);
        SCOPED_TRACE(m->Name);
        g.state.WeaponAttack = 10000;  // one blow, before the enemy can act
        g.state.Speed = g.state.SpeedOutsideBattle = 1000;
        g.state.ExpToNext = 30000;
        g.state.Gold = 0;
        // Fresh flags keep the previous pass's end state out of this fight.
        g.flags = LoopFlags{};
        LoadMonster(g, c.id);
        // The lines are the banner's pause, attack '1', its pause and the victory's pause.
        Type("", "1", "", "");
        c.run(g);
        std::string out = Out();
        // An rfind at position 0 checks that the output begins with the banner.
        EXPECT_EQ(out.rfind(std::string("---【") + m->Name + "が襲ってきた】--- [▼]\n\n", 0), 0u);
        EXPECT_NE(out.find(std::string("-----【") + m->Name + "を倒した】-----\n\n" + std::to_string(m->Exp) +
                           "ポイントの経験値と、" + std::to_string(m->Gold) + "Goldを手に入れた。 [▼]\n\n"),
                  std::string::npos);
        EXPECT_EQ(g.flags.GameOver, 0);
        // Gold from 0 and ExpToNext from 30000 change by exactly the row's reward.
        EXPECT_EQ(g.state.Gold, m->Gold);
        EXPECT_EQ(g.state.ExpToNext, 30000 - m->Exp);
        EXPECT_EQ(g.battle.InBattle, 0);
        EXPECT_EQ(console.InputLeft(), 0u);
    }
}

TEST_F(WholeFight, EachGroupOfTheBestiaryToDefeat) {
    for (const FightCase& c : kFights) {
        const MonsterDef* m = FindMonster(static_cast<int>(c.id));
        ASSERT_NE(m, nullptr);
        SCOPED_TRACE(m->Name);
        g.state.Hp = 1;
        g.state.Speed = g.state.SpeedOutsideBattle = 1;  // the enemy strikes first
        // With zero defense on every piece, the enemy's first blow reaches the hero's 1 Hp.
        g.state.Defense = g.state.ArmorDefense = g.state.ShieldDefense = 0;
        g.state.Gold = 0;
        g.flags = LoopFlags{};
        LoadMonster(g, c.id);
        // The lines are the banner's pause, the enemy blow's pause and the game over's pause.
        Type("", "", "");
        c.run(g);
        std::string out = Out();
        EXPECT_NE(out.find(std::string(m->Name) + "の攻撃、ランベルトに "), std::string::npos);
        EXPECT_NE(out.find("のダメージを与えた。 [▼]\n\n-----<<再起不能【Gameover】>>----- [▼]\n"), std::string::npos);
        EXPECT_EQ(out.find("倒した"), std::string::npos);
        EXPECT_EQ(g.flags.GameOver, 1);
        // A defeat sets QuitRequested as well as GameOver.
        EXPECT_EQ(g.flags.QuitRequested, 1);
        EXPECT_LE(g.state.Hp, 0);
        EXPECT_EQ(g.state.Gold, 0);
        EXPECT_EQ(console.InputLeft(), 0u);
        // No save file exists after a defeat.
        EXPECT_FALSE(std::filesystem::exists(SavePath()));
    }
}

}  // namespace
}  // namespace lambert
