// バレンシア城下町, the last stop before the imperial palace: a free rest, マッシュ's question whether
// to storm the palace, the road back to Mints, saving and quitting. A finished game resumes here.
#include "core/console_io.h"
#include "places/town.h"
#include "places/towns.h"
#include "story/story.h"

namespace lambert {

namespace {

void Rest(Game& g) {
    SaySpeech(g, "ランベルト", "少し休憩していこう。", 2, kSpeechNameOnly);
    RestoreHpWp(g);
}

constexpr StoryBeat kNotYet[] = {
    Say("マッシュ", "では、準備ができたら話かけてください。"),
};

constexpr StoryAnswer kStormAnswers[] = {
    {.Choice = 1, .NewScene = SceneId::ValenciaPalace},
    {.Choice = 2, .Beats = kNotYet},
};

constexpr StoryQuestion kStorm{.Answers = kStormAnswers};

// The question itself is asked once; an invalid answer shows only the menu again.
void TalkToMash(Game& g) {
    SayLine(g, "マッシュ", {"バレンシア王宮に突入しますか？"});
    AskStoryQuestion(g, kStorm);
}

constexpr TownHubLine kServiceLines[] = {
    {1, "1] ステータスを見る\n", kAlways, OpenService(HubService::Status)},
};

constexpr TownHubLine kHubLines[] = {
    {2, "2] 休憩する\n", kAlways, RunStep(Rest)},
    {3, "3] マッシュに話しかける\n", kAlways, RunStep(TalkToMash)},
    {4, "4] ミンツの町に向かう\n", kAlways, GoByRoad(RouteId::ValenciaMints, RouteEnd::A)},
};

constexpr TownDef kCastleTown{
    .Scene = SceneId::ValenciaCastleTown,
    .Banner = "-----【バレンシア城下町】------\n",
    .HubLines = kHubLines,
    .QuitNumber = 5,
    .QuitLine = "5] ゲームを終了する\n",
    .HubFooter = kHubFooter31,
    .ServiceLines = kServiceLines,
    .SaveLine = "0] ゲームをセーブする\n",
    .ClampsGold = false,
    .QuietOnInvalid = true,
};

}  // namespace

void VillageValenciaCastleTown(Game& g) { RunTown(g, kCastleTown); }

}  // namespace lambert
