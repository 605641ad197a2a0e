// The real console at its two ends: a terminal (the text in the terminal's own encoding) and an
// output whose reader is gone (the game plays on and saves).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sjis.h"
#include "support/game_fixture.h"

extern char** environ;

namespace lambert {
namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The environment without the locale variables, plus the given ones.
std::vector<std::string> EnvironmentWith(std::initializer_list<std::string> extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string_view v(*e);
        if (v.starts_with("LANG=") || v.starts_with("LC_") || v.starts_with("LANGUAGE=")) continue;
        env.emplace_back(v);
    }
    env.insert(env.end(), extra);
    return env;
}

// Starts the game in the folder with the given descriptors as its standard input and output.
pid_t Spawn(const std::filesystem::path& folder, int in, int out, std::vector<std::string> env) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string binary = LAMBERT_BINARY;
    char* argv[] = {binary.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The exit status, or -1 when the game has not ended within ten seconds (it is then stopped).
int WaitForExit(pid_t pid) {
    for (int i = 0; i < 1000; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

TEST(ConsoleEndToEnd, OutputWithoutAReaderStillSavesTheQuestionnaire) {
    testing::TempDir dir;
    std::string input = "\n";
    for (int i = 0; i < 10; ++i) input += "1\n";
    input += "\n\n";
    const std::filesystem::path inputFile = dir.Path() / "input.txt";
    std::ofstream(inputFile, std::ios::binary) << input;
    int in = open(inputFile.c_str(), O_RDONLY);
    int out[2];
    ASSERT_GE(in, 0);
    ASSERT_EQ(pipe(out), 0);
    close(out[0]);  // nobody reads what the game writes
    pid_t pid = Spawn(dir.Path(), in, out[1], EnvironmentWith({}));
    close(in);
    close(out[1]);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitForExit(pid), 0);
    std::string save = ReadFile(dir.Path() / kSaveFileName);
    ASSERT_EQ(save.size(), 210u);
    EXPECT_EQ(save[30], 1);  // story progress after the questionnaire
}

// A pseudo-terminal: the game's standard input and output on its far end.
class Terminal {
public:
    Terminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        const char* name = ptsname(master_);
        if (name != nullptr) slave_ = open(name, O_RDWR | O_NOCTTY);
    }
    ~Terminal() {
        if (slave_ >= 0) close(slave_);
        if (master_ >= 0) close(master_);
    }
    bool Ready() const { return slave_ >= 0; }
    int Slave() const { return slave_; }
    void CloseSlave() {
        close(slave_);
        slave_ = -1;
    }
    void Type(const std::string& line) {
        std::string l = line + "\n";
        (void)!write(master_, l.data(), l.size());
    }
    // Reads until the bytes appear (true) or ten seconds pass without them (false).
    bool WaitFor(const std::string& bytes) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (output_.find(bytes) == std::string::npos) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{master_, POLLIN, 0};
            if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            char buf[4096];
            ssize_t n = read(master_, buf, sizeof buf);
            if (n <= 0) return false;
            output_.append(buf, static_cast<std::size_t>(n));
        }
        return true;
    }
    const std::string& Output() const { return output_; }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string output_;
};

std::string Sjis(const std::string& utf8) {
    std::string out;
    EncodeCp932(utf8, out);
    return out;
}

TEST(ConsoleEndToEnd, TerminalGetsTheTextInItsLocalesCharacterSet) {
    // Road 1's header holds a character of the NEC rows (①) and the full-width tilde.
    const std::string header = "-----<<ミンツ～テイム間①>>-----";
    struct Case {
        const char* locale;
        std::string expected;
    } cases[] = {
        {"LANG=C.UTF-8", header},
        {"LC_ALL=C.UTF-8", header},
        {"LANG=ja_JP.UTF-8", header},  // named by the environment even where it is not installed
        {"LANG=C", Sjis(header)},
        {"LANG=ja_JP.SJIS", Sjis(header)},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        const std::string save = (dir.Path() / kSaveFileName).string();
        const std::string makeSave = std::string("'") + LAMBERT_MAKE_SAVE + "' '" + save +
                                     "' StoryProgress=4 Scene=1 PrologueReportDone=1 > /dev/null";
        ASSERT_EQ(std::system(makeSave.c_str()), 0);
        Terminal term;
        ASSERT_TRUE(term.Ready());
        pid_t pid = Spawn(dir.Path(), term.Slave(), term.Slave(), EnvironmentWith({c.locale}));
        ASSERT_GT(pid, 0);
        term.CloseSlave();
        EXPECT_TRUE(term.WaitFor("Input Number>>")) << c.locale;
        term.Type("8");  // the road to Teim
        EXPECT_TRUE(term.WaitFor(c.expected + "\r\n")) << c.locale << "\n" << term.Output();
        term.Type("1");   // back into Mints
        term.Type("11");  // quit
        term.Type("");
        EXPECT_EQ(WaitForExit(pid), 0) << c.locale;
    }
}

}  // namespace
}  // namespace lambert
