// Resource packages written by the engine's writer (and a few assembled by
// hand), verified, mounted and read back from real files.
#include "Core/Source/FileSystem/PackageFileStream.h"
#include "Core/Source/FileSystem/PackageLoader.h"
#include "Tests/Core/FileSystem/FileSystemTestSupport.h"

#include <thread>

namespace {

using fstest::Files;
using fstest::GameFolder;
using zk::TestSupport::LogCapture;

const Files kThreeFiles = {{"alpha.txt", "first file"}, {"empty.bin", ""}, {"Beta.PNG", fstest::PatternBytes(70000, 2)}};

std::shared_ptr<zk::CFileSystem> MakeFileSystem() {
    return std::make_shared<zk::CFileSystem>(fstest::MakeConfig({}));
}

TEST(PackageRoundTrip, EveryWriterModeVerifiesMountsAndReadsBack) {
    struct Mode {
        bool encrypt, hash;
    };
    for (const Mode mode : {Mode{false, false}, Mode{false, true}, Mode{true, false}, Mode{true, true}}) {
        SCOPED_TRACE(testing::Message() << "encrypt " << mode.encrypt << " hash " << mode.hash);
        GameFolder folder;
        const std::string package = folder.Path("Save");
        ASSERT_TRUE(fstest::WritePackage(package, kThreeFiles, mode.encrypt, mode.hash));
        const std::string bytes = fstest::ReadFileBytes(package + ".mor");
        // Only the first four bytes tell a scrambled package from a plain one.
        EXPECT_EQ(bytes.compare(0, 4, std::string("mor\0", 4)) == 0, !mode.encrypt);

        auto fs = MakeFileSystem();
        bool opened = false;
        EXPECT_TRUE(fs->VerifyPackage(package, opened));
        EXPECT_TRUE(opened);
        ASSERT_TRUE(fs->LoadPackage(package, true));
        ASSERT_EQ(fs->GetFileCount(), 3u);
        for (const auto& [name, data] : kThreeFiles) {
            EXPECT_EQ(fs->GetFileSize(name), data.size()) << name;
            EXPECT_EQ(fstest::ReadAll(fs->ReadStream(name, false)), data) << name;
            EXPECT_EQ(fstest::ReadAll(fs->ReadStream(name, true)), data) << name;
        }
        EXPECT_EQ(fs->GetFilePath("beta.png"), "Beta.PNG");
        EXPECT_TRUE(fs->DeletePackage(package));
        EXPECT_FALSE(std::filesystem::exists(package + ".mor"));
        EXPECT_FALSE(fs->UnloadPackage(package));
    }
}

TEST(PackageWriter, LayoutOfEntriesAndTrailer) {
    GameFolder folder;
    ASSERT_TRUE(fstest::WritePackage(folder.Path("none"), {}, false, false));
    const std::string empty = fstest::ReadFileBytes(folder.Path("none.mor"));
    ASSERT_EQ(empty.size(), zk::kPackageHeaderSize + zk::kPackageTrailerSize);
    EXPECT_EQ(empty.compare(12, 18, "Paczka danych MORL"), 0);

    ASSERT_TRUE(fstest::WritePackage(folder.Path("three"), kThreeFiles, false, true));
    const std::string bytes = fstest::ReadFileBytes(folder.Path("three.mor"));
    uint32_t position = zk::kPackageHeaderSize;
    for (const auto& [name, data] : kThreeFiles) {
        zk::SPackageEntry entry;
        std::memcpy(&entry, bytes.data() + position, sizeof(entry));
        EXPECT_STREQ(entry.name, name.c_str());
        EXPECT_EQ(entry.offset, position + zk::kPackageEntrySize);
        EXPECT_EQ(entry.size, data.size());
        EXPECT_EQ(bytes.compare(entry.offset, data.size(), data), 0);
        position = entry.offset + entry.size;
    }
    EXPECT_EQ(position + zk::kPackageTrailerSize, bytes.size());
    // The stored digest is the digest of everything before the trailer.
    zk::CPackageHash hash;
    uint32_t start = 0, digest = 0;
    std::memcpy(&digest, bytes.data() + position, 4);
    std::memcpy(&start, bytes.data() + position + 4, 4);
    ASSERT_LT(start, 20u);
    hash.Start(start);
    hash.Update(bytes.data(), position);
    EXPECT_EQ(hash.GetValue(), digest);
    EXPECT_FALSE(std::filesystem::exists(folder.Path("three.mor.part")));
}

TEST(PackageWriter, SourceNamesLoseTheirFoldersAndLongNamesAreRefused) {
    GameFolder folder;
    zk::CPackageCreator creator(folder.Path("names"), "", false, true);
    auto source = [](const std::string& name, const std::string& data) {
        return zk::MemoryStream::Create(data.data(), static_cast<uint32_t>(data.size()), false, true, name.c_str());
    };
    EXPECT_TRUE(creator.AddFile(source("a/x.png", "from a")));
    EXPECT_TRUE(creator.AddFile(source("b\\x.png", "from b")));
    LogCapture log;
    EXPECT_FALSE(creator.AddFile(source(std::string(256, 'n'), "too long")));
    EXPECT_TRUE(creator.SavePackage());
    EXPECT_FALSE(creator.AddFile(source("late.txt", "x")));
    EXPECT_FALSE(creator.SavePackage());
    EXPECT_TRUE(log.Has('e', "Null package stream!"));

    auto fs = MakeFileSystem();
    ASSERT_TRUE(fs->LoadPackage(folder.Path("names"), true));
    EXPECT_EQ(fs->GetFileCount(), 1u);
    EXPECT_EQ(fstest::ReadAll(fs->ReadStream("x.png")), "from b");
    EXPECT_TRUE(log.Has('e', "File 'x.png' already exist in package '" + folder.Path("names") + "'"));
}

TEST(PackageWriter, AnUnsavedPackageLeavesThePreviousFileAlone) {
    GameFolder folder;
    ASSERT_TRUE(fstest::WritePackage(folder.Path("slot"), {{"old.txt", "old save"}}, false, true));
    {
        zk::CPackageCreator creator(folder.Path("slot"), "", false, true);
        ASSERT_TRUE(creator.AddFile(zk::MemoryStream::Create("new", 3, false, true, "new.txt")));
    }  // destroyed without SavePackage
    auto fs = MakeFileSystem();
    ASSERT_TRUE(fs->LoadPackage(folder.Path("slot"), true));
    EXPECT_EQ(fstest::ReadAll(fs->ReadStream("old.txt")), "old save");
    EXPECT_FALSE(fs->HasFile("new.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("slot.mor.part")));
}

TEST(PackageVerification, OneFlippedByteFailsAndMarkersAlwaysPass) {
    GameFolder folder;
    ASSERT_TRUE(fstest::WritePackage(folder.Path("save"), kThreeFiles, false, true));
    std::string bytes = fstest::ReadFileBytes(folder.Path("save.mor"));
    bytes[zk::kPackageHeaderSize + zk::kPackageEntrySize + 3] ^= 0x01;  // a byte of "first file"
    folder.Write("save.mor", bytes);

    auto fs = MakeFileSystem();
    bool opened = false;
    EXPECT_FALSE(fs->VerifyPackage(folder.Path("save"), opened));
    EXPECT_TRUE(opened);
    LogCapture log;
    EXPECT_FALSE(fs->LoadPackage(folder.Path("save"), true));
    EXPECT_TRUE(log.Has('e', "Package is corrupted: " + folder.Path("save")));
    EXPECT_EQ(fs->GetFileCount(), 0u);
    // Without verification the damaged package still mounts.
    EXPECT_TRUE(fs->LoadPackage(folder.Path("save"), false));

    // A package without digest passes whatever its contents.
    ASSERT_TRUE(fstest::WritePackage(folder.Path("plain"), kThreeFiles, false, false));
    bytes = fstest::ReadFileBytes(folder.Path("plain.mor"));
    bytes[300] ^= 0x40;
    folder.Write("plain.mor", bytes);
    EXPECT_TRUE(fs->VerifyPackage(folder.Path("plain"), opened));

    EXPECT_FALSE(fs->VerifyPackage(folder.Path("missing"), opened));
    EXPECT_FALSE(opened);
}

TEST(PackageVerification, StartIndexBeyondTheTableCountsAsTheLastIndex) {
    GameFolder folder;
    std::string bytes = fstest::BuildTablePackage({{"a.txt", "abc"}});
    const uint32_t covered = static_cast<uint32_t>(bytes.size()) - 8;
    zk::CPackageHash hash;
    hash.Start(19);
    hash.Update(bytes.data(), covered);
    fstest::PutU32(bytes, covered, hash.GetValue());
    fstest::PutU32(bytes, covered + 4, 25);
    folder.Write("p.mor", bytes);
    bool opened = false;
    EXPECT_TRUE(MakeFileSystem()->VerifyPackage(folder.Path("p"), opened));
    hash.Start(0);
    hash.Update(bytes.data(), covered);
    fstest::PutU32(bytes, covered, hash.GetValue());
    folder.Write("p.mor", bytes);
    EXPECT_FALSE(MakeFileSystem()->VerifyPackage(folder.Path("p"), opened));
}

TEST(PackageReader, TableLayoutWithDuplicateAndZeroLengthEntries) {
    GameFolder folder;
    folder.Write("table.mor",
                 fstest::BuildTablePackage({{"one.txt", "first"}, {"zero.dat", ""}, {"ONE.txt", "second one"}}));
    auto fs = MakeFileSystem();
    LogCapture log;
    ASSERT_TRUE(fs->LoadPackage(folder.Path("table"), true));
    EXPECT_EQ(fs->GetFileCount(), 2u);
    EXPECT_EQ(fstest::ReadAll(fs->ReadStream("one.txt")), "second one");
    EXPECT_EQ(fs->GetFilePath("one.txt"), "ONE.txt");
    std::vector<std::string> names;
    fs->GetFileNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"ONE.txt", "zero.dat"}));  // the entry kept its place
    EXPECT_TRUE(log.Has('e', "File 'ONE.txt' already exist in package '" + folder.Path("table") + "'"));

    std::shared_ptr<zk::IStreamReader> zero = fs->ReadStream("zero.dat");
    ASSERT_TRUE(zero);
    char byte = 0;
    EXPECT_TRUE(zero->GetStream()->IsEOF());
    EXPECT_EQ(zero->GetStream()->Read(&byte, 1), 0u);
}

TEST(PackageReader, SeekAndReadStayInsideTheFile) {
    GameFolder folder;
    ASSERT_TRUE(fstest::WritePackage(folder.Path("p"), {{"a.txt", "0123456789"}, {"b.txt", "next"}}, true, true));
    auto fs = MakeFileSystem();
    ASSERT_TRUE(fs->LoadPackage(folder.Path("p"), true));
    std::shared_ptr<zk::IStreamReader> reader = fs->ReadStream("a.txt");  // closes its stream when it goes
    ASSERT_TRUE(reader);
    std::shared_ptr<zk::IStream> stream = reader->GetStream();
    char buffer[32] = {};

    struct Step {
        int32_t offset;
        int origin;
        bool ok;
        uint32_t position;
    };
    const Step steps[] = {{4, 0, true, 4}, {2, 1, true, 6}, {-3, 2, true, 7}, {0, 2, true, 10},
                          {1, 2, false, 10}, {11, 0, false, 10}, {-11, 1, false, 10}, {0, 7, false, 10}};
    for (const Step& step : steps) {
        EXPECT_EQ(stream->Seek(step.offset, step.origin), step.ok) << step.offset << "/" << step.origin;
        EXPECT_EQ(stream->Tell(), step.position);
    }
    EXPECT_EQ(stream->Read(buffer, sizeof(buffer)), 0u);
    ASSERT_TRUE(stream->Seek(7, 0));
    EXPECT_EQ(stream->Read(buffer, sizeof(buffer)), 3u);  // never past the file into the next entry
    EXPECT_EQ(std::string(buffer, 3), "789");
    EXPECT_EQ(stream->Write("x", 1), 0u);
    EXPECT_FALSE(stream->SetSize(1));
    EXPECT_STREQ(stream->GetName(), "a.txt");
    stream->Close();
    EXPECT_EQ(stream->GetSize(), 0u);
    EXPECT_FALSE(stream->Seek(0, 0));
    EXPECT_EQ(stream->Read(buffer, 1), 0u);
}

TEST(PackageReader, DamagedPackagesAreRefusedOrSkippedWithAnError) {
    const std::string good = fstest::BuildTablePackage({{"a.txt", "aaaa"}, {"b.txt", "bbbb"}});
    std::string unterminated = fstest::BuildTablePackage({{std::string(256, 'u'), "data"}, {"ok.txt", "fine"}});
    struct Case {
        const char* label;
        std::string bytes;
        bool mounts;
        uint32_t files;
    };
    std::string offsetPastEnd = fstest::BuildTablePackage({{"a.txt", "aaaa", 1u << 30}, {"b.txt", "bbbb"}});
    std::string sizePastEnd = fstest::BuildTablePackage({{"a.txt", "aaaa", -1, 0xFFFFFFF0ll}, {"b.txt", "bbbb"}});
    std::string inlineTooLong;
    {
        GameFolder scratch;
        fstest::WritePackage(scratch.Path("i"), {{"a.txt", "aaaa"}, {"b.txt", "bbbb"}}, false, false);
        inlineTooLong = fstest::ReadFileBytes(scratch.Path("i.mor"));
        fstest::PutU32(inlineTooLong, zk::kPackageHeaderSize + 260, 1u << 28);  // first entry's size
    }
    const Case cases[] = {
        {"empty file", "", false, 0},
        {"shorter than a trailer", "mor", false, 0},
        {"header only", good.substr(0, zk::kPackageHeaderSize), false, 0},
        {"truncated table", good.substr(0, zk::kPackageHeaderSize + 100) + std::string(8, '\0'), false, 0},
        {"impossible entry count", fstest::BuildTablePackage({{"a.txt", "aaaa"}}, 0x7FFFFFFF), false, 0},
        {"offset past the end", offsetPastEnd, true, 1},
        {"size past the end", sizePastEnd, true, 1},
        {"name without terminator", unterminated, true, 1},
        {"inline entry longer than the file", inlineTooLong, true, 0},
        {"foreign first bytes", "ZIP!" + good.substr(4), true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameFolder folder;
        folder.Write("bad.mor", c.bytes);
        auto fs = MakeFileSystem();
        LogCapture log;
        EXPECT_EQ(fs->LoadPackage(folder.Path("bad"), false), c.mounts);
        EXPECT_EQ(fs->GetFileCount(), c.files);
        bool logged = false;
        for (const zk::TestSupport::CapturedLogEntry& line : log.Entries()) logged |= line.kind == 'e';
        EXPECT_EQ(logged, c.label != std::string("foreign first bytes"));
        std::vector<std::string> names;
        fs->GetFileNames(names);
        for (const std::string& name : names) EXPECT_EQ(fstest::ReadAll(fs->ReadStream(name)).size(), fs->GetFileSize(name));
    }
}

TEST(PackageReader, FourThreadsReadDifferentFilesOfOnePackage) {
    GameFolder folder;
    Files files;
    for (int i = 0; i < 4; ++i) files.push_back({"file" + std::to_string(i) + ".bin", fstest::PatternBytes(300000 + i * 777, i + 10)});
    for (const bool scrambled : {false, true}) {
        ASSERT_TRUE(fstest::WritePackage(folder.Path("shared"), files, scrambled, true));
        auto fs = MakeFileSystem();
        ASSERT_TRUE(fs->LoadPackage(folder.Path("shared"), true));
        std::vector<std::string> results(4);
        std::vector<std::thread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([&, i] {
                // Many small reads interleave the threads' seeks on the one
                // package file.
                std::string collected;
                for (int round = 0; round < 3; ++round) {
                    std::shared_ptr<zk::IStreamReader> reader = fs->ReadStream(files[i].first);
                    if (!reader) return;
                    collected.clear();
                    char piece[997];
                    while (uint32_t got = reader->GetStream()->Read(piece, sizeof(piece))) collected.append(piece, got);
                }
                results[i] = collected;
            });
        }
        for (std::thread& thread : threads) thread.join();
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(results[i] == files[i].second) << "file " << i << " scrambled " << scrambled;
    }
}

TEST(PackageReader, FilesOfAnUnloadedPackageReadNothing) {
    GameFolder folder;
    ASSERT_TRUE(fstest::WritePackage(folder.Path("p"), {{"a.txt", "content"}}, false, true));
    auto fs = MakeFileSystem();
    ASSERT_TRUE(fs->LoadPackage(folder.Path("p"), true));
    std::shared_ptr<zk::IStreamReader> open = fs->ReadStream("a.txt");
    ASSERT_TRUE(open);
    ASSERT_TRUE(fs->MovePackage(folder.Path("p"), folder.Path("q")));
    LogCapture log;
    char buffer[8];
    EXPECT_EQ(open->GetStream()->Read(buffer, sizeof(buffer)), 0u);
    EXPECT_TRUE(fs->HasFile("a.txt"));  // the entry stays registered
    EXPECT_FALSE(fs->ReadStream("a.txt"));
    EXPECT_FALSE(log.Empty());
    // The moved package mounts again under its new name.
    ASSERT_TRUE(fs->LoadPackage(folder.Path("q"), true));
    EXPECT_EQ(fstest::ReadAll(fs->ReadStream("a.txt")), "content");
}

TEST(PackageHash, DigestDependsOnStartIndexAndEveryByte) {
    zk::CPackageHash a, b;
    a.Start(3);
    b.Start(3);
    a.UpdateString("package bytes");
    b.Update("package bytes", 13);
    EXPECT_EQ(a.GetValue(), b.GetValue());
    b.Start(4);
    b.UpdateString("package bytes");
    EXPECT_NE(a.GetValue(), b.GetValue());
    a.Reset();
    a.UpdateU32(0x04030201u);
    b.Reset();
    const uint8_t bytes[4] = {1, 2, 3, 4};
    b.Update(bytes, 4);
    EXPECT_EQ(a.GetValue(), b.GetValue());
    a.Start(100);
    EXPECT_EQ(a.GetStartIndex(), 19u);
    for (int i = 0; i < 200; ++i) {
        a.Randomize();
        EXPECT_LT(a.GetStartIndex(), 20u);
    }
}

}  // namespace
