// Fuzz target: the game started from a fuzzed save record and fed fuzzed input until it ends.
// The first 210 bytes are the save file (a shorter input gives a short file: a new game); the
// rest is typed input. The game must end without a crash, a hang or an out-of-bounds access.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/game.h"
#include "core/main_loop.h"
#include "core/save.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/rng.h"

namespace {

class InputOnlyConsole : public lambert::Console {
public:
    explicit InputOnlyConsole(std::string input) : input_(std::move(input)) {}
    void Write(std::string_view) override {}

protected:
    int ReadRawByte() override {
        if (pos_ >= input_.size()) return -1;
        return static_cast<unsigned char>(input_[pos_++]);
    }

private:
    std::string input_;
    std::size_t pos_ = 0;
};

std::string SavePath() {
    static const std::string path = [] {
        char tmpl[] = "/tmp/lambert-fuzz-XXXXXX";
        char* dir = mkdtemp(tmpl);
        return std::string(dir ? dir : "/tmp") + "/ZUNA4.sdf";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = SavePath();
    std::size_t recordSize = size < lambert::kSaveRecordSize ? size : lambert::kSaveRecordSize;
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, recordSize, f);
        std::fclose(f);
    }
    InputOnlyConsole console(std::string(reinterpret_cast<const char*>(data) + recordSize, size - recordSize));
    lambert::LcgRng rng;
    lambert::ManualClock clock(1700000000);
    lambert::Game game(console, rng, clock, path);
    lambert::RunProgram(game);
    return 0;
}
