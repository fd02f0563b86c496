// Resource packages written by the engine's writer (and a few assembled by
// hand), verified, mounted and read back from real files.
#include "Core/Source/FileSystem/PackageFileStream.h"
#include "Core/Source/FileSystem/PackageLoader.h"
#include "Tests/Core/FileSystem/FileSystemTestSupport.h"
#include "Tests/Support/Core/ReferencePackageDigest.h"

#include <thread>

namespace {

using fstest::Files;
using fstest::GameFolder;
using zk::TestSupport::LogCapture;

const Files kThreeFiles = {
    {"alpha.txt", "first file"}, {"empty.bin", ""}, {"Beta.PNG", fstest::PatternBytes(70000, 2)}};

std::shared_ptr<zk::CFileSystem> MakeFileSystem() { return std::make_shared<zk::CFileSystem>(fstest::MakeConfig({})); }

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
    EXPECT_EQ(ZarnelTest::ReferencePackageDigest(bytes.substr(0, position), start), digest);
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
    const std::string intact = fstest::ReadFileBytes(folder.Path("save.mor"));
    std::string bytes = intact;
    const size_t flipped = zk::kPackageHeaderSize + zk::kPackageEntrySize + 3;  // a byte of "first file"
    ASSERT_EQ(bytes[flipped], 's');
    bytes[flipped] ^= 0x01;
    folder.Write("save.mor", bytes);
    // Exactly that byte differs, and the digest of the damaged bytes no
    // longer matches the stored one.
    const std::string damaged = fstest::ReadFileBytes(folder.Path("save.mor"));
    ASSERT_EQ(damaged.size(), intact.size());
    for (size_t i = 0; i < intact.size(); ++i) EXPECT_EQ(damaged[i] != intact[i], i == flipped) << i;
    const size_t covered = intact.size() - zk::kPackageTrailerSize;
    uint32_t stored = 0, start = 0;
    std::memcpy(&stored, intact.data() + covered, 4);
    std::memcpy(&start, intact.data() + covered + 4, 4);
    EXPECT_EQ(ZarnelTest::ReferencePackageDigest(intact.substr(0, covered), start), stored);
    EXPECT_NE(ZarnelTest::ReferencePackageDigest(damaged.substr(0, covered), start), stored);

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
    const Step steps[] = {{4, 0, true, 4},   {2, 1, true, 6},    {-3, 2, true, 7},    {0, 2, true, 10},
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
        for (const std::string& name : names)
            EXPECT_EQ(fstest::ReadAll(fs->ReadStream(name)).size(), fs->GetFileSize(name));
    }
}

TEST(PackageReader, FourThreadsReadDifferentFilesOfOnePackage) {
    GameFolder folder;
    Files files;
    for (int i = 0; i < 4; ++i)
        files.push_back({"file" + std::to_string(i) + ".bin", fstest::PatternBytes(300000 + i * 777, i + 10)});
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
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(results[i] == files[i].second) << "file " << i << " scrambled " << scrambled;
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

TEST(PackageHash, MatchesTheStepByStepDigestForSeveralInputsAndStartIndices) {
    const std::string inputs[] = {
        "",
        "a",
        "package bytes",
        std::string("\0\x01\x7f\x80\xff\x1f\x20\x21", 8),
        fstest::PatternBytes(257, 5),  // wraps the table index many times, every byte value
    };
    for (const std::string& input : inputs) {
        for (const uint32_t start : {0u, 1u, 3u, 4u, 7u, 18u, 19u, 20u, 25u, 1000u}) {
            SCOPED_TRACE(testing::Message() << "length " << input.size() << " start " << start);
            const uint32_t expected = ZarnelTest::ReferencePackageDigest(input, start);
            zk::CPackageHash hash;
            hash.Start(start);
            EXPECT_EQ(hash.GetStartIndex(), std::min(start, 19u));
            hash.Update(input.data(), static_cast<uint32_t>(input.size()));
            EXPECT_EQ(hash.GetValue(), expected);
            // Fed in pieces, as the reader does chunk by chunk.
            hash.Start(start);
            for (size_t at = 0; at < input.size(); at += 3)
                hash.Update(input.data() + at, static_cast<uint32_t>(std::min<size_t>(3, input.size() - at)));
            EXPECT_EQ(hash.GetValue(), expected);
            hash.Start(start);
            hash.UpdateString(input);
            EXPECT_EQ(hash.GetValue(), expected);
        }
    }
    zk::CPackageHash hash;
    EXPECT_EQ(hash.GetValue(), zk::kPackageHashInitialValue);
    hash.UpdateString("profile");
    hash.Reset();
    EXPECT_EQ(hash.GetStartIndex(), 0u);
    EXPECT_EQ(hash.GetValue(), zk::kPackageHashInitialValue);
    hash.UpdateU32(0xA1B2C3D4u);  // little-endian bytes
    EXPECT_EQ(hash.GetValue(), ZarnelTest::ReferencePackageDigest("\xD4\xC3\xB2\xA1", 0));
}

TEST(PackageHash, FlippingAnyOneByteChangesTheDigest) {
    const std::string input = "saved game state, twenty-odd bytes";
    for (const uint32_t start : {0u, 11u, 19u}) {
        zk::CPackageHash hash;
        hash.Start(start);
        hash.UpdateString(input);
        const uint32_t intact = hash.GetValue();
        for (size_t at = 0; at < input.size(); ++at) {
            for (const unsigned char mask : {0x01, 0x80, 0x5a}) {
                std::string flipped = input;
                flipped[at] = static_cast<char>(flipped[at] ^ mask);
                ASSERT_NE(flipped, input);
                hash.Start(start);
                hash.UpdateString(flipped);
                EXPECT_NE(hash.GetValue(), intact) << "byte " << at << " mask " << int(mask) << " start " << start;
                EXPECT_EQ(hash.GetValue(), ZarnelTest::ReferencePackageDigest(flipped, start));
            }
        }
    }
}

TEST(PackageWriter, ScrambledBytesAreThePlainBytesXoredAndTheTrailerIsPlain) {
    GameFolder folder;
    // Without digest both trailers hold the markers, so the two files are
    // comparable byte by byte.
    ASSERT_TRUE(fstest::WritePackage(folder.Path("plain"), kThreeFiles, false, false));
    ASSERT_TRUE(fstest::WritePackage(folder.Path("scrambled"), kThreeFiles, true, false));
    const std::string plain = fstest::ReadFileBytes(folder.Path("plain.mor"));
    const std::string scrambled = fstest::ReadFileBytes(folder.Path("scrambled.mor"));
    ASSERT_EQ(scrambled.size(), plain.size());
    ASSERT_NE(zk::kPackageScrambleByte, 0);
    const size_t covered = plain.size() - zk::kPackageTrailerSize;
    ASSERT_EQ(plain.compare(0, 4, std::string(zk::kPackageMagic, 4)), 0);
    size_t mismatches = 0;
    for (size_t i = 0; i < covered; ++i) {
        const auto expected =
            static_cast<unsigned char>(static_cast<unsigned char>(plain[i]) ^ zk::kPackageScrambleByte);
        if (static_cast<unsigned char>(scrambled[i]) != expected && ++mismatches <= 5) ADD_FAILURE() << "byte " << i;
    }
    EXPECT_EQ(mismatches, 0u);
    std::string markers(8, '\0');
    fstest::PutU32(markers, 0, zk::kPackageNoDigestMarker);
    fstest::PutU32(markers, 4, zk::kPackageNoStartMarker);
    EXPECT_EQ(plain.substr(covered), markers);
    EXPECT_EQ(scrambled.substr(covered), markers);

    // With digest: the trailer holds the digest of the scrambled bytes as
    // stored and a start index below 20, both unscrambled.
    ASSERT_TRUE(fstest::WritePackage(folder.Path("sealed"), kThreeFiles, true, true));
    const std::string sealed = fstest::ReadFileBytes(folder.Path("sealed.mor"));
    ASSERT_EQ(sealed.size(), plain.size());
    EXPECT_EQ(sealed.substr(0, covered), scrambled.substr(0, covered));
    uint32_t digest = 0, start = 0;
    std::memcpy(&digest, sealed.data() + covered, 4);
    std::memcpy(&start, sealed.data() + covered + 4, 4);
    EXPECT_LT(start, 20u);
    EXPECT_EQ(digest, ZarnelTest::ReferencePackageDigest(sealed.substr(0, covered), start));

    // ScramblePackageBytes itself: every byte value, and twice is the identity.
    std::string all(256, '\0');
    for (int b = 0; b < 256; ++b) all[b] = static_cast<char>(b);
    std::string once = all;
    zk::ScramblePackageBytes(once.data(), static_cast<uint32_t>(once.size()));
    for (int b = 0; b < 256; ++b) EXPECT_EQ(static_cast<unsigned char>(once[b]), b ^ zk::kPackageScrambleByte) << b;
    zk::ScramblePackageBytes(once.data(), static_cast<uint32_t>(once.size()));
    EXPECT_EQ(once, all);

    // The reader unscrambles a package scrambled here, by hand, with the
    // trailer left plain.
    std::string table = fstest::BuildTablePackage({{"one.txt", "first"}, {"two.bin", fstest::PatternBytes(600, 3)}});
    for (size_t i = 0; i + zk::kPackageTrailerSize < table.size(); ++i)
        table[i] = static_cast<char>(static_cast<unsigned char>(table[i]) ^ zk::kPackageScrambleByte);
    folder.Write("byhand.mor", table);
    auto fs = MakeFileSystem();
    ASSERT_TRUE(fs->LoadPackage(folder.Path("byhand"), true));
    EXPECT_EQ(fs->GetFileCount(), 2u);
    EXPECT_EQ(fstest::ReadAll(fs->ReadStream("one.txt")), "first");
    EXPECT_EQ(fstest::ReadAll(fs->ReadStream("two.bin")), fstest::PatternBytes(600, 3));
}

}  // namespace
