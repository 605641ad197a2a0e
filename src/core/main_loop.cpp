/*
 * Starts a game and runs its top loop. RunGame loads the save over the defaults, seeds the
 * generator, then plays the prologue steps the story progress still needs; only progress 4 or more
 * reaches the loop. Each pass runs the road named by travel.Route and then the place named by
 * state.Scene. LeaveForRoute and LeaveForScene change these selectors and set LeaveScene, so the
 * running place ends and the next pass picks up the new one.
 */
#include "core/main_loop.h"

#include "core/questionnaire.h"
#include "core/save.h"
#include "story/prologue.h"

namespace lambert {

void LeaveForRoute(Game& g, RouteId route, RouteEnd side) {
    g.travel.Route = static_cast<int16_t>(route);
    g.state.Scene = 0;
    g.flags.LeaveScene = 1;
    g.travel.RouteEntrySide = static_cast<int16_t>(side);
}

void LeaveForScene(Game& g, SceneId scene) {
    g.state.Scene = static_cast<int16_t>(scene);
    g.flags.LeaveScene = 1;
}

void RunPrologueChain(Game& g) {
    // Plain ifs rather than else-if: a step that raises StoryProgress by one lets the next check
    // run within the same call.
    if (g.state.StoryProgress == 0) RunNewGameQuestionnaire(g);
    if (g.state.StoryProgress == 1) RunPrologueKnighting(g);
    if (g.state.StoryProgress == 2) RunPrologueValencia(g);
    if (g.state.StoryProgress == 3) RunPrologueBetrayal(g);
}

bool DispatchRoute(Game& g) {
    PlaceFunction road = FindRouteFunction(g.travel.Route);
    if (road == nullptr) return false;
    road(g);
    return true;
}

bool DispatchScene(Game& g) {
    PlaceFunction place = FindSceneFunction(g, g.state.Scene);
    if (place == nullptr) return false;
    place(g);
    return true;
}

void RunGame(Game& g) {
    g.state.CrystalSlots.fill(0);
    LoadGame(g);
    // The clock's seconds are truncated to 32 bits for the seed.
    g.rng.Seed(static_cast<uint32_t>(g.clock.NowSeconds()));
    RunPrologueChain(g);
    // Reached when a prologue step left progress below 4.
    if (g.state.StoryProgress < 4) return;
    g.flags.QuitRequested = 0;
    while (g.flags.QuitRequested == 0) {
        bool ran = DispatchRoute(g);
        // DispatchScene sits on the left so it runs even when a road already ran; with ran on the
        // left, || would skip it.
        ran = DispatchScene(g) || ran;
        // A pass that ran nothing would repeat without reading input (a damaged save, say).
        if (!ran) break;
    }
}

int RunProgram(Game& g) {
    try {
        RunGame(g);
    } catch (const InputClosed&) {
        // End of input ends the game as a quit does: nothing is saved.
    }
    return 0;
}

}  // namespace lambert
