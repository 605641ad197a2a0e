#pragma once
// The screens every town prints, for the tests of single towns.
#include <string>

#include "core/console_io.h"

namespace lambert::testing {

inline const std::string kPrompt = "\nInput Number>>\n";
inline const std::string kInvalid = std::string(kInvalidNumberText) + "\n\n";
inline const std::string kTalkInvalid = std::string(kInvalidNumberTalkText) + "\n\n";
inline const std::string kQuit = "お疲れ様でした。 [▼]\n";

// A town's hub: its banner, the seven services, its own lines shown now, the quit and save lines.
inline std::string TownHub(const std::string& banner, const std::string& ownLines, const std::string& quitLine) {
    return banner +
           " 1] ステータスを見る\n 2] 町の人の話を聞く\n 3] 武器屋に行く\n 4] 防具屋に行く\n"
           " 5] 道具屋に行く\n 6] クリスタル屋に行く\n 7] 宿屋に行く\n" +
           ownLines + quitLine + " 0] ゲームをセーブする\n---------------------------------\n" + kPrompt;
}

// The talk menu with the residents' lines shown now.
inline std::string TalkMenu(const std::string& residentLines) {
    return "-----------【町民との会話】-----------\n" + residentLines +
           "0] 町民との話はこのぐらいにしよう\n--------------------------------------\n" + kPrompt;
}

// The yes/no menu of the towns, with or without the blank line before the prompt.
inline std::string YesNoMenu(bool blankLine) {
    return std::string("---【セレクトメニュー】---\n1] はい\n0] いいえ\n--------------------------\n") +
           (blankLine ? "\n" : "") + kPrompt;
}

}  // namespace lambert::testing
