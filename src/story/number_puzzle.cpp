// キム's adding game in Son: ten numbers to make up to ten, against the clock. Ten right answers
// within 8 seconds win him for the liberation army. Every way out sets the talk menu's leave flag,
// so the player is back at Son's hub afterwards.
#include <cstdint>

#include "core/console_io.h"
#include "places/companions.h"
#include "story/scenes.h"

namespace lambert {

namespace {

constexpr int kRightAnswersNeeded = 10;
constexpr int64_t kRecordToBeat = 8;

void PlayGame(Game& g) {
    SayLine(g, "キム", {"よし、そうこなくっちゃ。"});
    PrintAndWait(g,
                 "-----<<ルール説明>>-----\n"
                 "\n"
                 "今から出された数字に足して【10】になるように数字を代入してください。\n"
                 "例：「【3】と言う数字が出たら【7】を代入してください。」\n"
                 "10問正解するまでゲームは続きます。\n"
                 "8秒以内にクリアするとキムが仲間になってくれます。\n"
                 "では、スタート！！ [▼]");

    const int64_t start = g.clock.NowSeconds();
    int16_t right = 0;
    while (right < kRightAnswersNeeded) {
        const int16_t shown = Wrap16(RandomMod(g, 9) + 1);
        Printf(g, "　%d\n", shown);
        ReadNumber(g, "+ ", 1);
        if (g.input.MenuChoice + shown == 10) right = Wrap16(right + 1);
        PrintLineBreaks(g, 1);
    }
    const int64_t elapsed = g.clock.NowSeconds() - start;

    char record[96];
    SaySpeech(g, "キム", Format(record, "記録は。。。 %lld 秒でした！", static_cast<long long>(elapsed)));

    // A clock set back during the game gives no record at all.
    if (elapsed >= 0 && elapsed <= kRecordToBeat) {
        SayLine(g, "キム", {"すごい！僕の最高記録を抜かれちゃったよ。",
                           "君が解放軍のリーダーなんだろう？僕も連れて行ってよ。"},
                3);
        RecruitCompanion(g, CompanionId::Kim, 3);
    } else {
        SayLine(g, "キム", {"まだまだだね。もっと練習してから出直しておいで。"});
    }
}

}  // namespace

void RunNumberPuzzle(Game& g) {
    SayLine(g, "キム", {"ねえ、僕とゲームをしない？"});
    g.flags.LeaveMenu = 0;
    while (g.flags.LeaveMenu == 0) {
        PrintLineBreaks(g, 1);
        Print(g, "---<<セレクトメニュー>>---\n1] する\n2] しない\n--------------------------\n");
        ReadMenuChoice(g);
        const int16_t choice = g.input.MenuChoice;
        if (choice == 1) {
            PlayGame(g);
            g.flags.LeaveMenu = 1;
        } else if (choice == 2) {
            SayLine(g, "キム", {"そっか。気が変わったら、また声をかけてね。"});
            g.flags.LeaveMenu = 1;
        } else {
            SayLine(g, "キム", {"参加するの？しないの？どっちなの？"});
        }
    }
}

}  // namespace lambert
