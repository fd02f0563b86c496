// Creating, testing and emptying real folders in a temporary tree, and the
// routing of "http:" paths to the registered storage.
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Platform/StorageRegistry.h"

#include "Tests/ZarnelKernel/Paths/Sandbox.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

namespace fs = std::filesystem;
using namespace ZarnelTest;
using namespace zk::Internal;

namespace {

class Directories : public ::testing::Test {
protected:
    HomeSandbox sandbox;
    std::string Path(const std::string& relative) const { return sandbox.Root() + "/" + relative; }
    void WriteFile(const std::string& relative) const { std::ofstream(Path(relative)) << "x"; }
};

TEST_F(Directories, CreateDirResultCodes) {
    fs::create_directories(Path("existing"));
    WriteFile("file");
    const std::pair<std::string, int> cases[] = {
        {Path("fresh"), CreateDirDone},        {Path("existing"), CreateDirDone},
        {Path("existing/"), CreateDirDone},    {Path("missing/child"), CreateDirParentMissing},
        {Path("file/child"), CreateDirFailed}, {"", CreateDirParentMissing},
    };
    for (const auto& [path, code] : cases) EXPECT_EQ(CreateDir(path), code) << path;
    EXPECT_TRUE(fs::is_directory(Path("fresh")));
}

TEST_F(Directories, CreateDirFullPathCreatesEveryMissingParent) {
    LogCapture log;
    CreateDirFullPath(Path("one/two/three/four/five"));
    EXPECT_TRUE(fs::is_directory(Path("one/two/three/four/five")));
    CreateDirFullPath(Path("one\\2\\3\\4\\5\\"));
    EXPECT_TRUE(fs::is_directory(Path("one/2/3/4/5")));
    CreateDirFullPath(Path("one/two/three/four/five"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Directories, ReadOnlyParentIsAccessDeniedWithoutLogLine) {
    // Permissions do not stop root, so root uses sysfs, which refuses new
    // folders to everyone.
    std::string parent;
    const bool ownFolder = geteuid() != 0;
    if (!ownFolder) {
        if (!fs::is_directory("/sys/kernel")) GTEST_SKIP() << "running as root without sysfs";
        parent = "/sys/kernel";
    } else {
        parent = Path("locked");
        fs::create_directories(parent);
        chmod(parent.c_str(), 0555);
    }
    LogCapture log;
    EXPECT_EQ(CreateDir(parent + "/zarnel"), CreateDirAccessDenied);
    CreateDirFullPath(parent + "/zarnel/a/b");
    EXPECT_FALSE(fs::exists(parent + "/zarnel"));
    EXPECT_TRUE(log.Entries().empty());
    // Only the test's own folder gets its mode back; a system folder is
    // never touched.
    if (ownFolder) chmod(parent.c_str(), 0755);
}

TEST_F(Directories, CreateDirFullPathLogsOtherFailures) {
    WriteFile("file");
    LogCapture log;
    CreateDirFullPath(Path("file/sub"));
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, 'e');
    EXPECT_EQ(entries[0].function, "zk::Internal::CreateDirFullPath");
    EXPECT_EQ(entries[0].message, "Failed to create directory.");
}

TEST_F(Directories, IsDirectoryAndIsFile) {
    fs::create_directories(Path("folder"));
    WriteFile("folder/file.txt");
    fs::create_directory_symlink(Path("folder"), Path("link"));
    struct Case {
        std::string path;
        bool directory;
        bool file;
    };
    const Case cases[] = {
        {Path("folder"), true, false},
        {Path("folder/"), true, false},
        {Path("folder\\"), true, false},
        {Path("folder\\file.txt"), false, true},
        {Path("link"), true, false},
        {Path("missing"), false, false},
        {"/", true, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zk::IsDirectory(c.path), c.directory) << c.path;
        EXPECT_EQ(zk::IsFile(c.path), c.file) << c.path;
    }
}

TEST_F(Directories, DeleteDirectoryContentsKeepsDotFoldersAndNeverFollowsLinks) {
    fs::create_directories(Path("tree/sub/deeper"));
    fs::create_directories(Path("tree/.git/objects"));
    fs::create_directories(Path("outside"));
    WriteFile("tree/a.txt");
    WriteFile("tree/.hidden");
    WriteFile("tree/sub/b.txt");
    WriteFile("tree/sub/deeper/c.txt");
    WriteFile("tree/.git/config");
    WriteFile("outside/keep.txt");
    fs::create_directory_symlink(Path("outside"), Path("tree/linked-folder"));
    fs::create_directory_symlink(Path("outside"), Path("tree/sub/linked-folder"));
    fs::create_symlink(Path("outside/keep.txt"), Path("tree/linked-file"));

    EXPECT_TRUE(zk::DeleteDirectoryContents(Path("tree"), false));
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(Path("tree")))
        left.push_back(fs::relative(entry.path(), Path("tree")).string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".git", ".git/config", ".git/objects"}));
    EXPECT_TRUE(fs::exists(Path("outside/keep.txt"))) << "a link's target must survive";

    EXPECT_FALSE(zk::DeleteDirectoryContents(Path("tree"), true)) << ".git is still inside";
    EXPECT_TRUE(fs::exists(Path("tree/.git/config")));

    fs::create_directories(Path("plain/sub"));
    WriteFile("plain/sub/x");
    EXPECT_TRUE(zk::DeleteDirectoryContents(Path("plain\\"), true));
    EXPECT_FALSE(fs::exists(Path("plain")));

    EXPECT_FALSE(zk::DeleteDirectoryContents(Path("missing"), false));
    EXPECT_FALSE(zk::DeleteDirectoryContents(Path("missing"), true));
    EXPECT_TRUE(fs::exists(Path("outside/keep.txt")));
}

// A storage kept in memory: folders must have their parent, names are either
// a folder or a file.
class MemoryStorage : public zk::VirtualFileSystem::IStorage {
public:
    std::map<std::string, int> entries;

    bool CreateDirectory(const std::string& path) override {
        std::string name = Normal(path);
        size_t slash = name.rfind('/');
        if (slash != std::string::npos && Kind(name.substr(0, slash)) != zk::VirtualFileSystem::StatKindDirectory)
            return false;
        int kind = Kind(name);
        if (kind == zk::VirtualFileSystem::StatKindFile) return false;
        entries[name] = zk::VirtualFileSystem::StatKindDirectory;
        return true;
    }
    bool Remove(const std::string& path) override { return entries.erase(Normal(path)) == 1; }
    bool Stat(const std::string& path, zk::VirtualFileSystem::StatInfo& info) override {
        int kind = Kind(Normal(path));
        if (kind == zk::VirtualFileSystem::StatKindNone) return false;
        info.path = "/" + Normal(path);
        info.kind = kind;
        return true;
    }

private:
    static std::string Normal(std::string path) {
        while (!path.empty() && path.back() == '/') path.pop_back();
        return path;
    }
    int Kind(const std::string& name) const {
        auto found = entries.find(name);
        return found == entries.end() ? zk::VirtualFileSystem::StatKindNone : found->second;
    }
};

class ScopedStorage {
public:
    explicit ScopedStorage(zk::VirtualFileSystem::IStorage* storage) { zk::SetHttpStorage(storage); }
    ~ScopedStorage() { zk::SetHttpStorage(nullptr); }
};

TEST(HttpPaths, StripHttpScheme) {
    const std::pair<const char*, const char*> cases[] = {
        {"http:a/b", "a/b"},      {"http:", ""}, {"HTTP:a", nullptr}, {"https://a", nullptr},
        {"data:http:a", nullptr}, {"", nullptr},
    };
    for (const auto& [path, expected] : cases) {
        const char* stripped = zk::StripHttpScheme(path);
        if (expected)
            EXPECT_STREQ(stripped, expected) << path;
        else
            EXPECT_EQ(stripped, nullptr) << path;
    }
    EXPECT_EQ(zk::StripHttpScheme(nullptr), nullptr);
}

TEST(HttpPaths, WithoutStorageNothingExistsAndFoldersAreDenied) {
    ASSERT_EQ(zk::GetHttpStorage(), nullptr);
    EXPECT_EQ(CreateDir("http:saves"), CreateDirAccessDenied);
    EXPECT_FALSE(zk::IsDirectory("http:saves"));
    EXPECT_FALSE(zk::IsFile("http:saves/a"));
    LogCapture log;
    CreateDirFullPath("http:saves/a/b");
    EXPECT_TRUE(log.Entries().empty());
}

TEST(HttpPaths, GoToTheRegisteredStorage) {
    MemoryStorage storage;
    storage.entries["taken"] = zk::VirtualFileSystem::StatKindFile;
    ScopedStorage registration(&storage);
    EXPECT_EQ(zk::GetHttpStorage(), &storage);

    EXPECT_EQ(CreateDir("http:saves"), CreateDirDone);
    EXPECT_EQ(CreateDir("http:missing/child/"), CreateDirParentMissing);
    EXPECT_EQ(CreateDir("http:taken"), CreateDirFailed);
    EXPECT_EQ(CreateDir("http:taken/"), CreateDirFailed) << "one trailing separator is not a parent";

    CreateDirFullPath("http:deep/er/est");
    EXPECT_TRUE(zk::IsDirectory("http:deep/er/est"));
    EXPECT_TRUE(zk::IsDirectory("http:saves"));
    EXPECT_FALSE(zk::IsFile("http:saves"));
    EXPECT_TRUE(zk::IsFile("http:taken"));
    EXPECT_FALSE(zk::IsDirectory("http:taken"));
    EXPECT_FALSE(zk::IsDirectory("http:nothing"));
}

}  // namespace
