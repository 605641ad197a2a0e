// Writes a save file from named field values over the new-game state, for tests and for trying
// out a chapter: make_save OUT.sdf [--from IN.sdf] [Field=Value ...]
// Field names are those of the state ("StoryProgress", "CrystalStates[5]", ...).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/game.h"
#include "core/save.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/rng.h"

namespace {

// Drops every write and answers each raw byte read with a newline, so the game built here runs
// without a terminal.
class SilentConsole : public lambert::Console {
public:
    void Write(std::string_view) override {}

protected:
    int ReadRawByte() override { return '\n'; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.sdf [--from IN.sdf] [Field=Value ...]\n", argv[0]);
        return 2;
    }
    SilentConsole console;
    lambert::LcgRng rng;
    lambert::ManualClock clock;
    // Field arguments begin at argv[2], or at argv[4] when "--from IN" follows the output path;
    // for "make_save out.sdf --from in.sdf StoryProgress=3" the field is argv[4].
    int first = 2;
    std::string from;
    if (argc > 3 && std::strcmp(argv[2], "--from") == 0) {
        from = argv[3];
        first = 4;
    }
    // With --from the game is built on the input path so LoadGame reads it; otherwise it keeps the
    // new-game state.
    lambert::Game game(console, rng, clock, from.empty() ? std::string(argv[1]) : from);
    if (!from.empty() && lambert::LoadGame(game) != 0) {
        std::fprintf(stderr, "cannot read %s\n", from.c_str());
        return 1;
    }
    // Saving is retargeted to OUT only after loading, so the input file is not overwritten.
    game.savePath = argv[1];
    // Writing through these pointers edits game.state, and they are indexed in the same order as
    // SaveFieldNames.
    auto fields = lambert::SaveFields(game.state);
    const auto& names = lambert::SaveFieldNames();
    for (int a = first; a < argc; ++a) {
        std::string arg = argv[a];
        std::size_t eq = arg.find('=');
        if (eq == std::string::npos) {
            std::fprintf(stderr, "not Field=Value: %s\n", arg.c_str());
            return 2;
        }
        std::string name = arg.substr(0, eq);
        char* end = nullptr;
        long value = std::strtol(arg.c_str() + eq + 1, &end, 10);
        // Rejects an empty value, trailing characters and anything outside int16_t, such as "X=3a"
        // or "X=40000".
        if (end == arg.c_str() + eq + 1 || *end != '\0' || value < -32768 || value > 32767) {
            std::fprintf(stderr, "not a 16-bit value: %s\n", arg.c_str());
            return 2;
        }
        // Stays -1 when no field name matches.
        int index = -1;
        for (int i = 0; i < lambert::kGameStateFieldCount; ++i)
            if (name == names[static_cast<std::size_t>(i)]) index = i;
        if (index < 0) {
            std::fprintf(stderr, "no such field: %s\n", name.c_str());
            return 2;
        }
        *fields[static_cast<std::size_t>(index)] = static_cast<int16_t>(value);
    }
    // The exit code is 0 on success, 1 when loading or saving fails and 2 for bad arguments.
    return lambert::SaveGame(game) == 0 ? 0 : 1;
}
