#include "core/save.h"

#include <unistd.h>

#include <array>
#include <cstdio>

#include "core/console_io.h"

namespace lambert {

int SaveGame(Game& g) {
    // The slots are copied first, as the record takes them from a copy.
    std::array<int16_t, kCrystalSlotCount> slotsCopy = g.state.CrystalSlots;
    GameState snapshot = g.state;
    snapshot.CrystalSlots = slotsCopy;

    unsigned char record[kSaveRecordSize];
    auto fields = SaveFields(snapshot);
    for (int i = 0; i < kGameStateFieldCount; ++i) {
        uint16_t v = static_cast<uint16_t>(*fields[static_cast<std::size_t>(i)]);
        record[2 * i] = static_cast<unsigned char>(v & 0xFF);
        record[2 * i + 1] = static_cast<unsigned char>(v >> 8);
    }

    const std::string tempPath = g.savePath + ".tmp";
    std::FILE* f = std::fopen(tempPath.c_str(), "wb");
    if (f == nullptr) {
        Print(g, "ファイルをオープンできません\n");
        return 1;
    }
    if (std::fwrite(record, 1, sizeof record, f) != sizeof record || std::fflush(f) != 0) {
        Print(g, "書きこみエラー発生\a\n");
        if (std::fclose(f) != 0) Printf(g, "%sをクローズできません\a\n", kSaveFileName);
        std::remove(tempPath.c_str());
        return 1;
    }
    fsync(fileno(f));
    if (std::fclose(f) != 0) {
        Print(g, "ファイルをクローズできません\n");
        std::remove(tempPath.c_str());
        return 1;
    }
    // Only a complete new record replaces the previous save.
    if (std::rename(tempPath.c_str(), g.savePath.c_str()) != 0) {
        Print(g, "書きこみエラー発生\a\n");
        std::remove(tempPath.c_str());
        return 1;
    }
    PrintAndWait(g, "データを保存しました [▼]", 2);
    return 0;
}

int LoadGame(Game& g) {
    std::FILE* f = std::fopen(g.savePath.c_str(), "rb");
    if (f == nullptr) return 1;
    unsigned char record[kSaveRecordSize];
    std::size_t got = std::fread(record, 1, sizeof record, f);
    if (std::fclose(f) != 0) {
        Print(g, "ファイルをクローズできません\n");
        return 1;
    }
    if (got < sizeof record) return 1;
    auto fields = SaveFields(g.state);
    for (int i = 0; i < kGameStateFieldCount; ++i) {
        uint16_t v = static_cast<uint16_t>(record[2 * i] | (record[2 * i + 1] << 8));
        *fields[static_cast<std::size_t>(i)] = static_cast<int16_t>(v);
    }
    return 0;
}

}  // namespace lambert
