/*
 * Checks the UTF-8 to CP932 encoder, the byte handling of the scripted and real consoles, and the
 * linear congruential generator. The encoder is checked against fixed cases and, for every code
 * point below 0x10000 except surrogates, against GlibcCp932. GlibcCp932 runs glibc's iconv and
 * turns each character it cannot convert into '?'. PipedConsole connects a real StdConsole to two
 * pipes, so a test can type bytes into its input and read back what it wrote after a flush.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <iconv.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/rng.h"
#include "platform/sjis.h"

namespace lambert {
namespace {

// Each byte becomes two uppercase hex digits and a space, and the last space is dropped. For
// example, bytes 0x0A and 0xFF give "0A FF", and an empty string stays empty.
std::string Hex(const std::string& bytes) {
    std::string out;
    // The buffer holds two digits, the space and the terminating null.
    char buf[4];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

TEST(Cp932, EncodesTheGamesMarks) {
    struct Case {
        const char* utf8;
        const char* hex;
    } cases[] = {
        {" [▼]", "20 5B 81 A5 5D"},
        {"ソ", "83 5C"},
        {"：", "81 46"},
        {"　", "81 40"},
        {"「」", "81 75 81 76"},
        {"～", "81 60"},
        {"Input Number>>\n", "49 6E 70 75 74 20 4E 75 6D 62 65 72 3E 3E 0A"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_TRUE(EncodeCp932(c.utf8, out)) << c.utf8;
        EXPECT_EQ(Hex(out), c.hex) << c.utf8;
    }
}

// A character without a form makes EncodeCp932 return false, but the rest is still written with
// '?' in its place. Cp932Width gives 14 for the seven full-width characters of the first word, two
// for each, and 4 for the four ASCII characters of "Lv 1".
TEST(Cp932, ReportsTextWithoutAForm) {
    std::string out;
    EXPECT_FALSE(EncodeCp932("a😀b", out));
    EXPECT_EQ(out, "a?b");
    EXPECT_FALSE(HasCp932Form("é"));
    EXPECT_TRUE(HasCp932Form("アルヴィンスⅣ世"));
    EXPECT_EQ(Cp932Width("ショートソード"), 14);
    EXPECT_EQ(Cp932Width("Lv 1"), 4);
}

// glibc's converter, used the way the table was made from it: a character it cannot convert
// becomes '?' and takes the continuation bytes after it along.
std::string GlibcCp932(std::string_view utf8) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    std::string out;
    // When no CP932 converter can be opened, a marker string comes back in place of output, so the
    // comparisons fail with a readable message.
    if (cd == reinterpret_cast<iconv_t>(-1)) return "(no CP932 converter)";
    char* src = const_cast<char*>(utf8.data());
    size_t left = utf8.size();
    while (left > 0) {
        char buf[64];
        char* dst = buf;
        size_t room = sizeof buf;
        // Each iconv call moves src and dst forward and lowers left and room. The bytes it managed
        // to write are appended before any error is looked at.
        size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buf, static_cast<size_t>(dst - buf));
        // E2BIG only means buf is full, so the loop simply goes round again. Any other failure
        // writes '?' and skips the lead byte together with the continuation bytes (those of the
        // form 10xxxxxx) that follow it. For "\xE3\x41\x42" the skip stops after E3 because 0x41
        // is not a continuation byte, so 41 and 42 are still converted.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            out.push_back('?');
            size_t skip = 1;
            while (skip < left && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
            src += skip;
            left -= skip;
        }
    }
    iconv_close(cd);
    return out;
}

// The number of bytes depends on the range: one below 0x80, two below 0x800, three below 0x10000
// and four above that. For example, U+00E9 gives C3 A9.
std::string Utf8Of(uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

TEST(Cp932, TableAgreesWithGlibcForEveryCharacter) {
    int differ = 0;
    for (uint32_t cp = 0; cp < 0x10000; ++cp) {
        // UTF-16 surrogates have no UTF-8 form of their own, so they are skipped.
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        // The neighbours "a" and "b" show whether a '?' or any skipped bytes spill into the
        // characters around the one being tested.
        const std::string text = "a" + Utf8Of(cp) + "b";
        std::string mine;
        EncodeCp932(text, mine);
        // Every mismatch is counted, but only the first ten are printed.
        if (mine != GlibcCp932(text) && ++differ <= 10) ADD_FAILURE() << "U+" << std::hex << cp << ": " << Hex(mine);
    }
    EXPECT_EQ(differ, 0);
}

TEST(Cp932, BrokenSequencesAsGlibcLeavesThem) {
    const char* cases[] = {
        "\x80",               // a lone continuation byte
        "\xC3\xA9\x80x",      // a character without a form, then a stray continuation
        "\xE3\x82",           // cut short at the end
        "\xE3\x41\x42",       // a lead byte without its continuations
        "\xC0\x80\xE0\x80\x80", // overlong forms
        "\xED\xA0\x80",       // an encoded surrogate
        "\xF0\x9F\x98\x80\xF8\xFF", // beyond the plane, then bytes that lead nothing
        "ア\x80イ",
    };
    for (const char* c : cases) {
        std::string mine;
        // Each broken input must make EncodeCp932 fail and produce exactly the bytes that
        // GlibcCp932 leaves.
        EXPECT_FALSE(EncodeCp932(c, mine)) << Hex(c);
        EXPECT_EQ(Hex(mine), Hex(GlibcCp932(c))) << Hex(c);
    }
}

TEST(Cp932, EncodesWholeCharactersIntoTheRoomGiven) {
    char out[4];
    // Read counts input bytes and Written counts output bytes. The one-byte 'a' plus the three
    // UTF-8 bytes of ア give 4 read; 1 plus 2 bytes give 3 written. The step still reports Ok even
    // though it stopped short.
    Cp932Step step = EncodeCp932("aアイ", out, sizeof out);
    EXPECT_EQ(step.Read, 4u);  // a and ア; イ does not fit in the one byte left
    EXPECT_EQ(step.Written, 3u);
    EXPECT_TRUE(step.Ok);
}

TEST(ConsoleInputBytes, CarriageReturnBeforeLineFeedIsDropped) {
    ScriptedConsole c("a\r\n\r\nb\rc");
    EXPECT_EQ(c.ReadChar(), 'a');
    EXPECT_EQ(c.ReadChar(), '\n');
    EXPECT_EQ(c.ReadChar(), '\n');
    EXPECT_EQ(c.ReadChar(), 'b');
    EXPECT_EQ(c.ReadChar(), '\r');  // a lone carriage return stays
    EXPECT_EQ(c.ReadChar(), 'c');
    // Once the script is used up, every further read throws InputClosed, not just the first.
    EXPECT_THROW(c.ReadChar(), InputClosed);
    EXPECT_THROW(c.ReadChar(), InputClosed);
}

// The real console over pipes: what it writes, read back from the other end.
class PipedConsole {
public:
    explicit PipedConsole(OutputEncoding encoding) {
        if (pipe(in_) != 0 || pipe(out_) != 0) return;
        // The output pipe is enlarged to 1 MiB because nothing reads it while a test runs.
        // Everything a test writes must fit in the pipe until Written drains it.
        fcntl(out_[0], F_SETPIPE_SZ, 1 << 20);
        // If either pipe fails, console_ stays empty.
        console_.emplace(in_[0], out_[1], encoding);
    }
    ~PipedConsole() {
        // The console is destroyed before the descriptors it uses are closed. Ends that were
        // closed earlier hold -1 and are skipped.
        console_.reset();
        for (int fd : {in_[0], in_[1], out_[0], out_[1]})
            if (fd >= 0) close(fd);
    }
    StdConsole& Console() { return *console_; }
    void Type(std::string_view bytes) { (void)!write(in_[1], bytes.data(), bytes.size()); }
    // Closing the write end of the input pipe lets the console's reads reach end of input.
    void EndInput() {
        close(in_[1]);
        in_[1] = -1;
    }
    // Closing the read end of the output pipe leaves the console's writes with no reader.
    void CloseReader() {
        close(out_[0]);
        out_[0] = -1;
    }
    // Everything written so far (the console flushed first).
    std::string Written() {
        console_->Flush();
        std::string bytes;
        char buf[65536];
        // Because poll has a timeout of 0, the loop takes only bytes already in the pipe and stops
        // as soon as none are waiting.
        pollfd p{out_[0], POLLIN, 0};
        while (poll(&p, 1, 0) > 0) {
            ssize_t n = read(out_[0], buf, sizeof buf);
            if (n <= 0) break;
            bytes.append(buf, static_cast<std::size_t>(n));
        }
        return bytes;
    }

private:
    int in_[2] = {-1, -1};
    int out_[2] = {-1, -1};
    std::optional<StdConsole> console_;
};

std::string Repeat(std::string_view unit, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += unit;
    return s;
}

TEST(StdConsole, WritesEachTextInTheChosenEncodingAcrossItsBuffer) {
    struct Case {
        const char* name;
        OutputEncoding encoding;
        std::vector<std::string> texts;
        std::string expected;
    } cases[] = {
        {"short", OutputEncoding::Cp932, {"Lv ", "アルヴィンスⅣ世", "\n"}, "Lv \x83\x41\x83\x8B\x83\x94\x83\x42\x83\x93\x83\x58\x87\x57\x90\xA2\n"},
        {"utf8", OutputEncoding::Utf8, {"～①", "\n"}, "～①\n"},
        // Texts that fill the buffer several times over, whole and in pieces.
        {"longer than the buffer", OutputEncoding::Cp932, {Repeat("ア", 3000)}, Repeat("\x83\x41", 3000)},
        {"many that fill it", OutputEncoding::Cp932, std::vector<std::string>(1500, "a～"), Repeat("a\x81\x60", 1500)},
        {"utf8 longer than the buffer", OutputEncoding::Utf8, {Repeat("①", 3000)}, Repeat("①", 3000)},
    };
    for (const Case& c : cases) {
        PipedConsole piped(c.encoding);
        for (const std::string& t : c.texts) piped.Console().Write(t);
        EXPECT_EQ(piped.Written(), c.expected) << c.name;
    }
}

TEST(StdConsole, OutputIsWrittenBeforeAReadWaitsAndReadsKeepTheirBytes) {
    PipedConsole piped(OutputEncoding::Cp932);
    piped.Type("1\r\n");
    piped.Console().Write("Input Number>>");
    // The "\r\n" typed earlier arrives as '1' and then '\n'.
    EXPECT_EQ(piped.Console().ReadChar(), '1');
    EXPECT_EQ(piped.Written(), "Input Number>>");
    EXPECT_EQ(piped.Console().ReadChar(), '\n');
    piped.EndInput();
    EXPECT_THROW(piped.Console().ReadChar(), InputClosed);
    EXPECT_THROW(piped.Console().ReadChar(), InputClosed);
}

TEST(StdConsole, AGoneReaderIsIgnoredAndInputGoesOn) {
    PipedConsole piped(OutputEncoding::Cp932);
    piped.CloseReader();
    piped.Type("7\n");
    // A hundred writes with no reader must neither stop the test nor throw, and the input typed
    // earlier must still read.
    for (int i = 0; i < 100; ++i) piped.Console().Write(Repeat("データを保存しました [▼]\n", 20));
    piped.Console().Flush();
    EXPECT_EQ(piped.Console().ReadChar(), '7');  // the game would now go on and save
}

TEST(Generator, FifteenBitLinearCongruential) {
    LcgRng r(1);
    // state 1 -> 1*214013+2531011 = 2745024, >>16 = 41
    EXPECT_EQ(r.Next(), 41);
    EXPECT_EQ(r.Next(), 18467);
    EXPECT_EQ(r.Next(), 6334);
    // Reseeding with 1 restarts the same sequence.
    r.Seed(1);
    EXPECT_EQ(r.Next(), 41);
    // Starting from the largest 32-bit seed, every one of the next 1000 results must stay within
    // the 15-bit range of 0 to 32767.
    LcgRng wide(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) {
        int d = wide.Next();
        ASSERT_GE(d, 0);
        ASSERT_LE(d, 32767);
    }
}

}  // namespace
}  // namespace lambert
