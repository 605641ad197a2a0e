#include "platform/console.h"

#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/fd_io.h"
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

namespace {

bool NamesUtf8(const char* codeset) {
    return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// The character set named by a locale name such as "ja_JP.UTF-8@variant".
bool LocaleNameIsUtf8(const char* name) {
    const char* dot = name != nullptr ? std::strchr(name, '.') : nullptr;
    if (dot == nullptr) return false;
    ++dot;
    std::size_t n = std::strcspn(dot, "@");
    return (n == 5 && strncasecmp(dot, "UTF-8", 5) == 0) || (n == 4 && strncasecmp(dot, "utf8", 4) == 0);
}

// The locale the environment asks for, by the usual precedence.
const char* RequestedLocale() {
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* v = std::getenv(var);
        if (v != nullptr && *v != '\0') return v;
    }
    return nullptr;
}

}  // namespace

OutputEncoding ChooseOutputEncoding(int fd) {
    if (isatty(fd) != 1) return OutputEncoding::Cp932;
    bool utf8;
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        utf8 = NamesUtf8(nl_langinfo(CODESET));
        std::setlocale(LC_CTYPE, "C");
    } else {
        // A locale that is not installed still tells what the terminal shows.
        utf8 = LocaleNameIsUtf8(RequestedLocale());
    }
    return utf8 ? OutputEncoding::Utf8 : OutputEncoding::Cp932;
}

StdConsole::StdConsole(int inFd, int outFd) : StdConsole(inFd, outFd, ChooseOutputEncoding(outFd)) {}

StdConsole::StdConsole(int inFd, int outFd, OutputEncoding encoding)
    : inFd_(inFd), outFd_(outFd), encoding_(encoding) {
    // A reader gone from the output is no reason to stop: the write just fails.
    std::signal(SIGPIPE, SIG_IGN);
}

StdConsole::~StdConsole() { Flush(); }

void StdConsole::Write(std::string_view utf8) {
    // A text that fits goes into the buffer whole: neither form is longer than the UTF-8 text.
    if (utf8.size() > kBufferSize - outSize_) {
        Flush();
        if (utf8.size() > kBufferSize) {
            WriteInParts(utf8);
            return;
        }
    }
    if (encoding_ == OutputEncoding::Cp932) {
        outSize_ += EncodeCp932Fitting(utf8, out_ + outSize_);
    } else {
        std::memcpy(out_ + outSize_, utf8.data(), utf8.size());
        outSize_ += utf8.size();
    }
}

// A text longer than the whole buffer, a buffer's worth at a time.
void StdConsole::WriteInParts(std::string_view utf8) {
    while (!utf8.empty()) {
        std::size_t read;
        if (encoding_ == OutputEncoding::Cp932) {
            Cp932Step step = EncodeCp932(utf8, out_ + outSize_, kBufferSize - outSize_);
            outSize_ += step.Written;
            read = step.Read;
        } else {
            read = std::min(utf8.size(), kBufferSize - outSize_);
            std::memcpy(out_ + outSize_, utf8.data(), read);
            outSize_ += read;
        }
        utf8.remove_prefix(read);
        if (!utf8.empty()) Flush();
    }
}

void StdConsole::Flush() {
    (void)WriteAll(outFd_, out_, outSize_);  // what cannot be written is dropped
    outSize_ = 0;
}

int StdConsole::ReadRawByte() {
    if (inPos_ == inSize_) {
        Flush();
        if (inputEnded_) return -1;
        ssize_t n;
        do {
            n = ::read(inFd_, in_, kBufferSize);
        } while (n < 0 && errno == EINTR);
        if (n <= 0) {
            inputEnded_ = true;  // end of input, or input that can no longer be read
            return -1;
        }
        inPos_ = 0;
        inSize_ = static_cast<std::size_t>(n);
    }
    return static_cast<unsigned char>(in_[inPos_++]);
}

void ScriptedConsole::Write(std::string_view utf8) {
    if (!HasCp932Form(utf8)) unencodable_.emplace_back(utf8);
    output_.append(utf8);
}

int ScriptedConsole::ReadRawByte() {
    if (pos_ >= input_.size()) return -1;
    return static_cast<unsigned char>(input_[pos_++]);
}

}  // namespace lambert
