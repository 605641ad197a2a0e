// Tenroukaku's city hall: the mayor's aide asks the hero to rescue the mayor from the dwarves'
// cave; once the mayor is back, the city allies itself with the revolutionary army, 雪舟斎 joins,
// and the chapter ends at the rebels' base with the pact with Son as the next mission.
#include "story/scenes.h"
#include "story/story.h"

namespace lambert {

namespace {

// The first visit's beats. They name 雪舟斎 as the aide and end by placing the dwarves' cave
// south-west of 渚庵, which no later beat in this file repeats.
constexpr StoryBeat kRequest[] = {
    Say("役人", "革命軍のランベルト様ですね。お待ちしておりました。どうぞこちらへ。", 3),
    Break("【市長室】 [▼]"),
    Say("ランベルト", "あなたが市長ですか？"),
    Say("雪舟斎", "いいえ、私は市長の補佐をしております、雪舟斎と申します。"),
    Say("ランベルト", "では、市長はどちらに？"),
    Say("雪舟斎", "市長の惣流様は、数日前にドワーフたちにさらわれてしまったのです。"),
    Say("ランベルト", "さらわれた！？なぜ誰も助けに行かないのですか？"),
    Say("雪舟斎", "市長がさらわれたことは、市民には秘密にしております。\n"
                  "今、大がかりな救出作戦を行えば、民を動揺させてしまいます。"),
    Say("雪舟斎", "そこで勝手なお願いとは存じますが、ランベルト殿に市長を助け出していただきたいのです。"),
    Say("ランベルト", "分かりました。お引き受けしましょう。"),
    Say("雪舟斎", "ありがとうございます。"),
    Say("ランベルト", "それで、【ドワーフの洞窟】はどこにあるのですか？"),
    Say("雪舟斎", "【ドワーフの洞窟】は【渚庵の町】の南西にあります。"),
};

// Its step names no new progress, unlike the request before it, so this single plea is all the
// hall offers while the mayor is missing.
constexpr StoryBeat kReminder[] = {
    Say("雪舟斎", "ランベルト殿、市長の救出をどうかよろしくお願いいたします。"),
};

// Spans three places in order. First comes the signing in the mayor's office, where the Recruit
// beat adds 雪舟斎 before any cut. Then comes the Empire's court after フルブライト's coronation. Last is
// the castle on テイル湖, which closes with the 虎龍門 pass as an Item beat.
constexpr StoryBeat kAlliance[] = {
    Say("雪舟斎", "お待ちしておりました。どうぞこちらへ。", 3),
    Break("【市長室】 [▼]"),
    Say("惣流", "さっそく同盟の調印式を始めましょう。", 3),
    Break("【数時間後】 [▼]"),
    Say("惣流", "これで我々は正式に同盟を結びました。共に帝国と戦いましょう。"),
    Say("惣流", "それから、雪舟斎を革命軍に同行させます。"),
    Say("雪舟斎", "はっ、仰せのままに。"),
    Say("ランベルト", "雪舟斎殿、よろしく頼みます。"),
    Recruit(CompanionId::Sesshusai, 3),
    Text("", 5),
    Break("【赤月帝国】 [▼]"),
    Say("クルーガー将軍", "フルブライト様、皇帝へのご即位、おめでとうございます。"),
    Say("フルブライト帝", "ついに、この手に力を握ったぞ。"),
    Say("フルブライト帝", "クルーガー将軍、これからはお前が私の右腕として働くのだ。"),
    Say("フルブライト帝", "前皇帝のレガードは、お前の力を決して認めようとしなかった。\n"
                          "だが、お前の力はただ機会に恵まれなかっただけだ。\n"
                          "私はお前の力を認めているぞ。"),
    Say("クルーガー将軍", "ありがたきお言葉。全力を尽くします。"),
    Text("", 5),
    Break("【テイル湖の古城】 [▼]"),
    Say("マッシュ", "天楼閣市との同盟が成立しました。"),
    Say("レイシス", "じゃあ、すぐにでも帝国に攻め込もうぜ！"),
    Say("マッシュ", "いえ、まだです。"),
    Say("レイシス", "なんでだよ？もう帝国を倒せるだけの兵力はあるだろ？"),
    Say("マッシュ", "確かに兵力はあります。\nですが、まだソン自治区が残っています。"),
    Say("キール", "今攻め込めば、ソン自治区に背後を突かれて挟み撃ちにされかねない。\n"
                  "そうなれば、せっかくの兵を失うことになる。\n"
                  "それに、レガードの王座を奪ったフルブライトは、\n"
                  "たった5000の兵でカルデロン市を滅ぼした男だ。甘く見ない方がいい。"),
    Say("ランベルト", "フルブライト・・・。"),
    Say("キール", "ランベルト、お前が崖で失った友も、フルブライトという名だったな。\n"
                  "お前の親友は、きっとどこかで生きているさ。"),
    Say("ランベルト", "ああ・・・、そうだな・・・。"),
    Say("マッシュ", "ひとまず、ソン自治区と相互不可侵条約を結んでください。"),
    Say("マッシュ", "ソン自治区は旧都ミリアの南方にあります。"),
    Say("マッシュ", "これが【虎龍門の関所】の通行許可証です。", 3),
    Item("【虎龍門の通行証】を手に入れた [▼]", 3),
};

// Played for progress at or beyond TenroukakuAllied.
constexpr StoryBeat kAllied[] = {
    Say("惣流", "共に帝国と戦いましょう。"),
};

// Each step pairs a test of the story progress with the beats to play. Only the first and third
// name new values: the request moves progress to MayorKidnapped. The alliance needs progress equal
// to MayorRescued, which no step here sets; it moves progress to TenroukakuAllied, sets mission
// stage 5 and sends the hero to the rebel base scene.
constexpr StoryStep kSteps[] = {
    {.Test = StoryTest::AtMost,
     .Progress = static_cast<int16_t>(StoryStage::GaiaAllied),
     .Beats = kRequest,
     .NewProgress = static_cast<int16_t>(StoryStage::MayorKidnapped)},
    {.Test = StoryTest::Equal, .Progress = static_cast<int16_t>(StoryStage::MayorKidnapped), .Beats = kReminder},
    {.Test = StoryTest::Equal,
     .Progress = static_cast<int16_t>(StoryStage::MayorRescued),
     .Beats = kAlliance,
     .NewProgress = static_cast<int16_t>(StoryStage::TenroukakuAllied),
     .NewMissionStage = 5,
     .NewScene = SceneId::RebelBase},
    {.Test = StoryTest::AtLeast, .Progress = static_cast<int16_t>(StoryStage::TenroukakuAllied), .Beats = kAllied},
};

}  // namespace

// Wraps the step table in a StoryScene for the shared runner; the file keeps no state of its own.
void RunTenroukakuCityHall(Game& g) { RunStoryScene(g, StoryScene{kSteps}); }

}  // namespace lambert
