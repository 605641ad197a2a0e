#include "platform/console.h"

#include <cstdio>

#include "platform/sjis.h"

namespace lambert {

int Console::ReadChar() {
    int c;
    if (pushedBack_ != -2) {
        c = pushedBack_;
        pushedBack_ = -2;
    } else {
        c = ReadRawByte();
    }
    if (c < 0) throw InputClosed();
    if (c == '\r') {
        int next = ReadRawByte();
        if (next == '\n') return '\n';
        pushedBack_ = next;  // a lone carriage return is kept as typed
    }
    return c;
}

StdConsole::StdConsole() = default;
StdConsole::~StdConsole() { std::fflush(stdout); }

void StdConsole::Write(std::string_view utf8) {
    std::string bytes;
    EncodeCp932(utf8, bytes);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

int StdConsole::ReadRawByte() {
    std::fflush(stdout);
    int c = std::getchar();
    return c == EOF ? -1 : c;
}

void ScriptedConsole::Write(std::string_view utf8) {
    std::string bytes;
    if (!EncodeCp932(utf8, bytes)) unencodable_.emplace_back(utf8);
    output_.append(utf8);
}

int ScriptedConsole::ReadRawByte() {
    if (pos_ >= input_.size()) return -1;
    return static_cast<unsigned char>(input_[pos_++]);
}

}  // namespace lambert
