#include "core/console_io.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace lambert {

void Print(Game& g, std::string_view text) { g.console.Write(text); }

void Printf(Game& g, const char* format, ...) {
    char buffer[2048];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) return;
    std::size_t len = static_cast<std::size_t>(n) < sizeof buffer ? static_cast<std::size_t>(n) : sizeof buffer - 1;
    g.console.Write(std::string_view(buffer, len));
}

void PrintLineBreaks(Game& g, int count) {
    if (count > 0) g.console.Write(std::string(static_cast<std::size_t>(count), '\n'));
}

namespace {

// The number rule, fed one character at a time, so a line of any length is read once.
class LineNumberParser {
public:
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
    std::string copy;
    for (;;) {
        int c = g.console.ReadChar();
        if (c == '\n') break;
        number.Feed(static_cast<char>(c));
        if (copy.size() < ConsoleInput::kLineCapacity) copy.push_back(static_cast<char>(c));
    }
    g.input.InputLine = std::move(copy);
    return number.Value();
}

void ReadChoiceLine(Game& g) { g.input.MenuChoice = ReadLineAndNumber(g); }

}  // namespace

int16_t LineNumber(std::string_view line) {
    LineNumberParser number;
    for (char c : line) number.Feed(c);
    return number.Value();
}

std::string ReadLine(Game& g) {
    ReadLineAndNumber(g);
    return g.input.InputLine;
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

void WaitForEnter(Game& g) { g.console.ReadChar(); }

void PrintAndWait(Game& g, std::string_view text, int lineBreaks) {
    Print(g, text);
    WaitForEnter(g);
    PrintLineBreaks(g, lineBreaks);
}

void ShowInvalidNumber(Game& g, int lineBreaks) { PrintAndWait(g, kInvalidNumberText, lineBreaks); }

void ShowInvalidNumberTalk(Game& g) { PrintAndWait(g, kInvalidNumberTalkText, 2); }

void SaySpeech(Game& g, std::string_view speaker, std::string_view quote, int lineBreaks,
               const SpeechStyle& style) {
    std::string text(speaker);
    text += style.AfterName;
    text += style.Opening;
    for (char c : quote) {
        if (c == '\n')
            text += style.Continuation;
        else
            text += c;
    }
    text += "」 [▼]";
    PrintAndWait(g, text, lineBreaks);
}

void SayLine(Game& g, std::string_view speaker, std::initializer_list<std::string_view> lines, int lineBreaks,
             SayLayout layout) {
    std::string quote;
    bool first = true;
    for (std::string_view l : lines) {
        if (!first) quote += '\n';
        quote += l;
        first = false;
    }
    SaySpeech(g, speaker, quote, lineBreaks, layout == SayLayout::Labelled ? kSpeech : kSpeechOneLine);
}

void QuitGame(Game& g) {
    g.flags.LeaveScene = 1;
    g.flags.QuitRequested = 1;
    PrintAndWait(g, "お疲れ様でした。 [▼]", 1);
}

}  // namespace lambert
