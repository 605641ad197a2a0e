/*
 * Sends text to g.console and reads typed lines through one path. ReadLineAndNumber consumes a
 * line up to its line feed. It feeds every character to LineNumberParser and copies at most
 * kLineCapacity of them into g.input.InputLine. ReadLine hands back that copy, ReadLineNumber the
 * number, and ReadMenuChoice and ReadNumber store the number in g.input.MenuChoice. The speech
 * helpers print a speaker header, the quote lines with a style's continuation between them, and
 * then pause through PrintAndWait.
 */
#include "core/console_io.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace lambert {

void Print(Game& g, std::string_view text) { g.console.Write(text); }

namespace {

std::string_view FormatV(std::span<char> buffer, const char* format, va_list args) {
    if (buffer.empty()) return {};
    // vsnprintf returns the length the full text would have had, not what fit.
    int n = std::vsnprintf(buffer.data(), buffer.size(), format, args);
    if (n < 0) return {};
    // A result that was cut is clamped to size - 1, leaving room for the terminating NUL. With an
    // 8-byte buffer and a 12-character text, n is 12 and the view holds 7 characters.
    return {buffer.data(), std::min(static_cast<std::size_t>(n), buffer.size() - 1)};
}

}  // namespace

std::string_view Format(std::span<char> buffer, const char* format, ...) {
    va_list args;
    // va_start and va_end bracket the one FormatV call that Format and Printf share.
    va_start(args, format);
    std::string_view text = FormatV(buffer, format, args);
    va_end(args);
    return text;
}

void Printf(Game& g, const char* format, ...) {
    // Output longer than 2047 characters is cut by FormatV, not split.
    char buffer[2048];
    va_list args;
    va_start(args, format);
    std::string_view text = FormatV(buffer, format, args);
    va_end(args);
    g.console.Write(text);
}

void PrintRepeated(Game& g, char c, int count) {
    char run[64];
    std::memset(run, c, sizeof run);
    // Writes in chunks of the 64-byte run: a count of 150 writes 64, 64, then 22. A count of 0 or
    // less never enters the loop.
    for (; count > 0; count -= static_cast<int>(sizeof run))
        g.console.Write(std::string_view(run, std::min(static_cast<std::size_t>(count), sizeof run)));
}

void PrintLineBreaks(Game& g, int count) { PrintRepeated(g, '\n', count); }

namespace {

// The number rule, fed one character at a time, so a line of any length is read once.
class LineNumberParser {
public:
    // Blanks are skipped until the first other character. One sign may follow, then digits, and
    // the first non-digit ends the number for good. "  -12abc" gives -12; "-x" stops at 'x' with
    // value 0.
    void Feed(char c) {
        switch (stage_) {
            case Stage::Blanks:
                if (c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n') return;
                stage_ = Stage::Sign;
                if (c == '+' || c == '-') {
                    negative_ = c == '-';
                    stage_ = Stage::Digits;
                    return;
                }
                // A first character that is neither blank nor sign is judged as a digit, or it
                // ends the parse.
                [[fallthrough]];
            case Stage::Sign:
            case Stage::Digits:
                if (c >= '0' && c <= '9') {
                    // Modulo 65536 digit by digit: the low 16 bits of any length of number.
                    value_ = (value_ * 10u + static_cast<uint32_t>(c - '0')) & 0xFFFFu;
                    stage_ = Stage::Digits;
                } else {
                    stage_ = Stage::Done;
                }
                return;
            case Stage::Done:
                return;
        }
    }
    int16_t Value() const {
        // Negation modulo 65536: 12 becomes 65524 before Wrap16. The mask keeps -0 at 0.
        uint32_t v = negative_ ? (0x10000u - value_) & 0xFFFFu : value_;
        return Wrap16(v);
    }

private:
    enum class Stage { Blanks, Sign, Digits, Done };
    Stage stage_ = Stage::Blanks;
    bool negative_ = false;
    uint32_t value_ = 0;
};

// Reads one line to its line feed: the bounded copy goes to ConsoleInput, the number is returned.
int16_t ReadLineAndNumber(Game& g) {
    LineNumberParser number;
    ConsoleInput::Line& copy = g.input.InputLine;
    // Reset so the copy holds only this line.
    copy.Size = 0;
    for (;;) {
        int c = g.console.ReadChar();
        // The line feed ends the line and is neither fed to the parser nor copied.
        if (c == '\n') break;
        // Every character is fed, even past the copy's capacity, so the number comes from the
        // whole typed line while the copy is cut short.
        number.Feed(static_cast<char>(c));
        if (copy.Size < ConsoleInput::kLineCapacity) copy.Bytes[copy.Size++] = static_cast<char>(c);
    }
    return number.Value();
}

// Menus read their choice through MenuChoice, which any later number prompt overwrites.
void ReadChoiceLine(Game& g) { g.input.MenuChoice = ReadLineAndNumber(g); }

}  // namespace

int16_t LineNumber(std::string_view line) {
    LineNumberParser number;
    for (char c : line) number.Feed(c);
    return number.Value();
}

std::string_view ReadLine(Game& g) {
    ReadLineAndNumber(g);
    // The view points into g.input.InputLine, so the next read replaces its contents.
    return g.input.InputLine.View();
}

int16_t ReadLineNumber(Game& g) { return ReadLineAndNumber(g); }

void ReadMenuChoice(Game& g) {
    Print(g, "\nInput Number>>");
    ReadChoiceLine(g);
    Print(g, "\n");
}

void ReadNumber(Game& g, std::string_view prompt, int lineBreaks) {
    Print(g, prompt);
    ReadChoiceLine(g);
    PrintLineBreaks(g, lineBreaks);
}

// Consumes exactly one character, normally the line feed of an empty line.
void WaitForEnter(Game& g) { g.console.ReadChar(); }

void PrintAndWait(Game& g, std::string_view text, int lineBreaks) {
    Print(g, text);
    WaitForEnter(g);
    PrintLineBreaks(g, lineBreaks);
}

void ShowInvalidNumber(Game& g, int lineBreaks) { PrintAndWait(g, kInvalidNumberText, lineBreaks); }

void ShowInvalidNumberTalk(Game& g) { PrintAndWait(g, kInvalidNumberTalkText, 2); }

namespace {

void PrintSpeaker(Game& g, std::string_view speaker, const SpeechStyle& style) {
    Print(g, speaker);
    Print(g, style.AfterName);
    Print(g, style.Opening);
}

}  // namespace

void SaySpeech(Game& g, std::string_view speaker, std::string_view quote, int lineBreaks,
               const SpeechStyle& style) {
    PrintSpeaker(g, speaker, style);
    // Each "\n" splits the quote: "a\nb" prints "a", then the style's Continuation, then "b".
    // remove_prefix(end + 1) drops the line feed itself.
    for (std::size_t end; (end = quote.find('\n')) != std::string_view::npos; quote.remove_prefix(end + 1)) {
        Print(g, quote.substr(0, end));
        Print(g, style.Continuation);
    }
    Print(g, quote);
    PrintAndWait(g, "」 [▼]", lineBreaks);
}

void SayLine(Game& g, std::string_view speaker, std::initializer_list<std::string_view> lines, int lineBreaks,
             SayLayout layout) {
    const SpeechStyle& style = layout == SayLayout::Labelled ? kSpeech : kSpeechOneLine;
    PrintSpeaker(g, speaker, style);
    bool first = true;
    for (std::string_view l : lines) {
        // Continuation goes between lines, never before the first one.
        if (!first) Print(g, style.Continuation);
        Print(g, l);
        first = false;
    }
    PrintAndWait(g, "」 [▼]", lineBreaks);
}

void QuitGame(Game& g) {
    // Sets both flags, so the current place's loop ends as well as the game.
    g.flags.LeaveScene = 1;
    g.flags.QuitRequested = 1;
    PrintAndWait(g, "お疲れ様でした。 [▼]", 1);
}

}  // namespace lambert
