// Loose folders: the walk that registers files, reads, writes and file
// operations of the file system on real folders.
#include "Tests/Core/FileSystem/FileSystemTestSupport.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <unistd.h>

namespace {

using fstest::GameFolder;
using zk::TestSupport::LogCapture;

// A file system over loose folders only (no packages), rooted at the given
// folders.
std::shared_ptr<zk::CFileSystem> MountLoose(const std::string& roots) {
    auto fs = std::make_shared<zk::CFileSystem>(
        fstest::MakeConfig({{"FileSystem.RootPaths", roots}, {"FileSystem.NoPacks", "1"}, {"CURRENT_LANGUAGE", "en"}}));
    EXPECT_TRUE(fs->Initialize(false, false));
    return fs;
}

std::vector<std::string> FileNames(zk::IFileSystem& fs) {
    std::vector<std::string> names;
    fs.GetFileNames(names);
    return names;
}

TEST(LooseFolders, WalkSkipsExcludedEntriesAndLaterDuplicatesWin) {
    GameFolder folder;
    folder.Write("Game/a.png", "first a");
    folder.Write("Game/Thumbs.db", "x");
    folder.Write("Game/.svn/entries.txt", "x");
    folder.Write("Game/sub/b.txt", "b");
    folder.Write("Game/sub2/a.png", "second a");
    folder.Write("Game/sub2/deeper/c.txt", "c");
    LogCapture log;
    auto fs = MountLoose(folder.Path("Game"));
    EXPECT_EQ(FileNames(*fs), (std::vector<std::string>{"b.txt", "a.png", "c.txt"}));
    EXPECT_EQ(fstest::ReadAll(fs->ReadStream("A.PNG", false)), "second a");
    EXPECT_EQ(fs->GetFilePath("a.png"), folder.Path("Game/sub2/a.png"));
    EXPECT_EQ(fs->GetFileSize("c.txt"), 1u);
    EXPECT_FALSE(fs->HasFile("Thumbs.db"));
    EXPECT_FALSE(fs->HasFile("entries.txt"));
    EXPECT_TRUE(log.Has('w', "File \"a.png\" is duplicate found at \"" + folder.Path("Game/sub2") +
                                 "\\a.png\". Original file is located at \"" + folder.Path("Game/a.png") + "\"."));

    // A rescan with a report lists the same duplicate there.
    std::shared_ptr<zk::IStream> memory = zk::MemoryStream::Create("report");
    fs->Rescan(zk::StreamWriter::Create(memory, false));
    memory->Seek(0, zk::SeekBegin);
    EXPECT_EQ(zk::StreamReader::Create(memory, false)->ReadAll(),
              "<h3>Duplicated files</h3><b>a.png</b>: " + folder.Path("Game/sub2") + "\\a.png, " +
                  folder.Path("Game/a.png") + "</br>");
    EXPECT_EQ(fs->GetFileCount(), 3u);
}

TEST(LooseFolders, ReadStreamFallsBackToSafeRelativePathsOnly) {
    GameFolder folder;
    folder.Write("Game/known.txt", "known");
    auto fs = MountLoose(folder.Path("Game"));

    // A relative path beside the executable, like every engine path.
    const std::string relativeFolder = "fs-direct-" + std::to_string(getpid());
    const std::string besideExecutable = zk::GetExecutableFolder() + relativeFolder;
    std::filesystem::create_directories(besideExecutable);
    std::ofstream(besideExecutable + "/x.txt") << "outside";

    struct Case {
        std::string name;
        const char* content;  // null: no reader
        char kind;
        std::string message;
    };
    const std::vector<Case> cases = {
        {relativeFolder + "/x.txt", "outside", 'w',
         "File \"" + relativeFolder + "/x.txt\" does not exists. Searching outside of file system..."},
        {relativeFolder + "\\X.TXT", "outside", 'w',
         "File \"" + relativeFolder + "\\X.TXT\" does not exists. Searching outside of file system..."},
        {"missing/none.txt", nullptr, 'e', "File \"missing/none.txt\" does not exists."},
        {folder.Path("Game/known.txt"), nullptr, 'e',
         "Refused to open \"" + folder.Path("Game/known.txt") + "\": data may only name files inside the game folder"},
        {relativeFolder + "/../" + relativeFolder + "/x.txt", nullptr, 'e', ""},
        {"C:\\Windows\\win.ini", nullptr, 'e', ""},
        {"http://example.com/x", nullptr, 'e', ""},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::shared_ptr<zk::IStreamReader> reader = fs->ReadStream(c.name, false);
        EXPECT_EQ(reader != nullptr, c.content != nullptr) << c.name;
        if (reader && c.content) {
            EXPECT_EQ(reader->ReadAll(), c.content);
        }
        if (!c.message.empty()) {
            EXPECT_TRUE(log.Has(c.kind, c.message)) << c.name;
        }
        bool kindLogged = false;
        for (const zk::TestSupport::CapturedLogEntry& line : log.Entries()) kindLogged |= line.kind == c.kind;
        EXPECT_TRUE(kindLogged) << c.name;
        LogCapture quiet;
        fs->ReadStream(c.name);  // the quiet form logs no missing file
        for (const zk::TestSupport::CapturedLogEntry& line : quiet.Entries())
            EXPECT_EQ(line.message.find("does not exists"), std::string::npos);
    }
    std::filesystem::remove_all(besideExecutable);

    auto empty = MountLoose(folder.Path("NoSuchFolder"));
    LogCapture log;
    EXPECT_FALSE(empty->ReadStream("known.txt", false));
    EXPECT_TRUE(log.Has('e', "File system does not contain any file."));
    EXPECT_FALSE(empty->ReadStream("", false));
}

TEST(LooseFolders, WriteStreamFlagsAndTheirErrors) {
    GameFolder folder;
    folder.Write("Game/saves/old.txt", "old");
    folder.Write("Game/other.txt", "other");
    auto fs = MountLoose(folder.Path("Game"));
    const std::string inside = folder.Path("Game/saves");
    const std::string outside = folder.Path("Elsewhere");

    struct Case {
        std::string name, folder;
        uint32_t flags;
        std::string error;
    };
    const std::vector<Case> refused = {
        {"x.txt", "", zk::OutsideRootdirs,
         "WriteStream failed (file: x.txt). OutsideRootdirs flag set, but path is empty."},
        {"x.txt", inside, zk::OutsideRootdirs,
         "WriteStream failed (file: x.txt). OutsideRootdirs flag set, but path \"" + inside + "\" is in root path."},
        {"old.txt", outside, zk::OutsideRootdirs,
         "WriteStream failed (file: old.txt). OutsideRootdirs flag set, but file exists in root path: " + inside +
             "/old.txt"},
        {"x.txt", inside, zk::AllowDuplicateInRoots,
         "WriteStream failed (file: x.txt). Can't set AllowDuplicateInRoots without OutsideRootdirs flag."},
        {"x.txt", "", zk::ForceNewPath, "WriteStream failed (file: x.txt). ForceNewPath flag set, but path is empty."},
        {"x.txt", outside, 0,
         "WriteStream failed (file: x.txt). OutsideRootdirs flag not set, but path \"" + outside +
             "\" isn't in root path."},
        {"x.txt", "", 0,
         "Path is empty. Writable stream for \"x.txt\" cannot be created. Don't know where to save file."},
    };
    for (const Case& c : refused) {
        LogCapture log;
        EXPECT_FALSE(fs->WriteStream(c.name, c.folder, c.flags)) << c.error;
        EXPECT_TRUE(log.Has('e', c.error)) << c.error;
    }

    // A registered loose file is rewritten where it was found, whatever
    // folder is given, and keeps one entry.
    fs->WriteStream("OLD.txt", folder.Path("Game"), 0)->WriteCString("rewritten");
    EXPECT_EQ(fstest::ReadFileBytes(inside + "/old.txt"), "rewritten");
    EXPECT_FALSE(std::filesystem::exists(folder.Path("Game/OLD.txt")));
    EXPECT_EQ(fs->GetFileCount(), 2u);
    EXPECT_FALSE(fs->WriteStream("old.txt", inside, zk::NoOverwrite));
    fs->WriteStream("old.txt", "", zk::Append)->WriteCString("+more");
    EXPECT_EQ(fstest::ReadFileBytes(inside + "/old.txt"), "rewritten+more");

    // A new file is registered; ForceNewPath moves a registered one.
    ASSERT_TRUE(fs->WriteStream("new.txt", inside + "/deep/", 0));
    EXPECT_EQ(fs->GetFilePath("new.txt"), inside + "/deep/new.txt");
    fs->WriteStream("other.txt", inside, zk::ForceNewPath)->WriteCString("moved");
    EXPECT_FALSE(std::filesystem::exists(folder.Path("Game/other.txt")));
    EXPECT_EQ(fs->GetFilePath("other.txt"), inside + "/other.txt");
    EXPECT_EQ(fs->GetFileCount(), 3u);

    // Outside the roots: written, never registered.
    fs->WriteStream("log.txt", outside, zk::OutsideRootdirs)->WriteCString("out");
    EXPECT_EQ(fstest::ReadFileBytes(outside + "/log.txt"), "out");
    EXPECT_FALSE(fs->HasFile("log.txt"));
    EXPECT_FALSE(fs->WriteStream("log.txt", outside, zk::OutsideRootdirs | zk::NoOverwrite));
    EXPECT_TRUE(fs->WriteStream("old.txt", outside, zk::OutsideRootdirs | zk::AllowDuplicateInRoots));
}

// Writes stay inside the search folders however the folder or the name is
// spelled: ".." segments are resolved before the containment test.
TEST(LooseFolders, WritesCannotLeaveTheSearchFoldersThroughDotDot) {
    GameFolder folder;
    folder.Write("Game/saves/old.txt", "old");
    auto fs = MountLoose(folder.Path("Game"));
    const std::string game = folder.Path("Game");
    const std::string escaped = folder.Path("Escaped");
    struct Case {
        std::string name, folder;
        std::string landsAt;  // where the file would end up
    };
    const Case cases[] = {
        {"x.txt", game + "/../Escaped", escaped + "/x.txt"},
        {"y.txt", game + "/saves/../../Escaped", escaped + "/y.txt"},
        {"../../Escaped/z.txt", game + "/saves", escaped + "/z.txt"},
        {"../w.txt", game, folder.Path("w.txt")},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(fs->WriteStream(c.name, c.folder, 0)) << c.name << " in " << c.folder;
        EXPECT_FALSE(std::filesystem::exists(c.landsAt)) << c.landsAt;
        EXPECT_FALSE(log.Empty()) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(escaped));
    EXPECT_FALSE(fs->CreateDirectoryInRoots(game + "/saves/../../Escaped"));
    EXPECT_FALSE(std::filesystem::exists(escaped));
    // Dot segments that stay inside are fine.
    ASSERT_TRUE(fs->WriteStream("inner.txt", game + "/saves/../saves", 0));
    EXPECT_TRUE(std::filesystem::exists(game + "/saves/inner.txt"));
}

// Names written into the search folders come from data and tools: a
// symbolic link at a folder below a search folder, at the file or at its
// temporary name refuses the write (logged) and nothing outside is written.
// Save packages are written the same way.
TEST(LooseFolders, WritesRefuseSymbolicLinksBelowTheSearchFolders) {
    GameFolder folder;
    folder.Write("Game/saves/old.txt", "old");
    folder.Write("Outside/victim.txt", "victim");
    const std::string game = folder.Path("Game");
    const std::string outside = folder.Path("Outside");
    std::filesystem::create_directory_symlink(outside, game + "/linked");
    std::filesystem::create_symlink(outside + "/victim.txt", game + "/saves/planted.txt");
    std::filesystem::create_symlink(outside + "/victim.txt", game + "/saves/fresh.txt.saving");
    auto fs = MountLoose(game);
    struct Case {
        std::string name, folder;
        uint32_t flags;
        std::string line;
    };
    const Case cases[] = {
        {"x.txt", game + "/linked", 0,
         "Refused to write file " + game + "/linked/x.txt: " + game + "/linked is a symbolic link"},
        {"x.txt", game + "/linked/deeper", 0,
         "Refused to write file " + game + "/linked/deeper/x.txt: " + game + "/linked is a symbolic link"},
        {"planted.txt", game + "/saves", zk::ForceNewPath,
         "Refused to write file " + game + "/saves/planted.txt: " + game + "/saves/planted.txt is a symbolic link"},
        {"planted.txt", game + "/saves", zk::ForceNewPath | zk::Append,
         "Refused to write file " + game + "/saves/planted.txt: " + game + "/saves/planted.txt is a symbolic link"},
        {"fresh.txt", game + "/saves", 0,
         "Refused to write file " + game + "/saves/fresh.txt: " + game + "/saves/fresh.txt.saving is a symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " in " + c.folder);
        LogCapture log;
        EXPECT_FALSE(fs->WriteStream(c.name, c.folder, c.flags));
        EXPECT_TRUE(log.Has('e', c.line)) << (log.Empty() ? "" : log.Entries().back().message);
    }
    EXPECT_FALSE(fs->CopyFile("old.txt", game + "/linked/copy.txt"));
    EXPECT_FALSE(std::filesystem::exists(outside + "/copy.txt"));
    {
        std::filesystem::create_symlink(outside + "/victim.txt", game + "/saves/slot.mor");
        LogCapture log;
        zk::CPackageCreator creator("slot", game + "/saves/", false, true);
        EXPECT_FALSE(creator.HasPackage());
        EXPECT_FALSE(creator.SavePackage());
        EXPECT_TRUE(log.Has('e', "Refused to write package " + game + "/saves/slot.mor: " + game +
                                     "/saves/slot.mor is a symbolic link"));
    }
    EXPECT_EQ(fstest::ReadFileBytes(outside + "/victim.txt"), "victim");
    std::vector<std::string> outsideNames;
    for (const auto& entry : std::filesystem::directory_iterator(outside))
        outsideNames.push_back(entry.path().filename().string());
    EXPECT_EQ(outsideNames, std::vector<std::string>{"victim.txt"});
    // Without links the same writes go through.
    fs->WriteStream("x.txt", game + "/saves/deeper", 0)->WriteCString("written");
    EXPECT_EQ(fstest::ReadFileBytes(game + "/saves/deeper/x.txt"), "written");
}

TEST(LooseFolders, SearchFolderQueries) {
    GameFolder folder;
    folder.Write("Data/Levels/level.xml", "l");
    struct Case {
        const char* searchFolder;
        bool inside;
    };
    for (const Case& c : {Case{"data", true}, Case{"DATA/levels", true}, Case{"Data/Lev", false}, Case{"Dat", false}}) {
        if (!c.inside) folder.MakeFolder(c.searchFolder);  // the others resolve to Data/Levels in any case
        auto fs = MountLoose(folder.Path(c.searchFolder));
        std::vector<std::string> searched;
        fs->GetSearchDirectories(searched);
        ASSERT_EQ(searched, std::vector<std::string>{folder.Path(c.searchFolder)});
        EXPECT_EQ(fs->IsInSearchDirectories(folder.Path("Data/Levels")), c.inside) << c.searchFolder;
        EXPECT_EQ(fs->CreateDirectoryInRoots(folder.Path("Data/Levels/made")), c.inside) << c.searchFolder;
        EXPECT_EQ(std::filesystem::exists(folder.Path("Data/Levels/made")), c.inside) << c.searchFolder;
        std::filesystem::remove_all(folder.Path("Data/Levels/made"));
    }
    folder.Write("Game/x.txt", "x");
    folder.Write("Game_de/y.txt", "y");
    auto fs = std::make_shared<zk::CFileSystem>(fstest::MakeConfig(
        {{"FileSystem.RootPaths", folder.Path("Game")}, {"FileSystem.NoPacks", "1"}, {"CURRENT_LANGUAGE", "de"}}));
    ASSERT_TRUE(fs->Initialize(false, false));
    EXPECT_EQ(fs->GetSearchDirectoryOf("X.TXT"), folder.Path("Game"));
    EXPECT_EQ(fs->GetSearchDirectoryOf("y.txt"), folder.Path("Game_de"));
    EXPECT_EQ(fs->GetSearchDirectoryOf("none.txt"), "");
    EXPECT_TRUE(fs->IsInLanguagePackage("y.txt"));
    EXPECT_FALSE(fs->IsInLanguagePackage("x.txt"));
    std::vector<std::string> roots;
    fs->GetRootPaths(roots);
    EXPECT_EQ(roots, std::vector<std::string>{folder.Path("Game")});
}

TEST(LooseFolders, FindFilesByPatternAndExtension) {
    GameFolder folder;
    for (const char* name : {"Game/Hero.PNG", "Game/hero_walk.png", "Game/music.ogg", "Game/README", "Game/a.Png.txt"})
        folder.Write(name, "12345");
    auto fs = MountLoose(folder.Path("Game"));
    zk::FileRecordList found = {{"kept", 1}};
    fs->FindFiles("^hero", found, false);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1].first, folder.Path("Game/hero_walk.png"));
    EXPECT_EQ(found[1].second, 5u);
    fs->FindFiles("^[Hh]ero", found, true);
    EXPECT_EQ(found.size(), 2u);
    LogCapture log;
    fs->FindFiles("([", found, true);
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(log.Empty());

    fs->FindFilesByExtension({"png", "OGG"}, found, true);
    std::vector<std::string> paths;
    for (const auto& record : found) paths.push_back(record.first);
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{zk::ToLower(folder.Path("Game/hero.png")),
                                               zk::ToLower(folder.Path("Game/hero_walk.png")),
                                               zk::ToLower(folder.Path("Game/music.ogg"))}));
}

TEST(LooseFolders, CopyMoveAndDelete) {
    GameFolder folder;
    folder.Write("Game/source.txt", "payload");
    folder.Write("Game/trash/a.txt", "a");
    folder.Write("Game/trash/sub/b.txt", "b");
    auto fs = MountLoose(folder.Path("Game"));
    EXPECT_TRUE(fs->CopyFile("SOURCE.TXT", folder.Path("copy.txt")));
    EXPECT_EQ(fstest::ReadFileBytes(folder.Path("copy.txt")), "payload");
    LogCapture log;
    EXPECT_FALSE(fs->CopyFile("absent.txt", folder.Path("copy2.txt")));
    EXPECT_TRUE(log.Has('e', "Copied failed! Can't open source file: absent.txt"));
    EXPECT_FALSE(fs->CopyFile("source.txt", folder.Path("no/such/folder/c.txt")));
    EXPECT_TRUE(log.Has('e', "Copied failed! Can't create destination file: " + folder.Path("no/such/folder/c.txt")));

    EXPECT_TRUE(fs->MoveFile(folder.Path("copy.txt"), folder.Path("moved.txt")));
    EXPECT_TRUE(std::filesystem::exists(folder.Path("moved.txt")));
    EXPECT_TRUE(fs->DeleteFile(folder.Path(""), "moved.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("moved.txt")));

    fs->ClearDirectory(folder.Path("Game/trash"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path("Game/trash")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("Game/trash/sub")));
    fs->DeleteDirectory(folder.Path("Game/trash"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("Game/trash")));
}

}  // namespace
