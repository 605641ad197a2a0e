#pragma once
// Drives the built game as a player would: waits for a screen text to appear in its Shift-JIS
// output, then types. A screen that never shows fails with the text that was expected and the
// tail of what the game printed.
#include <fcntl.h>
#include <iconv.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sjis.h"

extern char** environ;

namespace lambert::testing {

// libfaketime from Debian's faketime package.
inline std::string FakeTimeLibrary() {
    for (const char* dir : {"/usr/lib/x86_64-linux-gnu/faketime", "/usr/lib/aarch64-linux-gnu/faketime",
                            "/usr/lib/faketime", "/usr/local/lib/faketime"}) {
        std::filesystem::path lib = std::filesystem::path(dir) / "libfaketime.so.1";
        if (std::filesystem::exists(lib)) return lib.string();
    }
    return "libfaketime.so.1";
}

class GameDriver {
public:
    // Starts the game in the folder; with a fixed time (faketime's "YYYY-MM-DD hh:mm:ss") the clock
    // stands still, so the generator's seed is known.
    GameDriver(const std::filesystem::path& folder, const std::string& fixedTime = "") {
        // faketime preloads its library before a sanitized game's runtime; let the runtime accept it.
        std::string asan = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
        if (asan.find("verify_asan_link_order") == std::string::npos)
            setenv("ASAN_OPTIONS", (asan + (asan.empty() ? "" : ":") + "verify_asan_link_order=0").c_str(), 1);
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        // A fixed time preloads libfaketime directly: its wrapper program keeps a named semaphore
        // per process id, which a killed run leaves behind and a later run with that id trips on.
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
        if (!fixedTime.empty()) {
            env.push_back("LD_PRELOAD=" + FakeTimeLibrary());
            env.push_back("FAKETIME=" + fixedTime);
        }
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string binary = LAMBERT_BINARY;
        char* argv[] = {binary.data(), nullptr};
        int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        toGame_ = in[1];
        fromGame_ = out[0];
        if (rc != 0) pid_ = -1;
        signal(SIGPIPE, SIG_IGN);
    }
    ~GameDriver() {
        CloseInput();
        if (fromGame_ >= 0) close(fromGame_);
        if (pid_ > 0) {
            // End of input ends the game by itself; a game that does not end is stopped.
            for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) usleep(10000);
            if (kill(pid_, 0) == 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
            }
        }
    }
    bool Started() const { return pid_ > 0; }

    // Waits until the UTF-8 text, in Shift-JIS, appears after what was already matched.
    ::testing::AssertionResult Expect(const std::string& utf8, int seconds = 10) {
        std::string sjis;
        EncodeCp932(utf8, sjis);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        for (;;) {
            std::size_t at = output_.find(sjis, matched_);
            if (at != std::string::npos) {
                matched_ = at + sjis.size();
                return ::testing::AssertionSuccess();
            }
            if (!ReadSome(deadline))
                return ::testing::AssertionFailure()
                       << "the game never showed: " << utf8 << "\n--- last output (UTF-8) ---\n" << Tail();
        }
    }
    // Waits for the first of several texts to appear after what was already matched. Answers its
    // index (the one that starts first in the output; on a tie the one listed first) and matches up
    // to its end, or -1 when none showed in time. A text must not span a pause of the game: the
    // pause would be matched on its own before the text is complete.
    int ExpectAny(const std::vector<std::string>& utf8s, int seconds = 10) {
        std::vector<std::string> sjis(utf8s.size());
        for (std::size_t i = 0; i < utf8s.size(); ++i) EncodeCp932(utf8s[i], sjis[i]);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        for (;;) {
            std::size_t best = std::string::npos;
            int index = -1;
            for (std::size_t i = 0; i < sjis.size(); ++i) {
                std::size_t at = output_.find(sjis[i], matched_);
                if (at != std::string::npos && (index < 0 || at < best)) {
                    best = at;
                    index = static_cast<int>(i);
                }
            }
            if (index >= 0) {
                matched_ = best + sjis[static_cast<std::size_t>(index)].size();
                return index;
            }
            if (!ReadSome(deadline)) return -1;
        }
    }
    // The last part of the output, in UTF-8, for failure messages.
    std::string OutputTail() const { return Tail(); }
    // Waits until the game waits for input (its output ends in the pause mark or the input prompt)
    // and returns, in UTF-8, what it printed after what was already matched; nothing when the game
    // ended or went quiet first.
    std::optional<std::string> NextScreen(int seconds = 10) {
        std::string pause, prompt;
        EncodeCp932("[▼]", pause);
        EncodeCp932("Input Number>>", prompt);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        for (;;) {
            if (output_.size() > matched_ && (output_.ends_with(pause) || output_.ends_with(prompt))) {
                std::string screen = ToUtf8(output_.substr(matched_));
                matched_ = output_.size();
                return screen;
            }
            if (!ReadSome(deadline)) return std::nullopt;
        }
    }
    // Types one line.
    void Type(const std::string& line) {
        std::string l = line + "\n";
        if (toGame_ >= 0) (void)!write(toGame_, l.data(), l.size());
    }
    void CloseInput() {
        if (toGame_ >= 0) close(toGame_);
        toGame_ = -1;
    }
    // Waits for the game to end; its exit status, or -1 when it did not end in time.
    int Wait(int seconds = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (ReadSome(deadline)) {
        }
        for (;;) {
            int status = 0;
            pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (std::chrono::steady_clock::now() > deadline) return -1;
            usleep(10000);
        }
    }
    const std::string& Output() const { return output_; }

private:
    bool ReadSome(std::chrono::steady_clock::time_point deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || fromGame_ < 0) return false;
        pollfd p{fromGame_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char buf[4096];
        ssize_t n = read(fromGame_, buf, sizeof buf);
        if (n <= 0) return false;
        output_.append(buf, static_cast<std::size_t>(n));
        return true;
    }
    std::string Tail() const { return ToUtf8(output_.substr(output_.size() > 1500 ? output_.size() - 1500 : 0)); }
    // Shift-JIS back to UTF-8, best effort.
    static std::string ToUtf8(std::string tail) {
        iconv_t cd = iconv_open("UTF-8", "CP932");
        if (cd == reinterpret_cast<iconv_t>(-1)) return tail;
        char* src = tail.data();
        size_t srcLeft = tail.size();
        std::string out(tail.size() * 3 + 16, '\0');
        char* dst = out.data();
        size_t dstLeft = out.size();
        while (srcLeft > 0) {
            if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) {
                ++src;
                --srcLeft;
            }
        }
        iconv_close(cd);
        out.resize(out.size() - dstLeft);
        return out;
    }

    pid_t pid_ = -1;
    int toGame_ = -1;
    int fromGame_ = -1;
    std::string output_;
    std::size_t matched_ = 0;
};

}  // namespace lambert::testing
