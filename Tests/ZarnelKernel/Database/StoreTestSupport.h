#pragma once
// Helpers of the store tests: a look at a database file through a connection
// of its own, and at the descriptors this process holds on a file.

#include "Tests/Support/FileContents.h"
#include "Tests/Support/TempFolder.h"

#include <sqlite3.h>

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace StoreTest {

// A fresh folder for database files, removed at the end. It lies in memory
// (/dev/shm) where the system offers that: every write of the store is a
// synchronised transaction, and on a busy disk thousands of them take
// minutes.
class ScratchFolder : public ZarnelTest::TempFolder {
public:
    ScratchFolder() : TempFolder("zarnel-store", InMemory() ? "/dev/shm" : "") {}

private:
    static bool InMemory() {
        std::error_code error;
        return std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0;
    }
};

struct Row {
    std::string name;
    int type = -1;
    std::string value;
    bool operator==(const Row&) const = default;
};

// Every row of the table, ordered by name; empty when the file has none.
inline std::vector<Row> ReadRows(const std::string& path) {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name, type, value FROM store ORDER BY name", -1, &statement, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                Row row;
                row.name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                row.type = sqlite3_column_int(statement, 1);
                const unsigned char* value = sqlite3_column_text(statement, 2);
                row.value = value ? reinterpret_cast<const char*>(value) : "";
                rows.push_back(row);
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

// Writes a row as another program would, bypassing the store's own text
// forms.
inline bool WriteRow(const std::string& path, const Row& row) {
    sqlite3* db = nullptr;
    bool done = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO store (name, type, value) VALUES (?, ?, ?)", -1, &statement,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, row.name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(statement, 2, row.type);
            sqlite3_bind_text(statement, 3, row.value.c_str(), -1, SQLITE_TRANSIENT);
            done = sqlite3_step(statement) == SQLITE_DONE;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return done;
}

// How many descriptors of this process are open on the file.
inline int OpenDescriptors(const std::string& file) {
    char resolved[PATH_MAX];
    const std::string path = realpath(file.c_str(), resolved) ? resolved : file;
    int count = 0;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return -1;
    while (dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.') continue;
        char target[4096];
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
        if (length <= 0) continue;
        if (std::string(target, static_cast<size_t>(length)) == path) ++count;
    }
    closedir(folder);
    return count;
}

}  // namespace StoreTest
