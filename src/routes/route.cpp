/*
 * Walks any road as a menu loop over four segments, driven by one RouteDef row. RunRoute places
 * the hero at an end according to RouteEntrySide. Each pass may then roll a fight on a middle
 * segment, prints that segment's menu from the row, and acts on the choice: step, enter an end,
 * status, items or heal. The Travel fields PosX, JustMoved and EncounterRoll, and the LeaveScene
 * and GameOver flags, carry the state between passes and the called routines.
 */
#include "routes/route.h"

#include "battle/battle.h"
#include "core/console_io.h"
#include "core/items.h"
#include "core/status.h"

namespace lambert {

namespace {

constexpr std::array<std::string_view, kRouteSegments> kSegmentMarks = {"①", "②", "③", "④"};
constexpr std::string_view kDashes = "----------------------------------------------------------------";

// Clamps the count to 0..64, the length of kDashes, so a width of 5 prints "-----" and a larger
// width prints the whole run.
void PrintDashes(Game& g, int count) {
    if (count < 0) count = 0;
    if (count > static_cast<int>(kDashes.size())) count = static_cast<int>(kDashes.size());
    Print(g, kDashes.substr(0, static_cast<std::size_t>(count)));
}

void ShowSegmentMenu(Game& g, const RouteDef& road, int segment) {
    // Both sides of the header use the same count, so 5 gives "-----<<stem①>>-----".
    int dashes = road.HeaderDashes[static_cast<std::size_t>(segment)];
    PrintDashes(g, dashes);
    Print(g, "<<");
    Print(g, road.Stem);
    Print(g, kSegmentMarks[static_cast<std::size_t>(segment)]);
    Print(g, ">>");
    PrintDashes(g, dashes);
    Print(g, "\n");
    Print(g, road.OptionA[static_cast<std::size_t>(segment)]);
    Print(g, "\n");
    Print(g, road.OptionB[static_cast<std::size_t>(segment)]);
    Print(g, "\n");
    Print(g, "3] アイテムを使う\n");
    if (g.state.HealEnabled == 1) Print(g, "4] ヒールを使う\n");
    Print(g, "0] ステータスを見る\n");
    PrintDashes(g, road.ClosingDashes[static_cast<std::size_t>(segment)]);
    Print(g, "\n");
}

// The middle segments roll at every pass, but only the pass right after a move can fight.
void RollEncounter(Game& g, const RouteDef& road) {
    g.travel.EncounterRoll = static_cast<int16_t>(RandomMod(g, 4));
    // Status and invalid input clear JustMoved, so the menu drawn again after them does not start
    // a fight.
    if (g.travel.JustMoved != 1) return;
    // Rolls 0 and 1 meet the row's two monsters, and any other roll passes without a fight.
    if (g.travel.EncounterRoll == 0) {
        LoadMonster(g, road.MonsterA);
        RunBattle(g);
    } else if (g.travel.EncounterRoll == 1) {
        LoadMonster(g, road.MonsterB);
        RunBattle(g);
    }
}

// Setting LeaveScene ends RunRoute's loop after this pass, and the next scene is the row's end on
// that side.
void EnterEnd(Game& g, SceneId scene) {
    g.flags.LeaveScene = 1;
    Print(g, "\n");
    g.travel.JustMoved = 0;
    g.state.Scene = static_cast<int16_t>(scene);
    g.travel.Route = 0;
}

void Move(Game& g, int step) {
    // Only middle segments step here, because segment 0 and segment 3 enter a scene instead, so
    // PosX stays in 0..3.
    g.travel.PosX = Wrap16(g.travel.PosX + step);
    g.travel.JustMoved = 1;
    Print(g, "\n");
}

}  // namespace

// Road 1 maps to row 0 and road 34 to row 33, while 0 or 35 gives nullptr.
const RouteDef* FindRouteDef(int route) {
    if (route < 1 || route > kRouteCount) return nullptr;
    return &RouteTable[static_cast<std::size_t>(route - 1)];
}

void RunRoute(Game& g, const RouteDef& road) {
    // Any other entry side keeps the old PosX, which the check at the top of the loop clamps.
    if (g.travel.RouteEntrySide == 0) {
        g.travel.PosX = 0;
    } else if (g.travel.RouteEntrySide == 1) {
        g.travel.PosX = 3;
    }
    g.flags.LeaveScene = 0;

    constexpr int kFirst = 0;
    constexpr int kLast = kRouteSegments - 1;
    while (g.flags.LeaveScene == 0) {
        // A position left over from elsewhere (a dungeon, an entry side naming neither end)
        // would read past the segment texts: start such a walk at segment 1.
        if (g.travel.PosX < kFirst || g.travel.PosX > kLast) g.travel.PosX = kFirst;
        int segment = g.travel.PosX;

        // The two end segments never roll, so no fight starts at an end.
        if (segment != kFirst && segment != kLast) {
            RollEncounter(g, road);
            // A lost fight leaves LeaveScene at 0, so the walk is left here directly.
            if (g.flags.GameOver != 0) return;
        }

        ShowSegmentMenu(g, road, segment);
        ReadMenuChoice(g);
        int choice = g.input.MenuChoice;
        if (choice == 0) {
            ShowStatus(g);
            g.travel.JustMoved = 0;
        } else if (choice == 1) {
            if (segment == kFirst) {
                EnterEnd(g, road.SceneA);
            } else {
                Move(g, -1);
            }
        } else if (choice == 2) {
            if (segment == kLast) {
                EnterEnd(g, road.SceneB);
            } else {
                Move(g, +1);
            }
        } else if (choice == 3) {
            RunItemMenu(g);
        } else if (choice == 4 && g.state.HealEnabled == 1) {
            UseFieldHeal(g);
        } else {
            ShowInvalidNumber(g);
            g.travel.JustMoved = 0;
        }
    }
}

}  // namespace lambert
