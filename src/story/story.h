#pragma once
// The story scene routine: a scene is a constant record of steps, each selected by the story
// progress and made of beats (speeches, breaks, narration, recruits, wars, fights, questions,
// state changes). One call plays at most one step.
//
// A scene is written as data:
//
//   constexpr StoryBeat kMeeting[] = {
//       Say("ランベルト", "市長に会わせてほしい。", 3),
//       Break("【市長室】 [▼]"),
//       Say("マリン", "一行目\n二行目"),          // "\n" starts a further printed line
//       War(4500, 550, 550),
//       Recruit(CompanionId::Fogg),
//       Ask(kQuestion),
//   };
//   constexpr StoryStep kSteps[] = {
//       {.Test = StoryTest::Equal, .Progress = 5, .Beats = kMeeting, .NewProgress = 6},
//       {.Test = StoryTest::AtLeast, .Progress = 6, .Beats = kAfter},
//   };
//   void RunSomeCityHall(Game& g) { RunStoryScene(g, StoryScene{kSteps}); }
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "battle/bestiary.h"
#include "core/console_io.h"
#include "core/game.h"
#include "places/companions.h"

namespace lambert {

enum class StoryBeatKind : int16_t {
    Line,       // a speech, then the pause
    Break,      // a place or time heading ending " [▼]", then the pause
    Narration,  // a plain text ending " [▼]", then the pause
    Item,       // "【thing】を手に入れた [▼]", then the pause; nothing is stored
    Text,       // a text printed without a pause (headings that do not wait, narration blocks)
    Recruit,    // RecruitCompanion
    War,        // the Empire's troops, attack and defense, then RunWarBattle
    Fight,      // LoadMonster (or the scene's own loader), then RunBattle
    Question,   // a numbered menu asked until an answer closes it
    Change,     // a direct write of game state by the scene's own function
};

struct StoryQuestion;

struct StoryBeat {
    StoryBeatKind Kind = StoryBeatKind::Text;
    // Line breaks printed after the beat's last pause (after a Text beat's text).
    int16_t Breaks = 2;
    // Line: the speaker as shown and the quote, "\n" between its printed lines.
    // Break, Narration, Item, Text: the whole text, " [▼]" included where it waits.
    std::string_view Speaker;
    std::string_view Text;
    const SpeechStyle* Style = &kSpeech;
    CompanionId Companion = CompanionId::Ted;
    int16_t ImperialTroops = 0;
    int16_t ImperialAttack = 0;
    int16_t ImperialDefense = 0;
    MonsterId Monster = MonsterId::None;
    void (*LoadEnemy)(Game&) = nullptr;  // a fight whose enemy the scene fills itself
    const StoryQuestion* Question = nullptr;
    void (*Change)(Game&) = nullptr;
};

// What an answer sees of the asking so far.
struct StoryAsking {
    // An answer that leaves the question open was given before in this asking.
    bool Declined = false;
};

struct StoryAnswer {
    int16_t Choice = 0;
    std::span<const StoryBeat> Beats{};  // played when this answer is given
    void (*Effect)(Game&, const StoryAsking&) = nullptr;  // after the beats
    bool Closes = true;
    // Moves the player: LoopFlags.LeaveScene := 1 and GameState.Scene := the scene.
    std::optional<SceneId> NewScene{};
};

inline constexpr std::string_view kYesNoMenu =
    "---【セレクトメニュー】---\n1] はい\n2] いいえ\n--------------------------\n";

struct StoryQuestion {
    std::span<const StoryAnswer> Answers{};
    std::string_view Menu = kYesNoMenu;
    // The question's loop flag: set to 0 first, asked while it is 0, set to 1 by a closing answer.
    int16_t LoopFlags::*Loop = &LoopFlags::LeaveMenu;
};

enum class StoryTest : int16_t { Equal, AtMost, AtLeast };

struct StoryStep {
    StoryTest Test = StoryTest::Equal;
    int16_t Progress = 0;
    std::span<const StoryBeat> Beats{};
    // The end state, written in this order once every beat has played and no fight was lost.
    std::optional<int16_t> NewProgress{};
    std::optional<int16_t> NewMissionStage{};
    std::optional<SceneId> NewScene{};  // also sets LoopFlags.LeaveScene
};

struct StoryScene {
    std::span<const StoryStep> Steps{};  // tested in order; the first that holds plays
};

// Plays the one step of the scene that the story progress selects, if any.
void RunStoryScene(Game& g, const StoryScene& scene);

// Plays beats in order; false when a war or fight was lost (the rest is not played).
bool PlayStoryBeats(Game& g, std::span<const StoryBeat> beats);

// Asks a question until an answer closes it; false when a fight in an answer was lost.
bool AskStoryQuestion(Game& g, const StoryQuestion& question);

// Beat makers for the scene records.
constexpr StoryBeat Say(std::string_view speaker, std::string_view quote, int16_t breaks = 2,
                        const SpeechStyle& style = kSpeech) {
    StoryBeat b;
    b.Kind = StoryBeatKind::Line;
    b.Speaker = speaker;
    b.Text = quote;
    b.Breaks = breaks;
    b.Style = &style;
    return b;
}
constexpr StoryBeat SayNameOnly(std::string_view speaker, std::string_view quote, int16_t breaks = 2) {
    return Say(speaker, quote, breaks, kSpeechNameOnly);
}
constexpr StoryBeat Break(std::string_view text, int16_t breaks = 3) {
    StoryBeat b;
    b.Kind = StoryBeatKind::Break;
    b.Text = text;
    b.Breaks = breaks;
    return b;
}
constexpr StoryBeat Narration(std::string_view text, int16_t breaks = 2) {
    StoryBeat b = Break(text, breaks);
    b.Kind = StoryBeatKind::Narration;
    return b;
}
constexpr StoryBeat Item(std::string_view text, int16_t breaks = 2) {
    StoryBeat b = Break(text, breaks);
    b.Kind = StoryBeatKind::Item;
    return b;
}
// A text without a pause; an empty text prints only the line breaks.
constexpr StoryBeat Text(std::string_view text, int16_t breaks) {
    StoryBeat b = Break(text, breaks);
    b.Kind = StoryBeatKind::Text;
    return b;
}
constexpr StoryBeat Recruit(CompanionId id, int16_t breaks = 3) {
    StoryBeat b;
    b.Kind = StoryBeatKind::Recruit;
    b.Companion = id;
    b.Breaks = breaks;
    return b;
}
constexpr StoryBeat War(int16_t troops, int16_t attack, int16_t defense) {
    StoryBeat b;
    b.Kind = StoryBeatKind::War;
    b.ImperialTroops = troops;
    b.ImperialAttack = attack;
    b.ImperialDefense = defense;
    return b;
}
constexpr StoryBeat Fight(MonsterId monster) {
    StoryBeat b;
    b.Kind = StoryBeatKind::Fight;
    b.Monster = monster;
    return b;
}
constexpr StoryBeat FightWith(void (*loadEnemy)(Game&)) {
    StoryBeat b;
    b.Kind = StoryBeatKind::Fight;
    b.LoadEnemy = loadEnemy;
    return b;
}
constexpr StoryBeat Ask(const StoryQuestion& question) {
    StoryBeat b;
    b.Kind = StoryBeatKind::Question;
    b.Question = &question;
    return b;
}
constexpr StoryBeat Change(void (*change)(Game&)) {
    StoryBeat b;
    b.Kind = StoryBeatKind::Change;
    b.Change = change;
    return b;
}

}  // namespace lambert
