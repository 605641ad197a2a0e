// The late chapters played on the built binary from crafted saves, at a fixed time so the
// generator's seed is known: the Gaia knight city's lake war, Tenroukaku's mayor and the dwarves,
// the pact with Son and the palace war, both endings from the castle town, and the black monster
// of a cleared game. A player reads every screen before it types: pauses get an Enter, fights a
// weapon attack, the army battles a plan of their own, and each menu the line whose text the run
// names. A screen that does not come fails with what was awaited and the output's tail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "e2e/chapter_saves_late.h"
#include "e2e/driver.h"
#include "support/game_fixture.h"

namespace lambert {
namespace {

using namespace testing::late;
using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

constexpr const char* kFixedTime = "2026-01-01 00:00:00";
constexpr const char* kPrompt = "Input Number>>";
constexpr const char* kPause = "[▼]";

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

int CountOf(std::string_view text, std::string_view part) {
    int n = 0;
    for (std::size_t p = text.find(part); p != std::string_view::npos; p = text.find(part, p + part.size())) ++n;
    return n;
}

// The number of the menu line that holds the text ("12] 虎龍門の関所に向かう" gives 12), or -1.
int LineNumberOf(std::string_view screen, std::string_view text) {
    for (std::size_t at = screen.find(text); at != std::string_view::npos; at = screen.find(text, at + 1)) {
        std::size_t start = screen.rfind('\n', at);
        start = start == std::string_view::npos ? 0 : start + 1;
        std::string_view line = screen.substr(start, at - start);
        std::size_t i = 0;
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t d = i;
        while (d < line.size() && std::isdigit(static_cast<unsigned char>(line[d]))) ++d;
        if (d > i && d < line.size() && line[d] == ']') return std::atoi(std::string(line.substr(i, d - i)).c_str());
    }
    return -1;
}

// The number written right after a text, or nothing.
std::optional<int> NumberAfter(std::string_view screen, std::string_view before, std::size_t from = 0) {
    std::size_t at = screen.find(before, from);
    if (at == std::string_view::npos) return std::nullopt;
    return std::atoi(std::string(screen.substr(at + before.size(), 8)).c_str());
}

// The end of a transcript, for failure messages, cut at a line start so no character is split.
std::string Tail(const std::string& text) {
    if (text.size() <= 1500) return text;
    std::size_t from = text.find('\n', text.size() - 1500);
    return from == std::string::npos ? std::string() : text.substr(from + 1);
}

// Whether the texts appear in the transcript in this order.
AssertionResult InOrder(const std::string& transcript, std::initializer_list<const char*> texts) {
    std::size_t at = 0;
    for (const char* text : texts) {
        std::size_t found = transcript.find(text, at);
        if (found == std::string::npos) return AssertionFailure() << "missing, or out of order: " << text;
        at = found + 1;
    }
    return AssertionSuccess();
}

struct PlayPlan {
    // In the possessed ally's fight: wait every turn (his HP stays whole and he is spared).
    bool SpareFulbright = false;
};

// Plays the game through its screens as a player would.
class LatePlayer {
public:
    using Plan = PlayPlan;

    explicit LatePlayer(testing::GameDriver& game, Plan plan = {}) : game_(game), plan_(plan) {}

    // Plays on (pauses, fights, army battles) until a menu waits for a number after the text has
    // shown since the last menu this run answered; any other menu on the way fails.
    AssertionResult ReachMenu(const std::string& text) {
        for (int screens = 0; screens < kMaxScreens; ++screens) {
            std::optional<std::string> screen = game_.NextScreen(kScreenSeconds);
            if (!screen) return Fail("the game ended or went quiet while waiting for: " + text);
            transcript_ += *screen;
            sinceMenu_ += *screen;
            Track(*screen);
            if (Has(*screen, "【Gameover】")) return Fail("game over while waiting for: " + text);
            if (!screen->ends_with(kPrompt)) {
                game_.Type("");
                continue;
            }
            if (std::optional<std::string> answer = FightAnswer(*screen)) {
                game_.Type(*answer);
                continue;
            }
            if (!Has(sinceMenu_, text)) return Fail("a menu came before: " + text);
            menu_ = *screen;
            return AssertionSuccess();
        }
        return Fail("too many screens before: " + text);
    }

    // Types the number of the menu line that holds the text.
    AssertionResult Pick(const std::string& line) {
        int number = LineNumberOf(menu_, line);
        if (number < 0) return Fail("the menu has no line: " + line);
        sinceMenu_.clear();
        game_.Type(std::to_string(number));
        return AssertionSuccess();
    }

    AssertionResult Choose(const std::string& menu, const std::string& line) {
        AssertionResult reached = ReachMenu(menu);
        if (!reached) return reached;
        return Pick(line);
    }

    // Walks a road from one end into the other: ① to ④ from end A, ④ to ① from end B, choosing
    // the line that names the far end at each segment.
    AssertionResult WalkRoad(const std::string& stem, RouteEnd from, const std::string& farEnd) {
        static const char* const kMarks[] = {"①", "②", "③", "④"};
        for (int step = 0; step < 4; ++step) {
            const int segment = from == RouteEnd::A ? step : 3 - step;
            AssertionResult moved = Choose("<<" + stem + kMarks[segment] + ">>", farEnd);
            if (!moved) return moved;
        }
        return AssertionSuccess();
    }

    // Walks dungeon rooms: each pair is a part of the room's header and the line to choose there.
    AssertionResult Walk(std::initializer_list<std::pair<const char*, const char*>> rooms) {
        for (const auto& [room, line] : rooms) {
            AssertionResult moved = Choose(room, line);
            if (!moved) return moved;
        }
        return AssertionSuccess();
    }

    // Saves at the hub, checks the save message, then quits there; the game ends.
    AssertionResult SaveAndQuit(const std::string& hub) {
        AssertionResult step = Choose(hub, "ゲームをセーブする");
        if (step) step = Choose("データを保存しました [▼]", "ゲームを終了する");
        if (step) step = PlayToEnd("お疲れ様でした。 [▼]");
        return step;
    }

    // Answers the pauses until the game ends, after the text has shown; a menu on the way fails.
    AssertionResult PlayToEnd(const std::string& text) {
        for (int screens = 0; screens < kMaxScreens; ++screens) {
            std::optional<std::string> screen = game_.NextScreen(kScreenSeconds);
            if (!screen) {
                if (!Has(sinceMenu_, text)) return Fail("the game ended before: " + text);
                game_.CloseInput();
                return game_.Wait() == 0 ? AssertionSuccess() : Fail("the game did not end cleanly");
            }
            transcript_ += *screen;
            sinceMenu_ += *screen;
            if (screen->ends_with(kPrompt)) return Fail("a menu came while the game should end after: " + text);
            game_.Type("");
        }
        return Fail("too many screens before the end");
    }

    const std::string& Transcript() const { return transcript_; }
    int Fights() const { return CountOf(transcript_, "が襲ってきた】--- [▼]"); }
    // The turns waited in the possessed ally's fight.
    int Waits() const { return waits_; }

private:
    static constexpr int kScreenSeconds = 10;
    static constexpr int kMaxScreens = 5000;

    AssertionResult Fail(const std::string& what) {
        return AssertionFailure() << what << "\n--- last screens (UTF-8) ---\n" << Tail(transcript_);
    }

    // Follows the army's troops from the screens of a war.
    void Track(const std::string& screen) {
        if (auto troops = NumberAfter(screen, "解放軍： ")) {
            troops_ = *troops;
            if (warStart_ == 0) warStart_ = troops_;
        }
        for (std::size_t at = screen.find("解放軍に【"); at != std::string::npos; at = screen.find("解放軍に【", at + 1))
            troops_ -= NumberAfter(screen, "解放軍に【", at).value_or(0);
        if (Has(screen, "死んだ兵士が甦った。")) troops_ = std::min(warStart_, troops_ + warStart_ / 4);
        if (std::size_t at = screen.find("帝国軍の次の攻撃は【"); at != std::string::npos) {
            std::string_view kind = std::string_view(screen).substr(at + std::string_view("帝国軍の次の攻撃は【").size());
            // The kind that answers the scouted one best (more damage dealt, fewer losses): bows
            // answer a charge, magic answers bows, a charge answers magic.
            if (kind.starts_with("突撃")) counter_ = "2";
            if (kind.starts_with("弓攻撃")) counter_ = "3";
            if (kind.starts_with("魔法攻撃")) counter_ = "1";
        }
        if (Has(screen, "【解放軍の勝利】")) {
            inWar_ = false;
            warStart_ = 0;
        }
    }

    // The answer to a menu of a fight or an army battle, or nothing for any other menu.
    std::optional<std::string> FightAnswer(const std::string& screen) {
        if (Has(screen, "<<戦闘メニュー>>")) {
            if (plan_.SpareFulbright && Has(screen, "4] 様子をうかがう")) {
                ++waits_;
                return "4";
            }
            return "1";
        }
        if (Has(screen, "-------【戦争メニュー】-----")) return WarMove();
        if (Has(screen, "-------【特殊攻撃】-------")) {
            int number = LineNumberOf(screen, special_);
            special_.clear();
            return number > 0 ? std::to_string(number) : "0";
        }
        if (Has(screen, "---【使用しますか？】---")) return "1";
        return std::nullopt;
    }

    // A war: look at the war state first; the laser once, the scouting once and then the kind
    // that answers it, the revival once the army is down to half; otherwise a charge.
    std::string WarMove() {
        if (!inWar_) {
            inWar_ = true;
            laserTried_ = scoutTried_ = reviveTried_ = false;
            return "0";
        }
        if (!counter_.empty()) {
            std::string kind = counter_;
            counter_.clear();
            return kind;
        }
        if (!laserTried_) return Special(laserTried_, "テイルズレーザー");
        if (!scoutTried_) return Special(scoutTried_, "偵察");
        if (!reviveTried_ && troops_ < warStart_ / 2) return Special(reviveTried_, "蘇生");
        return "1";
    }
    std::string Special(bool& tried, const char* name) {
        tried = true;
        special_ = name;
        return "4";
    }

    testing::GameDriver& game_;
    Plan plan_;
    std::string transcript_;
    std::string sinceMenu_;
    std::string menu_;
    int waits_ = 0;
    bool inWar_ = false;
    bool laserTried_ = false;
    bool scoutTried_ = false;
    bool reviveTried_ = false;
    int troops_ = 0;
    int warStart_ = 0;
    std::string special_;
    std::string counter_;
};

class LateChapters : public ::testing::Test {
protected:
    // The fixed time is read in the zone of the game's environment: UTC on every machine.
    void SetUp() override { setenv("TZ", "UTC", 1); }

    // Starts the game on the chapter's crafted save.
    void Start(LateChapter chapter, PlayPlan plan = {}) {
        ASSERT_TRUE(WriteLateSave(dir.Path(), chapter));
        game.emplace(dir.Path(), kFixedTime);
        ASSERT_TRUE(game->Started());
        player.emplace(*game, plan);
    }

    LoadedSave Save() const { return LoadedSave(dir.Path() / kSaveFileName); }

    testing::TempDir dir;
    std::optional<testing::GameDriver> game;
    std::optional<LatePlayer> player;
};

constexpr const char* kBaseHub = "-------【テイル湖の古城】--------";

TEST_F(LateChapters, TheLakeWarAndTheDuelWithLegardAllyTheKnightCity) {
    ASSERT_NO_FATAL_FAILURE(Start(LateChapter::Siria11));
    LatePlayer& p = *player;
    ASSERT_TRUE(p.Choose("---------【シリアの町】----------", "ガイア騎士団市に向かう"));
    ASSERT_TRUE(p.WalkRoad("シリア～ガイア間", RouteEnd::A, "騎士団市に"));
    ASSERT_TRUE(p.Choose("-------【ガイア騎士団市】--------", "ガイア騎士団市館に行く"));
    ASSERT_TRUE(p.SaveAndQuit(kBaseHub));

    EXPECT_TRUE(InOrder(p.Transcript(), {"【市長室】 [▼]", "【テイル湖攻防戦】 [▼]", "-------【戦争メニュー】-----",
                                         "【解放軍の勝利】 [▼]", "---【レガードが襲ってきた】--- [▼]",
                                         "-----【レガードを倒した】-----", "【テリーが仲間になった】 [▼]",
                                         "【アンディが仲間になった】 [▼]", "【キーロフの通行証】を手に入れた [▼]",
                                         kBaseHub, "データを保存しました [▼]"}));
    LoadedSave save = Save();
    ASSERT_TRUE(save.Loaded());
    const GameState& s = save.State();
    EXPECT_EQ(s.StoryProgress, 12);
    EXPECT_EQ(s.MissionStage, 4);
    EXPECT_EQ(s.Scene, 5);
    EXPECT_EQ(s.TerryJoined, 1);
    EXPECT_EQ(s.AndyJoined, 1);
    EXPECT_EQ(s.CompanionCount, 14);
    // The war gives its losses back; the two sons bring their divisions.
    EXPECT_EQ(s.ArmyTroops, 16100 + 2000 + 2000);
}

TEST_F(LateChapters, TenroukakuAsksForItsMayor) {
    ASSERT_NO_FATAL_FAILURE(Start(LateChapter::Tenroukaku12));
    LatePlayer& p = *player;
    ASSERT_TRUE(p.Choose("---------【天楼閣市】----------", "天楼閣市館に向かう"));
    ASSERT_TRUE(p.SaveAndQuit("---------【天楼閣市】----------"));

    EXPECT_TRUE(InOrder(p.Transcript(), {"【市長室】 [▼]", "数日前にドワーフたちにさらわれてしまったのです。",
                                         "【ドワーフの洞窟】は【渚庵の町】の南西にあります。", "データを保存しました [▼]"}));
    LoadedSave save = Save();
    EXPECT_TRUE(HoldsChapter(save, LateChapter::Tenroukaku13));
}

TEST_F(LateChapters, TheDwarfKingFallsAndTenroukakuSigns) {
    ASSERT_NO_FATAL_FAILURE(Start(LateChapter::Tenroukaku13));
    LatePlayer& p = *player;
    constexpr const char* kTenroukaku = "---------【天楼閣市】----------";
    constexpr const char* kNagisaan = "---------【渚庵の町】----------";
    ASSERT_TRUE(p.Choose(kTenroukaku, "渚庵の町に向かう"));
    ASSERT_TRUE(p.WalkRoad("渚庵～天楼閣間", RouteEnd::B, "渚庵の町に"));
    ASSERT_TRUE(p.Choose(kNagisaan, "ドワーフの洞窟に向かう"));
    ASSERT_TRUE(p.WalkRoad("渚庵～ドワーフの洞窟間", RouteEnd::A, "ドワーフの洞窟に"));
    ASSERT_TRUE(p.Walk({{"【浅奥：入口】", "北に進む"},
                        {"【浅奥：広い道】", "北に進む"},
                        {"【浅奥：分岐点】", "西に進む"},
                        {"【浅奥：明るい道】", "北に進む"},
                        {"【浅奥：深奥への道】", "深奥に進む"},
                        {"【深奥：浅奥への道】", "北に進む"},
                        {"【深奥：漆黒の道】", "北に進む"},
                        {"【深奥：光明の道】", "東に進む"},
                        {"【深奥：絶壁】", "東に進む"},
                        {"【深奥：鈍者の道】", "南に進む"},
                        {"【深奥：愚者の道】", "西に進む"},
                        // The king waits here; afterwards the way back.
                        {"【深奥：首長の間】", "東に進む"},
                        {"【深奥：愚者の道】", "北に進む"},
                        {"【深奥：鈍者の道】", "西に進む"},
                        {"【深奥：絶壁】", "西に進む"},
                        {"【深奥：光明の道】", "南に進む"},
                        {"【深奥：漆黒の道】", "南に進む"},
                        {"【深奥：浅奥への道】", "浅奥に進む"},
                        {"【浅奥：深奥への道】", "南に進む"},
                        {"【浅奥：明るい道】", "東に進む"},
                        {"【浅奥：分岐点】", "南に進む"},
                        {"【浅奥：広い道】", "南に進む"},
                        {"【浅奥：入口】", "渚庵の町に向かう"}}));
    ASSERT_TRUE(p.WalkRoad("渚庵～ドワーフの洞窟間", RouteEnd::B, "渚庵の町に"));
    ASSERT_TRUE(p.Choose(kNagisaan, "天楼閣市に向かう"));
    ASSERT_TRUE(p.WalkRoad("渚庵～天楼閣間", RouteEnd::A, "天楼閣市に"));
    ASSERT_TRUE(p.Choose(kTenroukaku, "天楼閣市館に向かう"));
    ASSERT_TRUE(p.SaveAndQuit(kBaseHub));

    EXPECT_TRUE(InOrder(p.Transcript(),
                        {"ドワーフ王：\n 「ここがわしらドワーフのアジトと知って来たのか？」 [▼]",
                         "---【ドワーフ王が襲ってきた】--- [▼]", "-----【ドワーフ王を倒した】-----",
                         "惣流：\n 「本当に、本当にありがとうございます。」 [▼]", "惣流：\n 「さっそく同盟の調印式を始めましょう。」",
                         "【雪舟斎が仲間になった】 [▼]", "【虎龍門の通行証】を手に入れた [▼]", kBaseHub,
                         "データを保存しました [▼]"}));
    LoadedSave save = Save();
    EXPECT_TRUE(HoldsChapter(save, LateChapter::Base15));
    EXPECT_EQ(save.State().SesshusaiJoined, 1);
    EXPECT_EQ(save.State().ArmyTroops, 23600);
}

TEST_F(LateChapters, ThePactWithSonAndThePalaceWarLeadToTheCastleTown) {
    ASSERT_NO_FATAL_FAILURE(Start(LateChapter::Base15));
    LatePlayer& p = *player;
    constexpr const char* kMints = "---------【ミンツの町】----------";
    constexpr const char* kMiria = "--------【旧都ミリア】---------";
    ASSERT_TRUE(p.Choose(kBaseHub, "港町テイムに向かう"));
    ASSERT_TRUE(p.Choose("---------【港町テイム】----------", "ミンツの町に向かう"));
    ASSERT_TRUE(p.WalkRoad("ミンツ～テイム間", RouteEnd::B, "ミンツの町に"));
    ASSERT_TRUE(p.Choose(kMints, "ガリアの村に向かう"));
    ASSERT_TRUE(p.WalkRoad("ミンツ～ガリア間", RouteEnd::A, "ガリアの村に"));
    ASSERT_TRUE(p.Choose("---------【ガリアの村】----------", "旧都ミリアに向かう"));
    ASSERT_TRUE(p.WalkRoad("ガリア～ミリア間", RouteEnd::A, "旧都ミリアに"));
    // Everyone in the old capital has something to tell.
    ASSERT_TRUE(p.Choose(kMiria, "町の人の話を聞く"));
    ASSERT_TRUE(p.Choose("【町民との会話】", "ニケ"));
    ASSERT_TRUE(p.Choose("【町民との会話】", "ロッシュ"));
    ASSERT_TRUE(p.Choose("【町民との会話】", "ナタリー"));
    ASSERT_TRUE(p.Choose("【町民との会話】", "町民との話はこのぐらいにしよう"));
    ASSERT_TRUE(p.Choose(kMiria, "虎龍門の関所に向かう"));
    ASSERT_TRUE(p.WalkRoad("ミリア～虎龍門間", RouteEnd::A, "虎龍門の関所に"));
    ASSERT_TRUE(p.Choose("-----【虎龍門の関所】------", "ソン自治区に向かう"));
    ASSERT_TRUE(p.WalkRoad("虎龍門～ソン間", RouteEnd::A, "ソン自治区に"));
    ASSERT_TRUE(p.Choose("--------【ソン自治区】---------", "首長の家に行く"));
    // Not yet: the castle town first.
    ASSERT_TRUE(p.Choose("マッシュ：\n 「では、バレンシア王宮に突入しますか？」 [▼]", "いいえ"));
    ASSERT_TRUE(p.SaveAndQuit("-----【バレンシア城下町】------"));

    EXPECT_TRUE(InOrder(p.Transcript(),
                        {"衛兵：\n 「現在は通行可能です。」 [▼]", "ウォン：\n 「気に入った。ソンの未来、お前に預けよう。」 [▼]",
                         "【決戦前夜】 [▼]", "【バレンシア王宮攻防戦】 [▼]", "-------【戦争メニュー】-----",
                         "【解放軍の勝利】 [▼]", "マッシュ：\n 「では、準備ができたら話かけてください。」 [▼]",
                         "-----【バレンシア城下町】------", "データを保存しました [▼]"}));
    LoadedSave save = Save();
    EXPECT_TRUE(HoldsChapter(save, LateChapter::CastleTown16));
    EXPECT_EQ(save.State().ArmyTroops, 23600);
}

// From the castle town through the palace to the throne.
void StormThePalace(LatePlayer& p) {
    ASSERT_TRUE(p.Choose("-----【バレンシア城下町】------", "マッシュに話しかける"));
    ASSERT_TRUE(p.Choose("マッシュ：\n 「バレンシア王宮に突入しますか？」 [▼]", "はい"));
    ASSERT_TRUE(p.Walk({{"【1F：入口】", "北に進む"},
                        {"【1F：宮宰の道】", "北に進む"},
                        {"【1F：諸侯の道】", "北に進む"},
                        {"【1F：諸侯の道】", "北に進む"},
                        {"【1F：2Fへの階段】", "2Fに進む"},
                        {"【2F：1Fへの階段】", "北に進む"},
                        {"【2F：玉座への道】", "北に進む"}}));
}

TEST_F(LateChapters, FulbrightKilledEndsTheGameWithAClearedSave) {
    ASSERT_NO_FATAL_FAILURE(Start(LateChapter::CastleTown16));
    LatePlayer& p = *player;
    ASSERT_NO_FATAL_FAILURE(StormThePalace(p));
    ASSERT_TRUE(p.Choose("＊：「セーブしますか？」 [▼]", "はい"));
    ASSERT_TRUE(p.PlayToEnd("データを保存しました [▼]"));

    EXPECT_TRUE(InOrder(p.Transcript(),
                        {"---【クルーガー将軍が襲ってきた】--- [▼]", "フルブライト：\n 「ランベルト・・・俺を・・・殺してくれ・・・。」",
                         "---【フルブライトが襲ってきた】--- [▼]", "-----【フルブライトを倒した】-----",
                         "【約束の崖】 [▼]", "ランベルト：\n 「教えてくれ、フルブライト・・・。」 [▼]",
                         "-----【エンディング】-----", "そして大陸は、再び戦乱の時代へと突入していった。",
                         "-----【THE END】----- [▼]", "達成度・・・・・70％ [▼]", "＊：「セーブしますか？」 [▼]",
                         "データを保存しました [▼]"}));
    EXPECT_FALSE(Has(p.Transcript(), "魔王ヌボラ"));
    LoadedSave save = Save();
    EXPECT_TRUE(HoldsChapter(save, LateChapter::ClearedGame));
    EXPECT_EQ(save.State().FulbrightSpared, 0);
}

TEST_F(LateChapters, FulbrightSparedBringsTheDemonKingAndTheOtherEnding) {
    ASSERT_NO_FATAL_FAILURE(Start(LateChapter::CastleTown16, {.SpareFulbright = true}));
    LatePlayer& p = *player;
    ASSERT_NO_FATAL_FAILURE(StormThePalace(p));
    ASSERT_TRUE(p.Choose("＊：「セーブしますか？」 [▼]", "はい"));
    ASSERT_TRUE(p.PlayToEnd("データを保存しました [▼]"));

    const std::string& t = p.Transcript();
    EXPECT_TRUE(InOrder(t, {"---【フルブライトが襲ってきた】--- [▼]", "4] 様子をうかがう",
                            "魔王ヌボラ：\n 「まさか、この男の意志がこれほど強いとはな・・・。」",
                            "---【魔王ヌボラが襲ってきた】--- [▼]", "-----【魔王ヌボラを倒した】-----",
                            "フルブライト：\n 「俺も一緒に行かせてくれ。」 [▼]", "それから数百年の間、大陸から戦争が消えた。",
                            "-----【THE END】----- [▼]", "達成度・・・・・75％ [▼]", "データを保存しました [▼]"}));
    // Four turns waited while he stayed unharmed: spared as the fifth began, which still shows its
    // menu; never struck, never beaten.
    EXPECT_EQ(p.Waits(), 5);
    EXPECT_FALSE(Has(t, "フルブライトに "));
    EXPECT_FALSE(Has(t, "-----【フルブライトを倒した】-----"));
    LoadedSave save = Save();
    EXPECT_TRUE(HoldsChapter(save, LateChapter::ClearedGame));
    // The spared mark counted for the completion, then was cleared before the save.
    EXPECT_EQ(save.State().FulbrightSpared, 0);
}

TEST_F(LateChapters, ASaveInThePalaceResumesAtItsEntrance) {
    ASSERT_NO_FATAL_FAILURE(Start(LateChapter::Palace16));
    LatePlayer& p = *player;
    ASSERT_TRUE(p.Choose("---<<バレンシア王宮【1F：入口】>>---", "バレンシア城下町に行く"));
    ASSERT_TRUE(p.SaveAndQuit("-----【バレンシア城下町】------"));
    EXPECT_EQ(p.Fights(), 0);
    LoadedSave save = Save();
    EXPECT_TRUE(HoldsChapter(save, LateChapter::CastleTown16));
}

TEST_F(LateChapters, AClearedGameMeetsTheBlackMonsterOnGolgothaHill) {
    ASSERT_NO_FATAL_FAILURE(Start(LateChapter::ClearedGame));
    LatePlayer& p = *player;
    constexpr const char* kMiria = "--------【旧都ミリア】---------";
    ASSERT_TRUE(p.Choose("-----【バレンシア城下町】------", "ミンツの町に向かう"));
    ASSERT_TRUE(p.WalkRoad("バレンシア～ミンツ間", RouteEnd::A, "ミンツの町に"));
    ASSERT_TRUE(p.Choose("---------【ミンツの町】----------", "ガリアの村に向かう"));
    ASSERT_TRUE(p.WalkRoad("ミンツ～ガリア間", RouteEnd::A, "ガリアの村に"));
    ASSERT_TRUE(p.Choose("---------【ガリアの村】----------", "旧都ミリアに向かう"));
    ASSERT_TRUE(p.WalkRoad("ガリア～ミリア間", RouteEnd::A, "旧都ミリアに"));
    ASSERT_TRUE(p.Choose(kMiria, "ゴルゴダの丘に向かう"));
    ASSERT_TRUE(p.WalkRoad("ミリア～ゴルゴダの丘間", RouteEnd::A, "ゴルゴダの丘に"));
    ASSERT_TRUE(p.Walk({{"---<<ゴルゴダの丘【入口】>>---", "北に進む"},
                        {"---<<ゴルゴダの丘【次元の裂け目】>>---", "南に進む"},
                        {"---<<ゴルゴダの丘【入口】>>---", "旧都ミリアに向かう"}}));
    ASSERT_TRUE(p.WalkRoad("ミリア～ゴルゴダの丘間", RouteEnd::B, "旧都ミリアに"));
    ASSERT_TRUE(p.SaveAndQuit(kMiria));

    EXPECT_TRUE(InOrder(p.Transcript(), {"黒き魔物\n 「千年の時を経て、我は再び蘇った・・・。」 [▼]",
                                         "---【黒き魔物が襲ってきた】--- [▼]", "-----【黒き魔物を倒した】-----",
                                         "---<<ゴルゴダの丘【次元の裂け目】>>---", kMiria, "データを保存しました [▼]"}));
    EXPECT_EQ(CountOf(p.Transcript(), "【黒き魔物が襲ってきた】"), 1);
    LoadedSave save = Save();
    ASSERT_TRUE(save.Loaded());
    EXPECT_EQ(save.State().BlackMonsterDefeated, 1);
    EXPECT_EQ(save.State().GameCleared, 1);
    EXPECT_EQ(save.State().Scene, 29);
}

}  // namespace
}  // namespace lambert
