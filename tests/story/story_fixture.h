#pragma once
// A game for the story tests whose console answers by itself: each pause after " [▼]" gets an
// Enter, each "Input Number>>" gets the next queued answer (end of input once they run out).
// It also counts the pauses, so a test can check that every " [▼]" waited exactly once.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>

#include "core/game.h"
#include "support/game_fixture.h"

namespace lambert::testing {

class AnsweringConsole : public ScriptedConsole {
public:
    void AddAnswer(std::string_view line) { answers_.emplace_back(line); }
    std::size_t AnswersLeft() const { return answers_.size(); }
    int Pauses() const { return pauses_; }
    int Markers() const { return markers_; }

    void Write(std::string_view utf8) override {
        ScriptedConsole::Write(utf8);
        for (std::size_t p = utf8.find("[▼]"); p != std::string_view::npos; p = utf8.find("[▼]", p + 1)) ++markers_;
        atPrompt_ = utf8.ends_with("Input Number>>");
    }

protected:
    int ReadRawByte() override {
        if (pos_ < line_.size()) return static_cast<unsigned char>(line_[pos_++]);
        if (atPrompt_) {
            if (answers_.empty()) return -1;
            line_ = answers_.front() + "\n";
            answers_.pop_front();
            pos_ = 0;
            atPrompt_ = false;
            return static_cast<unsigned char>(line_[pos_++]);
        }
        // A pause; a routine that keeps pausing without a prompt would never stop.
        if (++pauses_ > 100000) return -1;
        return '\n';
    }

private:
    std::deque<std::string> answers_;
    std::string line_;
    std::size_t pos_ = 0;
    bool atPrompt_ = false;
    int pauses_ = 0;
    int markers_ = 0;
};

class StoryFixture : public ::testing::Test {
protected:
    StoryFixture() : g(console, rng, clock, (dir.Path() / kSaveFileName).string()) {}

    void TearDown() override {
        EXPECT_TRUE(console.UnencodableTexts().empty())
            << "text without a CP932 form: " << console.UnencodableTexts().front();
        EXPECT_EQ(console.Pauses(), console.Markers()) << "every [▼] waits once";
    }

    template <typename... Lines>
    void Answer(Lines... lines) {
        (console.AddAnswer(lines), ...);
    }
    std::string Out() { return console.TakeOutput(); }
    bool SaveExists() const { return std::filesystem::exists(dir.Path() / kSaveFileName); }

    TempDir dir;
    AnsweringConsole console;
    ScriptedRng rng;
    ManualClock clock{1000};
    Game g;
};

// How often a text occurs in another.
inline int CountOf(std::string_view text, std::string_view part) {
    int n = 0;
    for (std::size_t p = text.find(part); p != std::string_view::npos; p = text.find(part, p + part.size())) ++n;
    return n;
}

}  // namespace lambert::testing
