// Scene 5: the revolutionary army's base in the old castle on Tail Lake. マッシュ names the
// current mission, the hero rests for free, アレン's boat goes to Teim; save and quit as in a town.
#include <array>

#include "core/console_io.h"
#include "core/save.h"
#include "core/status.h"
#include "places/town.h"
#include "story/scenes.h"
#include "story/story.h"

namespace lambert {

namespace {

// The stranger who tells of Mount Hakutei speaks at stage 6, once; Siria's road opens on it.
constexpr int kHakuteiEvent = 5;
constexpr int16_t kLastMissionStage = 6;

// マッシュ's briefing of mission stages 1 to 5.
struct Briefing {
    std::string_view Mission;
    std::string_view Way;
};
constexpr std::array<Briefing, 5> kBriefings = {{
    {"『仲間集め』と『同盟の要請』をお願いします。", "とりあえず、【カルデロン市】に向かってください。"},
    {"【トリスタンとの同盟】をお願いします。", "トリスタン市はカルデロン市の南方にあります。"},
    {"【ガイア騎士団との同盟】をお願いします。", "ガイア騎士団市はカルデロン市の西方にあります。"},
    {"【天楼閣との同盟】をお願いします。", "天楼閣市はトリスタン市の西方にあります。"},
    {"【ソン自治区との相互不可侵協定】をお願いします。", "ソン自治区は旧都ミリアの南方にあります。"},
}};

// The briefing of a mission stage, or nullptr outside 1..5 (the stage comes from the save).
const Briefing* FindBriefing(int stage) {
    if (stage < 1 || stage > static_cast<int>(kBriefings.size())) return nullptr;
    return &kBriefings[static_cast<std::size_t>(stage - 1)];
}

void RecordStrangersTale(Game& g) { MarkEventDone(g.state.SiriaEvents, kHakuteiEvent); }

constexpr StoryBeat kStrangersTale[] = {
    Say("謎の男", "お主がランベルトか？"),
    Say("ランベルト", "そうだが。"),
    Say("謎の男", "シリアの町の北に【白帝山】と言う山がある。"),
    Say("謎の男", "そこには勇者ランフォードが封印した聖剣【viviriz】が眠っている。\n興味があるなら行ってみるがいい。"),
    Say("ランベルト", "あんたは一体何者なんだ？"),
    Say("謎の男", "名乗るほどの者ではない。"),
    Change(RecordStrangersTale),
};

bool StrangerWaits(const Game& g) {
    return g.state.MissionStage == kLastMissionStage && !IsEventDone(g.state.SiriaEvents, kHakuteiEvent);
}

void PrintMenu(Game& g) {
    Print(g, "-------【テイル湖の古城】--------\n1] ステータスを見る\n");
    if (g.state.MissionStage != kLastMissionStage)
        Print(g, "2] マッシュの話しを聞く\n");
    else if (StrangerWaits(g))
        Print(g, "2] 謎の男の話を聞く\n");
    Print(g, "3] 城で休憩する\n4] 港町テイムに向かう\n5] ゲームを終了する\n0] ゲームをセーブする\n"
             "---------------------------------\n");
}

void Talk(Game& g) {
    if (const Briefing* b = FindBriefing(g.state.MissionStage)) {
        SaySpeech(g, "マッシュ", b->Mission);
        SaySpeech(g, "マッシュ", b->Way);
    } else if (StrangerWaits(g)) {
        PlayStoryBeats(g, kStrangersTale);
    } else {
        ShowInvalidNumber(g);
    }
}

void TakeBoatToTeim(Game& g) {
    SaySpeech(g, "アレン", "それじゃ、テイムに行くぞ。");
    g.flags.LeaveScene = 1;
    PrintLineBreaks(g, 1);
    g.state.Scene = static_cast<int16_t>(SceneId::Teim);
}

}  // namespace

void RunRebelBase(Game& g) {
    g.flags.LeaveScene = 0;
    while (g.flags.LeaveScene == 0) {
        PrintMenu(g);
        ReadMenuChoice(g);
        switch (g.input.MenuChoice) {
            case 5:
                QuitGame(g);
                break;
            case 1:
                ShowStatus(g);
                break;
            case 0:
                SaveGame(g);
                break;
            case 2:
                Talk(g);
                break;
            case 3:
                RestWithoutInn(g);
                break;
            case 4:
                TakeBoatToTeim(g);
                break;
            default:
                ShowInvalidNumber(g);
                break;
        }
    }
}

}  // namespace lambert
