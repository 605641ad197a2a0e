/*
 * Runs a dungeon described by a DungeonDef, a list of rooms keyed by X, Y and, when UsesFloor is
 * set, a floor. RunDungeon puts the hero at the entrance and repeats RunPass until LeaveScene is
 * set. Each pass finds the room at the travel position, then either rolls for an encounter or
 * plays the room's event, then shows the room menu and answers the choice. JustMoved links the
 * passes: a move sets it to 1 and the other answers clear it, and only a pass that starts at 1 can
 * begin a random fight. Event records are saved words: a prime picks out one event of a place, and
 * a prime of 0 means a plain 0/1 flag.
 */
#include "dungeons/dungeon.h"

#include "battle/battle.h"
#include "core/console_io.h"
#include "core/items.h"
#include "core/status.h"

namespace lambert {

bool IsFlagDone(const Game& g, const EventFlag& flag) {
    // An event without a saved record plays at every entry.
    if (flag.Field == nullptr) return false;
    int16_t value = g.state.*flag.Field;
    // With Prime 0 any nonzero value counts as done.
    if (flag.Prime == 0) return value != 0;
    // A word is done for a prime when the prime divides it: a word of 6 is done for 3 but not for
    // 5.
    return IsEventDone(value, flag.Prime);
}

void MarkFlagDone(Game& g, const EventFlag& flag) {
    if (flag.Field == nullptr) return;
    int16_t& value = g.state.*flag.Field;
    if (flag.Prime == 0) {
        // Writing 1 overwrites whatever value the field held.
        value = 1;
    } else {
        // MarkEventDone multiplies only when the word is not yet done, so marking prime 3 twice
        // leaves 6 at 6 rather than 18.
        MarkEventDone(value, flag.Prime);
    }
}

int RoomOptionCount(const DungeonRoom& room) {
    // Counting stops at the first option without text, so options after a gap are neither shown
    // nor selectable.
    int k = 0;
    while (k < kMaxRoomOptions && room.Options[static_cast<std::size_t>(k)].Text != nullptr) ++k;
    return k;
}

// The first matching room in list order wins.
const DungeonRoom* FindRoom(const DungeonDef& def, const Travel& travel) {
    for (const DungeonRoom& room : def.Rooms) {
        if (room.X != travel.PosX || room.Y != travel.PosY) continue;
        // Floor is compared only in dungeons that use floors, so elsewhere any Floor value
        // matches.
        if (def.UsesFloor != 0 && room.Floor != travel.Floor) continue;
        return &room;
    }
    return nullptr;
}

void PlaySpeech(Game& g, std::span<const SpeechLine> lines) {
    for (const SpeechLine& line : lines) {
        // A missing line prints as empty text, with its speaker and line breaks kept.
        const char* text = line.Line != nullptr ? line.Line : "";
        // A line with no speaker is narration, printed with the wait prompt and no name.
        if (line.Speaker == nullptr) {
            PrintAndWait(g, text, line.LineBreaks);
        } else if (line.SecondLine != nullptr) {
            SayLine(g, line.Speaker, {text, line.SecondLine}, line.LineBreaks);
        } else {
            SayLine(g, line.Speaker, {text}, line.LineBreaks);
        }
    }
}

namespace {

void PutAtEntrance(Game& g, const DungeonDef& def) {
    g.travel.PosX = 0;
    g.travel.PosY = 0;
    // In a dungeon without floors, Floor is left as it was, since FindRoom ignores it there.
    if (def.UsesFloor != 0) g.travel.Floor = 1;
}

void Fight(Game& g, const DungeonDef& def, MonsterId monster) {
    if (monster == MonsterId::None) return;
    // When a dungeon supplies its own loader, it replaces LoadMonster for every fight in that
    // dungeon, bosses included.
    if (def.LoadEnemy != nullptr) {
        def.LoadEnemy(g, monster);
    } else {
        LoadMonster(g, monster);
    }
    RunBattle(g);
}

// Draws the roll at every pass; only an arrival (JustMoved 1) can fight.
void RollEncounter(Game& g, const DungeonDef& def, const DungeonRoom& room) {
    // Read before the roll; the roll is drawn whether or not the hero arrived, so every pass
    // advances the generator once.
    bool arrived = g.travel.JustMoved == 1;
    switch (def.Encounter) {
        case EncounterRule::None:
            return;
        case EncounterRule::RollOfFour: {
            int roll = RandomMod(g, 4);
            // The roll is stored even when no fight follows.
            g.travel.EncounterRoll = Wrap16(roll);
            // A room whose pair names a first monster uses its own pair; otherwise the dungeon's A
            // and B are used. Rolls 2 and 3 give no fight, so half of all arrivals lead to one.
            bool ownPair = room.Pair.First != MonsterId::None;
            MonsterId first = ownPair ? room.Pair.First : def.MonsterA;
            MonsterId second = ownPair ? room.Pair.Second : def.MonsterB;
            if (roll == 0 && arrived) {
                Fight(g, def, first);
            } else if (roll == 1 && arrived) {
                Fight(g, def, second);
            }
            return;
        }
        case EncounterRule::RollOfTen: {
            int roll = RandomMod(g, 10);
            g.travel.EncounterRoll = Wrap16(roll);
            // Rolls 0 to 2 (three in ten) fight A and 3 to 5 fight B. A roll of 6 fights the rare
            // monster only while its flag is 0, so 7 to 9, and 6 once the rare is beaten, give no
            // fight.
            bool rareUnbeaten = def.RareFlag != nullptr && g.state.*def.RareFlag == 0;
            if (roll <= 2 && arrived) {
                Fight(g, def, def.MonsterA);
            } else if (roll >= 3 && roll <= 5 && arrived) {
                Fight(g, def, def.MonsterB);
            } else if (rareUnbeaten && roll == 6 && arrived) {
                Fight(g, def, def.RareMonster);
                // The rare flag is set only when the fight was not lost, so RareFound runs once,
                // and later rolls of 6 no longer reach the rare monster.
                if (g.flags.GameOver == 0) {
                    g.state.*def.RareFlag = 1;
                    if (def.RareFound != nullptr) def.RareFound(g);
                }
            }
            return;
        }
    }
}

// A guardian's or a boss's fight between its speeches, then the reward; false when it was lost.
bool FightAndReward(Game& g, const DungeonDef& def, const RoomEvent& event) {
    PlaySpeech(g, event.Before);
    Fight(g, def, event.Boss);
    // A loss skips the closing speech and the reward, and tells the caller to skip the menu.
    if (g.flags.GameOver != 0) return false;
    PlaySpeech(g, event.After);
    if (event.Reward != nullptr) event.Reward(g);
    return true;
}

// Plays the room's event; answers whether the room's menu follows in this pass.
bool PlayEvent(Game& g, const DungeonDef& def, const RoomEvent& event) {
    switch (event.Kind) {
        case RoomEventKind::GuardedTreasure:
            // Once the guardian's flag is done, the room acts as a plain room and its menu
            // follows.
            if (IsFlagDone(g, event.DoneFlag)) return true;
            if (!FightAndReward(g, def, event)) return false;
            // Marked only after a won fight, so after a loss the event has not been played.
            MarkFlagDone(g, event.DoneFlag);
            return true;
        case RoomEventKind::RecruitOnEntry:
            if (IsFlagDone(g, event.DoneFlag)) return true;
            PlaySpeech(g, event.Before);
            // Returns false, so this pass shows no menu; the next pass in the room tests DoneFlag
            // again before replaying the speech.
            RecruitCompanion(g, event.Companion, 3);
            return false;
        case RoomEventKind::DungeonBoss:
            // A boss keeps no done flag here: a win ends the dungeon by setting LeaveScene, and
            // the room menu is skipped whether the fight is won or lost.
            if (FightAndReward(g, def, event)) g.flags.LeaveScene = 1;
            return false;
        case RoomEventKind::Custom:
            // A Custom event with no handler behaves as no event, and the menu follows.
            return event.Handler != nullptr ? event.Handler(g) : true;
    }
    // Reached only for a Kind outside the listed cases; the menu follows.
    return true;
}

void ShowRoomMenu(Game& g, const DungeonRoom& room, int k) {
    if (room.Header != nullptr) {
        Print(g, room.Header);
        Print(g, "\n");
    }
    // The room's own options take numbers 1 to k; with three options, the item menu is 4 and heal
    // is 5.
    for (int i = 0; i < k; ++i) Printf(g, "%d] %s\n", i + 1, room.Options[static_cast<std::size_t>(i)].Text);
    Printf(g, "%d] アイテムを使う\n", k + 1);
    // The heal line is shown only while HealEnabled is exactly 1, the same test AnswerChoice uses.
    if (g.state.HealEnabled == 1) Printf(g, "%d] ヒールを使う\n", k + 2);
    Printf(g, "0] %s\n", room.StatusText != nullptr ? room.StatusText : kStatusText);
    // The closing rule is CloseWidth dashes, which lets each room match the width of its own
    // header.
    PrintRepeated(g, '-', room.CloseWidth);
    Print(g, "\n");
    ReadMenuChoice(g);
}

void AnswerInvalid(Game& g) {
    ShowInvalidNumber(g);
    g.travel.JustMoved = 0;
}

void LeaveByExit(Game& g, const DungeonExit& exit) {
    // Only the first Farewell line is played, since the span has length 1.
    if (exit.Farewell != nullptr) PlaySpeech(g, std::span<const SpeechLine>(exit.Farewell, 1));
    g.flags.LeaveScene = 1;
    PrintLineBreaks(g, 1);
    g.travel.JustMoved = 0;
    g.state.Scene = static_cast<int16_t>(exit.Scene);
    // With WritesRoute 1 the hero is put on exit.Route at end B, so the main loop's next pass runs
    // that road; otherwise only Scene changes.
    if (exit.WritesRoute == 1) {
        g.travel.RouteEntrySide = static_cast<int16_t>(RouteEnd::B);
        g.travel.Route = static_cast<int16_t>(exit.Route);
    }
}

void Move(Game& g, const RoomOption& option) {
    // Stairs set an absolute position, floor included, rather than a step.
    if (option.Kind == RoomOptionKind::Stairs) {
        g.travel.PosX = option.Target.X;
        g.travel.PosY = option.Target.Y;
        g.travel.Floor = option.Target.Floor;
    } else {
        switch (option.Direction) {
            // North raises Y and East raises X: a step north from (0,0) reaches (0,1).
            case StepDirection::North: g.travel.PosY = Wrap16(g.travel.PosY + 1); break;
            case StepDirection::South: g.travel.PosY = Wrap16(g.travel.PosY - 1); break;
            case StepDirection::East: g.travel.PosX = Wrap16(g.travel.PosX + 1); break;
            case StepDirection::West: g.travel.PosX = Wrap16(g.travel.PosX - 1); break;
        }
    }
    PrintLineBreaks(g, 1);
    // Marks an arrival, so the next pass can roll a fight.
    g.travel.JustMoved = 1;
}

void AnswerOption(Game& g, const DungeonDef& def, const RoomOption& option) {
    switch (option.Kind) {
        case RoomOptionKind::Step:
        case RoomOptionKind::Stairs:
            Move(g, option);
            return;
        case RoomOptionKind::Exit:
            // An Exit option in a dungeon with no exit is answered as an invalid number, and the
            // hero stays put.
            if (def.Exit == nullptr) {
                AnswerInvalid(g);
            } else {
                LeaveByExit(g, *def.Exit);
            }
            return;
        case RoomOptionKind::Action:
            if (option.Handler == nullptr) {
                AnswerInvalid(g);
                return;
            }
            option.Handler(g);
            // An action is not a move: the next pass in the same room cannot fight.
            g.travel.JustMoved = 0;
            return;
    }
}

void AnswerChoice(Game& g, const DungeonDef& def, const DungeonRoom& room, int k) {
    int choice = g.input.MenuChoice;
    // Status is shown without moving, so JustMoved is cleared.
    if (choice == 0) {
        ShowStatus(g);
        g.travel.JustMoved = 0;
    } else if (choice >= 1 && choice <= k) {
        AnswerOption(g, def, room.Options[static_cast<std::size_t>(choice - 1)]);
    } else if (choice == k + 1) {
        // RunItemMenu clears JustMoved itself; a return ring moves the hero to (0,0), floor 1.
        RunItemMenu(g);
    } else if (choice == k + 2 && g.state.HealEnabled == 1) {
        UseFieldHeal(g);
    } else {
        AnswerInvalid(g);
    }
}

void RunPass(Game& g, const DungeonDef& def) {
    const DungeonRoom* room = FindRoom(def, g.travel);
    if (room == nullptr) {
        // A position that no room holds (a damaged state): back to the entrance.
        PutAtEntrance(g, def);
        // Tries again at (0,0) and floor 1; if no room is there either, the first room in the list
        // is used, so every pass has a room.
        room = FindRoom(def, g.travel);
        if (room == nullptr) room = &def.Rooms.front();
    }
    // A room either rolls or plays its event, never both: when Rolls is 1, its Event is never
    // played.
    if (room->Rolls == 1) {
        RollEncounter(g, def, *room);
        // A lost fight ends the pass before the menu is shown.
        if (g.flags.GameOver != 0) return;
    } else if (room->Event != nullptr) {
        // A false answer ends this pass without a menu, so the event is checked again on the next
        // pass.
        if (!PlayEvent(g, def, *room->Event)) return;
    }
    int k = RoomOptionCount(*room);
    ShowRoomMenu(g, *room, k);
    AnswerChoice(g, def, *room, k);
}

}  // namespace

void RunDungeon(Game& g, const DungeonDef& def) {
    // An empty room list returns at once, leaving LeaveScene and the position untouched; RunPass
    // relies on there being at least one room.
    if (def.Rooms.empty()) return;
    // Every entry starts at the entrance, whatever position the travel record held.
    PutAtEntrance(g, def);
    // Reset because the place or road that sent the hero here left this flag at 1.
    g.flags.LeaveScene = 0;
    while (g.flags.LeaveScene == 0) RunPass(g, def);
}

}  // namespace lambert
