/*
 * Runs the new-game questionnaire: ten fixed questions, each answer adding one to Power, Defense
 * or Speed through a member pointer into the state. AskQuestion repeats one question until the
 * typed number names an offered option, using LeaveScene as its loop flag. After the tenth answer,
 * story progress becomes 1 and the game is saved, so a later start from that save goes on to the
 * knighting step.
 */
#include "core/questionnaire.h"

#include <array>

#include "core/console_io.h"
#include "core/save.h"

namespace lambert {

namespace {

// One answer: the text printed in the menu and the statistic it raises.
struct QuestionOption {
    const char* Text;
    int16_t GameState::*Field;  // the statistic the answer raises
};

// One question and up to three answers; an answer's menu number is its position plus one.
struct Question {
    const char* Text;
    std::array<QuestionOption, 3> Options;  // an option without text is not offered
};

// Short aliases that keep the table rows readable; each is a pointer to an int16_t member of
// GameState.
constexpr auto P = &GameState::Power;
constexpr auto D = &GameState::Defense;
constexpr auto S = &GameState::Speed;

// Every question has one answer for Power and one for Defense, and all but the fifth one for
// Speed. Each question adds exactly one point, so the three stats gain 10 in all; from the
// defaults of 5, always answering for Power gives Power 15.
const std::array<Question, 10> kQuestions = {{
    {"セイファート：\n 「守護神を決定します。あなたの守護神はどれですか？」\n\n",
     {{{"1] ポセイドン\n", P}, {"2] ゼウス\n", D}, {"3] アポロン\n", S}}}},
    {"セイファート：\n 「あなたの性格で一番特徴のあるものはどれですか？」\n\n",
     {{{"1] 優しさ\n", D}, {"2] 決断力\n", S}, {"3] 勇気\n", P}}}},
    {"セイファート：\n 「あなたが大きな壁にぶつかったときに、救いとなるものは？」\n\n",
     {{{"1] 恋人や親友\n", D}, {"2] 神の奇跡\n", P}, {"3] 時の流れ\n", S}}}},
    {"セイファート：\n 「次の中から好きな色を選んでください。」\n\n",
     {{{"1] 緑\n", S}, {"2] 赤\n", P}, {"3] 青\n", D}}}},
    {"セイファート：\n 「戦闘中のあなたの心理状態は？」\n\n",
     {{{"1] 本能のおもむくままに戦う\n", P}, {"2] 冷静に状況を判断する\n", D}, {nullptr, nullptr}}}},
    {"セイファート：\n 「司令官として、部隊が奇襲を受けたときにとる行動は？」\n\n",
     {{{"1] 後退して体勢を立て直す\n", D}, {"2] 即座に反撃に出る\n", S}, {"3] その場で防戦し、体勢を立て直す\n", P}}}},
    {"セイファート：\n 「部隊に必要なものは？」\n\n",
     {{{"1] 個人の強さ\n", P}, {"2] 上下関係\n", D}, {"3] 仲間同士の絆\n", S}}}},
    {"セイファート：\n 「革命を成功させるのに必要な要素は？」\n\n",
     {{{"1] カリスマ的な指導者\n", P}, {"2] 頼りになる仲間\n", D}, {"3] 巨大な情報網\n", S}}}},
    {"セイファート：\n 「あなたが部下に求めるものは？」\n\n",
     {{{"1] 絶対的な忠誠\n", D}, {"2] 力強さ\n", P}, {"3] 素早い行動\n", S}}}},
    {"セイファート：\n 「宿星を定義します。あなたの誕生月は？」\n\n",
     {{{"1] 1月～4月\n", P}, {"2] 5月～8月\n", S}, {"3] 9月～12月\n", D}}}},
}};

void AskQuestion(Game& g, const Question& q) {
    // This flag is shared with the place loops; it is reset for each question and is left at 1
    // after the last one.
    g.flags.LeaveScene = 0;
    while (g.flags.LeaveScene == 0) {
        Print(g, q.Text);
        Print(g, "-----------<<セレクトメニュー>>-----------\n");
        for (const QuestionOption& o : q.Options)
            if (o.Text != nullptr) Print(g, o.Text);
        Print(g, "------------------------------------------\n");
        ReadMenuChoice(g);
        int choice = g.input.MenuChoice;
        // On the fifth question a choice of 3 fails the Text check, since that slot holds no text;
        // 0 and numbers above 3 fail the bounds test.
        if (choice >= 1 && choice <= 3 && q.Options[static_cast<std::size_t>(choice - 1)].Text != nullptr) {
            int16_t& field = g.state.*(q.Options[static_cast<std::size_t>(choice - 1)].Field);
            // The stat is raised through the reference, so the change lands in g.state directly.
            field = Wrap16(field + 1);
            g.flags.LeaveScene = 1;
            Print(g, "\n");
        } else {
            ShowInvalidNumber(g, 3);
        }
    }
}

}  // namespace

void RunNewGameQuestionnaire(Game& g) {
    SaySpeech(g, "セイファート",
              "私はこの星の守護神、セイファート。\n"
              "これからあなたの資質を見極めます。\n"
              "私の問いに答えてください。");
    // The questions are asked in table order, one after another, each looping until it gets a
    // valid answer.
    for (const Question& q : kQuestions) AskQuestion(g, q);
    SaySpeech(g, "セイファート", "あなたの資質は見極めました。さぁ、旅立つのです。", 3, kSpeechWideOpening);
    g.state.StoryProgress = 1;
    // Progress is set before the save, so the saved record already shows the questionnaire as
    // done.
    SaveGame(g);
}

}  // namespace lambert
