/*
 * Checks a dungeon record against fixed structural rules and returns each breach as a readable
 * message, so a test can compare the result with an empty vector. RecordProblems first makes one
 * pass over the rooms to check rolls, headers, closing widths and every option line. It then
 * searches from the entrance over Step and Stairs options to find rooms that cannot be reached.
 * Lookup, duplicate detection and width exceptions all compare rooms by the same key, which
 * ignores the floor in dungeons that do not use floors.
 */
#pragma once
// The shape every dungeon record keeps: the entrance first, distinct rooms, moves that lead to
// rooms of the same dungeon, every room reachable, a roll or an event but never both, the exit only
// as the entrance's first line, and closing lines as wide as their headers.
#include <initializer_list>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "dungeons/dungeon.h"
#include "platform/sjis.h"

namespace lambert::testing {

// Prints the floor even when the dungeon ignores it, e.g. "(0, 2, 2)".
inline std::string RoomName(const DungeonRoom& r) {
    return "(" + std::to_string(r.X) + ", " + std::to_string(r.Y) + ", " + std::to_string(r.Floor) + ")";
}

// Problems found in the record; empty when it keeps its shape. Rooms whose closing line is meant to
// differ from their header's width are listed in `widthExceptions`.
inline std::vector<std::string> RecordProblems(const DungeonDef& def,
                                               std::initializer_list<RoomPosition> widthExceptions = {}) {
    std::vector<std::string> problems;
    // Returning here keeps front() below from running on an empty vector.
    if (def.Rooms.empty()) return {"no rooms"};

    // Without floors, rooms (1, 0, 1) and (1, 0, 3) share key (1, 0, 0) and count as one room.
    auto key = [&](int x, int y, int floor) { return std::make_tuple(x, y, def.UsesFloor != 0 ? floor : 0); };
    // Linear scan that returns the first room with a matching key, or nullptr when none matches.
    auto find = [&](int x, int y, int floor) -> const DungeonRoom* {
        for (const DungeonRoom& r : def.Rooms)
            if (key(r.X, r.Y, r.Floor) == key(x, y, floor)) return &r;
        return nullptr;
    };

    const DungeonRoom& entrance = def.Rooms.front();
    // The floor must be 1 only when the dungeon uses floors; otherwise only (0, 0) is required.
    if (entrance.X != 0 || entrance.Y != 0 || (def.UsesFloor != 0 && entrance.Floor != 1))
        problems.push_back("the first room is not the entrance");

    std::set<std::tuple<int, int, int>> seen;
    bool hasExitOption = false;
    for (const DungeonRoom& r : def.Rooms) {
        const std::string name = RoomName(r);
        // insert reports false for a key already seen, which flags the later room.
        if (!seen.insert(key(r.X, r.Y, r.Floor)).second) problems.push_back(name + " appears twice");
        if (r.Rolls == 1 && r.Event != nullptr) problems.push_back(name + " rolls and has an event");
        if (r.Rolls == 1 && def.Encounter == EncounterRule::None)
            problems.push_back(name + " rolls in a dungeon without monsters");
        // Compared by address, so only the first room in the vector counts as the entrance.
        if (&r == &entrance && r.Rolls == 1) problems.push_back("the entrance rolls");

        // A boss room, or a custom event room without a header, never shows a menu.
        bool menuless = r.Event != nullptr && (r.Event->Kind == RoomEventKind::DungeonBoss ||
                                               (r.Event->Kind == RoomEventKind::Custom && r.Header == nullptr));
        // Options of menuless rooms are still checked below; only the header and "no way on"
        // checks are skipped.
        int k = RoomOptionCount(r);
        if (!menuless) {
            if (r.Header == nullptr) {
                problems.push_back(name + " has a menu but no header");
            } else {
                bool excepted = false;
                for (const RoomPosition& p : widthExceptions)
                    if (key(p.X, p.Y, p.Floor) == key(r.X, r.Y, r.Floor)) excepted = true;
                // The width is counted in CP932 bytes, so a 38-byte header needs CloseWidth 38
                // unless its room is listed as an exception.
                if (!excepted && r.CloseWidth != Cp932Width(r.Header))
                    problems.push_back(name + " closes with " + std::to_string(r.CloseWidth) + " dashes under a " +
                                       std::to_string(Cp932Width(r.Header)) + "-byte header");
            }
            if (k == 0) problems.push_back(name + " has no way on");
        }
        for (int i = 0; i < k; ++i) {
            const RoomOption& o = r.Options[static_cast<std::size_t>(i)];
            const std::string line = name + " line " + std::to_string(i + 1);
            switch (o.Kind) {
                case RoomOptionKind::Step: {
                    if (std::string(o.Text) != StepText(o.Direction)) problems.push_back(line + " reads wrong");
                    // A step keeps the floor and moves one unit: North is y + 1, East is x + 1.
                    int x = r.X, y = r.Y;
                    if (o.Direction == StepDirection::North) ++y;
                    if (o.Direction == StepDirection::South) --y;
                    if (o.Direction == StepDirection::East) ++x;
                    if (o.Direction == StepDirection::West) --x;
                    if (find(x, y, r.Floor) == nullptr) problems.push_back(line + " leads nowhere");
                    break;
                }
                case RoomOptionKind::Stairs:
                    if (find(o.Target.X, o.Target.Y, o.Target.Floor) == nullptr)
                        problems.push_back(line + " leads nowhere");
                    break;
                case RoomOptionKind::Exit:
                    hasExitOption = true;
                    // Only i == 0 in the entrance passes, so an exit on its second line is
                    // reported too.
                    if (&r != &entrance || i != 0) problems.push_back(line + " is an exit away from the entrance");
                    break;
                case RoomOptionKind::Action:
                    if (o.Handler == nullptr) problems.push_back(line + " has no action");
                    break;
            }
        }
    }
    // Reports a mismatch in both directions: an exit line with no Exit, or an Exit with no exit
    // line.
    if (hasExitOption != (def.Exit != nullptr)) problems.push_back("the exit line and the exit do not agree");

    // Every room can be reached from the entrance.
    std::set<const DungeonRoom*> reached{&entrance};
    std::vector<const DungeonRoom*> todo{&entrance};
    while (!todo.empty()) {
        const DungeonRoom* r = todo.back();
        todo.pop_back();
        for (int i = 0; i < RoomOptionCount(*r); ++i) {
            const RoomOption& o = r->Options[static_cast<std::size_t>(i)];
            const DungeonRoom* next = nullptr;
            if (o.Kind == RoomOptionKind::Stairs) next = find(o.Target.X, o.Target.Y, o.Target.Floor);
            if (o.Kind == RoomOptionKind::Step) {
                // The same moves as the first pass, written as bool-to-int sums; West from (0, 0)
                // gives x = 0 + 0 - 1 = -1.
                int x = r->X + (o.Direction == StepDirection::East) - (o.Direction == StepDirection::West);
                int y = r->Y + (o.Direction == StepDirection::North) - (o.Direction == StepDirection::South);
                next = find(x, y, r->Floor);
            }
            // Each room is queued only on its first insert, so cycles between rooms end the
            // search.
            if (next != nullptr && reached.insert(next).second) todo.push_back(next);
        }
    }
    // A room whose key repeats an earlier one is never returned by find, so it is also reported
    // here as unreachable.
    for (const DungeonRoom& r : def.Rooms)
        if (!reached.count(&r)) problems.push_back(RoomName(r) + " cannot be reached");
    return problems;
}

}  // namespace lambert::testing
