// Deleting files named by engine paths: the registered storage for "http:"
// paths, the disk for the others.

#include "Tests/ZarnelKernel/Paths/Sandbox.h"
#include "Tests/ZarnelKernel/Support/TestHost.h"
#include "ZarnelKernel/Source/Platform/FrontEnds.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Platform/StorageRegistry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;
namespace vfs = zk::VirtualFileSystem;

namespace {

// A storage that keeps its entries in memory and records what it was asked
// to remove.
class MemoryStorage : public vfs::IStorage {
public:
    std::set<std::string> files;
    std::vector<std::string> removals;

    bool CreateDirectory(const std::string&) override { return false; }
    bool Remove(const std::string& path) override {
        removals.push_back(path);
        return files.erase(path) == 1;
    }
    bool Stat(const std::string& path, vfs::StatInfo& info) override {
        if (!files.count(path)) return false;
        info.path = path;
        info.kind = vfs::StatKindFile;
        return true;
    }
};

class ScopedStorage {
public:
    explicit ScopedStorage(vfs::IStorage* storage) { zk::SetHttpStorage(storage); }
    ~ScopedStorage() { zk::SetHttpStorage(nullptr); }
};

// A temporary folder that is also the working folder for one scope.
class WorkingFolder {
public:
    WorkingFolder() : m_Previous(fs::current_path()) { fs::current_path(m_Folder.Root()); }
    ~WorkingFolder() { fs::current_path(m_Previous); }
    fs::path operator/(const std::string& name) const { return fs::path(m_Folder.Path(name)); }

private:
    fs::path m_Previous;
    ZarnelTest::TempFolder m_Folder{"zarnel-delete"};
};

void Touch(const fs::path& path) { std::ofstream(path) << "content"; }

}  // namespace

TEST(DeleteFile, HttpPathsGoToTheStorageAndNeverToTheDisk) {
    WorkingFolder work;
    // Files a wrong resolution of "http:x" could reach: that literal name in
    // the working folder, and "x" there or beside the executable.
    const fs::path besideExecutable = fs::path(zk::GetExecutableFolder()) / "x";
    ASSERT_FALSE(fs::exists(besideExecutable));
    Touch(work / "http:x");
    Touch(work / "x");
    Touch(besideExecutable);

    EXPECT_FALSE(zk::DeleteFile("http:x")) << "no storage is registered";
    {
        MemoryStorage storage;
        storage.files = {"x", "dir/y"};
        ScopedStorage registered(&storage);
        EXPECT_TRUE(zk::DeleteFile("http:x"));
        EXPECT_TRUE(zk::DeleteFile("http:dir/y"));
        EXPECT_FALSE(zk::DeleteFile("http:x")) << "already gone";
        EXPECT_TRUE(storage.files.empty());
        EXPECT_EQ(storage.removals, (std::vector<std::string>{"x", "dir/y", "x"}));
    }
    EXPECT_TRUE(fs::exists(work / "http:x"));
    EXPECT_TRUE(fs::exists(work / "x"));
    EXPECT_TRUE(fs::exists(besideExecutable));
    fs::remove(besideExecutable);
}

TEST(DeleteFile, DiskPathsResolveBesideTheExecutableOrInTheDataFolder) {
    WorkingFolder work;
    ZarnelTest::TestHost host;
    host.dataPath = (work / "data").string() + "/";
    ZarnelTest::ScopedHost registered(&host);
    fs::create_directories(work / "data");
    const std::string exeFolder = zk::GetExecutableFolder();
    const std::string beside = "frontends-delete-probe.bin";

    Touch(fs::path(exeFolder) / beside);
    Touch(work / "data" / "save.bin");
    Touch(work / "absolute.bin");
    Touch(work / "outside.bin");
    fs::create_directories(work / "folder");
    Touch(work / "target.bin");
    fs::create_symlink(work / "target.bin", work / "link.bin");
    Touch(work / "cloud:save.dat");
    Touch(work / "data:save.bin");

    struct Case {
        std::string path;
        bool deleted;
        fs::path gone;  // must not exist afterwards (empty: nothing checked)
    };
    const Case cases[] = {
        {beside, true, fs::path(exeFolder) / beside},
        {"program_data:save.bin", true, work / "data" / "save.bin"},
        {(work / "absolute.bin").string(), true, work / "absolute.bin"},
        {(work / "link.bin").string(), true, work / "link.bin"},
        {(work / "missing.bin").string(), false, {}},
        {(work / "folder").string(), false, {}},
        {"program_data:../outside.bin", false, {}},
        {"cloud:save.dat", false, {}},
        {"data:save.bin", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(zk::DeleteFile(c.path), c.deleted);
        if (!c.gone.empty()) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(c.gone)));
        }
    }
    // What the refused and failed cases must leave alone.
    EXPECT_TRUE(fs::is_directory(work / "folder"));
    EXPECT_TRUE(fs::exists(work / "outside.bin"));
    EXPECT_TRUE(fs::exists(work / "target.bin")) << "a link is removed, not what it points at";
    EXPECT_TRUE(fs::exists(work / "cloud:save.dat"));
    EXPECT_TRUE(fs::exists(work / "data:save.bin"));
}
