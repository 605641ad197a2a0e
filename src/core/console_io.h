#pragma once
// The console dialogue conventions every menu and message of the game follows.
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/game.h"

namespace lambert {

// Output.
void Print(Game& g, std::string_view text);
// printf-style formatting into a bounded buffer, then Print.
void Printf(Game& g, const char* format, ...) __attribute__((format(printf, 2, 3)));
// printf-style formatting into the caller's buffer, cut to fit: for a formatted part of a longer text.
std::string_view Format(std::span<char> buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The character count times (nothing for a count of 0 or less).
void PrintRepeated(Game& g, char c, int count);
void PrintLineBreaks(Game& g, int count);

// The number rule of a typed line: leading blanks, one sign, digits, modulo 65536 into int16.
int16_t LineNumber(std::string_view line);

// Reads a whole line (consumed to its line feed) and returns its bounded copy, which is kept in
// ConsoleInput.InputLine (the view lasts until the next read). Throws InputClosed.
std::string_view ReadLine(Game& g);
// Reads a whole line and returns its number, taken from the line as typed (however long).
int16_t ReadLineNumber(Game& g);

// "\n" + "Input Number>>", one line into ConsoleInput, then "\n".
void ReadMenuChoice(Game& g);
// The prompt, one line into ConsoleInput, then the given line breaks.
void ReadNumber(Game& g, std::string_view prompt, int lineBreaks);

// The pause after a message ending in " [▼]": reads one character.
void WaitForEnter(Game& g);
// The text, the pause, then the line breaks.
void PrintAndWait(Game& g, std::string_view text, int lineBreaks = 2);

constexpr const char* kInvalidNumberText = "＊：「正規の数字を代入してください」 [▼]";
constexpr const char* kInvalidNumberTalkText = "＊：「正規の数値を代入してください。」 [▼]";

// The common answer to a number that names no menu line.
void ShowInvalidNumber(Game& g, int lineBreaks = 2);
// The talk menus' own form of it.
void ShowInvalidNumberTalk(Game& g);

// How a speech is laid out: what follows the name, what opens the quote, what starts each
// further printed line of it.
struct SpeechStyle {
    std::string_view AfterName;
    std::string_view Opening;
    std::string_view Continuation;
};
// "name：\n 「line\n　 line」 [▼]", the common form.
inline constexpr SpeechStyle kSpeech{"：\n", " 「", "\n　 "};
// The name alone on its line.
inline constexpr SpeechStyle kSpeechNameOnly{"\n", " 「", "\n　 "};
// A full-width space before the opening 「.
inline constexpr SpeechStyle kSpeechWideOpening{"：\n", "　「", "\n　 "};
// Further lines begin with the half-width space first.
inline constexpr SpeechStyle kSpeechNarrowIndent{"：\n", " 「", "\n 　"};
// Shopkeepers: "name：「line」 [▼]".
inline constexpr SpeechStyle kSpeechOneLine{"：", "「", "\n　 "};

// Prints one speech in the given style, the pause and the line breaks. Each "\n" of the quote
// starts a further printed line.
void SaySpeech(Game& g, std::string_view speaker, std::string_view quote, int lineBreaks = 2,
               const SpeechStyle& style = kSpeech);

enum class SayLayout {
    Labelled,  // kSpeech
    OneLine,   // kSpeechOneLine
};

// One speech given line by line (no line holds a "\n"): SaySpeech with the lines as its quote.
void SayLine(Game& g, std::string_view speaker, std::initializer_list<std::string_view> lines,
             int lineBreaks = 2, SayLayout layout = SayLayout::Labelled);

// The quit line of a hub: ends the place and the game without saving.
void QuitGame(Game& g);

}  // namespace lambert
