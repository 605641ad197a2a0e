/*
 * Tests the Calderon city-hall chapter, both by calling RunCalderonCityHall directly and by
 * entering through TownCalderon with queued console answers. Each test then checks the printed
 * text and the StoryProgress, MissionStage, Scene, LeaveScene and GameOver values left behind.
 * StoryProgress picks the step: at 0 and 4 nothing happens, 5 plays the meeting and moves to 6, 6
 * repeats only the reminder, and 7 runs the Paris war and ends the chapter at 8. SaveBytes reads
 * the save file raw, so a lost war can be shown to leave it byte for byte unchanged.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/save.h"
#include "places/towns.h"
#include "story/scenes.h"
#include "story/story_fixture.h"

namespace lambert {
namespace {

using testing::CountOf;

// The whole output of one call at progress 6. Counting it in the hub test shows the reminder was
// printed exactly once.
const std::string kReminder = "マリン：\n 「調印式は明日ですよ。今日は宿でお休みください。」 [▼]\n\n";
// The chapter's closing line. Both winning paths must end the output with it, which shows that no
// hub menu is printed after it.
const std::string kLastLine = "クルーガー将軍：\n 「・・・ははっ。必ずや。」 [▼]\n\n";

class CalderonCityHall : public testing::StoryFixture {
protected:
    // Only the scene is fixed here; each test sets its own StoryProgress.
    void SetUp() override { g.state.Scene = static_cast<int16_t>(SceneId::Calderon); }

    // Returns the file's full contents in binary mode, so two snapshots can be compared for exact
    // equality.
    std::string SaveBytes() {
        std::ifstream in(dir.Path() / kSaveFileName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(CalderonCityHall, SilentBeforeTheCastleIsTaken) {
    // Both values come before the meeting step. The loop checks that neither one prints anything
    // or advances the progress.
    for (int progress : {0, 4}) {
        g.state.StoryProgress = static_cast<int16_t>(progress);
        RunCalderonCityHall(g);
        EXPECT_EQ(Out(), "");
        EXPECT_EQ(g.state.StoryProgress, progress);
    }
}

TEST_F(CalderonCityHall, TheMeetingThenOnlyTheReminderOneStepPerCall) {
    g.state.StoryProgress = 5;
    RunCalderonCityHall(g);
    std::string out = Out();
    EXPECT_TRUE(out.starts_with("ランベルト：\n 「")) << out.substr(0, 60);
    EXPECT_NE(out.find("」 [▼]\n\n\n【市長室】 [▼]\n\n\n書記長：\n 「"), std::string::npos);
    // The meeting's call stops at progress 6 without printing the reminder, which belongs to the
    // next call.
    EXPECT_EQ(out.find("調印式は明日"), std::string::npos) << "the reminder waits for the next call";
    EXPECT_TRUE(out.ends_with("」 [▼]\n\n")) << out.substr(out.size() - 60);
    // The mayor and the clerk speak under their titles until they are named.
    EXPECT_LT(out.find("市長：\n"), out.find("マリン：\n"));
    // rfind finds the last line spoken under the clerk's title, so every titled line must come
    // before the first named one.
    EXPECT_LT(out.rfind("書記長：\n"), out.find("ライアン：\n"));
    EXPECT_EQ(g.state.StoryProgress, 6);
    EXPECT_EQ(g.flags.LeaveScene, 0);

    // Two further calls each print only kReminder and leave progress at 6 and LeaveScene at 0, so
    // repeat visits never move the story on.
    for (int visit = 0; visit < 2; ++visit) {
        RunCalderonCityHall(g);
        EXPECT_EQ(Out(), kReminder);
        EXPECT_EQ(g.state.StoryProgress, 6);
        EXPECT_EQ(g.flags.LeaveScene, 0);
    }
}

TEST_F(CalderonCityHall, TheParisWarWonEndsTheChapterAtTheRebelBase) {
    g.state.StoryProgress = 7;
    // Three bow attacks against the Empire's charges at the lowest rolls win with 2000 soldiers.
    Answer("8", "2", "2", "2");
    TownCalderon(g);
    std::string out = Out();
    // Cutting at the corridor heading keeps the hub menu printed before the hall out of the checks
    // below.
    const std::string hall = out.substr(out.find("【市長室前廊下】"));
    EXPECT_TRUE(hall.starts_with("【市長室前廊下】 [▼]\n\n\nランベルト：\n"));
    // Each fragment joins one scene's last line to the next heading or speaker, so the scenes must
    // appear with these exact joins.
    for (const char* part : {
             "」 [▼]\n\n【市長室】 [▼]\n\n\nランベルト：\n",
             "」 [▼]\n\n\n【翌日】 [▼]\n\n\nランベルト：\n",
             "」 [▼]\n\n\n\n\n【赤月帝国～レガード師団陣営～】 [▼]\n\n\nフルブライト将軍：\n",
             "」 [▼]\n\n\n\n\n【テイル湖の古城】 [▼]\n\n\nランベルト：\n",
             "マッシュ：\n 「パリスの関所を攻めましょう。」 [▼]\n\n",
             "」 [▼]\n\n\n【2日後】 [▼]\n\n\nマッシュ：\n",
             "」 [▼]\n\n\n【パリスの関所攻防戦】 [▼]\n\n\n-------【戦争メニュー】-----\n",
             "【解放軍の勝利】 [▼]\n\n\nレイシス：\n",
             "マッシュ：\n 「トリスタン市はカルデロン市の南方にあります。」 [▼]\n\n",
             "マッシュ：\n 「あと、これは【ウータイの関所】の通行許可証です。」 [▼]\n\n",
             "」 [▼]\n\n\n【ウータイの通行証】を手に入れた [▼]\n\n\n【赤月帝国～レガード師団陣営～】 [▼]\n\n\nレガード：\n",
         }) {
        EXPECT_NE(hall.find(part), std::string::npos) << part;
    }
    // Three war menus, one for each of the three war answers queued after the 8.
    EXPECT_EQ(CountOf(hall, "-------【戦争メニュー】-----"), 3);
    // The town's hub is not shown again: the next screen is the rebels' base.
    EXPECT_TRUE(out.ends_with(kLastLine)) << out.substr(out.size() - 80);
    EXPECT_EQ(g.state.StoryProgress, 8);
    EXPECT_EQ(g.state.MissionStage, 2);
    EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::RebelBase));
    EXPECT_EQ(g.flags.LeaveScene, 1);
    EXPECT_EQ(g.flags.GameOver, 0);
    EXPECT_EQ(g.state.ArmyTroops, 2000) << "the war's losses are restored";
    // Every queued answer was read, so the town asked for nothing beyond the hub choice and the
    // war.
    EXPECT_EQ(console.AnswersLeft(), 0u);
}

TEST_F(CalderonCityHall, TheParisWarLostEndsTheGameAndKeepsTheLastSave) {
    g.state.StoryProgress = 7;
    // The game is saved at progress 7 before the war so the file can be compared afterwards. Out()
    // then discards whatever the save printed.
    ASSERT_EQ(SaveGame(g), 0);
    const std::string saved = SaveBytes();
    Out();
    Answer("8", "1", "1", "1");  // three charges against charges: the army falls first
    TownCalderon(g);
    std::string out = Out();
    EXPECT_TRUE(out.ends_with("【解放軍の敗北】 [▼]\n\n-----【Gameover】----- [▼]\n")) << out.substr(out.size() - 80);
    // The victory speech never appears when the war is lost.
    EXPECT_EQ(out.find("レイシス：\n 「やったぜ"), std::string::npos);
    // Progress, stage and scene all keep their values from before the war.
    EXPECT_EQ(g.state.StoryProgress, 7);
    EXPECT_EQ(g.state.MissionStage, 1);
    EXPECT_EQ(g.state.Scene, static_cast<int16_t>(SceneId::Calderon));
    EXPECT_EQ(g.flags.GameOver, 1);
    EXPECT_EQ(g.flags.QuitRequested, 1);
    // The save file is unchanged, so the game-over path writes nothing to it.
    EXPECT_EQ(SaveBytes(), saved);
}

// Meeting, free night, signing day: the whole chapter through the town's hub in one visit.
TEST_F(CalderonCityHall, TheChapterThroughTheHub) {
    g.state.StoryProgress = 5;
    g.state.Gold = 0;
    // Four hub choices, matching the four hub menus counted below, are followed by the three war
    // answers.
    Answer("8", "8", "7", "8", "2", "2", "2");
    TownCalderon(g);
    std::string out = Out();
    EXPECT_EQ(CountOf(out, kReminder), 1);
    EXPECT_EQ(CountOf(out, "【翌日】 [▼]"), 2) << "the free night's and the cell's";
    EXPECT_EQ(CountOf(out, "--------【カルデロン市】---------\n"), 4);
    EXPECT_TRUE(out.ends_with(kLastLine));
    EXPECT_EQ(g.state.StoryProgress, 8);
    // Gold starts and ends at 0, so nothing along the whole chapter takes or gives gold.
    EXPECT_EQ(g.state.Gold, 0);
}

}  // namespace
}  // namespace lambert
