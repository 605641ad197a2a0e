/*
 * Keeps the companion table and the lookup, join test and recruitment built on it. Each row names
 * a companion, points at its joined flag inside GameState and gives the troops it brings. Rows are
 * found by CompanionId. RecruitCompanion shows the notice and waits for Enter, then sets the flag
 * and raises ArmyTroops and CompanionCount.
 */
#include "places/companions.h"

#include <array>

#include "core/console_io.h"

namespace lambert {

namespace {

// Rows follow the enum from Ted = 1, so id n sits at index n - 1: Marcus = 3 is index 2, マルクス with
// 1500 troops.
const std::array<CompanionDef, kCompanionCount> kCompanions = {{
    {"テッド", &GameState::TedJoined, 500},
    {"グレンシール", &GameState::GlensealJoined, 1000},
    {"マルクス", &GameState::MarcusJoined, 1500},
    {"アリス", &GameState::AliceJoined, 300},
    {"ダオス", &GameState::DaosJoined, 1000},
    {"マリア", &GameState::MariaJoined, 500},
    {"ゼノン", &GameState::ZenonJoined, 800},
    {"クロウリー", &GameState::CrowleyJoined, 1500},
    {"フォッグ", &GameState::FoggJoined, 1500},
    {"ライアン", &GameState::RyanJoined, 1500},
    {"ロック", &GameState::RockJoined, 1500},
    {"クライブ", &GameState::CliveJoined, 2000},
    {"エリオ", &GameState::ElioJoined, 1000},
    {"テリー", &GameState::TerryJoined, 2000},
    {"アンディ", &GameState::AndyJoined, 2000},
    {"官兵衛", &GameState::KanbeiJoined, 500},
    {"雪舟斎", &GameState::SesshusaiJoined, 2000},
    {"キム", &GameState::KimJoined, 1000},
}};

}  // namespace

const CompanionDef* FindCompanion(CompanionId id) {
    int i = static_cast<int>(id);
    if (i < 1 || i > kCompanionCount) return nullptr;
    return &kCompanions[static_cast<std::size_t>(i - 1)];
}

bool HasJoined(const Game& g, CompanionId id) {
    const CompanionDef* c = FindCompanion(id);
    // Only a flag of exactly 1 counts as joined, while RecruitCompanion refuses any nonzero flag.
    return c != nullptr && g.state.*(c->JoinedFlag) == 1;
}

void RecruitCompanion(Game& g, CompanionId id, int lineBreaks) {
    const CompanionDef* c = FindCompanion(id);
    // A companion joins once: a second recruit (a damaged save, say) must not count twice.
    if (c == nullptr || g.state.*(c->JoinedFlag) != 0) return;
    Print(g, "【");
    Print(g, c->Name);
    Print(g, "が仲間になった】 [▼]");
    WaitForEnter(g);
    PrintLineBreaks(g, lineBreaks);
    g.state.*(c->JoinedFlag) = 1;
    g.state.ArmyTroops = Wrap16(g.state.ArmyTroops + c->TroopBonus);
    g.state.CompanionCount = Wrap16(g.state.CompanionCount + 1);
}

}  // namespace lambert
