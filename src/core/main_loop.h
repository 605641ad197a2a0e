#pragma once
// Program entry, the prologue chain and the main loop that dispatches on the two selectors.
#include "core/game.h"

namespace lambert {

using PlaceFunction = void (*)(Game&);

// Sends the hero onto a road from one of its ends; the road runs in the next pass.
void LeaveForRoute(Game& g, RouteId route, RouteEnd side);
// Moves the hero to a place without a road; the place runs in the next pass.
void LeaveForScene(Game& g, SceneId scene);

// The road function of a road number, or nullptr (outside 1..34, or not built).
PlaceFunction FindRouteFunction(int route);
// The scene function of a scene number, or nullptr; scene 9 chooses by story progress.
PlaceFunction FindSceneFunction(const Game& g, int scene);

void RunPrologueChain(Game& g);
// Each returns whether a road or a place ran.
bool DispatchRoute(Game& g);
bool DispatchScene(Game& g);

// Slots cleared, load, seed, prologue chain, main loop.
void RunGame(Game& g);
// RunGame, ending quietly when input closes (nothing saved). Returns the exit status.
int RunProgram(Game& g);

}  // namespace lambert
