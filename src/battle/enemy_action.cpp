// The enemy's action: the ground's factor on its attack and defense, then its attack; and the
// enemy status screen.
#include <array>

#include "battle/battle_steps.h"
#include "core/console_io.h"

namespace lambert {
namespace {

enum class Factor { Even, Favoured, Weakened };

// Each element is favoured by its own ground and weakened by the ground of the element that
// beats it (water beats fire, fire wind, wind earth, earth water).
struct ElementGrounds {
    GeoElementId Favoured;
    GeoElementId Weakened;
};
constexpr std::array<ElementGrounds, 4> kElementGrounds{{
    {GeoElementId::Fire, GeoElementId::Water},   // ElementId::Fire
    {GeoElementId::Wind, GeoElementId::Fire},    // ElementId::Wind
    {GeoElementId::Earth, GeoElementId::Wind},   // ElementId::Earth
    {GeoElementId::Water, GeoElementId::Earth},  // ElementId::Water
}};

Factor ElementFactor(int element, int ground) {
    if (element < static_cast<int>(ElementId::Fire) || element > static_cast<int>(ElementId::Water))
        return Factor::Even;
    const ElementGrounds& e = kElementGrounds[static_cast<std::size_t>(element - 1)];
    if (ground == static_cast<int>(e.Favoured)) return Factor::Favoured;
    if (ground == static_cast<int>(e.Weakened)) return Factor::Weakened;
    return Factor::Even;
}

int16_t Scaled(int16_t value, int numerator, int denominator) {
    return Wrap16(value * numerator / denominator);
}

// Always from the bases, so a factor never compounds.
void ApplyElementFactor(Game& g) {
    Enemy& e = g.enemy;
    switch (ElementFactor(e.Element, g.battle.GeoElement)) {
        case Factor::Favoured:
            e.Attack = Scaled(e.BaseAttack, 6, 5);
            e.Defense = Scaled(e.BaseDefense, 6, 5);
            break;
        case Factor::Weakened:
            e.Attack = Scaled(e.BaseAttack, 5, 6);
            e.Defense = Scaled(e.BaseDefense, 5, 6);
            break;
        case Factor::Even:
            e.Attack = e.BaseAttack;
            e.Defense = e.BaseDefense;
            break;
    }
}

// The final boss: the ground alone decides; his own element does not count.
void ApplyFinalBossFactor(Game& g) {
    Enemy& e = g.enemy;
    if (g.battle.GeoElement == static_cast<int16_t>(GeoElementId::Dark)) {
        e.Attack = Scaled(e.BaseAttack, 6, 5);
        e.Defense = Scaled(e.BaseDefense, 11, 10);
    } else if (g.battle.GeoElement == static_cast<int16_t>(GeoElementId::Holy)) {
        e.Attack = Scaled(e.BaseAttack, 5, 6);
        e.Defense = Scaled(e.BaseDefense, 10, 11);
    }
}

}  // namespace

void EnemyAttack(Game& g, BattleMode mode) {
    if (mode == BattleMode::FinalBoss) {
        ApplyFinalBossFactor(g);
    } else {
        ApplyElementFactor(g);
    }

    int attack = g.enemy.Attack;
    int defense = g.state.Defense;
    int fury = RandomMod(g, attack / 2);
    int guard = RandomMod(g, defense / 2);
    int16_t damage =
        Wrap16(attack + fury - (g.state.ArmorDefense + g.state.ShieldDefense) / 2 - defense / 2 - guard);
    g.battle.EnemyDamage = damage > 0 ? damage : 0;

    Printf(g, "%sの攻撃、ランベルトに %d のダメージを与えた。 [▼]", g.enemy.Name, g.battle.EnemyDamage);
    WaitForEnter(g);
    PrintLineBreaks(g, 2);
    g.state.Hp = Wrap16(g.state.Hp - g.battle.EnemyDamage);
}

void ShowEnemyStatus(Game& g) {
    const Enemy& e = g.enemy;
    Print(g, "--------【敵のステータス】--------\n");
    Printf(g, "名前           :   %s\n", e.Name);
    Printf(g, "Lv             :   %d\n", e.Level);
    Printf(g, "Hp / MaxHp     :   %d / %d\n", e.Hp, e.MaxHp);
    Printf(g, "ゴールド       :   %d Gold\n", e.Gold);
    Printf(g, "経験値　　　　 :　 %d EXP\n", e.Exp);
    Printf(g, "属性　　　　　 :   %s\n", e.ElementName);
    PrintAndWait(g, "---------------------------------- [▼]");
}

}  // namespace lambert
