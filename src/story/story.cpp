/*
 * Plays story scenes kept as constant data. RunStoryScene picks the first step whose test holds
 * for the current story progress, plays its beats through PlayStoryBeats, then writes the step's
 * optional end state. A question beat hands control to AskStoryQuestion, which loops on a
 * LoopFlags member chosen by pointer and plays the picked answer's beats, effect and scene move. A
 * lost war or fight (GameOver set) stops the beats at once, and the false result travels back up,
 * so no end state is written after a defeat.
 */
#include "story/story.h"

#include "battle/battle.h"
#include "core/console_io.h"
#include "story/war_battle.h"

namespace lambert {

namespace {

// Example: AtLeast with Progress 16 holds for progress 16 or 17 but not 15. The final false covers
// a Test value outside the three cases.
bool StepHolds(const StoryStep& step, int progress) {
    switch (step.Test) {
        case StoryTest::Equal:
            return progress == step.Progress;
        case StoryTest::AtMost:
            return progress <= step.Progress;
        case StoryTest::AtLeast:
            return progress >= step.Progress;
    }
    return false;
}

// Both writes are needed: scene loops such as the rebel base's run while LeaveScene is 0, so the
// new scene number alone would not end the current one.
void MoveTo(Game& g, SceneId scene) {
    g.flags.LeaveScene = 1;
    g.state.Scene = static_cast<int16_t>(scene);
}

// Plays one beat; false when it was a war or fight that was lost.
bool PlayBeat(Game& g, const StoryBeat& beat) {
    switch (beat.Kind) {
        case StoryBeatKind::Line:
            SaySpeech(g, beat.Speaker, beat.Text, beat.Breaks, beat.Style ? *beat.Style : kSpeech);
            return true;
        case StoryBeatKind::Break:
        case StoryBeatKind::Narration:
        case StoryBeatKind::Item:
            PrintAndWait(g, beat.Text, beat.Breaks);
            return true;
        case StoryBeatKind::Text:
            Print(g, beat.Text);
            PrintLineBreaks(g, beat.Breaks);
            return true;
        case StoryBeatKind::Recruit:
            RecruitCompanion(g, beat.Companion, beat.Breaks);
            return true;
        // RunWarBattle reads the Empire's side from g.war, so those values are written first.
        case StoryBeatKind::War:
            g.war.ImperialTroops = beat.ImperialTroops;
            g.war.ImperialAttack = beat.ImperialAttack;
            g.war.ImperialDefense = beat.ImperialDefense;
            RunWarBattle(g);
            return g.flags.GameOver == 0;
        // A scene's own loader takes precedence over the Monster id.
        case StoryBeatKind::Fight:
            if (beat.LoadEnemy != nullptr)
                beat.LoadEnemy(g);
            else
                LoadMonster(g, beat.Monster);
            RunBattle(g);
            return g.flags.GameOver == 0;
        // A null question counts as played.
        case StoryBeatKind::Question:
            return beat.Question == nullptr || AskStoryQuestion(g, *beat.Question);
        case StoryBeatKind::Change:
            if (beat.Change != nullptr) beat.Change(g);
            return true;
    }
    return true;
}

// On duplicate choices the first answer listed wins.
const StoryAnswer* FindAnswer(const StoryQuestion& q, int choice) {
    for (const StoryAnswer& a : q.Answers)
        if (a.Choice == choice) return &a;
    return nullptr;
}

}  // namespace

bool PlayStoryBeats(Game& g, std::span<const StoryBeat> beats) {
    for (const StoryBeat& beat : beats)
        if (!PlayBeat(g, beat)) return false;
    return true;
}

bool AskStoryQuestion(Game& g, const StoryQuestion& question) {
    // With the default &LoopFlags::LeaveMenu this refers to g.flags.LeaveMenu, so answer beats
    // that write that same flag also end the loop.
    int16_t& loop = g.flags.*(question.Loop);
    // Lives for the whole asking, so Declined carries over to later answers.
    StoryAsking asking;
    loop = 0;
    while (loop == 0) {
        Print(g, question.Menu);
        ReadMenuChoice(g);
        const StoryAnswer* answer = FindAnswer(question, g.input.MenuChoice);
        if (answer == nullptr) {
            ShowInvalidNumber(g);
            continue;
        }
        // A lost fight returns at once, skipping the effect and the scene move.
        if (!PlayStoryBeats(g, answer->Beats)) return false;
        if (answer->Effect != nullptr) answer->Effect(g, asking);
        if (answer->Closes)
            loop = 1;
        else
            asking.Declined = true;
        // A move alone does not end the loop; an answer that stays open keeps asking.
        if (answer->NewScene) MoveTo(g, *answer->NewScene);
    }
    return true;
}

void RunStoryScene(Game& g, const StoryScene& scene) {
    const int progress = g.state.StoryProgress;
    const StoryStep* chosen = nullptr;
    for (const StoryStep& step : scene.Steps) {
        if (StepHolds(step, progress)) {
            chosen = &step;
            break;
        }
    }
    // When no step holds, nothing plays and the state is left unchanged.
    if (chosen == nullptr) return;
    if (!PlayStoryBeats(g, chosen->Beats)) return;  // a lost fight: the defeat ends everything
    if (chosen->NewProgress) g.state.StoryProgress = *chosen->NewProgress;
    if (chosen->NewMissionStage) g.state.MissionStage = *chosen->NewMissionStage;
    if (chosen->NewScene) MoveTo(g, *chosen->NewScene);
}

}  // namespace lambert
