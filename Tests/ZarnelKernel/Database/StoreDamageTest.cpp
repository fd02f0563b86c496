// Database files the store cannot use as they are: a foreign or damaged file
// is kept as a backup and replaced by a fresh store; a database that is only
// busy or unreachable is left exactly as it is and the open fails.
#include "Tests/ZarnelKernel/Database/StoreTestSupport.h"
#include "Tests/ZarnelKernel/Paths/Sandbox.h"

#include "ZarnelKernel/Source/Database/SqliteStore.h"
#include "ZarnelKernel/Source/Database/SqliteStoreRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>

using StoreTest::ReadRows;
using StoreTest::Row;

namespace fs = std::filesystem;

namespace {

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool Logged(const std::vector<ZarnelTest::CapturedLogEntry>& entries, char kind, const std::string& start) {
    for (const auto& entry : entries)
        if (entry.kind == kind && entry.message.compare(0, start.size(), start) == 0) return true;
    return false;
}

// A real store file with one row, then its first page overwritten.
std::string DamagedDatabaseBytes(const std::string& scratch) {
    {
        auto store = zk::SqliteStore::GetStore(scratch.c_str());
        if (!store) return {};
        store->SetInt(nullptr, "lost", 1);
    }
    std::string bytes = ZarnelTest::ReadFileBytes(scratch);
    fs::remove(scratch);
    if (bytes.size() < 4096) return {};
    bytes.replace(100, 3996, std::string(3996, '\xAA'));
    return bytes;
}

TEST(StoreDamage, UnusableFileIsKeptAsBackupAndReplaced) {
    StoreTest::ScratchFolder sandbox;
    const std::string damaged = DamagedDatabaseBytes(sandbox.Root() + "/scratch.db");
    ASSERT_FALSE(damaged.empty());
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"not a database", "[settings]\nvolume=3\n" + std::string(600, 'x')},
        {"damaged database", damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = sandbox.Root() + "/" + c.what;
        fs::create_directories(folder);
        const std::string path = folder + "/.zarnel_db";
        ZarnelTest::WriteFileBytes(path, c.bytes);

        ZarnelTest::LogCapture log;
        auto store = zk::SqliteStore::GetStore(path.c_str());
        ASSERT_TRUE(store);
        store->SetString(nullptr, "fresh", "yes");

        const auto names = FolderEntries(folder);
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0], ".zarnel_db");
        const std::string prefix = ".zarnel_db.corrupt-";
        ASSERT_EQ(names[1].compare(0, prefix.size(), prefix), 0) << names[1];
        EXPECT_EQ(names[1].find_first_not_of("0123456789", prefix.size()), std::string::npos) << names[1];
        EXPECT_EQ(ZarnelTest::ReadFileBytes(folder + "/" + names[1]), c.bytes) << "the old file is kept unchanged";
        EXPECT_EQ(ReadRows(path), (std::vector<Row>{{"default.fresh", 3, "yes"}}));

        const auto entries = log.Entries();
        EXPECT_TRUE(Logged(entries, 'e', "SqliteStore: Failed to create store table with error: "));
        EXPECT_TRUE(Logged(entries, 'w', "SqliteStore: Damaged database kept as " + path + ".corrupt-"));
    }
}

TEST(StoreDamage, EmptyFileIsAnEmptyDatabase) {
    StoreTest::ScratchFolder sandbox;
    const std::string path = sandbox.Root() + "/.zarnel_db";
    ZarnelTest::WriteFileBytes(path, "");
    auto store = zk::SqliteStore::GetStore(path.c_str());
    ASSERT_TRUE(store);
    store->SetInt(nullptr, "n", 1);
    EXPECT_EQ(FolderEntries(sandbox.Root()), (std::vector<std::string>{".zarnel_db"}));
    EXPECT_EQ(store->GetInt(nullptr, "n", 0), 1);
}

TEST(StoreDamage, DatabaseLockedByAnotherConnectionIsLeftAlone) {
    StoreTest::ScratchFolder sandbox;
    const std::string path = sandbox.Root() + "/.zarnel_db";
    {
        auto store = zk::SqliteStore::GetStore(path.c_str());
        ASSERT_TRUE(store);
        store->SetString("Kernel", "DeviceId", "d-123");
    }
    const std::string before = ZarnelTest::ReadFileBytes(path);
    const int storesBefore = zk::Internal::GetSqliteStoreCount();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Another writer in the middle of its transaction.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE store SET value='changing'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        ZarnelTest::LogCapture log;
        EXPECT_FALSE(zk::SqliteStore::GetStore(path.c_str()));
        EXPECT_TRUE(
            Logged(log.Entries(), 'e', "SqliteStore: Failed to create store table with error: database is locked"));
    }
    EXPECT_EQ(zk::Internal::GetSqliteStoreCount(), storesBefore) << "the failed store is gone";
    EXPECT_EQ(ZarnelTest::ReadFileBytes(path), before);
    EXPECT_EQ(FolderEntries(sandbox.Root()), (std::vector<std::string>{".zarnel_db", ".zarnel_db-journal"}))
        << "the writer's journal stays where it is";

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    auto store = zk::SqliteStore::GetStore(path.c_str());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("Kernel", "DeviceId", nullptr), "d-123");
}

TEST(StoreDamage, OpenStoreMeetsALockHeldByAnotherConnection) {
    StoreTest::ScratchFolder sandbox;
    const std::string path = sandbox.Root() + "/.zarnel_db";
    auto store = zk::SqliteStore::GetStore(path.c_str());
    ASSERT_TRUE(store);
    store->SetInt(nullptr, "n", 1);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE store SET value='9'", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        ZarnelTest::LogCapture log;
        EXPECT_EQ(store->GetInt(nullptr, "n", -1), -1);
        store->SetInt(nullptr, "n", 2);
        const auto entries = log.Entries();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].message, "SqliteStore: Failed to read value with error: database is locked");
        EXPECT_EQ(entries[1].message, "SqliteStore: Failed to insert/update value with error: database is locked");
    }
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(store->GetInt(nullptr, "n", -1), 1);
}

TEST(StoreDamage, UnreachablePathFailsWithAMessageAndCreatesNothing) {
    StoreTest::ScratchFolder sandbox;
    fs::create_directories(sandbox.Root() + "/folder.db");
    const std::string paths[] = {
        sandbox.Root() + "/missing/sub/.zarnel_db",
        sandbox.Root() + "/folder.db",
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        ZarnelTest::LogCapture log;
        EXPECT_FALSE(zk::SqliteStore::GetStore(path.c_str()));
        const auto entries = log.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].kind, 'm') << "not an error: the caller decides";
        EXPECT_EQ(entries[0].function, "zk::SqliteStore::SqliteStoreImpl::Initialize");
        EXPECT_EQ(entries[0].message, "SqliteStore: Failed to open database with error: unable to open database file");
    }
    EXPECT_EQ(FolderEntries(sandbox.Root()), (std::vector<std::string>{"folder.db"}));
    EXPECT_TRUE(fs::is_empty(sandbox.Root() + "/folder.db"));
}

}  // namespace
