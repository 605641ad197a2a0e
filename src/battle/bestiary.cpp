// The 62 monsters, and their loading into the current enemy.
#include "battle/bestiary.h"

#include <array>

#include "core/catalogue.h"

namespace lambert {
namespace {

// Row i holds MonsterId i + 1.
constexpr std::array<MonsterDef, kMonsterCount> kBestiary{{
    {MonsterId::ApprenticeBandit, "見習盗賊", "無", ElementId::None, 10, 10, 5, 7, 7, 20, 1},
    {MonsterId::Bandit, "盗賊", "無", ElementId::None, 15, 11, 5, 9, 12, 35, 2},
    {MonsterId::BanditSlow, "盗賊", "無", ElementId::None, 15, 11, 5, 8, 12, 35, 2},
    {MonsterId::BanditChief, "盗賊の頭", "無", ElementId::None, 40, 12, 8, 10, 110, 350, 3},
    {MonsterId::ImperialSoldier, "帝国兵", "無", ElementId::Fire, 100, 20, 12, 10, 150, 400, 4},
    {MonsterId::Goblin, "ゴブリン", "土", ElementId::Earth, 30, 20, 12, 11, 12, 30, 2},
    {MonsterId::Hunter, "ハンター", "無", ElementId::None, 45, 25, 14, 14, 20, 50, 3},
    {MonsterId::Zombie, "ゾンビ", "土", ElementId::Earth, 60, 33, 15, 12, 40, 50, 4},
    {MonsterId::FallenWarrior, "落武者", "土", ElementId::Earth, 80, 40, 20, 18, 60, 80, 5},
    {MonsterId::SkullDragon, "スカルドラゴン", "土", ElementId::Earth, 200, 55, 30, 25, 300, 500, 8},
    {MonsterId::PowerPlant, "パワープラント", "水", ElementId::Water, 50, 23, 15, 16, 15, 40, 3},
    {MonsterId::Mimic, "ミミック", "土", ElementId::Earth, 90, 45, 25, 15, 70, 100, 8},
    {MonsterId::Merman, "マーマン", "水", ElementId::Water, 110, 53, 22, 22, 90, 120, 9},
    {MonsterId::Dullahan, "デュラハン", "火", ElementId::Fire, 300, 70, 35, 30, 400, 600, 12},
    {MonsterId::Lizardman, "リザードマン", "水", ElementId::Water, 120, 55, 35, 25, 100, 180, 10},
    {MonsterId::Cerberus, "ケルベロス", "火", ElementId::Fire, 150, 65, 25, 30, 90, 120, 10},
    {MonsterId::WildBird, "ワイルドバード", "風", ElementId::Wind, 170, 70, 33, 32, 120, 220, 12},
    {MonsterId::Tyrant, "タイラント", "無", ElementId::None, 200, 77, 40, 40, 170, 300, 13},
    {MonsterId::Zenon, "ゼノン", "無", ElementId::None, 500, 88, 68, 50, 1000, 1000, 20},
    {MonsterId::HugeLizard, "ヒュ―ジリザード", "火", ElementId::Fire, 220, 80, 51, 43, 190, 350, 13},
    {MonsterId::StoneHead, "ストーンヘッド", "土", ElementId::Earth, 260, 70, 60, 30, 215, 400, 13},
    {MonsterId::KaiserDragon, "カイザードラゴン", "火", ElementId::Fire, 800, 85, 60, 40, 800, 1000, 18},
    {MonsterId::KillerSpider, "キラースパイダー", "無", ElementId::None, 550, 110, 75, 65, 400, 600, 21},
    {MonsterId::PyroHydra, "パイロヒドラ", "火", ElementId::Fire, 620, 125, 85, 50, 600, 800, 22},
    {MonsterId::Lich, "リッチ", "無", ElementId::None, 230, 75, 40, 67, 240, 600, 14},
    {MonsterId::SnowBear, "スノーベア", "水", ElementId::Water, 330, 87, 50, 30, 300, 400, 15},
    {MonsterId::Shumeruke, "シュメルケ", "風", ElementId::Wind, 520, 105, 70, 82, 400, 700, 20},
    {MonsterId::Merumaraizu, "メルマライズ", "水", ElementId::Water, 600, 113, 81, 78, 480, 750, 21},
    {MonsterId::MarutaJr, "丸太さんJr", "無", ElementId::None, 1200, 160, 120, 120, 1000, 1500, 30},
    {MonsterId::Manticore, "マンティコア", "火", ElementId::Fire, 400, 90, 60, 77, 320, 700, 17},
    {MonsterId::Fenrir, "フェンリル", "風", ElementId::Wind, 450, 85, 65, 90, 365, 750, 18},
    {MonsterId::DarkBishop, "ダークビショップ", "水", ElementId::Water, 350, 100, 60, 70, 350, 800, 18},
    {MonsterId::Yeti, "イエティ", "土", ElementId::Earth, 380, 88, 65, 75, 310, 650, 17},
    {MonsterId::RoyalGuard, "ロイヤルガード", "無", ElementId::None, 550, 105, 82, 88, 400, 820, 20},
    {MonsterId::GreatOgre, "グレートオーガ", "土", ElementId::Earth, 600, 112, 87, 80, 430, 900, 21},
    {MonsterId::Antlion, "アントリオン", "土", ElementId::Earth, 480, 98, 85, 105, 420, 800, 20},
    {MonsterId::Sandworm, "サンドウォーム", "土", ElementId::Earth, 800, 120, 72, 60, 500, 1000, 21},
    {MonsterId::ZemusBreath, "ゼムスブレス", "火", ElementId::Fire, 600, 110, 88, 100, 500, 880, 21},
    {MonsterId::Barbariccia, "バルバリシア", "風", ElementId::Wind, 750, 125, 85, 113, 550, 900, 22},
    {MonsterId::Legard, "レガード", "無", ElementId::None, 1200, 135, 100, 110, 1500, 2000, 26},
    {MonsterId::Rugeie, "ルゲイエ", "無", ElementId::None, 780, 135, 90, 95, 600, 1000, 23},
    {MonsterId::Rubicante, "ルビカンテ", "火", ElementId::Fire, 850, 142, 85, 85, 700, 1200, 24},
    {MonsterId::OctoMammoth, "オクトマンモス", "水", ElementId::Water, 800, 122, 98, 115, 580, 950, 23},
    {MonsterId::Andaguranda, "アンダグランダ", "土", ElementId::Earth, 900, 136, 95, 110, 750, 1200, 25},
    {MonsterId::AbyssWorm, "アビスウォーム", "土", ElementId::Earth, 1000, 150, 90, 60, 820, 1400, 25},
    {MonsterId::DwarfKing, "ドワーフ王", "土", ElementId::Earth, 1300, 170, 110, 120, 1000, 1700, 28},
    {MonsterId::Ainjido, "アインジード", "無", ElementId::None, 850, 155, 110, 110, 800, 1200, 25},
    {MonsterId::ArmBear, "アームベア", "土", ElementId::Earth, 1000, 163, 105, 90, 900, 1500, 26},
    {MonsterId::Hawkman, "ホークマン", "風", ElementId::Wind, 800, 147, 110, 140, 850, 1100, 25},
    {MonsterId::Bahamut, "バハムート", "無", ElementId::None, 2350, 240, 178, 160, 3000, 3500, 36},
    {MonsterId::Anima, "アニマ", "無", ElementId::None, 2000, 230, 195, 180, 3000, 3500, 36},
    {MonsterId::BlackMonster, "黒き魔物", "無", ElementId::None, 5000, 355, 308, 300, 7000, 8000, 55},
    {MonsterId::Spiritual, "スピリチュアル", "水", ElementId::Water, 1150, 190, 125, 123, 1300, 1700, 29},
    {MonsterId::HeatHaze, "ヒートヘイズ", "火", ElementId::Fire, 1300, 200, 135, 130, 1500, 2000, 30},
    {MonsterId::RanfordSoul, "ランフォードの魂", "無", ElementId::None, 2500, 247, 185, 165, 3300, 3800, 37},
    {MonsterId::Magus, "メイガス", "水", ElementId::Water, 1000, 176, 115, 115, 1000, 1500, 27},
    {MonsterId::Peshurumega, "ペシュルメガ", "風", ElementId::Wind, 1100, 187, 124, 100, 1200, 1800, 28},
    {MonsterId::EliteSoldier, "エリート兵", "無", ElementId::None, 1350, 203, 142, 140, 1600, 2000, 31},
    {MonsterId::ImperialGuard, "近衛兵", "無", ElementId::None, 1500, 210, 150, 145, 1800, 2300, 32},
    {MonsterId::GeneralKruger, "クルーガー将軍", "無", ElementId::None, 2500, 250, 195, 150, 3500, 4000, 38},
    {MonsterId::Fulbright, "フルブライト", "無", ElementId::None, 3000, 262, 200, 187, 4000, 4500, 40},
    {MonsterId::DemonKingNubora, "魔王ヌボラ", "闇", ElementId::None, 3350, 255, 188, 195, 4500, 5000, 42},
}};

// Checked at compile time: every row's Id must equal its index plus one, which lets FindMonster
// index by id - 1 without a search. A row moved or dropped breaks the build. So does a missing
// 62nd initializer, because the unfilled row's Id is value-initialized to 0.
constexpr bool RowsInIdOrder() {
    // The loop covers the whole table, so a duplicated id also fails the check.
    for (int i = 0; i < kMonsterCount; ++i)
        if (static_cast<int>(kBestiary[i].Id) != i + 1) return false;
    return true;
}
static_assert(RowsInIdOrder(), "the bestiary's rows must follow MonsterId");

}  // namespace

// Maps an id straight to its row: id 1 is row 0, id 62 is row 61. Zero (MonsterId::None),
// negatives and anything above 62 give nullptr instead of reaching past the array.
const MonsterDef* FindMonster(int id) {
    if (id < 1 || id > kMonsterCount) return nullptr;
    // The size_t cast comes after the bounds test, so id - 1 is already in 0..61 here.
    return &kBestiary[static_cast<std::size_t>(id - 1)];
}

// Overwrites the shared Enemy record in place. For an id in the table, all thirteen Enemy fields
// are rewritten, so nothing of the previous enemy remains. The ground is left in BattleState, and
// the hero's turn names it at each turn start.
void LoadMonster(Game& g, MonsterId id) {
    // The ground comes first: every fight but the last draws it.
    if (id == MonsterId::DemonKingNubora) {
        // Only the weapon slot decides: the holy sword gives holy ground, and any other weapon
        // value gives dark. This path draws no random number, so loading the final boss does not
        // advance the generator.
        bool holySword = g.state.Weapon == static_cast<int16_t>(WeaponId::HolySword);
        g.battle.GeoElement = static_cast<int16_t>(holySword ? GeoElementId::Holy : GeoElementId::Dark);
    } else {
        // One draw per load, made before the row lookup, so even an id outside the table advances
        // the generator. The drawn value is stored as a ground id as it comes. GeoElementNameOf
        // names 0..4, and the enemy's element factor compares the value against the four element
        // grounds.
        int ground = RandomMod(g, 5);
        g.battle.GeoElement = static_cast<int16_t>(ground);
    }

    const MonsterDef* row = FindMonster(static_cast<int>(id));
    // An unknown id leaves Enemy as the last load set it; only the ground has changed.
    if (row == nullptr) return;
    Enemy& e = g.enemy;
    // Hp and MaxHp come from the same row value, so the Fulbright row's 3000 is exactly what the
    // sparing test checks for.
    e.Hp = row->Hp;
    e.MaxHp = e.Hp;
    e.Attack = row->Attack;
    // The bases sit beside the working values because EnemyAttack recomputes Attack and Defense
    // from them before every enemy action. Without the bases, the ground factor would compound
    // from turn to turn.
    e.BaseAttack = e.Attack;
    // Speed has no base copy because no ground factor changes it.
    e.Speed = row->Speed;
    e.Defense = row->Defense;
    e.BaseDefense = e.Defense;
    // Both name pointers refer to the table's string literals, which last for the whole program,
    // so Enemy can keep them after this call returns.
    e.Name = row->Name;
    e.ElementName = row->ElementName;
    // GrantVictory pays out Exp and Gold on a win; Level only appears on the scope screen.
    e.Exp = row->Exp;
    e.Gold = row->Gold;
    e.Level = row->Level;
    // Element drives the ground factor, while ElementName is a separate display column, so the two
    // need not agree. In the final fight the factor ignores Element anyway.
    e.Element = static_cast<int16_t>(row->Element);
}

}  // namespace lambert
