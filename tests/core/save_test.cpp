#include "core/save.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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
    EXPECT_EQ(static_cast<unsigned char>(bytes[30]), 0x02);
    EXPECT_EQ(static_cast<unsigned char>(bytes[31]), 0x01);
    EXPECT_EQ(static_cast<unsigned char>(bytes[98]), 0xFE);
    EXPECT_EQ(static_cast<unsigned char>(bytes[99]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[100]), 6);
    EXPECT_EQ(static_cast<unsigned char>(bytes[40]), 9);
    EXPECT_EQ(static_cast<unsigned char>(bytes[208]), 1);
    EXPECT_FALSE(std::filesystem::exists(SavePath().string() + ".tmp"));
}

TEST_F(SaveFile, ShortFilesStartANewGameSilentlyAndLongFilesLoadTheirHead) {
    struct Case {
        std::size_t size;
        int result;
    } cases[] = {{0, 1}, {209, 1}, {210, 0}, {300, 0}};
    for (const Case& c : cases) {
        std::string bytes(c.size, '\0');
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

TEST_F(SaveFile, FailedSaveKeepsThePreviousSave) {
    WriteFile(SavePath(), std::string(210, 'A'));
    // Nothing can be written where the new record would go.
    std::filesystem::create_directory(SavePath().string() + ".tmp");
    EXPECT_EQ(SaveGame(g), 1);
    EXPECT_EQ(Out(), "ファイルをオープンできません\n");
    EXPECT_EQ(ReadFile(SavePath()), std::string(210, 'A'));
}

TEST_F(SaveFile, SaveIntoAMissingFolderReportsTheOpenFailure) {
    Game elsewhere(console, rng, clock, (dir.Path() / "no-such-folder" / kSaveFileName).string());
    EXPECT_EQ(SaveGame(elsewhere), 1);
    EXPECT_EQ(Out(), "ファイルをオープンできません\n");
}

}  // namespace
}  // namespace lambert
