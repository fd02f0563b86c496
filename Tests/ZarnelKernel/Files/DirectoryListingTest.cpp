// Directory listings of real folders, with hidden entries, special files and
// symbolic links, flat and recursive.

#include "Tests/ZarnelKernel/Files/FileTestSupport.h"
#include "ZarnelKernel/Source/File/Generic/DirectoryListing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <tuple>

using namespace zk;
namespace fs = std::filesystem;

namespace {

using Listed = std::vector<std::tuple<std::string, int, uint32_t>>;

Listed Entries(const DirectoryListing& listing) {
    Listed listed;
    if (listing.entries)
        for (const DirectoryEntry& entry : *listing.entries) listed.emplace_back(entry.name, entry.kind, entry.size);
    return listed;
}

class Listing : public testing::Test {
protected:
    void SetUp() override {
        root = host.Data() + "tree";
        ZarnelTest::WriteFileBytes(root + "/a.txt", "abc");
        ZarnelTest::WriteFileBytes(root + "/B/c.bin", "12345");
        ZarnelTest::WriteFileBytes(root + "/B/.hidden.txt", "h");
        ZarnelTest::WriteFileBytes(root + "/B/D/e.txt", "e");
        ZarnelTest::WriteFileBytes(root + "/.git/config", "x");
        fs::create_symlink(root, root + "/loop");
        fs::create_symlink(root + "/a.txt", root + "/link.txt");
        fs::create_symlink(root + "/missing", root + "/dangling");
        ASSERT_EQ(mkfifo((root + "/fifo").c_str(), 0600), 0);
    }

    FileTest::TempFolder temp;
    FileTest::FolderHost host{temp};
    std::string root;
};

}  // namespace

TEST_F(Listing, FlatAndRecursiveListingsOfOneTree) {
    const Listed flat = {
        {"B", DirectoryEntryFolder, 0},
        {"a.txt", DirectoryEntryFile, 3},
        {"link.txt", DirectoryEntryFile, 3},
        {"loop", DirectoryEntryFolder, 0},
    };
    // A linked folder is listed but not entered, so the loop ends.
    const Listed recursive = {
        {"B", DirectoryEntryFolder, 0},     {"B/D", DirectoryEntryFolder, 0}, {"B/D/e.txt", DirectoryEntryFile, 1},
        {"B/c.bin", DirectoryEntryFile, 5}, {"a.txt", DirectoryEntryFile, 3}, {"link.txt", DirectoryEntryFile, 3},
        {"loop", DirectoryEntryFolder, 0},
    };
    for (const std::string& path : {root, root + "/", std::string("program_data:tree")}) {
        SCOPED_TRACE(path);
        DirectoryListing listFlat(path, false);
        EXPECT_EQ(listFlat.path, path);
        EXPECT_FALSE(listFlat.recursive);
        EXPECT_EQ(listFlat.index, -1);
        ASSERT_NE(listFlat.entries, nullptr);
        EXPECT_EQ(Entries(listFlat), flat);

        DirectoryListing listDeep(path, true);
        EXPECT_TRUE(listDeep.recursive);
        EXPECT_EQ(Entries(listDeep), recursive);
    }
}

TEST_F(Listing, MissingFoldersFilesAndHiddenOnlyFolders) {
    EXPECT_EQ(DirectoryListing(root + "/none", false).entries, nullptr);
    EXPECT_EQ(DirectoryListing(root + "/a.txt", true).entries, nullptr);
    EXPECT_EQ(DirectoryListing("program_data:../tree", false).entries, nullptr);

    // A hidden folder can still be listed by its own name.
    EXPECT_EQ(Entries(DirectoryListing(root + "/.git", true)), (Listed{{"config", DirectoryEntryFile, 1}}));
    ZarnelTest::WriteFileBytes(root + "/only/.secret", "s");
    DirectoryListing onlyHidden(root + "/only", false);
    ASSERT_NE(onlyHidden.entries, nullptr);
    EXPECT_TRUE(onlyHidden.entries->empty());
}
