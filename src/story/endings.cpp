// The two endings: the story after the throne room, the completion percentage, the cleared mark
// and the last offer to save, after which the game ends.
#include "core/console_io.h"
#include "core/save.h"
#include "story/scenes.h"
#include "story/story.h"

namespace lambert {

namespace {

// The score that counts as 100 percent and unlocks the full-score message.
constexpr int kFullScore = 24;

// Beats of the ending in which Fulbright was not spared, played before the shared closing.
constexpr StoryBeat kKilled[] = {
    Text("", 3),
    Break("【バレンシア城下町】 [▼]"),
    Say("マッシュ", "おめでとうございます。ついに平和な時代が始まるのですね。"),
    Say("ランベルト", "・・・"),
    Say("レイシス", "今はランベルトを一人にしてやろう。", 5),
    Break("【約束の崖】 [▼]"),
    Say("ランベルト", "フルブライト・・・。"),
    Say("ランベルト", "ここで会うはずだったよな。"),
    Say("ランベルト", "まさか、こんなことになるなんて思ってもいなかった。"),
    Say("ランベルト", "俺の選んだ道は、本当に正しかったのか？"),
    Say("ランベルト", "教えてくれ、フルブライト・・・。", 5),
    Text("-----【エンディング】-----", 2),
    Text("革命軍は旧赤月帝国の地に新たな共和国を建て、ランベルトを初代大統領に推した。\n"
         "しかしランベルトはこれを断り、\n"
         "代わりにマッシュが大統領に就いた。\n"
         "その翌年、マッシュは病に倒れ、帝国の残党を追っていたレイシスは仲間の裏切りにあって命を落とした。\n"
         "秩序の回復に奔走していたキールも、過労で倒れた。\n"
         "共和国では、先帝の血を引くと名乗る者たちが権力を巡って争い始めた。\n"
         "連邦では、カルデロン市の復興を巡る意見の食い違いが亀裂を深めていった。\n"
         "平和を願う人々はランベルトの帰りを待ち望んだが、その行方を知る者はいなかった。\n"
         "そして大陸は、再び戦乱の時代へと突入していった。\n",
         0),
};

// Beats of the ending in which Fulbright was saved; they use the same beat kinds as kKilled, with
// other dialogue and epilogue.
constexpr StoryBeat kSaved[] = {
    Text("", 3),
    Break("【バレンシア城下町】 [▼]"),
    Say("マッシュ", "おめでとうございます。ついに平和な時代が始まるのですね。"),
    Say("ランベルト", "ああ。"),
    Say("レイシス", "そいつは、フルブライトじゃないのか？"),
    Say("ランベルト", "フルブライトは操られていただけなんだ。"),
    Say("ランベルト", "今は気を失っている。"),
    Say("レイシス", "そうだったのか。よかったな、ランベルト。"),
    Say("ランベルト", "ああ！", 5),
    Break("【約束の崖】 [▼]"),
    Say("フルブライト", "やっと、ここに戻って来られたな。"),
    Say("ランベルト", "生きていたら、ここで会おうって約束したもんな。"),
    Say("フルブライト", "これから、どうするんだ？"),
    Say("ランベルト", "故郷に帰って、何か始めてみようと思う。"),
    Say("フルブライト", "俺も一緒に行かせてくれ。"),
    Say("ランベルト", "もちろんさ。", 5),
    Text("-----【エンディング】-----", 2),
    Text("革命軍は旧赤月帝国の地に新たな共和国を建て、ランベルトを初代大統領に推した。\n"
         "しかしランベルトはこれを断り、\n"
         "代わりにマッシュが大統領に就いた。\n"
         "マッシュのもとで、荒れ果てた国は少しずつ立ち直っていった。\n"
         "連邦はカルデロン市の復興で合意し、ライアンをその市長に選んだ。\n"
         "翌年、共和国と連邦は恒久平和宣言を採択し、その翌月に宣言は公布された。\n"
         "二年後、準備を重ねてきたソン自治区の完全独立法案が可決され、\n"
         "その翌年、ソン自治区は完全な独立を果たした。\n"
         "それから数百年の間、大陸から戦争が消えた。\n"
         "人々はこの平和をパックス=ランベルトーナと呼び、\n"
         "ランベルトは英雄として歴史に名を残した。\n",
         0),
};

// The eighteen companions and six single points.
int16_t CompletionScore(const Game& g) {
    const GameState& s = g.state;
    int score = s.CompanionCount;
    // Each flag must equal exactly 1, and the ore scores only once it is OreState::Forged.
    if (s.HolySwordTaken == 1) ++score;
    if (s.GodShieldTaken == 1) ++score;
    if (s.JudgmentSwordTaken == 1) ++score;
    if (s.MysteriousOre == static_cast<int16_t>(OreState::Forged)) ++score;
    if (s.FulbrightSpared == 1) ++score;
    if (s.BlackMonsterDefeated == 1) ++score;
    return Wrap16(score);
}

// LeaveScene ends the current scene loop, and QuitRequested is set with it so the game stops.
void EndTheGame(Game& g) {
    g.flags.LeaveScene = 1;
    g.flags.QuitRequested = 1;
}

// Saving comes first, so the saved file holds the cleared state that CloseTheGame set.
void SaveAndEnd(Game& g, const StoryAsking&) {
    SaveGame(g);
    EndTheGame(g);
}

void EndWithoutSaving(Game& g, const StoryAsking&) { EndTheGame(g); }

constexpr StoryAnswer kSaveAnswers[] = {
    {.Choice = 1, .Effect = SaveAndEnd},
    {.Choice = 2, .Effect = EndWithoutSaving},
};

constexpr StoryQuestion kSaveQuestion{.Answers = kSaveAnswers};

void CloseTheGame(Game& g) {
    PrintLineBreaks(g, 2);
    PrintAndWait(g, "-----【THE END】----- [▼]", 7);
    PrintAndWait(g, "Thank you for playing!! [▼]", 3);

    // Counted before the spared flag is cleared below.
    const int16_t score = CompletionScore(g);
    // Integer division truncates: 23 points give 2300 / 24 = 95 rather than 96, so only a score of
    // 24 prints 100.
    const int percent = static_cast<int>(score) * 100 / kFullScore;
    Printf(g, "達成度・・・・・%d％ [▼]", percent);
    WaitForEnter(g);
    PrintLineBreaks(g, 3);
    if (score == kFullScore) {
        Print(g, "達成度100％おめでとうございます。下記のURLへどうぞ。\n");
        PrintAndWait(g, "（特典ページのアドレスは準備中です） [▼]", 3);
    }

    // These are set before the save question, so a save made from it records the cleared game, the
    // spared flag at 0 and Valencia as the scene.
    g.state.GameCleared = 1;
    g.state.FulbrightSpared = 0;
    g.state.Scene = static_cast<int16_t>(SceneId::ValenciaCastleTown);

    PrintAndWait(g, "＊：「セーブしますか？」 [▼]");
    AskStoryQuestion(g, kSaveQuestion);
}

}  // namespace

// Plays this ending's beats, then the shared closing with the score and the save question.
void RunEndingFulbrightKilled(Game& g) {
    PlayStoryBeats(g, kKilled);
    CloseTheGame(g);
}

// Same order as the other ending; only the beats differ.
void RunEndingFulbrightSaved(Game& g) {
    PlayStoryBeats(g, kSaved);
    CloseTheGame(g);
}

}  // namespace lambert
