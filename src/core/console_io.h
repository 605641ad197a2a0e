#pragma once
// The console dialogue conventions every menu and message of the game follows.
#include <initializer_list>
#include <string_view>

#include "core/game.h"

namespace lambert {

// Output.
void Print(Game& g, std::string_view text);
// printf-style formatting into a bounded buffer, then Print.
void Printf(Game& g, const char* format, ...) __attribute__((format(printf, 2, 3)));
void PrintLineBreaks(Game& g, int count);

// The number rule of a typed line: leading blanks, one sign, digits, modulo 65536 into int16.
int16_t LineNumber(std::string_view line);

// Reads a whole line (consumed to its line feed) and returns its bounded copy, which is also
// kept in ConsoleInput.InputLine. Throws InputClosed.
std::string ReadLine(Game& g);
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

enum class SayLayout {
    Labelled,  // "name：\n 「line」 [▼]"
    OneLine,   // shopkeepers: "name：「line」 [▼]"
};

// One speech. Each further line starts with the ideographic space and a space.
void SayLine(Game& g, std::string_view speaker, std::initializer_list<std::string_view> lines,
             int lineBreaks = 2, SayLayout layout = SayLayout::Labelled);

// The quit line of a hub: ends the place and the game without saving.
void QuitGame(Game& g);

}  // namespace lambert
