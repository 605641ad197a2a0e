/*
 * Exercises SaveGame and LoadGame in the fixture's folder. Every field survives a round trip, and
 * the file is 210 bytes of little-endian 16-bit fields at fixed offsets. Saving leaves just one
 * file with the default permissions, and short or missing files silently leave the new-game state.
 * Failed opens or writes print a message and keep the earlier save.
 */
#include "core/save.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace lambert {
namespace {

using testing::GameFixture;

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

class SaveFile : public GameFixture {};

TEST_F(SaveFile, RoundTripOfEveryFieldIncludingNegatives) {
    auto fields = SaveFields(g.state);
    // Odd fields get -(i * 311) and even ones i * 257 + 3, so neighbouring fields differ and
    // negative values are covered. Field 1 holds -311 and field 2 holds 517.
    for (int i = 0; i < kGameStateFieldCount; ++i) *fields[i] = Wrap16(i % 2 ? -(i * 311) : i * 257 + 3);
    console.AddInput("\n");
    ASSERT_EQ(SaveGame(g), 0);
    EXPECT_EQ(Out(), "データを保存しました [▼]\n\n");

    Game other(console, rng, clock, SavePath().string());
    ASSERT_EQ(LoadGame(other), 0);
    auto loaded = SaveFields(other.state);
    for (int i = 0; i < kGameStateFieldCount; ++i) EXPECT_EQ(*loaded[i], *fields[i]) << "field " << i;
}

TEST_F(SaveFile, LittleEndianFieldsAtTheirOffsets) {
    g.state.StoryProgress = 0x0102;
    g.state.Scene = -2;
    g.state.MintsEvents = 6;
    g.state.CrystalSlots[0] = 9;
    g.state.FulbrightSpared = 1;
    console.AddInput("\n");
    ASSERT_EQ(SaveGame(g), 0);
    std::string bytes = ReadFile(SavePath());
    ASSERT_EQ(bytes.size(), 210u);
    // 0x0102 is stored low byte first, and -2 appears as 0xFE 0xFF in two's complement.
    EXPECT_EQ(static_cast<unsigned char>(bytes[30]), 0x02);
    EXPECT_EQ(static_cast<unsigned char>(bytes[31]), 0x01);
    EXPECT_EQ(static_cast<unsigned char>(bytes[98]), 0xFE);
    EXPECT_EQ(static_cast<unsigned char>(bytes[99]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[100]), 6);
    EXPECT_EQ(static_cast<unsigned char>(bytes[40]), 9);
    EXPECT_EQ(static_cast<unsigned char>(bytes[208]), 1);
}

TEST_F(SaveFile, SaveLeavesOnlyTheSaveFileWithTheUsualPermissions) {
    for (int round = 0; round < 2; ++round) {  // a new file, then one over it
        console.AddInput("\n");
        ASSERT_EQ(SaveGame(g), 0);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{kSaveFileName});
    // umask can only be read by setting it, so it is set to 0 and put straight back.
    const mode_t mask = umask(0);
    umask(mask);
    struct stat st {};
    ASSERT_EQ(stat(SavePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

TEST_F(SaveFile, ShortFilesStartANewGameSilentlyAndLongFilesLoadTheirHead) {
    struct Case {
        std::size_t size;
        int result;
    } cases[] = {{0, 1}, {209, 1}, {210, 0}, {300, 0}};
    for (const Case& c : cases) {
        std::string bytes(c.size, '\0');
        // Every even byte is 7 and every odd byte 0, so each little-endian field of a loaded file
        // reads 7. Files under 210 bytes instead keep the defaults Lv 1 and ArmyTroops 2000.
        for (std::size_t i = 0; i < bytes.size(); i += 2) bytes[i] = 7;
        WriteFile(SavePath(), bytes);
        Game fresh(console, rng, clock, SavePath().string());
        EXPECT_EQ(LoadGame(fresh), c.result) << c.size;
        EXPECT_EQ(fresh.state.Lv, c.result == 0 ? 7 : 1) << c.size;
        EXPECT_EQ(fresh.state.ArmyTroops, c.result == 0 ? 7 : 2000) << c.size;
    }
    EXPECT_EQ(Out(), "");
}

TEST_F(SaveFile, MissingFileLeavesTheNewGame) {
    EXPECT_EQ(LoadGame(g), 1);
    EXPECT_EQ(g.state.StoryProgress, 0);
    EXPECT_EQ(Out(), "");
}

TEST_F(SaveFile, FailedOpenKeepsThePreviousSave) {
    // A save name so long that the new record's file beside it cannot be named.
    const std::filesystem::path longName = dir.Path() / std::string(250, 'Z');
    WriteFile(longName, std::string(210, 'A'));
    Game elsewhere(console, rng, clock, longName.string());
    EXPECT_EQ(SaveGame(elsewhere), 1);
    EXPECT_EQ(Out(), "ファイルをオープンできません\n");
    EXPECT_EQ(ReadFile(longName), std::string(210, 'A'));
}

// Files of this process may grow to 100 bytes only, so the record cannot be written whole.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored first so that exceeding the limit makes the write fail instead of ending
    // the process. Only the soft limit is lowered.
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // Restores the old limit and signal handler when the scope closes, so later tests can write
    // normally.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(SaveFile, FailedWriteKeepsThePreviousSaveAndLeavesNoOtherFile) {
    WriteFile(SavePath(), std::string(210, 'A'));
    {
        FileSizeLimit limit;
        // No input is queued, and the error message that follows carries no pause marker.
        EXPECT_EQ(SaveGame(g), 1);
    }
    EXPECT_EQ(Out(), "書きこみエラー発生\a\n");
    EXPECT_EQ(ReadFile(SavePath()), std::string(210, 'A'));
    // The count shows that the partly written record was not left behind.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 1u);
}

TEST_F(SaveFile, SaveIntoAMissingFolderReportsTheOpenFailure) {
    Game elsewhere(console, rng, clock, (dir.Path() / "no-such-folder" / kSaveFileName).string());
    EXPECT_EQ(SaveGame(elsewhere), 1);
    EXPECT_EQ(Out(), "ファイルをオープンできません\n");
}

}  // namespace
}  // namespace lambert
