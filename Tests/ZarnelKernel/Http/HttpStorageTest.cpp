// The HTTP-backed storage against the test server: the listing becomes a
// tree, files are downloaded on their first read, error answers are never
// taken as content, and the tree's own rules (readers and writers, removal,
// directories, iteration, one operation at a time).

#include "Tests/Support/HeapPeak.h"
#include "Tests/ZarnelKernel/Http/HttpTestSupport.h"
#include "ZarnelKernel/Source/File/Generic/VirtualFile.h"
#include "ZarnelKernel/Source/Network/HttpStorage.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Platform/StorageRegistry.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>

namespace ZarnelTest {
namespace {

using zk::HttpStorage;
using zk::VirtualFileSystem::IFile;
using zk::VirtualFileSystem::IIterator;
using zk::VirtualFileSystem::StatInfo;
using zk::VirtualFileSystem::StatKindDirectory;
using zk::VirtualFileSystem::StatKindFile;

// windowBits 15: zlib data ("deflate" as HTTP means it); 31: gzip.
std::string Compress(const std::string& text, int windowBits) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&stream, text.size()) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string ReadAll(IFile& file) {
    std::string bytes;
    char buffer[4096];
    for (int i = 0; i < 100000; ++i) {
        const uint32_t got = file.Read(buffer, sizeof buffer);
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    return bytes;
}

struct FileCloser {
    void operator()(IFile* file) const {
        if (file) file->Release();
    }
};
using FilePtr = std::unique_ptr<IFile, FileCloser>;

const char kListing[] =
    "12 2015-03-01 10:20:30 /a/b.png\r\n"
    "0 2015-03-01 10:20:30 /a/\n"
    "garbage\n"
    "\n"
    "5 2016-01-02 03:04:05 /c.txt\r"
    "0 2016-01-02 03:04:05 /empty/\n"
    "9 2016-01-02 03:04:05 /gone.txt\n"
    "4 2016-01-02 03:04:05 /deep/er/x.bin\n";

class HttpStorageTest : public HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        server.RouteBody("/", kListing, {{"Content-Type", "text/plain"}});
        server.RouteBody("/a/b.png", "twelve bytes");
        server.RouteBody("/c.txt", "fives");
        server.RouteBody("/deep/er/x.bin", "four");
        server.Route("/gone.txt", [](const HttpTestRequest&) {
            return HttpTestResponse::Text(404, "Not Found", "<html>not here</html>");
        });
    }

    std::unique_ptr<HttpStorage> Connected(const std::string& path = "/", const char* roots = nullptr) {
        auto storage = std::make_unique<HttpStorage>();
        EXPECT_TRUE(storage->Connect(server.Url(path).c_str(), roots));
        return storage;
    }

    static FilePtr Open(HttpStorage& storage, const std::string& path, int mode) {
        return FilePtr(storage.OpenFile(path, mode));
    }
};

TEST_F(HttpStorageTest, ListingBecomesTheTree) {
    LogCapture log;
    auto storage = Connected();
    StatInfo info;
    ASSERT_TRUE(storage->Stat("a/b.png", info));
    EXPECT_EQ(info.path, "/a/b.png");
    EXPECT_EQ(info.kind, StatKindFile);
    EXPECT_EQ(info.size, 12u);
    int64_t time = 0;
    ASSERT_TRUE(storage->GetFileTime("a/b.png", time));
    EXPECT_EQ(time, 1425205230);

    ASSERT_TRUE(storage->Stat("a", info));
    EXPECT_EQ(info.path, "/a/");
    EXPECT_EQ(info.kind, StatKindDirectory);
    EXPECT_EQ(info.size, 0u);
    ASSERT_TRUE(storage->Stat("deep/er", info));
    EXPECT_EQ(info.kind, StatKindDirectory);
    EXPECT_FALSE(storage->Stat("garbage", info));

    EXPECT_TRUE(log.Contains("HttpStorage:   Found 4 files, 2 directories, 7 total"));
    EXPECT_TRUE(log.Contains("HttpStorage:   1 unknown nodes, will be removed on next commit"));
    EXPECT_TRUE(log.Contains("HttpStorage:   Connected."));
    EXPECT_EQ(server.Requests().front().Header("Accept-Encoding"), "gzip, deflate");
    // Nothing but the listing was fetched.
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(HttpStorageTest, DestroyedStoragesGiveTheirNodesBack) {
    const auto nodesBefore = zk::HttpStorageTree::GetNodePoolCounts();
    const auto recordsBefore = zk::HttpStorageTree::GetFileRecordPoolCounts();
    {
        auto storage = Connected();
        ASSERT_TRUE(storage->CreateDirectory("made"));
        // Root, a, b.png, c.txt, empty, gone.txt, deep, er, x.bin and "made".
        EXPECT_EQ(zk::HttpStorageTree::GetNodePoolCounts().live, nodesBefore.live + 10);
        EXPECT_EQ(zk::HttpStorageTree::GetFileRecordPoolCounts().live, recordsBefore.live + 4);
        EXPECT_GE(zk::HttpStorageTree::GetNodePoolCounts().maximum, nodesBefore.live + 10);
    }
    EXPECT_EQ(zk::HttpStorageTree::GetNodePoolCounts().live, nodesBefore.live);
    EXPECT_EQ(zk::HttpStorageTree::GetFileRecordPoolCounts().live, recordsBefore.live);
    // A failed connection keeps nothing either.
    server.Route("/", [](const HttpTestRequest&) { return HttpTestResponse::Text(404, "Not Found", kListing); });
    HttpStorage failed;
    EXPECT_FALSE(failed.Connect(server.Url("/").c_str(), nullptr));
    EXPECT_EQ(zk::HttpStorageTree::GetNodePoolCounts().live, nodesBefore.live);
}

TEST_F(HttpStorageTest, FilesAreDownloadedOnFirstReadAndKept) {
    auto storage = Connected();
    EXPECT_EQ(server.RequestCount("/a/b.png"), 0u);
    {
        FilePtr file = Open(*storage, "x/../a/b.png", 0);
        ASSERT_TRUE(file);
        EXPECT_EQ(ReadAll(*file), "twelve bytes");
    }
    FilePtr again = Open(*storage, "a/b.png", 0);
    ASSERT_TRUE(again);
    EXPECT_EQ(ReadAll(*again), "twelve bytes");
    EXPECT_EQ(server.RequestCount("/a/b.png"), 1u);
    // Seeking, reading byte by byte and the end of the file.
    ASSERT_TRUE(again->Seek(-5, zk::SeekEnd));
    EXPECT_EQ(again->GetChar(), 'b');
    EXPECT_EQ(again->Tell(), 8u);
    EXPECT_FALSE(again->IsEOF());
    EXPECT_EQ(again->GetSize(), 12u);
}

TEST_F(HttpStorageTest, ErrorAnswerIsNeverCachedAsContent) {
    auto storage = Connected();
    EXPECT_FALSE(Open(*storage, "gone.txt", 0));
    EXPECT_EQ(server.RequestCount("/gone.txt"), 1u);
    // Still unloaded: the next open asks again, and the listing size stands.
    EXPECT_FALSE(Open(*storage, "gone.txt", 0));
    EXPECT_EQ(server.RequestCount("/gone.txt"), 2u);
    StatInfo info;
    ASSERT_TRUE(storage->Stat("gone.txt", info));
    EXPECT_EQ(info.size, 9u);
    // Once the server has it, it is read normally.
    server.RouteBody("/gone.txt", "back again");
    FilePtr file = Open(*storage, "gone.txt", 0);
    ASSERT_TRUE(file);
    EXPECT_EQ(ReadAll(*file), "back again");
}

TEST_F(HttpStorageTest, EncodedListingsAreDecodedBeforeParsing) {
    struct Case {
        const char* encoding;
        std::string body;
    };
    const Case cases[] = {
        {"gzip", Compress(kListing, 31)},
        {"deflate", Compress(kListing, 15)},
        {"br", kListing},  // unknown encodings are parsed as they come
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoding);
        server.RouteBody("/", c.body, {{"Content-Encoding", c.encoding}});
        auto storage = Connected();
        StatInfo info;
        ASSERT_TRUE(storage->Stat("a/b.png", info));
        EXPECT_EQ(info.size, 12u);
        EXPECT_TRUE(storage->Stat("deep/er/x.bin", info));
    }
}

TEST_F(HttpStorageTest, ListingFailuresLeaveTheStorageUnconnected) {
    struct Case {
        const char* name;
        HttpTestHandler handler;
    };
    const Case cases[] = {
        {"not found", [](const HttpTestRequest&) { return HttpTestResponse::Text(404, "Not Found", kListing); }},
        {"server error", [](const HttpTestRequest&) { return HttpTestResponse::Text(500, "Oops", kListing); }},
        {"corrupt gzip",
         [](const HttpTestRequest&) {
             HttpTestResponse response;
             response.body = Compress(kListing, 31).substr(0, 40);
             response.headers.emplace_back("Content-Encoding", "gzip");
             return response;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Route("/", c.handler);
        const size_t before = server.RequestCount("/");
        HttpStorage storage;
        EXPECT_FALSE(storage.Connect(server.Url("/").c_str(), nullptr));
        StatInfo info;
        EXPECT_FALSE(storage.Stat("a/b.png", info));
        EXPECT_FALSE(storage.OpenFile("a/b.png", 1));
        // Error answers are tried three times; a body that arrived whole once
        // is not fetched again.
        EXPECT_EQ(server.RequestCount("/") - before, std::string(c.name) == "corrupt gzip" ? 1u : 3u);
    }
    EXPECT_EQ(zk::CreateHttpStorage(server.Url("/").c_str(), nullptr), nullptr);
}

TEST_F(HttpStorageTest, ListingAttemptThatDiesHalfWayDoesNotSpoilTheNextOne) {
    std::atomic<int> attempts{0};
    server.Route("/", [&](const HttpTestRequest&) {
        HttpTestResponse response;
        if (++attempts == 1) {
            // Promises more than it sends, then hangs up.
            response.raw = "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n999 2015-03-01 10:20:30 /junk";
            return response;
        }
        response.body = kListing;
        return response;
    });
    auto storage = Connected();
    EXPECT_EQ(attempts.load(), 2);
    StatInfo info;
    EXPECT_TRUE(storage->Stat("a/b.png", info));
    EXPECT_FALSE(storage->Stat("junk", info));
    EXPECT_FALSE(storage->Stat("a/b.png999 2015-03-01 10:20:30 /junk", info));
}

TEST_F(HttpStorageTest, StalledListingFailsAfterTheTimeOuts) {
    ChangeSettings([](auto& settings) {
        settings.lowSpeedBytesPerSecond = 100000;
        settings.lowSpeedTimeSeconds = 1;
    });
    server.Route("/", [](const HttpTestRequest&) {
        HttpTestResponse response;
        response.body = kListing;
        response.stall = true;
        response.stallAfterBytes = 10;
        response.stallMs = 30000;
        return response;
    });
    HttpStorage storage;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(storage.Connect(server.Url("/").c_str(), nullptr));
    // Three attempts of about a second each.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
    EXPECT_EQ(server.RequestCount("/"), 3u);
}

TEST_F(HttpStorageTest, RootsBelowABasePathKeepTheirFolders) {
    server.RouteBody("/store/data/", "3 2015-03-01 10:20:30 /store/data/one.txt\n");
    server.RouteBody("/store/more/sub/", "3 2015-03-01 10:20:30 /store/more/sub/two.txt\n");
    server.RouteBody("/store/data/one.txt", "one");
    auto storage = Connected("/store/", " data ; more/sub ;");
    StatInfo info;
    EXPECT_TRUE(storage->Stat("data/one.txt", info));
    EXPECT_TRUE(storage->Stat("more/sub/two.txt", info));
    // Files are fetched below the base path.
    FilePtr file = Open(*storage, "data/one.txt", 0);
    ASSERT_TRUE(file);
    EXPECT_EQ(ReadAll(*file), "one");

    LogCapture log;
    HttpStorage invalid;
    EXPECT_FALSE(invalid.Connect(server.Url("/store/").c_str(), " ; ; "));
    EXPECT_TRUE(log.Contains("HttpStorage:   Provided roots are not valid."));
    EXPECT_FALSE(invalid.Connect("", nullptr));
    EXPECT_TRUE(log.Contains("HttpStorage: Cannot connect, url is empty."));
    EXPECT_FALSE(storage->Connect(server.Url("/").c_str(), nullptr));
    EXPECT_TRUE(log.Contains("HttpStorage:   Storage is already connected."));
}

TEST_F(HttpStorageTest, ReadersAndWritersExcludeEachOther) {
    auto storage = Connected();
    FilePtr first = Open(*storage, "c.txt", 0);
    FilePtr second = Open(*storage, "c.txt", 0);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(Open(*storage, "c.txt", 1));
    first.reset();
    EXPECT_FALSE(Open(*storage, "c.txt", 2));
    second.reset();

    FilePtr writer = Open(*storage, "c.txt", 1);
    ASSERT_TRUE(writer);
    EXPECT_FALSE(Open(*storage, "c.txt", 0));
    EXPECT_FALSE(Open(*storage, "c.txt", 3));
    // A writer starts from the loaded bytes.
    EXPECT_EQ(ReadAll(*writer), "fives");
    EXPECT_EQ(writer->Write("!", 1), 1u);
    writer->Close();
    FilePtr reader = Open(*storage, "c.txt", 0);
    ASSERT_TRUE(reader);
    EXPECT_EQ(ReadAll(*reader), "fives!");
    EXPECT_EQ(server.RequestCount("/c.txt"), 1u);
}

TEST_F(HttpStorageTest, WrittenFilesLiveInMemoryOnly) {
    auto storage = Connected();
    const int64_t before = zk::GetUnixTime();
    {
        FilePtr created = Open(*storage, "a/new.txt", 1);
        ASSERT_TRUE(created);
        EXPECT_EQ(created->Write("fresh", 5), 5u);
    }
    StatInfo info;
    ASSERT_TRUE(storage->Stat("a/new.txt", info));
    EXPECT_EQ(info.size, 5u);
    int64_t time = 0;
    ASSERT_TRUE(storage->GetFileTime("a/new.txt", time));
    EXPECT_GE(time, before);
    FilePtr reader = Open(*storage, "a/new.txt", 0);
    ASSERT_TRUE(reader);
    EXPECT_EQ(ReadAll(*reader), "fresh");
    reader.reset();

    // Emptying a listed file keeps it empty instead of fetching the old bytes.
    Open(*storage, "c.txt", 1).reset();
    FilePtr emptied = Open(*storage, "c.txt", 0);
    ASSERT_TRUE(emptied);
    EXPECT_EQ(ReadAll(*emptied), "");
    EXPECT_EQ(server.RequestCount("/c.txt"), 0u);

    EXPECT_FALSE(Open(*storage, "missing.txt", 3));
    EXPECT_FALSE(Open(*storage, "nowhere/new.txt", 1));
    EXPECT_FALSE(Open(*storage, "a", 0));
    EXPECT_FALSE(Open(*storage, "a/", 1));
    EXPECT_FALSE(Open(*storage, "", 0));
    EXPECT_FALSE(Open(*storage, "..", 0));
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(HttpStorageTest, RemoveAndCreateDirectoryFollowTheTreeRules) {
    LogCapture log;
    auto storage = Connected();
    StatInfo info;
    struct Step {
        const char* what;
        std::function<bool()> action;
        bool result;
        const char* message;  // logged by the step, or null
    };
    FilePtr held;
    const Step steps[] = {
        {"existing directory", [&] { return storage->CreateDirectory("a"); }, true, nullptr},
        {"over a file", [&] { return storage->CreateDirectory("c.txt"); }, false,
         "HttpStorage:   File with same name already exists."},
        {"missing parent", [&] { return storage->CreateDirectory("no/such"); }, false, nullptr},
        {"empty path", [&] { return storage->CreateDirectory("./.."); }, false, "HttpStorage:   Path is empty."},
        {"new directory", [&] { return storage->CreateDirectory("a/made"); }, true, nullptr},
        {"open file",
         [&] {
             held = Open(*storage, "c.txt", 0);
             return storage->Remove("c.txt");
         },
         false, "HttpStorage:   File is in use."},
        {"closed file",
         [&] {
             held.reset();
             return storage->Remove("c.txt");
         },
         true, nullptr},
        {"removed file", [&] { return storage->Remove("c.txt"); }, false, "HttpStorage:   Item does not exists."},
        {"leaf directory", [&] { return storage->Remove("a/made"); }, true, nullptr},
        {"file in a directory", [&] { return storage->Remove("a/b.png"); }, true, nullptr},
        {"directory whose children were removed", [&] { return storage->Remove("a"); }, false,
         "HttpStorage:   Directory is not empty."},
        {"directory over a removed name", [&] { return storage->CreateDirectory("c.txt"); }, true, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.action(), step.result);
        if (step.message) {
            EXPECT_TRUE(log.Contains(step.message));
        }
    }
    EXPECT_FALSE(storage->Stat("a/b.png", info));
    ASSERT_TRUE(storage->Stat("c.txt", info));
    EXPECT_EQ(info.kind, StatKindDirectory);
    // A removed file can still be opened; reading fetches it again.
    FilePtr reread = Open(*storage, "a/b.png", 0);
    ASSERT_TRUE(reread);
    EXPECT_EQ(ReadAll(*reread), "twelve bytes");

    HttpStorage unconnected;
    EXPECT_FALSE(unconnected.CreateDirectory("x"));
    EXPECT_FALSE(unconnected.Remove("x"));
    EXPECT_TRUE(log.Contains("HttpStorage:   Storage is not connected."));
}

TEST_F(HttpStorageTest, IteratorsWalkChildrenOrTheWholeSubtree) {
    auto storage = Connected();
    ASSERT_TRUE(storage->Remove("gone.txt"));
    auto collect = [&](const std::string& path, bool recursive) {
        std::vector<std::string> paths;
        IIterator<StatInfo>* iterator = storage->OpenIterator(path, recursive);
        if (!iterator) return paths;
        for (int i = 0; i < 100 && iterator->Next(); ++i) paths.push_back(iterator->GetCurrent().path);
        iterator->Reset();
        if (iterator->Next()) paths.push_back("again " + iterator->GetCurrent().path);
        iterator->Release();
        return paths;
    };
    EXPECT_EQ(collect("", false), (std::vector<std::string>{"/a/", "/c.txt", "/empty/", "/deep/", "again /a/"}));
    EXPECT_EQ(collect("", true), (std::vector<std::string>{"/a/", "/a/b.png", "/c.txt", "/empty/", "/deep/",
                                                           "/deep/er/", "/deep/er/x.bin", "again /a/"}));
    EXPECT_EQ(collect("deep", true),
              (std::vector<std::string>{"/deep/", "/deep/er/", "/deep/er/x.bin", "again /deep/"}));
    EXPECT_TRUE(collect("gone.txt", false).empty());
    EXPECT_EQ(storage->OpenIterator("nowhere", false), nullptr);
}

TEST_F(HttpStorageTest, OperationsRunOneAtATime) {
    // Served slowly, and longer than listed: a Stat that ran during the
    // download would still see the listing's 5 bytes.
    server.Route("/c.txt", [](const HttpTestRequest&) {
        HttpTestResponse response;
        response.body = "fives!!";
        response.sliceSize = 1;
        response.sliceDelayMs = 40;
        return response;
    });
    auto storage = Connected();
    std::thread opener([&] {
        FilePtr file = Open(*storage, "c.txt", 0);
        EXPECT_TRUE(file);
    });
    ASSERT_TRUE(server.WaitForRequests("/c.txt", 1, std::chrono::seconds(5)));
    std::vector<std::thread> others;
    for (int i = 0; i < 4; ++i)
        others.emplace_back([&] {
            StatInfo info;
            EXPECT_TRUE(storage->Stat("c.txt", info));
            EXPECT_EQ(info.size, 7u);
        });
    for (auto& thread : others) thread.join();
    opener.join();
}

TEST_F(HttpStorageTest, RegisteredStorageServesHttpPaths) {
    std::unique_ptr<zk::VirtualFileSystem::IStorage> storage(zk::CreateHttpStorage(server.Url("/").c_str(), ""));
    ASSERT_TRUE(storage);
    zk::SetHttpStorage(storage.get());
    auto file = zk::VirtualFile::Open("a/b.png", 0);
    ASSERT_TRUE(file);
    char buffer[32] = {};
    EXPECT_EQ(file->Read(buffer, sizeof buffer), 12u);
    EXPECT_STREQ(buffer, "twelve bytes");
    file->Close();
    StatInfo info;
    EXPECT_TRUE(zk::GetHttpStorage()->Stat("a/b.png", info));
    zk::SetHttpStorage(nullptr);
}

// `bytes` of one listing line over and over, compressed as it is made (the
// whole text is never held): a bomb of a few hundred kilobytes.
std::string CompressedRepeatedListing(size_t bytes, int windowBits) {
    std::string block;
    while (block.size() < (1u << 20)) block += "7 2016-01-02 03:04:05 /same/name/again.txt\n";
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out;
    std::string buffer(1 << 16, '\0');
    for (size_t done = 0;;) {
        const bool last = done >= bytes;
        const size_t take = last ? 0 : std::min(block.size(), bytes - done);
        stream.next_in = reinterpret_cast<Bytef*>(block.data());
        stream.avail_in = static_cast<uInt>(take);
        int result;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0 || (last && result != Z_STREAM_END));
        if (last) break;
        done += take;
    }
    deflateEnd(&stream);
    return out;
}

TEST_F(HttpStorageTest, EncodedListingsDecodingBeyondTheCapAreRefusedWithinBoundedMemory) {
    constexpr size_t kDecoded = size_t(400) << 20;  // far beyond the cap
    static_assert(kDecoded > HttpStorage::kMaxListingBytes);
    struct Case {
        const char* encoding;
        int windowBits;
    };
    for (const Case c : {Case{"gzip", 31}, Case{"deflate", 15}}) {
        SCOPED_TRACE(c.encoding);
        const std::string body = CompressedRepeatedListing(kDecoded, c.windowBits);
        ASSERT_LT(body.size(), 2u << 20);
        server.RouteBody("/", body, {{"Content-Encoding", c.encoding}});
        LogCapture log;
        HttpStorage storage;
        const auto start = std::chrono::steady_clock::now();
        HeapPeakSampler heap;
        EXPECT_FALSE(storage.Connect(server.Url("/").c_str(), nullptr));
        heap.Stop();
        // Decoded up to the cap once at most: never the whole bomb, never a
        // second copy of it.
        EXPECT_LT(heap.PeakGrowth(), 2 * HttpStorage::kMaxListingBytes + (size_t(32) << 20));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
        EXPECT_TRUE(log.Contains("listing decodes to more than")) << c.encoding;
        StatInfo info;
        EXPECT_FALSE(storage.Stat("same/name/again.txt", info));
    }
    // Below the cap the same kind of listing is read.
    server.RouteBody("/", CompressedRepeatedListing(size_t(4) << 20, 31), {{"Content-Encoding", "gzip"}});
    auto storage = Connected();
    StatInfo info;
    EXPECT_TRUE(storage->Stat("same/name/again.txt", info));
    EXPECT_EQ(info.size, 7u);
}

// A listing line of hundreds of thousands of folder levels (a few kilobytes
// once compressed) is refused when the listing is read; paths up to the
// limits still work, and their paths are built without recursion.
TEST_F(HttpStorageTest, ListingPathsBeyondTheDepthOrLengthLimitsAreRefusedWhenRead) {
    std::string deep;
    for (int level = 0; level < 300000; ++level) deep += "/d";
    std::string atDepth;  // the deepest file accepted: its folders and its name
    for (size_t level = 1; level < HttpStorage::kMaxListingPathDepth; ++level) atDepth += "/k";
    atDepth += "/f.txt";
    const std::string longName = "/" + std::string(HttpStorage::kMaxListingPathLength + 1, 'n');
    const std::string listing = "3 2016-01-02 03:04:05 " + deep + "/bomb.txt\n" + "4 2016-01-02 03:04:05 " + atDepth +
                                "\n" + "5 2016-01-02 03:04:05 " + longName + "\n" + "6 2016-01-02 03:04:05 /ok.txt\n";
    const std::string body = Compress(listing, 31);
    EXPECT_LT(body.size(), 16u * 1024u);
    server.RouteBody("/", body, {{"Content-Encoding", "gzip"}});
    server.RouteBody(atDepth, "four");
    LogCapture log;
    auto storage = Connected();
    EXPECT_TRUE(log.Contains("2 listed paths are deeper than"));
    StatInfo info;
    EXPECT_FALSE(storage->Stat(deep.substr(1) + "/bomb.txt", info));
    EXPECT_FALSE(storage->Stat("d", info));  // nothing of the refused line was made
    EXPECT_FALSE(storage->Stat(longName.substr(1), info));
    EXPECT_TRUE(storage->Stat("ok.txt", info));
    ASSERT_TRUE(storage->Stat(atDepth.substr(1), info));
    EXPECT_EQ(info.path, atDepth);
    EXPECT_EQ(info.size, 4u);
    FilePtr file = Open(*storage, atDepth.substr(1), 0);
    ASSERT_TRUE(file);
    EXPECT_EQ(ReadAll(*file), "four");
}

// Children are found by name: a flat listing of many files takes time in
// proportion to its length, not to its square.
TEST_F(HttpStorageTest, FlatListingOfManyFilesIsReadInLinearTime) {
    constexpr int kFiles = 100000;
    std::string listing;
    for (int i = 0; i < kFiles; ++i) listing += "1 2016-01-02 03:04:05 /flat/file" + std::to_string(i) + ".bin\n";
    server.RouteBody("/", Compress(listing, 31), {{"Content-Encoding", "gzip"}});
    const auto start = std::chrono::steady_clock::now();
    auto storage = Connected();
    StatInfo info;
    for (int i = 0; i < kFiles; i += 997) EXPECT_TRUE(storage->Stat("flat/file" + std::to_string(i) + ".bin", info));
    EXPECT_FALSE(storage->Stat("flat/file" + std::to_string(kFiles) + ".bin", info));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

}  // namespace
}  // namespace ZarnelTest
