// The chief's house in Son: the pact with the chief ウォン, the eve of the decisive battle, the last
// army battle at the imperial palace, the truth about フルブライト, and the question whether to
// storm the palace at once or wait in the castle town.
#include "story/scenes.h"
#include "story/story.h"

namespace lambert {

namespace {

// Written before the question, which cannot be left without moving on.
void WarWon(Game& g) {
    g.state.StoryProgress = static_cast<int16_t>(StoryStage::SonPact);
    g.state.MissionStage = 6;
}

constexpr StoryBeat kNotYet[] = {
    Say("マッシュ", "では、準備ができたら話かけてください。"),
};

constexpr StoryAnswer kStormAnswers[] = {
    {.Choice = 1, .NewScene = SceneId::ValenciaPalace},
    {.Choice = 2, .Beats = kNotYet, .NewScene = SceneId::ValenciaCastleTown},
};

constexpr StoryQuestion kStorm{.Answers = kStormAnswers};

constexpr StoryBeat kLastChapter[] = {
    Say("？？？", "誰だ？"),
    Say("ランベルト", "革命軍のランベルトです。"),
    Say("？？？", "ほう、お前が噂のランベルトか。俺はここの首長、ウォンだ。"),
    Say("ウォン", "それで、何の用だ？"),
    Say("ランベルト", "革命軍は、あと一押しで帝国を倒せるところまで来ています。"),
    Say("ランベルト", "ですが、そのためには背後の安全を確保しなければなりません。"),
    Say("ウォン", "何が言いたい？"),
    Say("ランベルト", "単刀直入に言います。革命軍とソン自治区の間で、相互不可侵の条約を結んでいただきたい。"),
    Say("ウォン", "ここが帝国の自治領だということは、お前も知っているだろう？"),
    Say("ランベルト", "よく分かっています。"),
    Say("ウォン", "もし条約を結んで、革命軍が負けたらどうする？"),
    Say("ランベルト", "勝ちます。いや、勝たなければならないんです。"),
    Say("ウォン", "気に入った。ソンの未来、お前に預けよう。"),
    Say("ランベルト", "ありがとうございます。", 5),

    Break("【テイル湖の古城】 [▼]"),
    Say("ランベルト", "ソン自治区との条約が結ばれた。"),
    Say("マッシュ", "おめでとうございます、ランベルト殿。"),
    Say("レイシス", "これでやっと帝国に攻め込めるってわけだな。"),
    Say("マッシュ", "準備はすべて整っています。"),
    Say("ランベルト", "決戦はいつだ？"),
    Say("マッシュ", "来週の明朝です。それまでゆっくり休んでください。", 3),

    Break("【決戦前夜】 [▼]"),
    Say("マッシュ", "ランベルト殿、どうかしましたか？"),
    Say("ランベルト", "明日だと思うと、眠れなくてな。"),
    Say("マッシュ", "お気持ちは分かります。ですが、リーダーがそれでは兵の士気が下がります。"),
    Say("ランベルト", "そうだな。もう休むことにするよ。"),
    Say("マッシュ", "この国の未来は、あなたにかかっているのです。"),
    Say("マッシュ", "ゆっくり休んで、明日に備えてください。"),
    Say("ランベルト", "ああ。明日は全力を尽くすよ。", 3),

    Break("【翌日明朝】 [▼]"),
    Say("レイシス", "腕が鳴るぜ！"),
    Say("キール", "ついにこの日が来たか。"),
    Say("ランベルト", "この国の未来は、この戦いにかかっている。"),
    Say("ランベルト", "負けるわけにはいかない。"),
    Say("ランベルト", "みんな、俺に力を貸してくれ！"),
    Say("革命兵", "オー！", 3),

    Break("【バレンシア王宮攻防戦】 [▼]"),
    War(30000, 650, 650),

    Say("マッシュ", "残るは、フルブライトの首だけです。"),
    Say("ランベルト", "・・・"),
    Say("マッシュ", "どうかしましたか？"),
    Say("ランベルト", "フルブライト・・・。"),
    Say("マッシュ", "ええ。残るはフルブライトだけです。"),
    Say("ランベルト", "いや、幼なじみのフルブライトなんだ。"),
    Say("レイシス", "皇帝フルブライトが、お前の幼なじみだっていうのか？"),
    Say("ランベルト", "間違いない。あれは俺の幼なじみだった。"),
    Say("マッシュ", "ですが、もう後戻りはできません。"),
    Say("ランベルト", "分かっている。覚悟はできているさ。"),
    Say("マッシュ", "では、バレンシア王宮に突入しますか？"),
    Change(WarWon),
    Ask(kStorm),
};

constexpr StoryBeat kAfterTheWar[] = {
    Say("ウォン", "俺はお前が勝つと分かっていた。"),
};

constexpr StoryStep kSteps[] = {
    {.Test = StoryTest::Equal, .Progress = 15, .Beats = kLastChapter},
    {.Test = StoryTest::AtLeast, .Progress = 16, .Beats = kAfterTheWar},
};

}  // namespace

void RunSonChiefHouse(Game& g) { RunStoryScene(g, StoryScene{kSteps}); }

}  // namespace lambert
