// Scene 4: after the old castle is taken, the revolutionary army makes the hero its leader and
// sends him to Calderon; then the Empire picks its general for Calderon.
#include "story/scenes.h"
#include "story/story.h"

namespace lambert {

namespace {

// The first "はい" brings 500 more soldiers; after a refusal it brings none.
void AcceptLeadership(Game& g, const StoryAsking& asking) {
    if (!asking.Declined) g.state.ArmyTroops = Wrap16(g.state.ArmyTroops + 500);
}

constexpr StoryBeat kPlea[] = {
    SayNameOnly("マッシュ", "革命軍の、いや、この国の未来はあなたにかかっているのです。\nお願いします。"),
};

constexpr StoryAnswer kVoteAnswers[] = {
    {.Choice = 1, .Effect = AcceptLeadership},
    {.Choice = 2, .Beats = kPlea, .Closes = false},
};

// Asked on the scene's own loop flag until the hero accepts.
constexpr StoryQuestion kVote{.Answers = kVoteAnswers, .Loop = &LoopFlags::LeaveScene};

constexpr StoryBeat kLeaderVote[] = {
    Say("ランベルト", "これでこの辺りの魔物もいなくなったな。"),
    Say("マッシュ", "器は手に入りました。次はそれを満たすものです。"),
    Say("レイシス", "明日はいつもの場所でキールと会う日だ。仲間を集めてるはずだぜ。\nこんな立派な城を見たら、あいつら驚くぞ。", 5),

    Text("【赤月帝国】", 2),
    Say("一般人A", "聞いたか？レガード師団に新しい将軍が入ったらしいぞ。"),
    Say("一般人B", "ああ。誰も知らない顔だが、相当な切れ者らしいな。"),
    Say("一般人A", "名前は確か、フルブライト将軍とか言ったな。", 5),

    // From the oak up to the eve of the Empire's camp the names are printed without "：".
    Text("【大きな樫の木の下】", 2),
    SayNameOnly("レイシス", "キール、待たせたな。"),
    SayNameOnly("キール", "おう、レイシス。ここだけでも500人ほど集まった。\nまだまだ集まってくるぞ。"),
    SayNameOnly("マッシュ", "500人ですか。最低限必要な数ですね。"),
    SayNameOnly("キール", "ところで、そいつは誰だ？"),
    SayNameOnly("レイシス", "革命軍の軍師になってくれたマッシュさんだ。"),
    SayNameOnly("キール", "まさか、あの天地戦争の英雄の？"),
    SayNameOnly("マッシュ", "皆さんそうおっしゃいますね。"),
    SayNameOnly("キール", "そいつは心強い。"),
    SayNameOnly("レイシス", "それだけじゃないぜ。城を手に入れたんだ。テイル湖の古城をな。"),
    SayNameOnly("マッシュ", "ここで長話はしない方がいいでしょう。私たちの城に戻りましょう。", 5),

    Text("【テイル湖の古城】", 2),
    SayNameOnly("キール", "軍師殿、これからどうするんだ？"),
    SayNameOnly("マッシュ", "まずは革命軍のリーダーを決めましょう。\n兵士たちの士気を保つには、リーダーが必要です。"),
    SayNameOnly("レイシス", "マッシュさんがリーダーをやるのか？"),
    SayNameOnly("マッシュ", "いいえ。私はリーダーを支える者です。"),
    SayNameOnly("キール", "じゃあ、誰がやるんだ？"),
    SayNameOnly("マッシュ", "ランベルト殿が適任でしょう。"),
    SayNameOnly("ランベルト", "！？"),
    SayNameOnly("キール", "冗談じゃない！こいつは元帝国の人間で、\n俺たちの砦を落とした張本人だぞ！"),
    SayNameOnly("マッシュ", "過去よりも今が大事です。ランベルト殿は帝国の士官だった。\n指揮とは何かを知っています。"),
    SayNameOnly("キール", "レイシス、お前はどう思う？"),
    SayNameOnly("レイシス", "俺はマッシュさんに賛成だ。"),
    SayNameOnly("キール", "・・・わかったよ。まだ認めたわけじゃないがな。"),
    SayNameOnly("マッシュ", "ありがとうございます、レイシス殿。"),
    SayNameOnly("マッシュ", "さて、ランベルト殿。この仕事をやり遂げてくれますか？"),
    Ask(kVote),
    SayNameOnly("マッシュ", "ありがとうございます。今夜は新しいリーダーの誕生を祝いましょう。"),
    SayNameOnly("レイシス", "よっしゃー！今夜は飲むぞ！", 3),

    Narration("そして、一夜が明けた。 [▼]", 3),
    SayNameOnly("レイシス", "それで、これからどうするんだ？"),
    SayNameOnly("マッシュ", "今の私たちには力が足りません。仲間を集めましょう。"),
    SayNameOnly("キール", "それなら俺が行こう。"),
    SayNameOnly("マッシュ", "いいえ。これからは、仲間集めはリーダーであるランベルト殿の仕事です。"),
    SayNameOnly("ランベルト", "分かった。"),
    SayNameOnly("マッシュ",
                "それと、革命軍の代表としてもう一つ仕事があります。\n帝国と対等に戦うには、連邦との同盟が必要です。\n"
                "まずは連邦の筆頭都市、カルデロン市の市長に会って協力を求めてください。"),
    SayNameOnly("ランベルト", "分かった。俺の仕事は『仲間集め』と『同盟の要請』だな。"),
    SayNameOnly("キール", "俺たちはどうする？"),
    SayNameOnly("マッシュ", "キール殿は帝国の偵察を。レイシス殿は私と城に残ってください。"),
    SayNameOnly("レイシス", "ちぇっ、留守番かよ。"),
    SayNameOnly("キール", "城が攻められたら、お前の力が必要になるさ。"),
    SayNameOnly("レイシス", "へへっ、そうか？"),
    SayNameOnly("キール", "・・・単純な奴だ。"),
    SayNameOnly("レイシス", "何か言ったか？"),
    SayNameOnly("キール", "いや、何も。さて、そろそろ行くか。", 7),

    Break("【赤月帝国～レガード師団陣営～】 [▼]"),
    Say("レガード", "次の標的は【カルデロン】だ。\n連邦同盟の盟主であるあの都市が落ちれば、他の都市も混乱するだろう。\n"
                    "誰か名乗り出る者はいないか？"),
    Say("クルーガー将軍", "恐れながら、カルデロンは攻めにくい地にあり、厚い城壁に囲まれております。\n"
                          "他の都市からの援軍もありましょう。落とすのは不可能です。"),
    Say("レガード", "そんなことは分かっておる。それでも聞いているのだ。\nまったく、我が将軍たちは臆病者ばかりだな。"),
    Say("？？？", "レガード様。"),
    Say("レガード", "お前は・・・フルブライトか。"),
    Say("フルブライト将軍", "その任務、私にお任せください。必ずや成功させてみせましょう。"),
    Say("クルーガー将軍", "新参者が何を言うか！"),
    Say("レガード", "黙れ、クルーガー。"),
    Say("レガード", "兵はどれほど欲しい？"),
    Say("フルブライト将軍", "5000もあれば十分です。"),
    Say("レガード", "ほう・・・よかろう。失敗したときは分かっておるな？"),
    Say("フルブライト将軍", "その代わり、成功の暁にはレガード様の妹君、レイラ様をいただきたい。"),
    Say("レガード", "よかろう。"),
    Say("フルブライト将軍", "ありがとうございます。", 3),
};

}  // namespace

void RunLeaderVote(Game& g) {
    PlayStoryBeats(g, kLeaderVote);
    // The question has already set the leave flag; the next pass runs the base.
    g.state.Scene = static_cast<int16_t>(SceneId::RebelBase);
}

}  // namespace lambert
