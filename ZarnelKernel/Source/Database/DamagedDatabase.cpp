#include "ZarnelKernel/Source/Database/DamagedDatabase.h"

#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ZK_NS {
namespace Internal {
namespace {

// Companion files SQLite keeps beside a database. A journal left behind would
// be played back into the new database, so it goes with the old one.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

bool Exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

std::string FreeBackupName(const std::string& path) {
    const std::string stem = path + ".corrupt-" + ToString(GetUnixTime());
    std::string candidate = stem;
    // Free for the database and every companion file moved with it, so no
    // older backup's journal is replaced.
    auto taken = [](const std::string& name) {
        if (Exists(name)) return true;
        for (const char* companion : kCompanions)
            if (Exists(name + companion)) return true;
        return false;
    };
    for (int32_t serial = 1; taken(candidate); ++serial) candidate = stem + "-" + ToString(serial);
    return candidate;
}

}  // namespace

bool MoveDamagedDatabaseAside(const std::string& path, std::string& backupPath) {
    backupPath.clear();
    const std::string backup = FreeBackupName(path);
    if (std::rename(path.c_str(), backup.c_str()) != 0) {
        const int error = errno;
        LogError(__FILE__, __LINE__, ZK_NS_STR "::Internal::MoveDamagedDatabaseAside", 0,
                 "SqliteStore: Failed to move damaged database %s aside: %s", path.c_str(), std::strerror(error));
        return false;
    }
    bool companionsMoved = true;
    for (const char* companion : kCompanions) {
        const std::string from = path + companion;
        if (!Exists(from)) continue;
        if (std::rename(from.c_str(), (backup + companion).c_str()) != 0) {
            const int error = errno;
            LogError(__FILE__, __LINE__, ZK_NS_STR "::Internal::MoveDamagedDatabaseAside", 0,
                     "SqliteStore: Failed to move %s aside: %s", from.c_str(), std::strerror(error));
            companionsMoved = false;
        }
    }
    LogWarning(__FILE__, __LINE__, ZK_NS_STR "::Internal::MoveDamagedDatabaseAside", 0,
               "SqliteStore: Damaged database kept as %s", backup.c_str());
    backupPath = backup;
    return companionsMoved;
}

}  // namespace Internal
}  // namespace ZK_NS
