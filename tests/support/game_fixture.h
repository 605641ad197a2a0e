#pragma once
// A fresh game for one test: new-game values, a scripted generator and console, a clock that
// stands still, and a temporary folder for the save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/game.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/rng.h"

namespace lambert::testing {

class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/lambert-test-XXXXXX";
        char* p = mkdtemp(tmpl);
        path_ = p ? p : "/tmp";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class GameFixture : public ::testing::Test {
protected:
    GameFixture() : g(console, rng, clock, (dir.Path() / kSaveFileName).string()) {}

    void TearDown() override {
        // Every text the game wrote must have a Shift-JIS form.
        EXPECT_TRUE(console.UnencodableTexts().empty())
            << "text without a CP932 form: " << console.UnencodableTexts().front();
    }

    // Queue typed input: each argument is one line.
    template <typename... Lines>
    void Type(Lines... lines) {
        (console.AddInput(std::string(lines) + "\n"), ...);
    }
    std::string Out() { return console.TakeOutput(); }
    std::filesystem::path SavePath() const { return dir.Path() / kSaveFileName; }

    TempDir dir;
    ScriptedConsole console;
    ScriptedRng rng;
    ManualClock clock{1000};
    Game g;
};

}  // namespace lambert::testing
