// Tristan's chapter: the mayor モンゴメリ turns the hero away, the hero meets フォッグ in the slum,
// and at the second visit the Empire besieges the city, which the slum and the revolutionary army
// save together; Tristan allies, フォッグ and ライアン join, and the hero goes back to the castle.
#include "story/scenes.h"
#include "story/story.h"

namespace lambert {

namespace {

// ---- The city hall ----

constexpr StoryBeat kRefusal[] = {
    Say("ランベルト", "トリスタン市の市長に会わせてもらいたいのだが。"),
    Say("職員", "失礼ですが、どちら様でしょうか？"),
    Say("ランベルト", "革命軍の代表、ランベルトだ。"),
    Say("職員", "革命軍の・・・。少々お待ちください。", 3),
    Break("【数分後】 [▼]"),
    Say("職員", "お待たせいたしました。市長がお会いになるそうです。\nこちらへどうぞ。", 5),
    Break("【市長室】 [▼]"),
    Say("市長", "ようこそ、革命軍のランベルト殿。\n私がトリスタン市の市長、モンゴメリだ。"),
    Say("ランベルト", "さっそくだが、本題に入らせてもらう。"),
    Say("モンゴメリ", "革命軍が我がトリスタンとの同盟を望んでいることは知っておる。"),
    Say("ランベルト", "革命軍は今、パリスの関所を押さえているが、もってあと2日だろう。\n"
                      "そうなれば、次に帝国が狙うのはこのトリスタンだ。"),
    Say("モンゴメリ", "うむ、そうであろうな。"),
    Say("ランベルト", "だから、革命軍と同盟を結んでほしい。"),
    Say("モンゴメリ", "それはできぬ。トリスタンは帝国との和平の道を選んだのだ。\n"
                      "すでに使者も送ってある。じきに良い知らせを持って帰ってくるだろう。"),
    Say("ランベルト", "帝国が和平など結ぶはずがない！"),
    Say("モンゴメリ", "それにランベルト殿、君にはカルデロン市長殺害の疑いがかかっておる。"),
    Say("ランベルト", "それは誤解だ！"),
    Say("ライアン", "私はこの目で見たのだ。市長があなたの腕の中で息絶えるのを。\n"
                    "証拠は揃っていた。革命軍のリーダーでなければ、あなたは処刑されていたはずだ。"),
    Say("ランベルト", "違う、誤解なんだ！"),
    Say("モンゴメリ", "話は終わりだ。お引き取り願おう。"),
    Say("ランベルト", "・・・"),
};

// Repeats the clerk's dismissal while progress stays at TristanRefused. The way on lies through
// the slum, whose first visit moves progress to SlumVisited.
constexpr StoryBeat kClerkRefuses[] = {
    Say("職員", "どうぞ、お引き取りください。"),
};

// Played once progress equals SlumVisited. The second request is turned down again until トム brings
// news of the siege. The battle is told only in dialogue: the troop counts 8000, 20000, 5000 and
// 7000 are spoken lines, and no army battle runs. After the alliance, two Recruit beats add フォッグ,
// then ライアン. The scene then cuts to the castle, where ガイア騎士団市 is named as the next goal, and then
// to the Empire's camp.
constexpr StoryBeat kSiege[] = {
    Say("ランベルト", "もう一度、市長に会わせてもらえないか？"),
    Say("ライアン", "市長はお忙しい。帰ってくれ。"),
    Say("ランベルト", "やはり駄目か・・・。"),
    Say("伝達者", "大変です！市長に会わせてください！"),
    Say("ライアン", "トムじゃないか。どうしたんだ？"),
    Say("トム", "一大事なんです！早く市長を！"),
    Say("ライアン", "わかった、すぐにお呼びする。"),
    Say("モンゴメリ", "トム、何事だ？"),
    Say("トム", "帝国に送った使者が、遺体となって戻ってきました！\n"
                "しかも帝国軍がウータイの関所を越え、このトリスタンに向かっています！"),
    Say("モンゴメリ", "！"),
    Say("ランベルト", "だから言ったんだ。和平など無駄だと。"),
    Say("モンゴメリ", "ライアン、今戦える兵はどれほどいる？"),
    Say("ライアン", "8000ほどです。"),
    Say("モンゴメリ", "トム、敵の数は？"),
    Say("トム", "20000です。"),
    Say("ランベルト", "俺の城から兵を送っても、とても間に合わない・・・。"),
    Say("モンゴメリ", "とにかく敵を市内に入れるな！守りを固めるのだ！", 3),
    Break("【数時間後】 [▼]"),
    Say("ライアン", "敵が城門を攻撃しています！"),
    Say("モンゴメリ", "一歩たりとも中に入れるな！市民は全員、市館に避難させろ！"),
    Say("トム", "城門はもう長くはもちません！"),
    Say("モンゴメリ", "これまでか・・・。"),
    Say("トム", "市長！正体不明の部隊が防衛に加わっています！\n貧民区の者たちです！少なくとも5000はいます！"),
    Say("ライアン", "敵の背後にも部隊が！革命軍の旗を掲げています！およそ7000！"),
    Say("モンゴメリ", "これで互角に戦えるぞ！"),
    Say("ランベルト", "互角どころじゃない。挟み撃ちにすれば帝国軍に勝てる！", 3),
    Break("【数時間後】 [▼]"),
    Say("ライアン", "帝国軍が退却していきます！"),
    Say("モンゴメリ", "トリスタンは救われた・・・。我々は何もわかっていなかった。\n"
                      "帝国との和平など、はじめからありえなかったのだ。\nもう少しでトリスタンは落ちるところであった。"),
    Say("フォッグ", "貧民区も同じようなものさ。貧民区と富豪区に分かれて、\n"
                    "トリスタンは一度もひとつになったことがなかった。"),
    Say("モンゴメリ", "それはこちらも同じことだ。\nこれからは区の隔てをなくし、皆でトリスタンを守っていこう。"),
    Say("フォッグ", "俺は革命軍についていこうと思う。もうトリスタンに俺は必要ないだろう。\n"
                    "ランベルト、いいかい？"),
    Say("ランベルト", "もちろんだ。歓迎するよ、フォッグ。"),
    Say("モンゴメリ", "トリスタンは革命軍と同盟を結ぼう。\n"
                      "私はこの町を離れられぬゆえ、代わりにライアンを革命軍に行かせよう。"),
    Say("ライアン", "わかりました。"),
    Say("ランベルト", "よろしくな、ライアン。"),
    Say("ライアン", "・・・"),
    Say("マッシュ", "ランベルト殿、そろそろテイル湖の古城に戻りましょう。\n城をあまり長く空けておくわけにはいきません。"),
    Say("ランベルト", "ああ。"),
    Recruit(CompanionId::Fogg, 3),
    Recruit(CompanionId::Ryan, 5),
    Break("【テイル湖の古城】 [▼]"),
    Say("マッシュ", "トリスタンとの同盟が成り、我が軍もいくらか戦えるようになりました。\n"
                    "ですが、帝国が総攻撃をかけてくれば、ひとたまりもないでしょう。\n"
                    "そこで、連邦の四都市で最強のガイア騎士団市と同盟を結びます。\nランベルト殿、行っていただけますか？"),
    Say("ランベルト", "分かった。ガイア騎士団市はどこにあるんだ？"),
    Say("マッシュ", "ガイア騎士団市はカルデロン市の西方にあります。", 7),
    Break("【赤月帝国～レガード師団陣営～】 [▼]"),
    Say("クルーガー将軍", "申し訳ございません。トリスタンを落とすことはできませんでした。"),
    Say("レガード", "20000の兵を率いてか？"),
    Say("クルーガー将軍", "貧民区の者どもと革命軍さえ現れなければ・・・。"),
    Say("レガード", "言い訳は聞きたくない。下がれ。"),
    Say("クルーガー将軍", "はっ・・・。"),
    Say("レガード", "フルブライト、例の計画はどうなっている？"),
    Say("フルブライト将軍", "順調に進んでおります。"),
    Say("レガード", "フフフ・・・ハッハッハッハ！", 3),
};

// The mayor's single line for visits after the alliance.
constexpr StoryBeat kMayorAllied[] = {
    Say("モンゴメリ", "これからは共に戦っていこう。"),
};

// Together with kSlumSteps this forms one chain over the progress. ParisTaken leads to the refusal
// and TristanRefused, and the slum then moves TristanRefused to SlumVisited. Only after that does
// this table's third step play the siege, set TristanAllied and mission stage 3, and move the
// scene to the rebel base. Visiting the hall again before the slum only repeats kClerkRefuses.
constexpr StoryStep kCityHallSteps[] = {
    {.Test = StoryTest::Equal,
     .Progress = static_cast<int16_t>(StoryStage::ParisTaken),
     .Beats = kRefusal,
     .NewProgress = static_cast<int16_t>(StoryStage::TristanRefused)},
    {.Test = StoryTest::Equal, .Progress = static_cast<int16_t>(StoryStage::TristanRefused), .Beats = kClerkRefuses},
    {.Test = StoryTest::Equal,
     .Progress = static_cast<int16_t>(StoryStage::SlumVisited),
     .Beats = kSiege,
     .NewProgress = static_cast<int16_t>(StoryStage::TristanAllied),
     .NewMissionStage = 3,
     .NewScene = SceneId::RebelBase},
    {.Test = StoryTest::AtLeast, .Progress = static_cast<int16_t>(StoryStage::TristanAllied), .Beats = kMayorAllied},
};

// ---- The slum ----

constexpr const char* kBackToTheHall = "とにかく、もう一度市館に行ってみよう。";

// The first slum visit after the refusal: カイ steals the wallet, フォッグ makes him return it and
// explains the split between the slum and the rich district, and the night passes. Its last line
// is kBackToTheHall, the same string kSlumHint shows, so the hint picks up where this scene left
// off.
constexpr StoryBeat kWalletAndNight[] = {
    Text("", 3),
    Break("【ドンッ！！】 [▼]"),
    Say("ランベルト", "おい、ぶつかっておいて謝りもしないのか？"),
    Say("悪ガキ", "へいへい、わかったよ。"),
    Say("ランベルト", "何だ、あいつは・・・。ん？財布がない！\n待て、このガキ！", 3),
    Break("【数分後】 [▼]"),
    Say("ランベルト", "やっと捕まえたぞ、このガキ！"),
    Say("悪ガキ", "ガキじゃない！俺にはカイって名前があるんだ！"),
    Say("ランベルト", "財布を返してもらおうか。"),
    Say("カイ", "貧民区じゃ盗まなきゃ生きていけないんだよ。じゃあな！"),
    Say("ランベルト", "待て！"),
    Say("男", "こら、カイ！また盗みをしたのか！"),
    Say("カイ", "げっ、フォッグのおじさん！"),
    Say("フォッグ", "すまなかったな、あんた。カイ、財布を返すんだ。"),
    Say("カイ", "ちぇっ、運のいい奴だぜ。"),
    Say("ランベルト", "助かったよ、ありがとう。"),
    Say("ランベルト", "このあたりは、何だか町の雰囲気が違うな。"),
    Say("フォッグ", "ここは貧民区さ。あっちが富豪区だ。\n"
                    "この地方はもともとカコンシスという貴族の国でね。\n"
                    "50年前に四番目の都市として連邦に加わったんだが、\n"
                    "そのせいで貧富の差が大きいのさ。\n"
                    "二つの区はほとんど行き来もなく、何かと争ってばかりだ。\n"
                    "もう少し仲良くやれればいいんだがな。"),
    Say("ランベルト", "そうか・・・。大変なんだな。"),
    Say("フォッグ", "あんた、気に入ったよ。うちで飯でも食っていかないか？"),
    Say("ランベルト", "ああ、ごちそうになるよ。", 3),
    Break("【次の日】 [▼]"),
    Say("ランベルト", kBackToTheHall),
};

// Shown while progress stays at SlumVisited, that is, until the second city hall visit plays the
// siege.
constexpr StoryBeat kSlumHint[] = {
    Say("ランベルト", kBackToTheHall),
};

// カイ's line for slum visits once Tristan has allied.
constexpr StoryBeat kKaiCheers[] = {
    Say("カイ", "がんばれよ！"),
};

// Only the first step advances the story. It sets SlumVisited, the exact value the city hall's
// siege step tests for, so the hall, the slum and the hall again must come in that order.
constexpr StoryStep kSlumSteps[] = {
    {.Test = StoryTest::Equal,
     .Progress = static_cast<int16_t>(StoryStage::TristanRefused),
     .Beats = kWalletAndNight,
     .NewProgress = static_cast<int16_t>(StoryStage::SlumVisited)},
    {.Test = StoryTest::Equal, .Progress = static_cast<int16_t>(StoryStage::SlumVisited), .Beats = kSlumHint},
    {.Test = StoryTest::AtLeast, .Progress = static_cast<int16_t>(StoryStage::TristanAllied), .Beats = kKaiCheers},
};

}  // namespace

// Entry for the city hall. It shares nothing with the slum entry below but the story progress
// their steps test and set.
void RunTristanCityHall(Game& g) { RunStoryScene(g, StoryScene{kCityHallSteps}); }

// Entry for the slum, whose only advancing step is the one that unlocks the siege at the city
// hall.
void RunTristanSlum(Game& g) { RunStoryScene(g, StoryScene{kSlumSteps}); }

}  // namespace lambert
