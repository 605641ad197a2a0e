/*
 * Runs a town's hub loop: each pass prints the banner, then the service and hub lines whose
 * conditions hold, then the quit, save and footer lines. It reads one number and hands it to a
 * quit, a service, a save, a route or a step. StateTest and TownCondition decide which lines are
 * shown and which can be chosen, and both read GameState fields through member pointers.
 * RunTownTalk and AskSelectMenu are the nested menus. Each of them loops on its own flag, or until
 * a listed choice is typed. RunTown and RunTownTalk reset their flag before looping, so a flag
 * left set by an earlier exit does not end the new menu at once.
 */
#include "places/town.h"

#include "core/main_loop.h"
#include "core/save.h"
#include "core/status.h"

namespace lambert {

bool StateTest::Holds(const GameState& s) const {
    // Always succeeds even with a null Field. Any other test on a null Field fails.
    if (Test == Kind::Always) return true;
    if (Field == nullptr) return false;
    int16_t v = s.*Field;
    switch (Test) {
        case Kind::Always: return true;
        case Kind::EventDone: return IsEventDone(v, Value);
        case Kind::AtLeast: return v >= Value;
        case Kind::AtMost: return v <= Value;
        case Kind::Equal: return v == Value;
    }
    // Reached only for a Kind value outside the switch, which then counts as false.
    return false;
}

bool TownCondition::Holds(const Game& g) const {
    // All three parts must hold, and a missing Custom counts as holding. One false part hides the
    // line.
    return First.Holds(g.state) && Second.Holds(g.state) && (Custom == nullptr || Custom(g));
}

namespace {

bool IsHidden(const Game& g, const TownResident& r) {
    // Any nonzero value in the named field hides the resident. For example, setting KimJoined
    // removes キム's line.
    return r.HiddenWhen != nullptr && g.state.*(r.HiddenWhen) != 0;
}

// The first line of the list with this number whose condition holds now, or nullptr.
const TownHubLine* FindShownLine(const Game& g, std::span<const TownHubLine> lines, int16_t number) {
    for (const TownHubLine& line : lines) {
        // Matching requires the condition to hold now. A hidden line cannot be chosen by typing
        // its number, and among lines sharing a number the earlier one wins.
        if (line.Number == number && line.ShowWhen.Holds(g)) return &line;
    }
    return nullptr;
}

void PrintShownLines(Game& g, std::span<const TownHubLine> lines) {
    for (const TownHubLine& line : lines) {
        // Lines print in list order. A hidden line leaves a gap in the printed numbers.
        if (line.ShowWhen.Holds(g)) Print(g, line.Text);
    }
}

void OpenServiceOf(Game& g, const TownDef& town, HubService service) {
    switch (service) {
        case HubService::Status: ShowStatus(g); return;
        case HubService::Talk: RunTownTalk(g, town); return;
        case HubService::WeaponShop: RunWeaponShop(g, town.WeaponShop); return;
        case HubService::ArmorShop: RunArmorShop(g, town.ArmorShop); return;
        case HubService::ItemShop: RunItemShop(g, town.ItemShop); return;
        case HubService::CrystalShop: RunCrystalShop(g, town.CrystalShop); return;
        case HubService::Inn:
            // The override runs only if it has a Step and its condition holds. Otherwise the
            // town's ordinary inn opens.
            if (town.InnOverride.Step != nullptr && town.InnOverride.When.Holds(g)) {
                town.InnOverride.Step(g);
            } else {
                RunInn(g, town.Inn);
            }
            return;
    }
}

void RunAction(Game& g, const TownDef& town, const TownAction& action) {
    switch (action.What) {
        case TownAction::Kind::Route: LeaveForRoute(g, action.Route, action.Side); return;
        case TownAction::Kind::Step:
            // A Step action with a null Step, like Kind::None, does nothing, and the hub is shown
            // again.
            if (action.Step != nullptr) action.Step(g);
            return;
        case TownAction::Kind::Service: OpenServiceOf(g, town, action.Service); return;
        case TownAction::Kind::None: return;
    }
}

}  // namespace

void RunTown(Game& g, const TownDef& town) {
    // Cleared first so an exit left over from the previous scene does not end this loop before the
    // first pass.
    g.flags.LeaveScene = 0;
    while (g.flags.LeaveScene == 0) {
        // Before the banner on every pass, so gold left out of range by a shop or a scene is
        // corrected as soon as the hub is shown again.
        if (town.ClampsGold) ClampGold(g);
        Print(g, town.Banner);
        PrintShownLines(g, town.ServiceLines);
        PrintShownLines(g, town.HubLines);
        Print(g, town.QuitLine);
        Print(g, town.SaveLine);
        Print(g, town.HubFooter);
        ReadMenuChoice(g);

        int16_t choice = g.input.MenuChoice;
        // The checks run in this order: quit, services, 0 for save, then the town's own lines. A
        // service numbered 0 would shadow saving, and a hub line numbered as QuitNumber never
        // runs. For example, Siria's 12 quits.
        if (choice == town.QuitNumber) {
            QuitGame(g);
        } else if (const TownHubLine* line = FindShownLine(g, town.ServiceLines, choice)) {
            RunAction(g, town, line->Action);
        } else if (choice == 0) {
            SaveGame(g);
        } else if (const TownHubLine* own = FindShownLine(g, town.HubLines, choice)) {
            RunAction(g, town, own->Action);
        } else if (!town.QuietOnInvalid) {
            ShowInvalidNumber(g);
        }
    }
}

void RunTownTalk(Game& g, const TownDef& town) {
    // Reset so a talk menu left earlier does not close at once.
    g.flags.LeaveMenu = 0;
    while (g.flags.LeaveMenu == 0) {
        Print(g, "-----------【町民との会話】-----------\n");
        for (const TownResident& r : town.Residents) {
            if (!IsHidden(g, r)) Print(g, r.MenuLine);
        }
        Print(g, "0] 町民との話はこのぐらいにしよう\n");
        Print(g, "--------------------------------------\n");
        ReadMenuChoice(g);

        int16_t choice = g.input.MenuChoice;
        const TownResident* chosen = nullptr;
        // Numbers count hidden residents too. If キム (2) is hidden, the menu shows 1 and 3, and
        // typing 2 falls through to the invalid text.
        for (std::size_t i = 0; i < town.Residents.size(); ++i) {
            const TownResident& r = town.Residents[i];
            if (static_cast<int>(i) + 1 == choice && !IsHidden(g, r)) chosen = &r;
        }
        // A chosen resident with a null Talk does nothing, and the menu repeats.
        if (chosen != nullptr && chosen->Talk != nullptr) {
            chosen->Talk(g);
        } else if (chosen == nullptr && choice == 0) {
            g.flags.LeaveMenu = 1;
        } else if (chosen == nullptr) {
            PrintAndWait(g, town.TalkInvalidText);
        }
    }
}

// Restores HP and WP with no gold taken.
void RestWithoutInn(Game& g) {
    SaySpeech(g, "ランベルト", "少し休憩していこう。", 2, kSpeechNameOnly);
    RestoreHpWp(g);
}

// Returns only a value listed in menu.Choices. Any other number prints the menu's invalid message,
// or nothing if Quiet, and asks again.
int16_t AskSelectMenu(Game& g, const SelectMenu& menu) {
    for (;;) {
        Print(g, menu.Lines);
        if (menu.BlankLine) PrintLineBreaks(g, 1);
        ReadMenuChoice(g);
        int16_t choice = g.input.MenuChoice;
        for (int16_t offered : menu.Choices) {
            if (choice == offered) return choice;
        }
        switch (menu.Invalid) {
            case InvalidChoice::Common: ShowInvalidNumber(g); break;
            case InvalidChoice::Talk: ShowInvalidNumberTalk(g); break;
            case InvalidChoice::Quiet: break;
        }
    }
}

}  // namespace lambert
