#pragma once
// Plays the built game through its screens: reaches a screen by answering the pauses and the
// fights met on the way, picks menu lines, walks roads. Everything typed answers a screen that
// was read first; a screen that never comes fails with the text expected and the output's tail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "e2e/driver.h"

namespace lambert::testing {

inline constexpr const char* kFightBanner = "が襲ってきた】--- [▼]";
inline constexpr const char* kBattleMenuGround = "ジオエレメント ⇒【";
inline constexpr const char* kGameOverMark = "【Gameover】";
inline constexpr const char* kPauseMark = " [▼]";
inline constexpr const char* kPrompt = "Input Number>>";

class ChapterPlayer {
public:
    explicit ChapterPlayer(GameDriver& game) : game_(game) {}

    // Answers the pauses with Enter and every hero turn with a weapon attack until one of the
    // texts shows, and answers its index; -1 on a game over or a screen that waits for something
    // else (Failure() tells which). A text should not end in " [▼]": its pause is then the
    // caller's to answer.
    int ReachAny(const std::vector<std::string>& texts) {
        std::vector<std::string> watched = texts;
        const int own = static_cast<int>(texts.size());
        watched.insert(watched.end(), {kFightBanner, kBattleMenuGround, kGameOverMark, kPauseMark});
        for (;;) {
            const int seen = game_.ExpectAny(watched, kScreenSeconds);
            if (seen < 0) return Fail("the game never showed: " + Joined(texts));
            if (seen < own) return seen;
            const std::string& mark = watched[static_cast<std::size_t>(seen)];
            if (mark == kFightBanner) {
                ++fights_;
                game_.Type("");
            } else if (mark == kBattleMenuGround) {
                if (!game_.Expect(kPrompt, kScreenSeconds)) return Fail("a battle menu without its prompt");
                game_.Type("1");
            } else if (mark == kGameOverMark) {
                return Fail("game over while waiting for: " + Joined(texts));
            } else {
                game_.Type("");
            }
        }
    }

    ::testing::AssertionResult Reach(const std::string& text) {
        if (ReachAny({text}) == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << failure_;
    }

    // Reaches the screen, then its number prompt, and types the number.
    ::testing::AssertionResult Choose(const std::string& screen, const std::string& number) {
        ::testing::AssertionResult reached = Reach(screen);
        if (!reached) return reached;
        if (!game_.Expect(kPrompt, kScreenSeconds)) {
            return ::testing::AssertionFailure() << "no number prompt after: " << screen << "\n--- last output ---\n"
                                                 << game_.OutputTail();
        }
        game_.Type(number);
        return ::testing::AssertionSuccess();
    }

    // Walks a whole road into its other end: from end A it enters at segment ① and chooses 2 four
    // times, from end B at ④ and chooses 1 four times; encounters on the way are fought.
    ::testing::AssertionResult WalkRoad(const std::string& stem, RouteEnd from) {
        static const char* const kMarks[] = {"①", "②", "③", "④"};
        for (int step = 0; step < 4; ++step) {
            const int segment = from == RouteEnd::A ? step : 3 - step;
            ::testing::AssertionResult moved =
                Choose("<<" + stem + kMarks[segment] + ">>", from == RouteEnd::A ? "2" : "1");
            if (!moved) return moved << "\n(walking " << stem << ")";
        }
        return ::testing::AssertionSuccess();
    }

    // Fights the army battle from its first war menu to its victory, attacking with menu line 1 at
    // every exchange.
    ::testing::AssertionResult WinWar() {
        for (int exchange = 0; exchange < kMaxExchanges; ++exchange) {
            const int seen = ReachAny({"-------【戦争メニュー】-----", "【解放軍の勝利】"});
            if (seen < 0) return ::testing::AssertionFailure() << failure_;
            if (seen == 1) return ::testing::AssertionSuccess();
            if (!game_.Expect(kPrompt, kScreenSeconds)) return ::testing::AssertionFailure() << "no war prompt";
            game_.Type("1");
        }
        return ::testing::AssertionFailure() << "the war did not end in " << kMaxExchanges << " exchanges";
    }

    // The fights met so far (story fights and encounters alike).
    int Fights() const { return fights_; }
    const std::string& Failure() const { return failure_; }

private:
    static constexpr int kScreenSeconds = 5;
    static constexpr int kMaxExchanges = 40;

    int Fail(const std::string& what) {
        failure_ = what + "\n--- last output (UTF-8) ---\n" + game_.OutputTail();
        return -1;
    }
    static std::string Joined(const std::vector<std::string>& texts) {
        std::string all;
        for (const std::string& t : texts) all += (all.empty() ? "" : " | ") + t;
        return all;
    }

    GameDriver& game_;
    int fights_ = 0;
    std::string failure_;
};

}  // namespace lambert::testing
