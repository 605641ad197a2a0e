#include "core/save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "core/console_io.h"
#include "platform/fd_io.h"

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

    // The new record goes into a file of this game's own beside the save, and replaces the save
    // only once it is whole on disk.
    char tempPath[4096];
    int pathLength = std::snprintf(tempPath, sizeof tempPath, "%s.XXXXXX", g.savePath.c_str());
    int fd = pathLength > 0 && static_cast<std::size_t>(pathLength) < sizeof tempPath ? mkstemp(tempPath) : -1;
    if (fd < 0) {
        Print(g, "ファイルをオープンできません\n");
        return 1;
    }
    // mkstemp makes the file private; a save gets the usual permissions of a new file.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    if (!WriteAll(fd, record, sizeof record) || fsync(fd) != 0) {
        Print(g, "書きこみエラー発生\a\n");
        if (close(fd) != 0) Printf(g, "%sをクローズできません\a\n", kSaveFileName);
        unlink(tempPath);
        return 1;
    }
    if (close(fd) != 0) {
        Print(g, "ファイルをクローズできません\n");
        unlink(tempPath);
        return 1;
    }
    if (std::rename(tempPath, g.savePath.c_str()) != 0) {
        Print(g, "書きこみエラー発生\a\n");
        unlink(tempPath);
        return 1;
    }
    PrintAndWait(g, "データを保存しました [▼]", 2);
    return 0;
}

int LoadGame(Game& g) {
    int fd = open(g.savePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 1;
    unsigned char record[kSaveRecordSize];
    std::size_t got = ReadUpTo(fd, record, sizeof record);
    if (close(fd) != 0) {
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
