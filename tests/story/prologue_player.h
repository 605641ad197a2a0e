#pragma once
// A player for the prologue that reads each screen and answers as a person would: the
// questionnaire by its plan, the forest walked back and forth until the hero has levelled up
// enough and then to the hideout, every fight with the weapon (the angel's tear once when HP runs
// low), the capital's weapon and armor shops, a night at the inn and then the palace. It stops at
// the hub of Mints. It keeps the hero's HP and level from what the screens say, as a player would.
// The same player drives the game in-process (PlayingConsole) and the built binary (e2e).
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace lambert::testing {

class ProloguePlayer {
public:
    struct Plan {
        // One answer per question of the questionnaire.
        std::array<const char*, 10> Answers{"1", "3", "2", "2", "1", "3", "1", "1", "2", "1"};  // all power
        int GrindToLevel = 4;   // the forest's paths are walked until this level
        int TearBelowHp = 30;   // the angel's tear is used in a fight below this HP
    };

    ProloguePlayer() = default;
    explicit ProloguePlayer(Plan plan) : plan_(plan) {}

    // The line to type for a screen (what the game printed since the last answer, ending at a
    // pause or at the prompt); nothing once the hub of Mints shows or for a screen it does not know.
    std::optional<std::string> Answer(std::string_view screen) {
        Track(screen);
        if (screen.ends_with("[▼]")) return reachedMints_ ? std::nullopt : std::optional<std::string>("");
        if (Has(screen, "---------【ミンツの町】----------")) {
            reachedMints_ = true;
            return std::nullopt;
        }
        if (reachedMints_) return std::nullopt;
        if (Has(screen, "<<戦闘メニュー>>")) {
            if (hp_ < plan_.TearBelowHp && hasTear_) {
                tearPending_ = true;
                return "3";
            }
            return "1";
        }
        if (Has(screen, "<<アイテム一覧>>")) {
            if (!tearPending_) return "0";
            tearPending_ = false;
            hasTear_ = false;
            hp_ = maxHp_;
            return "1";
        }
        if (Has(screen, "<<選択メーニュー>>")) return "0";
        if (Has(screen, "セイファート") && Has(screen, "セレクトメニュー")) {
            if (question_ >= plan_.Answers.size()) return std::nullopt;
            return plan_.Answers[question_++];
        }
        if (Has(screen, "ミスティの森【入り口】")) return "1";
        if (Has(screen, "ミスティの森【初心者の道】")) return "1";
        if (Has(screen, "ミスティの森【光のとどかない道】")) return level_ < plan_.GrindToLevel ? "2" : "1";
        if (Has(screen, "武器屋【天下無双】")) return Once(triedWeapon_, "2");  // the battle axe
        if (Has(screen, "防具屋【鉄壁】")) return Once(triedArmor_, "1");     // the steel armor
        if (Has(screen, "【セレクトメニュー】-----") || Has(screen, "<<セレクトメニュー>>-----")) return "1";
        if (Has(screen, "宿屋【安息亭】")) return Once(slept_, "1");
        if (Has(screen, "------【バレンシア城下町】-------")) {
            if (!visitedWeapons_) return Visit(visitedWeapons_, "3");
            if (!visitedArmor_) return Visit(visitedArmor_, "4");
            if (!visitedInn_) return Visit(visitedInn_, "7");
            return "8";
        }
        return std::nullopt;
    }

    bool ReachedMints() const { return reachedMints_; }
    int Level() const { return level_; }
    int Fights() const { return fights_; }

private:
    static bool Has(std::string_view screen, std::string_view part) { return screen.find(part) != std::string_view::npos; }
    static std::string Once(bool& done, const char* first) {
        if (done) return "0";
        done = true;
        return first;
    }
    static std::string Visit(bool& visited, const char* line) {
        visited = true;
        return line;
    }
    // The number that follows a text in the screen, or nothing.
    static std::optional<int> NumberAfter(std::string_view screen, std::string_view before) {
        std::size_t at = screen.find(before);
        if (at == std::string_view::npos) return std::nullopt;
        return std::atoi(std::string(screen.substr(at + before.size(), 8)).c_str());
    }
    void Track(std::string_view screen) {
        if (auto damage = NumberAfter(screen, "ランベルトに ")) hp_ -= *damage;
        if (auto gain = NumberAfter(screen, "最大HPが ")) maxHp_ += *gain;
        if (Has(screen, "レベルが上がった")) ++level_;
        if (Has(screen, "が襲ってきた】")) ++fights_;
        if (Has(screen, "宿屋の主人：「ごゆっくりどうぞ。」")) hp_ = maxHp_;
    }

    Plan plan_{};
    std::size_t question_ = 0;
    int hp_ = 70;
    int maxHp_ = 70;
    int level_ = 1;
    int fights_ = 0;
    bool hasTear_ = true;
    bool tearPending_ = false;
    bool triedWeapon_ = false;
    bool triedArmor_ = false;
    bool slept_ = false;
    bool visitedWeapons_ = false;
    bool visitedArmor_ = false;
    bool visitedInn_ = false;
    bool reachedMints_ = false;
};

// A scripted console on which the player answers every screen it knows; the lines queued with
// AddInput answer the rest (after the player has stopped, the hub of Mints).
class PlayingConsole : public ScriptedConsole {
public:
    explicit PlayingConsole(ProloguePlayer::Plan plan = {}) : player_(plan) {}
    void Write(std::string_view utf8) override {
        ScriptedConsole::Write(utf8);
        screen_ += utf8;
    }
    const ProloguePlayer& Player() const { return player_; }

protected:
    int ReadRawByte() override {
        if (pos_ < line_.size()) return static_cast<unsigned char>(line_[pos_++]);
        if (!screen_.empty()) {
            std::optional<std::string> answer = player_.Answer(screen_);
            screen_.clear();
            if (answer) {
                line_ = *answer + "\n";
                pos_ = 0;
                return static_cast<unsigned char>(line_[pos_++]);
            }
        }
        return ScriptedConsole::ReadRawByte();
    }

private:
    ProloguePlayer player_;
    std::string screen_;
    std::string line_;
    std::size_t pos_ = 0;
};

// The last n bytes of a text, for failure messages.
inline std::string TailOf(const std::string& text, std::size_t n) {
    return text.size() > n ? text.substr(text.size() - n) : text;
}

}  // namespace lambert::testing
