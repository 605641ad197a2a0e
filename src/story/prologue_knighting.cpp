// The first chapter of the prologue: the hero is knighted at the imperial court, receives his first
// order at the knights' order and goes into the Misty Forest, where the chapter is played out.
#include "dungeons/dungeons.h"
#include "story/prologue.h"
#include "story/story.h"

namespace lambert {

namespace {

constexpr StoryBeat kKnighting[] = {
    Text("【バレンシア皇宮】", 2),
    Say("アルヴィンスⅣ世", "この杯を汝の血で満たすがよい。\nそれを余が飲み干し、叙任の儀は終わりとなる。", 3),
    Break("数日後。 [▼]", 3),

    Text("【バレンシア騎士団】", 2),
    Say("上官", "ランベルト、早速だがお前に仕事がある。", 2, kSpeechWideOpening),
    Say("上官", "ここから東にある【ミスティの森】に潜む盗賊団を壊滅させるのだ。", 2, kSpeechWideOpening),
    Say("上官", "初めての任務だ。簡単な任務だからといって油断はするなよ。", 2, kSpeechWideOpening),
    Say("ランベルト", "はっ、了解しました。", 3, kSpeechWideOpening),

    Text("【ミスティの森】", 2),
};

}  // namespace

void RunPrologueKnighting(Game& g) {
    // Only a game fresh from the questionnaire (or from a lost forest) plays the knighting.
    if (g.state.PrologueReportDone != 0) return;
    PlayStoryBeats(g, kKnighting);
    // The forest decides: its chief's defeat sets progress 2, the hero's ends the game.
    DungeonMistyForest(g);
}

}  // namespace lambert
