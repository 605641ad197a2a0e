/*
 * Runs all five checkpoints through one loop, each described by a constant CheckpointDef that
 * names its banners, its two roads and the story stage that opens the way on. RunCheckpoint
 * repeats one pass until LeaveScene is set. Each pass decides openness from StoryProgress, lets
 * the guard speak, and prints the banner, the status entry, the way back, the way on (only while
 * open) and the footer; it then reads a number and acts on it. Only the two road choices leave,
 * through LeaveForRoute; the status screen and any other number lead to the next pass. The five
 * small entry functions at the end bind each table to that loop.
 */
#include "places/checkpoints.h"

#include "core/console_io.h"
#include "core/main_loop.h"
#include "core/status.h"
#include "places/towns.h"

namespace lambert {

namespace {

// kAlwaysOpen is the smallest int16_t, so every StoryProgress passes IsOpen here and the null
// closed banner and footer are never reached.
constexpr CheckpointDef kParis{
    .Scene = SceneId::ParisCheckpoint,
    .OpenFrom = kAlwaysOpen,
    .OpenBanner = "--------【パリスの関所】---------\n",
    .ClosedBanner = nullptr,
    .OpenFooter = "---------------------------------\n",
    .ClosedFooter = nullptr,
    .WayBackLine = "2] シークの町に向かう\n",
    .WayBackRoute = RouteId::SheekParis,
    .WayBackSide = RouteEnd::B,
    .WayOnLine = "3] カルデロン市に向かう\n",
    .WayOnRoute = RouteId::ParisCalderon,
    .WayOnSide = RouteEnd::A,
    // Nothing in the game changes this word from its first value, so the guard always speaks.
    .GuardWhen = &GameState::ParisCheckpointEvents,
};

// With no GuardWhen, the guard speaks on every pass: the way is closed until StoryProgress reaches
// ParisTaken, and open from then on.
constexpr CheckpointDef kUtai{
    .Scene = SceneId::UtaiCheckpoint,
    .OpenFrom = static_cast<int16_t>(StoryStage::ParisTaken),
    .OpenBanner = "-------【ウータイの関所】--------\n",
    .ClosedBanner = "-------【ウータイの関所】--------\n",
    .OpenFooter = "---------------------------------\n",
    .ClosedFooter = "---------------------------------\n",
    .WayBackLine = "2] デロスの町に向かう\n",
    .WayBackRoute = RouteId::DelosUtai,
    .WayBackSide = RouteEnd::B,
    .WayOnLine = "3] トリスタン市に向かう\n",
    .WayOnRoute = RouteId::UtaiTristan,
    .WayOnSide = RouteEnd::A,
};

constexpr CheckpointDef kKron{
    .Scene = SceneId::KronCheckpoint,
    .OpenFrom = static_cast<int16_t>(StoryStage::TristanAllied),
    .OpenBanner = "-------【クロンの関所】--------\n",
    .ClosedBanner = "-------【クロンの関所】--------\n",
    .OpenFooter = "-------------------------------\n",
    .ClosedFooter = "-------------------------------\n",
    .WayBackLine = "2] ダオスの町に向かう\n",
    .WayBackRoute = RouteId::DaosKron,
    .WayBackSide = RouteEnd::B,
    .WayOnLine = "3] シリアの町に向かう\n",
    .WayOnRoute = RouteId::KronSiria,
    .WayOnSide = RouteEnd::A,
};

constexpr CheckpointDef kKirov{
    .Scene = SceneId::KirovCheckpoint,
    .OpenFrom = static_cast<int16_t>(StoryStage::GaiaAllied),
    .OpenBanner = "-----【キーロフの関所】------\n",
    .ClosedBanner = "------【キーロフの関所】-------\n",
    .OpenFooter = "-----------------------------\n",
    .ClosedFooter = "-------------------------------\n",
    .WayBackLine = "2] カクの町に向かう\n",
    .WayBackRoute = RouteId::KakuKirov,
    .WayBackSide = RouteEnd::B,
    .WayOnLine = "3] 渚庵の町に向かう\n",
    .WayOnRoute = RouteId::KirovNagisaan,
    .WayOnSide = RouteEnd::A,
};

constexpr CheckpointDef kKoryumon{
    .Scene = SceneId::KoryumonCheckpoint,
    .OpenFrom = static_cast<int16_t>(StoryStage::TenroukakuAllied),
    .OpenBanner = "-----【虎龍門の関所】------\n",
    .ClosedBanner = "------【虎龍門の関所】-------\n",
    .OpenFooter = "---------------------------\n",
    .ClosedFooter = "-----------------------------\n",
    .WayBackLine = "2] 旧都ミリアに向かう\n",
    .WayBackRoute = RouteId::MiriaKoryumon,
    .WayBackSide = RouteEnd::B,
    .WayOnLine = "3] ソン自治区に向かう\n",
    .WayOnRoute = RouteId::KoryumonSon,
    .WayOnSide = RouteEnd::A,
};

// The test is inclusive: a progress equal to OpenFrom already opens the way.
bool IsOpen(const Game& g, const CheckpointDef& c) { return g.state.StoryProgress >= c.OpenFrom; }

// A record without a closed form (always open) prints its open form.
const char* OrOpen(const char* closed, const char* open) { return closed != nullptr ? closed : open; }

}  // namespace

void RunCheckpoint(Game& g, const CheckpointDef& c) {
    // Cleared on entry so that a LeaveScene left set by the scene before does not end this loop
    // before its first pass.
    g.flags.LeaveScene = 0;
    while (g.flags.LeaveScene == 0) {
        bool open = IsOpen(g, c);
        // GuardWhen is a pointer to a GameState member, read through .* on each pass.
        if (c.GuardWhen == nullptr || g.state.*(c.GuardWhen) == 1) {
            SaySpeech(g, "衛兵", open ? "現在は通行可能です。" : "現在は通行は許可されていません。");
        }
        Print(g, open ? c.OpenBanner : OrOpen(c.ClosedBanner, c.OpenBanner));
        Print(g, "1] ステータスを見る\n");
        Print(g, c.WayBackLine);
        if (open) Print(g, c.WayOnLine);
        Print(g, open ? c.OpenFooter : OrOpen(c.ClosedFooter, c.OpenFooter));
        ReadMenuChoice(g);

        // Anything else, 0 and 3 while closed among them, shows the guard and the menu again.
        int16_t choice = g.input.MenuChoice;
        if (choice == 1) {
            ShowStatus(g);
        } else if (choice == 2) {
            LeaveForRoute(g, c.WayBackRoute, c.WayBackSide);
        } else if (choice == 3 && IsOpen(g, c)) {
            LeaveForRoute(g, c.WayOnRoute, c.WayOnSide);
        }
    }
}

void CheckpointParis(Game& g) { RunCheckpoint(g, kParis); }
void CheckpointUtai(Game& g) { RunCheckpoint(g, kUtai); }
void CheckpointKron(Game& g) { RunCheckpoint(g, kKron); }
void CheckpointKirov(Game& g) { RunCheckpoint(g, kKirov); }
void CheckpointKoryumon(Game& g) { RunCheckpoint(g, kKoryumon); }

}  // namespace lambert
