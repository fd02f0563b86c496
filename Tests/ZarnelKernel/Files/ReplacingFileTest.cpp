// Files written through a temporary file below a trusted folder, on a real
// disk: symbolic links the test plants at the target, at the temporary name
// and at folders of the name refuse the write with a log line, and nothing
// outside the folder changes; writes without links replace the target whole
// or leave it as it was.

#include "Tests/ZarnelKernel/Files/FileTestSupport.h"
#include "ZarnelKernel/Source/File/Generic/ReplacingFile.h"

#include <algorithm>

namespace FileTest {
namespace {

using ::ZK_NS::ReplaceOptions;
using ::ZK_NS::ReplacingFile;
using ::ZK_NS::TestSupport::LogCapture;

// A trusted game folder and, beside it, an outside folder holding a victim.
class ReplacingFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Game());
        ASSERT_TRUE(ZarnelTest::WriteFileBytes(Outside() + "/victim.txt", "victim"));
        m_Options.what = "test file";
    }
    std::string Game() const { return m_Root / "game"; }
    std::string Outside() const { return m_Root / "outside"; }
    std::vector<std::string> OutsideEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(Outside())) names.push_back(entry.path().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    bool Write(const std::string& name, const std::string& bytes) {
        return ::ZK_NS::WriteReplacing(Game(), name, bytes.data(), bytes.size(), m_Options);
    }

    TempFolder m_Root{"zarnel-replacing"};
    ReplaceOptions m_Options;
};

TEST_F(ReplacingFileTest, LinksBelowTheTrustedFolderRefuseTheWrite) {
    struct Case {
        const char* label;
        const char* name;        // written below the game folder
        const char* link;        // planted below the game folder
        const char* linkTarget;  // below the test's root
        const char* target;      // the file the log line names
        bool createFolders;
    };
    const Case cases[] = {
        {"link at the target", "save.txt", "save.txt", "outside/victim.txt", "save.txt", false},
        {"dangling link at the target", "save.txt", "save.txt", "outside/new.txt", "save.txt", false},
        {"link at the temporary name", "save.txt", "save.txt.saving", "outside/victim.txt", "save.txt", false},
        {"dangling link at the temporary name", "save.txt", "save.txt.saving", "outside/new.txt", "save.txt", false},
        {"linked folder", "sub/save.txt", "sub", "outside", "sub/save.txt", false},
        {"linked folder, folders made on the way", "sub/deeper/save.txt", "sub", "outside", "sub/deeper/save.txt",
         true},
        {"linked folder below a real one", "real/sub/save.txt", "real/sub", "outside", "real/sub/save.txt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(Game());
        fs::create_directories(Game() + "/real");
        const std::vector<std::string> before = OutsideEntries();
        fs::create_symlink(m_Root / c.linkTarget, Game() + "/" + c.link);
        m_Options.createFolders = c.createFolders;
        LogCapture log;
        EXPECT_FALSE(ReplacingFile::Create(Game(), c.name, m_Options));
        EXPECT_FALSE(Write(c.name, "written"));
        const std::string line = "Refused to write test file " + Game() + "/" + c.target + ": " + Game() + "/" +
                                 c.link + " is a symbolic link";
        EXPECT_EQ(log.Messages('e'), (std::vector<std::string>{line, line}));
        EXPECT_EQ(ZarnelTest::ReadFileBytes(Outside() + "/victim.txt"), "victim");
        EXPECT_EQ(OutsideEntries(), before);
        EXPECT_TRUE(fs::is_symlink(Game() + "/" + c.link));
    }
}

// A link planted while the file is written still refuses its replacement.
TEST_F(ReplacingFileTest, ALinkPlantedDuringTheWriteRefusesTheCommit) {
    ASSERT_TRUE(Write("save.txt", "first"));
    std::shared_ptr<ReplacingFile> file = ReplacingFile::Create(Game(), "save.txt", m_Options);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Write("second", 6), 6u);
    fs::remove(Game() + "/save.txt");
    fs::create_symlink(Outside() + "/victim.txt", Game() + "/save.txt");
    LogCapture log;
    EXPECT_FALSE(file->Commit());
    EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"Refused to write test file " + Game() +
                                                          "/save.txt: " + Game() + "/save.txt is a symbolic link"});
    EXPECT_EQ(ZarnelTest::ReadFileBytes(Outside() + "/victim.txt"), "victim");
    EXPECT_FALSE(ExistsRaw(Game() + "/save.txt.saving"));
}

TEST_F(ReplacingFileTest, WritesReplaceTheTargetWholeOrLeaveItAsItWas) {
    // A new file, in folders made on the way; nothing is left under the
    // temporary name.
    m_Options.createFolders = true;
    ASSERT_TRUE(Write("a/b/save.txt", "first"));
    EXPECT_EQ(ZarnelTest::ReadFileBytes(Game() + "/a/b/save.txt"), "first");
    EXPECT_FALSE(ExistsRaw(Game() + "/a/b/save.txt.saving"));
    // Written in pieces, with a seek back, and committed by closing.
    {
        std::shared_ptr<ReplacingFile> file = ReplacingFile::Create(Game(), "a/b/save.txt", m_Options);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->GetTargetPath(), Game() + "/a/b/save.txt");
        EXPECT_EQ(file->GetTemporaryPath(), Game() + "/a/b/save.txt.saving");
        EXPECT_EQ(file->Write("xxcond", 6), 6u);
        EXPECT_TRUE(file->Seek(0, ::ZK_NS::SeekBegin));
        EXPECT_EQ(file->Write("se", 2), 2u);
        EXPECT_EQ(file->GetSize(), 6u);
        // Until then the previous file stays.
        EXPECT_EQ(ZarnelTest::ReadFileBytes(Game() + "/a/b/save.txt"), "first");
        file->Close();
    }
    EXPECT_EQ(ZarnelTest::ReadFileBytes(Game() + "/a/b/save.txt"), "second");
    // Abandoned, or let go without a commit: the previous file stays.
    for (bool abandon : {true, false}) {
        std::shared_ptr<ReplacingFile> file = ReplacingFile::Create(Game(), "a/b/save.txt", m_Options);
        ASSERT_TRUE(file);
        file->Write("third", 5);
        if (abandon) file->Abandon();
        file.reset();
        EXPECT_EQ(ZarnelTest::ReadFileBytes(Game() + "/a/b/save.txt"), "second") << abandon;
        EXPECT_FALSE(ExistsRaw(Game() + "/a/b/save.txt.saving")) << abandon;
    }
    // A regular file a dead write left under the temporary name is replaced.
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(Game() + "/a/b/save.txt.saving", "leftover"));
    ASSERT_TRUE(Write("a/b/save.txt", "fourth"));
    EXPECT_EQ(ZarnelTest::ReadFileBytes(Game() + "/a/b/save.txt"), "fourth");
    // Folders and files are found ignoring letter case, as the file layer
    // finds them; ".." that stays inside the folder is taken by name.
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(Game() + "/Maps/Cellar.TXT", "old"));
    ASSERT_TRUE(Write("maps/x/../cellar.txt", "new"));
    EXPECT_EQ(ZarnelTest::ReadFileBytes(Game() + "/Maps/Cellar.TXT"), "new");
    EXPECT_FALSE(ExistsRaw(Game() + "/maps"));
}

TEST_F(ReplacingFileTest, NamesThatLeaveTheFolderOrMissingFoldersFail) {
    struct Case {
        const char* name;
        const char* line;
    };
    const Case cases[] = {
        {"../outside/victim.txt",
         "Refused to write test file {game}/../outside/victim.txt: the name leaves its folder"},
        {"a/../../victim.txt", "Refused to write test file {game}/a/../../victim.txt: the name leaves its folder"},
        {"/etc/victim.txt", "Refused to write test file /etc/victim.txt: the name leaves its folder"},
        {"", "Refused to write test file {game}/: the name leaves its folder"},
        {"missing/save.txt",
         "Can't write test file {game}/missing/save.txt: the folder {game}/missing cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(Write(c.name, "written"));
        std::string line = c.line;
        for (size_t at = line.find("{game}"); at != std::string::npos; at = line.find("{game}"))
            line.replace(at, 6, Game());
        EXPECT_EQ(log.Messages('e'), std::vector<std::string>{line});
        EXPECT_EQ(ZarnelTest::ReadFileBytes(Outside() + "/victim.txt"), "victim");
    }
}

// Writes that must land together: staged first, renamed later.
TEST_F(ReplacingFileTest, StagedFilesReplaceTheirTargetsOnlyWithoutLinks) {
    ASSERT_TRUE(Write("one.txt", "old one"));
    std::shared_ptr<ReplacingFile> file = ReplacingFile::Create(Game(), "one.txt", m_Options);
    ASSERT_TRUE(file);
    file->Write("new one", 7);
    ASSERT_TRUE(file->Stage());
    file.reset();
    EXPECT_EQ(ZarnelTest::ReadFileBytes(Game() + "/one.txt.saving"), "new one");
    EXPECT_EQ(ZarnelTest::ReadFileBytes(Game() + "/one.txt"), "old one");
    {
        LogCapture log;
        EXPECT_TRUE(::ZK_NS::ReplaceWithTemporary(Game(), "one.txt", m_Options));
        // Nothing staged any more: no rename and no log line.
        EXPECT_FALSE(::ZK_NS::ReplaceWithTemporary(Game(), "one.txt", m_Options));
        EXPECT_TRUE(log.Messages('e').empty());
    }
    EXPECT_EQ(ZarnelTest::ReadFileBytes(Game() + "/one.txt"), "new one");

    ASSERT_TRUE(ZarnelTest::WriteFileBytes(Game() + "/two.txt.saving", "staged"));
    fs::create_symlink(Outside() + "/victim.txt", Game() + "/two.txt");
    LogCapture log;
    EXPECT_FALSE(::ZK_NS::ReplaceWithTemporary(Game(), "two.txt", m_Options));
    EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"Refused to write test file " + Game() +
                                                          "/two.txt: " + Game() + "/two.txt is a symbolic link"});
    EXPECT_TRUE(fs::is_symlink(Game() + "/two.txt"));
    EXPECT_EQ(ZarnelTest::ReadFileBytes(Outside() + "/victim.txt"), "victim");
}

TEST_F(ReplacingFileTest, AppendingFollowsNoLinkEither) {
    for (int i = 0; i < 2; ++i) {
        std::shared_ptr<::ZK_NS::IStream> file = ::ZK_NS::OpenAppending(Game(), "log.txt", m_Options);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->Write("line\n", 5), 5u);
    }
    EXPECT_EQ(ZarnelTest::ReadFileBytes(Game() + "/log.txt"), "line\nline\n");
    fs::create_symlink(Outside() + "/victim.txt", Game() + "/linked.txt");
    LogCapture log;
    EXPECT_FALSE(::ZK_NS::OpenAppending(Game(), "linked.txt", m_Options));
    EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"Refused to write test file " + Game() +
                                                          "/linked.txt: " + Game() + "/linked.txt is a symbolic link"});
    EXPECT_EQ(ZarnelTest::ReadFileBytes(Outside() + "/victim.txt"), "victim");
}

}  // namespace
}  // namespace FileTest
