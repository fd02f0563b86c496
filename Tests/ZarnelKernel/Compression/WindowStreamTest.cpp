// Window streams over one underlying stream, alone and shared between
// threads, over real files.
#include "Tests/ZarnelKernel/Compression/TestSupport.h"

#include "ZarnelKernel/Source/File/Generic/FileStream.h"
#include "ZarnelKernel/Source/IO/Compression/DeflateStream.h"
#include "ZarnelKernel/Source/IO/Compression/RangeStream.h"

#include <atomic>
#include <random>
#include <thread>

using namespace zk;
using namespace testsupport;

namespace {

// Every byte tells its offset, so a byte from the wrong place shows.
Bytes Numbered(size_t size, uint32_t seed) {
    Bytes data(size);
    std::mt19937 rng(seed);
    for (auto& byte : data) byte = static_cast<uint8_t>(rng());
    return data;
}

std::shared_ptr<IStream> OpenFile(const std::string& path, int mode = FileModeRead) {
    return FileStream::Create(path, mode, FileLocationExecutable, FileBufferingAuto);
}

}  // namespace

// Four windows over one file stream, each read by its own thread in pieces
// of changing size with seeks in between: the shared lock keeps every
// reposition and read together.
TEST(RangeStream, FourThreadsReadTheirOwnWindowsOfOneFile) {
    TempFolder folder;
    const size_t windowSize = 200000;
    const Bytes content = Numbered(4 * windowSize + 1000, 42);
    auto file = OpenFile(folder.Write("shared.bin", content));
    ASSERT_TRUE(file);
    Mutex lock;
    std::vector<std::shared_ptr<IStream>> windows;
    for (uint32_t i = 0; i < 4; ++i) {
        windows.push_back(RangeStream::Create(file, 1000 + i * windowSize, windowSize, &lock, true));
        ASSERT_TRUE(windows.back());
    }

    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (uint32_t i = 0; i < 4; ++i) {
        threads.emplace_back([&, i] {
            IStream& window = *windows[i];
            const uint8_t* expected = content.data() + 1000 + i * windowSize;
            std::mt19937 rng(i);
            Bytes piece(5000);
            for (int round = 0; round < 3; ++round) {
                ASSERT_TRUE(window.Seek(static_cast<int32_t>(rng() % 1000), SeekBegin));
                while (!window.IsEOF()) {
                    const uint32_t at = window.Tell();
                    if (rng() % 8 == 0) {
                        const int byte = window.ReadByte();
                        if (byte != expected[at]) ++mismatches;
                        continue;
                    }
                    const uint32_t got = window.Read(piece.data(), 1 + rng() % 4999);
                    if (got == 0 || !std::equal(piece.begin(), piece.begin() + got, expected + at)) ++mismatches;
                    if (got == 0) break;
                }
                EXPECT_EQ(window.Tell(), windowSize);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST(RangeStream, TwoWindowsReadAlternatelyEachGetTheirOwnBytes) {
    const Bytes content = Numbered(10000, 3);
    auto inner = StreamOf(content);
    auto first = RangeStream::Create(inner, 100, 3000, nullptr, true);
    auto second = RangeStream::Create(inner, 5000, 3000, nullptr, true);
    ASSERT_TRUE(first && second);
    Bytes a, b;
    uint8_t piece[700];
    while (!first->IsEOF() || !second->IsEOF()) {
        uint32_t got = first->Read(piece, sizeof piece);
        a.insert(a.end(), piece, piece + got);
        got = second->Read(piece, sizeof piece);
        b.insert(b.end(), piece, piece + got);
    }
    EXPECT_EQ(a, Bytes(content.begin() + 100, content.begin() + 3100));
    EXPECT_EQ(b, Bytes(content.begin() + 5000, content.begin() + 8000));
}

TEST(RangeStream, SeekStaysInsideTheWindow) {
    auto window = RangeStream::Create(StreamOf(Numbered(1000, 5)), 200, 100, nullptr, true);
    ASSERT_TRUE(window);
    struct Case {
        int32_t offset;
        int origin;
        bool ok;
        uint32_t position;  // after the call
    };
    // Applied in order, each from where the previous one left the window.
    const Case cases[] = {
        {40, SeekBegin, true, 40},    {10, SeekCurrent, true, 50}, {-50, SeekCurrent, true, 0},
        {-1, SeekCurrent, false, 0},  {-1, SeekBegin, false, 0},   {100, SeekBegin, true, 100},
        {101, SeekBegin, false, 100}, {-100, SeekEnd, true, 0},    {-101, SeekEnd, false, 0},
        {1, SeekEnd, false, 0},       {0, SeekEnd, true, 100},     {0, 3, false, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(window->Seek(c.offset, c.origin), c.ok) << c.offset << " from " << c.origin;
        EXPECT_EQ(window->Tell(), c.position) << c.offset << " from " << c.origin;
    }
    EXPECT_TRUE(window->IsEOF());
    EXPECT_EQ(window->GetSize(), 100u);
    window->Close();
    EXPECT_FALSE(window->Seek(0, SeekBegin));
    uint8_t byte;
    EXPECT_EQ(window->Read(&byte, 1), 0u);
}

TEST(RangeStream, EmptyWindow) {
    auto window = RangeStream::Create(StreamOf(Numbered(100, 6)), 50, 0, nullptr, true);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsEOF());
    uint8_t buffer[4];
    EXPECT_EQ(window->Read(buffer, 4), 0u);
    EXPECT_EQ(window->ReadByte(), -1);
    EXPECT_TRUE(window->Seek(0, SeekEnd));
    EXPECT_FALSE(window->Seek(1, SeekEnd));
    auto copy = MemoryStream::Create("copy");
    EXPECT_TRUE(window->CopyTo(copy));
    EXPECT_EQ(copy->GetSize(), 0u);
}

TEST(RangeStream, WindowIsReadOnlyAndNeedsAReadableSeekableInner) {
    TempFolder folder;
    const std::string path = folder.Write("data.bin", Numbered(100, 7));
    auto window = RangeStream::Create(OpenFile(path), 10, 20, nullptr, false);
    ASSERT_TRUE(window);
    const uint8_t byte = 1;
    EXPECT_EQ(window->Write(&byte, 1), 0u);
    EXPECT_EQ(window->WriteByte(1), 0);
    EXPECT_FALSE(window->CanWrite());
    EXPECT_FALSE(window->SetSize(5));
    EXPECT_TRUE(window->IsDirect());
    EXPECT_STREQ(window->GetName(), path.c_str());

    EXPECT_FALSE(RangeStream::Create(nullptr, 0, 1, nullptr, true));
    EXPECT_FALSE(RangeStream::Create(OpenFile(folder.Write("out.bin", ""), FileModeWrite), 0, 1, nullptr, true))
        << "a file opened for writing cannot be read";
    auto decoder = DeflateStream::Create(StreamOf(ReadFixture("original.zlib")), false);
    EXPECT_FALSE(RangeStream::Create(decoder, 0, 1, nullptr, true)) << "a decoding stream cannot seek";
}

TEST(RangeStream, ClosingClosesTheInnerStreamUnlessKeptOpen) {
    TempFolder folder;
    const Bytes content = Numbered(100, 8);
    const std::string path = folder.Write("data.bin", content);
    uint8_t buffer[10];
    for (const bool keepInnerOpen : {false, true}) {
        for (const bool byDestruction : {false, true}) {
            auto inner = OpenFile(path);
            auto window = RangeStream::Create(inner, 10, 20, nullptr, keepInnerOpen);
            ASSERT_TRUE(window);
            if (byDestruction)
                window.reset();
            else
                window->Close();
            ASSERT_TRUE(inner->Seek(0, SeekBegin) || !keepInnerOpen);
            EXPECT_EQ(inner->Read(buffer, 10), keepInnerOpen ? 10u : 0u)
                << "keep " << keepInnerOpen << " destroyed " << byDestruction;
        }
    }
}

// A window that cannot move its inner stream to its start reads nothing.
TEST(RangeStream, WindowBeyondItsInnerReadsNothing) {
    auto window = RangeStream::Create(StreamOf(Numbered(100, 9)), 500, 20, nullptr, true);
    ASSERT_TRUE(window);
    uint8_t buffer[10];
    EXPECT_EQ(window->Read(buffer, 10), 0u);
    EXPECT_EQ(window->ReadByte(), -1);
    EXPECT_EQ(window->Tell(), 0u);
}

// Over memory the window hands out its own bytes, not the inner stream's
// first ones.
TEST(RangeStream, DataPointsAtTheWindowsBytes) {
    const Bytes content = Numbered(100, 10);
    auto inner = StreamOf(content);
    auto window = RangeStream::Create(inner, 30, 20, nullptr, true);
    ASSERT_TRUE(window);
    ASSERT_NE(window->GetData(), nullptr);
    EXPECT_EQ(Bytes(window->GetData(), window->GetData() + 20), Bytes(content.begin() + 30, content.begin() + 50));
    EXPECT_EQ(RangeStream::Create(inner, 90, 20, nullptr, true)->GetData(), nullptr) << "runs past the inner end";
}

// Compressed data in the middle of a file: a decoder over a window reads it,
// and destroying the decoder closes the window's file unless kept open.
TEST(RangeStream, DecoderOverAWindowOfAFile) {
    TempFolder folder;
    const Bytes zlibData = ReadFixture("original.zlib");
    Bytes content = Numbered(777, 11);
    content.insert(content.end(), zlibData.begin(), zlibData.end());
    const Bytes tail = Numbered(333, 12);
    content.insert(content.end(), tail.begin(), tail.end());
    const std::string path = folder.Write("embedded.bin", content);

    auto file = OpenFile(path);
    auto window = RangeStream::Create(file, 777, static_cast<uint32_t>(zlibData.size()), nullptr, false);
    auto decoder = DeflateStream::Create(window, false);
    ASSERT_TRUE(decoder);
    EXPECT_EQ(ReadAll(*decoder, 1000), ReadFixture("original.bin"));
    EXPECT_EQ(GetDecodeError(*decoder), DecodeError::None);
    decoder.reset();
    window.reset();
    uint8_t byte;
    EXPECT_EQ(file->Read(&byte, 1), 0u) << "the chain closed the file";
}
