#pragma once
// The console: the only way the game talks to the player.
// All text inside the program is UTF-8; the real console encodes it on the way out.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lambert {

// Thrown by any read once standard input has ended; the program then ends as a quit does.
struct InputClosed : std::runtime_error {
    InputClosed() : std::runtime_error("input closed") {}
};

class Console {
public:
    virtual ~Console() = default;
    // Writes UTF-8 text; encoded for the terminal by the implementation.
    virtual void Write(std::string_view utf8) = 0;
    // One input character, with a carriage return before a line feed dropped (text-mode input).
    // Throws InputClosed at end of input.
    int ReadChar();

protected:
    // One raw input byte, or -1 at end of input. Output must be visible before this blocks.
    virtual int ReadRawByte() = 0;

private:
    int pushedBack_ = -2;  // -2: nothing held back
};

// What the real console writes: Shift-JIS, or the same characters in UTF-8 for a UTF-8 terminal.
enum class OutputEncoding { Cp932, Utf8 };

// UTF-8 only when the descriptor is a terminal and the locale's character set is UTF-8; pipes,
// files and every other terminal get CP932.
OutputEncoding ChooseOutputEncoding(int fd);

// Standard input and output through fixed buffers and plain reads and writes: nothing is
// allocated. Output is encoded on its way into the buffer and written out before every read that
// would wait, when the buffer is full and at the end. Errors in writing are ignored (SIGPIPE
// too): the game goes on reading and saving as the player directs.
class StdConsole : public Console {
public:
    explicit StdConsole(int inFd = 0, int outFd = 1);
    StdConsole(int inFd, int outFd, OutputEncoding encoding);
    ~StdConsole() override;
    StdConsole(const StdConsole&) = delete;
    StdConsole& operator=(const StdConsole&) = delete;
    void Write(std::string_view utf8) override;
    void Flush();
    OutputEncoding Encoding() const { return encoding_; }

protected:
    int ReadRawByte() override;

private:
    static constexpr std::size_t kBufferSize = 4096;
    void WriteInParts(std::string_view utf8);
    int inFd_;
    int outFd_;
    OutputEncoding encoding_;
    bool inputEnded_ = false;
    std::size_t inPos_ = 0;
    std::size_t inSize_ = 0;
    std::size_t outSize_ = 0;
    char in_[kBufferSize];
    char out_[kBufferSize];
};

// A console for tests: input bytes given up front, output captured as UTF-8.
// Every write is also run through the CP932 encoder, and a text that would not encode is recorded.
class ScriptedConsole : public Console {
public:
    explicit ScriptedConsole(std::string input = {}) : input_(std::move(input)) {}
    void Write(std::string_view utf8) override;
    void AddInput(std::string_view more) { input_ += more; }
    const std::string& Output() const { return output_; }
    std::string TakeOutput() { std::string o; o.swap(output_); return o; }
    const std::vector<std::string>& UnencodableTexts() const { return unencodable_; }
    std::size_t InputLeft() const { return input_.size() - pos_; }

protected:
    int ReadRawByte() override;

private:
    std::string input_;
    std::size_t pos_ = 0;
    std::string output_;
    std::vector<std::string> unencodable_;
};

}  // namespace lambert
