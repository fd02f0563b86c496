// The private copy's zip reader over archives made by Python's zipfile, and
// entries read the way the promotion library reads them: a window over the
// archive, behind a raw deflate stream when compressed.
#include "Tests/ZarnelKernel/Compression/TestSupport.h"

#include "ZarnelKernel/Source/File/Generic/FileStream.h"
#include "ZarnelKernel/Source/IO/Compression/DeflateStream.h"
#include "ZarnelKernel/Source/IO/Compression/RangeStream.h"
#include "ZarnelKernel/Source/IO/Zip/ZipEntries.h"
#include "ZarnelKernel/Source/IO/Zip/ZipReader.h"

#include <thread>

using namespace zkprv;
using namespace testsupport;

namespace {

std::shared_ptr<IStream> OpenArchive(const std::string& name) {
    return FileStream::Create(std::string(FIXTURE_DIR) + "/" + name, FileModeRead, FileLocationExecutable,
                              FileBufferingAuto);
}

std::shared_ptr<IStream> OpenEntry(const std::shared_ptr<IStream>& archive, const ZipEntryInfo& entry, Mutex* lock) {
    auto window = RangeStream::Create(archive, entry.dataOffset, entry.compressedSize, lock, true);
    if (!window || !entry.compressed) return window;
    return DeflateStream::Create(window, false);
}

struct Expected {
    const char* name;
    const char* original;  // file under entries/
    bool compressed;
};

// Walks with the iterator calls: the names seen and the code that ended the walk.
std::pair<std::vector<std::string>, int> Walk(const std::shared_ptr<IStream>& archive) {
    std::vector<std::string> names;
    std::shared_ptr<zip_iterator_t> iterator;
    int code = zip_first_entry(archive, iterator);
    while (iterator && code == ZipOk) {
        names.push_back(iterator->name);
        code = zip_next_entry(iterator);
    }
    EXPECT_FALSE(iterator) << "the walk always ends with an empty iterator";
    return {names, code};
}

}  // namespace

TEST(ZipReader, ListsAndReadsArchivesMadeByZipfile) {
    const std::vector<Expected> three = {
        {"alpha.txt", "alpha.txt", true}, {"beta.bin", "beta.bin", false}, {"gamma/delta.txt", "delta.txt", true}};
    const std::vector<Expected> one = {{"alpha.txt", "alpha.txt", true}};
    const std::pair<const char*, std::vector<Expected>> archives[] = {
        {"three.zip", three},
        {"comment100.zip", one},  // end record 122 bytes before the end
        {"comment150.zip", one},
        {"comment1000.zip", one},  // found only in a later search window
    };
    for (const auto& [file, expected] : archives) {
        auto archive = OpenArchive(file);
        ASSERT_TRUE(archive) << file;
        std::vector<ZipEntryInfo> entries(5);  // earlier contents are replaced
        ASSERT_TRUE(ListZipEntries(archive, entries)) << file;
        ASSERT_EQ(entries.size(), expected.size()) << file;
        for (size_t i = 0; i < entries.size(); ++i) {
            const Bytes original = ReadFixture(std::string("entries/") + expected[i].original);
            EXPECT_EQ(entries[i].name, expected[i].name) << file;
            EXPECT_EQ(entries[i].compressed, expected[i].compressed) << file << " " << entries[i].name;
            EXPECT_EQ(entries[i].uncompressedSize, original.size()) << file << " " << entries[i].name;
            auto entry = OpenEntry(archive, entries[i], nullptr);
            ASSERT_TRUE(entry);
            EXPECT_EQ(ReadAll(*entry, 1000), original) << file << " " << entries[i].name;
        }
    }
}

// The entries of one archive read at once from several threads, as the
// promotion library does, with the archive's shared lock.
TEST(ZipReader, EntriesOfOneArchiveReadFromThreeThreads) {
    auto archive = OpenArchive("three.zip");
    std::vector<ZipEntryInfo> entries;
    ASSERT_TRUE(ListZipEntries(archive, entries));
    ASSERT_EQ(entries.size(), 3u);
    const char* originals[] = {"alpha.txt", "beta.bin", "delta.txt"};
    Mutex lock;
    std::vector<Bytes> results(3);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < 3; ++i) {
        threads.emplace_back([&, i] {
            for (int round = 0; round < 20; ++round) {
                auto entry = OpenEntry(archive, entries[i], &lock);
                if (!entry) return;
                results[i] = ReadAll(*entry, 97);
                if (results[i] != ReadFixture(std::string("entries/") + originals[i])) return;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(results[i], ReadFixture(std::string("entries/") + originals[i])) << originals[i];
}

TEST(ZipReader, RefusesDamagedArchivesWithTheirCodes) {
    struct Case {
        const char* file;
        std::vector<std::string> names;  // listed before the walk ended
        int code;                        // that ended the walk
    };
    const Case cases[] = {
        {"short21.bin", {}, ZipNotAnArchive},
        {"not-a-zip.bin", {}, ZipNotAnArchive},
        {"empty.zip", {}, ZipNotAnArchive},  // an end record alone lists nothing
        {"spanned.zip", {}, ZipMultiDisk},
        {"directory-outside.zip", {}, ZipReadFailed},
        {"local-outside.zip", {}, ZipReadFailed},
        {"damaged-local.zip", {"alpha.txt"}, ZipNotAnArchive},
        {"data-outside.zip", {"alpha.txt", "beta.bin"}, ZipReadFailed},
    };
    for (const Case& c : cases) {
        auto archive = OpenArchive(c.file);
        ASSERT_TRUE(archive) << c.file;
        const auto [names, code] = Walk(archive);
        EXPECT_EQ(names, c.names) << c.file;
        EXPECT_EQ(code, c.code) << c.file;

        std::vector<ZipEntryInfo> entries(2);
        EXPECT_FALSE(ListZipEntries(archive, entries)) << c.file;
        EXPECT_EQ(entries.size(), c.names.size()) << c.file << ": entries before the failure stay";
    }
    std::shared_ptr<zip_iterator_t> iterator;
    EXPECT_EQ(zip_first_entry(nullptr, iterator), ZipReadFailed);
    EXPECT_FALSE(iterator);
}

TEST(ZipReader, IteratorOfOneEntryArchive) {
    auto archive = StreamOf(ReadFixture("comment150.zip"));
    std::shared_ptr<zip_iterator_t> iterator;
    ASSERT_EQ(zip_first_entry(archive, iterator), ZipOk);
    ASSERT_TRUE(iterator);
    EXPECT_EQ(iterator->name, "alpha.txt");
    EXPECT_EQ(iterator->method, 8);
    EXPECT_EQ(iterator->uncompressedSize, 3000u);
    EXPECT_EQ(zip_next_entry(iterator), ZipOk);
    EXPECT_FALSE(iterator);
    EXPECT_EQ(zip_next_entry(iterator), ZipNoIterator);
}

// Names are the central directory's bytes, untouched: no path handling here.
TEST(ZipReader, NamesComeRawFromTheCentralDirectory) {
    struct Case {
        const char* file;
        const char* name;
        const char* content;
    };
    for (const Case c :
         {Case{"other-local-name.zip", "alpha.txt", nullptr}, Case{"dotdot.zip", "../escape.txt", "outside"}}) {
        auto archive = OpenArchive(c.file);
        std::vector<ZipEntryInfo> entries;
        ASSERT_TRUE(ListZipEntries(archive, entries)) << c.file;
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries[0].name, c.name);
        if (c.content) {
            auto entry = OpenEntry(archive, entries[0], nullptr);
            const Bytes data = ReadAll(*entry);
            EXPECT_EQ(std::string(data.begin(), data.end()), c.content);
        }
    }
}
