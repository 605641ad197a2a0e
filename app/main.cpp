// The game's entry: the real console, clock and generator, and the save file in the current folder.
#include "core/game.h"
#include "core/main_loop.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/rng.h"

int main() {
    lambert::StdConsole console;
    lambert::LcgRng rng;
    lambert::SystemClock clock;
    lambert::Game game(console, rng, clock, lambert::kSaveFileName);
    return lambert::RunProgram(game);
}
