// The key-value store against what it could have been: SQLite with one
// cached prepared statement (no per-call prepare) and an in-memory map (no
// database at all). Every store write is its own transaction, so the figures
// depend on the file system: by default the files lie in /dev/shm, which
// shows the store's own cost; the "Disk" case uses the temporary folder.
#include "ZarnelKernel/Source/Database/SqliteStore.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <unordered_map>

namespace {

constexpr int kKeys = 100;

class BenchFolder {
public:
    explicit BenchFolder(bool inMemory) {
        std::error_code error;
        const bool memory = inMemory && std::filesystem::is_directory("/dev/shm", error);
        std::string pattern = (memory ? std::string("/dev/shm") : std::filesystem::temp_directory_path().string()) +
                              "/zarnel-store-bench-XXXXXX";
        if (mkdtemp(pattern.data())) m_Root = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        if (!m_Root.empty()) std::filesystem::remove_all(m_Root, ignored);
    }
    std::string File(const char* name) const { return m_Root + "/" + name; }

private:
    std::string m_Root;
};

std::string KeyName(int index) { return "key" + std::to_string(index % kKeys); }

// A connection with the store's table and one prepared statement kept for
// the whole run.
class RawStore {
public:
    RawStore(const std::string& path, const char* sql) {
        sqlite3_open(path.c_str(), &m_Db);
        sqlite3_exec(m_Db, "CREATE TABLE IF NOT EXISTS store (name TEXT PRIMARY KEY, type INT, value TEXT)", nullptr,
                     nullptr, nullptr);
        sqlite3_prepare_v2(m_Db, sql, -1, &m_Statement, nullptr);
    }
    ~RawStore() {
        sqlite3_finalize(m_Statement);
        sqlite3_close(m_Db);
    }
    sqlite3_stmt* Statement() { return m_Statement; }

private:
    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Statement = nullptr;
};

void StoreSetInt(benchmark::State& state, bool inMemory) {
    BenchFolder folder(inMemory);
    auto store = zk::SqliteStore::GetStore(folder.File(".zarnel_db").c_str());
    if (!store) {
        state.SkipWithError("no store");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        store->SetInt("Bench", KeyName(i).c_str(), i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

static void BM_StoreSetInt(benchmark::State& state) { StoreSetInt(state, true); }
BENCHMARK(BM_StoreSetInt);

static void BM_StoreSetIntDisk(benchmark::State& state) { StoreSetInt(state, false); }
BENCHMARK(BM_StoreSetIntDisk)->Iterations(200);

static void BM_RawSqliteCachedStatementSetInt(benchmark::State& state) {
    BenchFolder folder(true);
    RawStore raw(folder.File("raw.db"), "INSERT OR REPLACE INTO store (name, type, value) VALUES (?, ?, ?)");
    int i = 0;
    for (auto _ : state) {
        const std::string key = "custom.Bench." + KeyName(i);
        const std::string value = std::to_string(i);
        sqlite3_stmt* statement = raw.Statement();
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(statement, 2, 1);
        sqlite3_bind_text(statement, 3, value.c_str(), -1, SQLITE_STATIC);
        sqlite3_step(statement);
        sqlite3_reset(statement);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawSqliteCachedStatementSetInt);

static void BM_UnorderedMapSetInt(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    int i = 0;
    for (auto _ : state) {
        map["custom.Bench." + KeyName(i)] = i;
        ++i;
    }
    benchmark::DoNotOptimize(map.size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnorderedMapSetInt);

static void BM_StoreGetInt(benchmark::State& state) {
    BenchFolder folder(true);
    auto store = zk::SqliteStore::GetStore(folder.File(".zarnel_db").c_str());
    if (!store) {
        state.SkipWithError("no store");
        return;
    }
    for (int k = 0; k < kKeys; ++k) store->SetInt("Bench", KeyName(k).c_str(), k);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt("Bench", KeyName(i).c_str(), -1));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreGetInt);

static void BM_RawSqliteCachedStatementGetInt(benchmark::State& state) {
    BenchFolder folder(true);
    {
        auto store = zk::SqliteStore::GetStore(folder.File("raw.db").c_str());
        for (int k = 0; k < kKeys; ++k) store->SetInt("Bench", KeyName(k).c_str(), k);
    }
    RawStore raw(folder.File("raw.db"), "SELECT value FROM store WHERE name=? AND type=?");
    int i = 0;
    for (auto _ : state) {
        const std::string key = "custom.Bench." + KeyName(i);
        sqlite3_stmt* statement = raw.Statement();
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(statement, 2, 1);
        int value = -1;
        if (sqlite3_step(statement) == SQLITE_ROW)
            value = std::atoi(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_reset(statement);
        benchmark::DoNotOptimize(value);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawSqliteCachedStatementGetInt);

static void BM_UnorderedMapGetInt(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    for (int k = 0; k < kKeys; ++k) map["custom.Bench." + KeyName(k)] = k;
    int i = 0;
    for (auto _ : state) {
        auto found = map.find("custom.Bench." + KeyName(i));
        benchmark::DoNotOptimize(found == map.end() ? -1 : found->second);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnorderedMapGetInt);

// Size of the database file once it holds 10,000 integer keys.
static void BM_StoreFileSizeFor10000Keys(benchmark::State& state) {
    for (auto _ : state) {
        BenchFolder folder(true);
        const std::string path = folder.File(".zarnel_db");
        {
            auto store = zk::SqliteStore::GetStore(path.c_str());
            for (int k = 0; k < 10000; ++k) store->SetInt("Bench", ("key" + std::to_string(k)).c_str(), k);
        }
        struct stat info {};
        stat(path.c_str(), &info);
        state.counters["file_bytes"] = static_cast<double>(info.st_size);
        state.counters["bytes_per_key"] = static_cast<double>(info.st_size) / 10000.0;
    }
}
BENCHMARK(BM_StoreFileSizeFor10000Keys)->Iterations(1)->Unit(benchmark::kMillisecond);
