/*
 * Tests of the Kaku town screen: roads that open as Tony and Mack speak, the three exits, the
 * stone-taking challenge with Rock, the crystal shop's layout and the scene table. KakuHub inserts
 * each state's road lines between 7] and the 11] quit line. TalkMenu lists Rock only while he has
 * not joined. The fixture starts at progress 9 with 9000 troops and 5 companions, so a win can be
 * checked by the exact increase. ChallengeRock and Count are helpers shared by the challenge
 * tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/console_io.h"
#include "core/main_loop.h"
#include "places/towns.h"
#include "story/stone_game_script.h"
#include "support/game_fixture.h"
#include "places/town_screens.h"

namespace lambert {
namespace {

using testing::kPrompt;
using testing::kInvalid;

using testing::GameFixture;

std::string KakuHub(const std::string& ownLines) {
    return "---------【カクの町】----------\n"
           " 1] ステータスを見る\n"
           " 2] 町の人の話を聞く\n"
           " 3] 武器屋に行く\n"
           " 4] 防具屋に行く\n"
           " 5] 道具屋に行く\n"
           " 6] クリスタル屋に行く\n"
           " 7] 宿屋に行く\n" +
           ownLines +
           "11] ゲームを終了する\n"
           " 0] ゲームをセーブする\n"
           "-------------------------------\n" +
           kPrompt;
}

// Rock keeps his number 2 only while withRock is true; Mack stays at 3 either way.
std::string TalkMenu(bool withRock) {
    return std::string("-----------【町民との会話】-----------\n1] 怠惰なトニーと話す\n") +
           (withRock ? "2] 石取り名人のロックと話す\n" : "") +
           "3] 自信家のマックと話す\n0] 町民との話はこのぐらいにしよう\n--------------------------------------\n" +
           kPrompt;
}

const std::string kYesNo = "---【セレクトメニュー】---\n1] はい\n0] いいえ\n--------------------------\n" + kPrompt;
const std::string kRules = "-----------------------【ルール説明】-----------------------\n";

class Kaku : public GameFixture {
protected:
    Kaku() {
        g.state.StoryProgress = 9;
        g.state.Scene = static_cast<int16_t>(SceneId::Kaku);
        g.state.ArmyTroops = 9000;
        g.state.CompanionCount = 5;
    }
    // Into the talk menu and on to ロック's challenge, whose speech waits once.
    void ChallengeRock() {
        // "2" opens the talk menu and "2" picks Rock. The raw newline passes the single pause in
        // his challenge speech, which leaves his yes/no menu waiting for the next input.
        Type("2", "2");
        console.AddInput("\n");
    }
    int Count(const std::string& text, const std::string& part) {
        int n = 0;
        // Searching again from p + 1 counts overlapping matches too. The result is 0 when part
        // never appears.
        for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
        return n;
    }
};

TEST_F(Kaku, TheRoadsOpenAsTheTownsmenTellOfThem) {
    // With KakuEvents at its default, 9 and 10 are both refused and only the 8] Tristan line
    // shows.
    Type("9", "", "10", "", "2", "1", "");  // both refused; トニー
    Type("1", "");                          // トニー again
    Type("3", "", "0");                     // マック; back to the hub
    Type("11", "");
    TownKaku(g);
    std::string out = Out();
    EXPECT_TRUE(out.starts_with(KakuHub(" 8] トリスタン市に行く\n") + kInvalid + KakuHub(" 8] トリスタン市に行く\n") +
                                kInvalid))
        << out;
    EXPECT_NE(out.find("トニー：\n 「俺はこの町から西にある【キーロフの関所】で働いていたんだが、\n"), std::string::npos);
    EXPECT_NE(out.find("マック：\n 「この町から南に【名も無き村】があるんだ。\n"), std::string::npos);
    EXPECT_TRUE(out.ends_with(
        KakuHub(" 8] トリスタン市に行く\n 9] キーロフの関所に向かう\n10] 名も無き村に向かう\n") + "お疲れ様でした。 [▼]\n"));
    // After both Tony and Mack have spoken, all three roads are listed and KakuEvents ends at 6.
    EXPECT_EQ(g.state.KakuEvents, 6);
}

TEST_F(Kaku, EachRoadFromItsHubLine) {
    struct Case {
        const char* Typed;
        RouteId Route;
        RouteEnd Side;
    };
    // The Tristan road is entered from end B, while the Kirov and Nameless Village roads are
    // entered from end A.
    const Case cases[] = {
        {"8", RouteId::TristanKakuFromKaku, RouteEnd::B},
        {"9", RouteId::KakuKirov, RouteEnd::A},
        {"10", RouteId::KakuNamelessVillage, RouteEnd::A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        // Setting KakuEvents to 6, the value reached after both talks, opens every road before
        // each case.
        g.state.KakuEvents = 6;
        Type(c.Typed);
        TownKaku(g);
        Out();
        EXPECT_EQ(g.travel.Route, static_cast<int16_t>(c.Route));
        EXPECT_EQ(g.travel.RouteEntrySide, static_cast<int16_t>(c.Side));
        EXPECT_EQ(g.state.Scene, 0);
    }
}

TEST_F(Kaku, BeatingRockRecruitsHimOnce) {
    ChallengeRock();
    // "1" accepts the challenge, and QueueStoneGame feeds the console and rng with the moves of a
    // game the player wins.
    Type("1");
    testing::QueueStoneGame(console, rng, testing::kPlayerWinsGame);
    console.AddInput("\n\n\n\n");  // his defeat, the request, his answer, the recruit
    Type("2", "", "0", "11", "");  // ロック is gone from the menu: 2 is refused
    TownKaku(g);
    std::string out = Out();

    EXPECT_EQ(g.state.RockJoined, 1);
    // Rock's recruitment adds 1500 troops to the 9000 and one companion to the 5.
    EXPECT_EQ(g.state.ArmyTroops, 10500);
    EXPECT_EQ(g.state.CompanionCount, 6);
    EXPECT_EQ(g.stoneGame.OpponentWon, 0);
    // The rules text appears exactly once and Lambert speaks exactly once, so winning neither
    // repeats the rules nor adds more dialogue.
    EXPECT_EQ(Count(out, kRules), 1);
    EXPECT_EQ(Count(out, "ランベルト：\n"), 1);
    std::size_t won = out.find("ランベルトの勝ちです。[▼]\n");
    ASSERT_NE(won, std::string::npos);
    std::string after = out.substr(won + std::string("ランベルトの勝ちです。[▼]\n").size());
    EXPECT_TRUE(after.starts_with("ロック：\n 「")) << after;
    EXPECT_NE(after.find("」 [▼]\n\n\n【ロックが仲間になった】 [▼]\n\n\n" + TalkMenu(false) + kInvalid + TalkMenu(false)),
              std::string::npos)
        << after;
    // No queued input is left over. Every pause counted in the input was consumed, with none
    // missing and none extra.
    EXPECT_EQ(console.InputLeft(), 0u);
}

TEST_F(Kaku, ALossOrARefusalChangesNothing) {
    struct Case {
        const char* Name;
        bool Plays;
        std::string Reply;
    };
    const Case cases[] = {
        {"lost", true, "ロック：\n 「また勝負したくなったら、いつでも声をかけてよ。 [▼]\n\n"},
        {"refused", false, "ロック：\n 「勝負したくなったら、いつでも声をかけてよ。 [▼]\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ChallengeRock();
        // "5" with its pause checks that a bad answer redraws the yes/no menu before the real
        // answer is given.
        Type("5", "");  // not an answer: the common text and the menu again
        if (c.Plays) {
            Type("1");
            testing::QueueStoneGame(console, rng, testing::kRockWinsGame);
        } else {
            Type("0");
        }
        console.AddInput("\n");  // ロック's reply
        Type("0", "11", "");
        TownKaku(g);
        std::string out = Out();

        EXPECT_EQ(g.state.RockJoined, 0);
        EXPECT_EQ(g.state.ArmyTroops, 9000);
        EXPECT_EQ(g.state.CompanionCount, 5);
        // The rules appear only when the game is played, not when the challenge is refused.
        EXPECT_EQ(Count(out, kRules), c.Plays ? 1 : 0);
        EXPECT_NE(out.find(kYesNo + kInvalid + kYesNo), std::string::npos);
        // The game's last count does not count as an answer to the menu: one reply, then the talk.
        EXPECT_NE(out.find(c.Reply + TalkMenu(true) + KakuHub(" 8] トリスタン市に行く\n")), std::string::npos) << out;
        // Rock speaks exactly twice in both cases: the challenge and the reply.
        EXPECT_EQ(Count(out, "ロック：\n"), 2);
        EXPECT_EQ(console.InputLeft(), 0u);
    }
}

// "6" enters the crystal shop, "0" leaves and the empty line passes its farewell. The expected
// lines contain tab characters between each item and its price.
TEST_F(Kaku, TheCrystalShopKeepsItsTabs) {
    Type("6", "0", "", "11", "");
    TownKaku(g);
    EXPECT_NE(Out().find("---<<クリスタル屋【画竜点睛】>>---\n"
                         "1] スコープ　　　\t1100Gold\n"
                         "2] HPアップ　　　\t1500Gold\n"
                         "3] WPアップ　　　\t1500Gold\n"
                         "0] 店を出る\n"
                         "----------------------------------\n"),
              std::string::npos);
}

// The scene table maps id 19 to TownKaku.
TEST_F(Kaku, TheSceneTableRunsKaku) { EXPECT_EQ(FindSceneFunction(g, 19), &TownKaku); }

}  // namespace
}  // namespace lambert
