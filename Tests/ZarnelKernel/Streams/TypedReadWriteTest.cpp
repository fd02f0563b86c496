// Typed readers and writers: widths and byte order of every value type, both
// string forms, and what happens when the stream runs short.

#include "Tests/ZarnelKernel/Files/FileTestSupport.h"
#include "ZarnelKernel/Source/File/Generic/FileStream.h"
#include "ZarnelKernel/Source/IO/BaseStreamWrapper.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace zk;

namespace zk {
// The identity record as the reflection layer lays it out.
struct MORL_GUID {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
    uint32_t tag;
};
}  // namespace zk

namespace {

using Bytes = std::vector<uint8_t>;

Bytes TypedStreamBytes(const std::shared_ptr<IStream>& stream) {
    return stream->GetSize() ? Bytes(stream->GetData(), stream->GetData() + stream->GetSize()) : Bytes();
}

std::shared_ptr<IStream> StreamOf(const Bytes& bytes) {
    return MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, "input");
}

// A stream that cannot seek, as decoding streams are.
std::shared_ptr<IStream> Unseekable(const std::shared_ptr<IStream>& inner) {
    auto wrapper = std::make_shared<BaseStreamWrapper>();
    EXPECT_TRUE(wrapper->Initialize(wrapper, inner, true, true, false));
    return wrapper;
}

}  // namespace

TEST(TypedWriter, EveryOverloadWritesItsLittleEndianBytes) {
    auto stream = MemoryStream::Create("typed");
    auto writer = StreamWriter::Create(stream, false);
    const MORL_GUID guid{0x04030201, 0x0605, 0x0807, {9, 10, 11, 12, 13, 14, 15, 16}, 0x14131211};

    uint32_t total = 0;
    total += writer->Write(true);
    total += writer->Write(int64_t(-2));
    total += writer->Write(1.0f);
    total += writer->Write(uint8_t(0xAB));
    total += writer->Write(int16_t(-3));
    total += writer->Write(uint32_t(0xA1B2C3D4));
    total += writer->Write(int32_t(-4));
    total += writer->Write('z');
    total += writer->Write(int8_t(-5));
    total += writer->Write(uint16_t(0xBEEF));
    total += writer->Write(uint64_t(0x0102030405060708));
    total += writer->Write(2.0);
    total += writer->Write(&guid);
    total += writer->Write("raw", 3);

    const Bytes expected = {0x01,                                            // bool
                            0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // int64 -2
                            0x00, 0x00, 0x80, 0x3F,                          // float 1.0
                            0xAB,                                            // uint8
                            0xFD, 0xFF,                                      // int16 -3
                            0xD4, 0xC3, 0xB2, 0xA1,                          // uint32
                            0xFC, 0xFF, 0xFF, 0xFF,                          // int32 -4
                            'z',                                             // char
                            0xFB,                                            // int8 -5
                            0xEF, 0xBE,                                      // uint16
                            0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // uint64
                            0,    0,    0,    0,    0,    0,    0x00, 0x40,  // double 2.0
                            1,    2,    3,    4,    5,    6,    7,    8,    9,  10,
                            11,   12,   13,   14,   15,   16,   17,   18,   19, 20,  // record
                            'r',  'a',  'w'};
    EXPECT_EQ(TypedStreamBytes(stream), expected);
    EXPECT_EQ(total, expected.size());

    // And the reader takes the same bytes back apart.
    ASSERT_TRUE(stream->Seek(0, SeekBegin));
    auto reader = StreamReader::Create(stream, false);
    bool b = false;
    int64_t i64 = 0;
    float f = 0;
    uint8_t u8 = 0;
    int16_t i16 = 0;
    uint32_t u32 = 0;
    int32_t i32 = 0;
    char c = 0;
    int8_t i8 = 0;
    uint16_t u16 = 0;
    uint64_t u64 = 0;
    double d = 0;
    MORL_GUID g{};
    char raw[3];
    uint32_t read = reader->Read(b) + reader->Read(i64) + reader->Read(f) + reader->Read(u8) + reader->Read(i16) +
                    reader->Read(u32) + reader->Read(i32) + reader->Read(c) + reader->Read(i8) + reader->Read(u16) +
                    reader->Read(u64) + reader->Read(d) + reader->Read(&g) + reader->Read(raw, 3);
    EXPECT_EQ(read, expected.size());
    EXPECT_TRUE(b);
    EXPECT_EQ(i64, -2);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(u8, 0xAB);
    EXPECT_EQ(i16, -3);
    EXPECT_EQ(u32, 0xA1B2C3D4u);
    EXPECT_EQ(i32, -4);
    EXPECT_EQ(c, 'z');
    EXPECT_EQ(i8, -5);
    EXPECT_EQ(u16, 0xBEEF);
    EXPECT_EQ(u64, 0x0102030405060708u);
    EXPECT_EQ(d, 2.0);
    EXPECT_EQ(std::memcmp(&g, &guid, sizeof g), 0);
    EXPECT_EQ(std::string(raw, 3), "raw");
    EXPECT_TRUE(reader->IsEOF());
}

TEST(TypedReader, BoolAcceptsAnyNonzeroByte) {
    bool value = false;
    EXPECT_EQ(StreamReader::Create(StreamOf({0x7E}), false)->Read(value), 1u);
    EXPECT_TRUE(value);
}

TEST(TypedStrings, BothLengthFormsWriteAndReadTheTabledBytes) {
    struct Case {
        std::string text;
        Bytes lengthPrefixed;  // the length part only
        Bytes compact;
    };
    const Case cases[] = {
        {"", {0, 0, 0, 0}, {0x00}},
        {"abc", {3, 0, 0, 0}, {0x03}},
        {std::string(127, 'x'), {127, 0, 0, 0}, {0x7F}},
        {std::string(200, 'y'), {200, 0, 0, 0}, {0x80, 0xC8}},
        {std::string(5000, 'z'), {0x88, 0x13, 0, 0}, {0x93, 0x88}},
        {std::string("nul\0inside", 10), {10, 0, 0, 0}, {0x0A}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        for (bool compact : {false, true}) {
            auto stream = MemoryStream::Create("strings");
            auto writer = StreamWriter::Create(stream, false);
            const Bytes& prefix = compact ? c.compact : c.lengthPrefixed;
            const uint32_t written = compact ? writer->WriteCompactString(c.text) : writer->Write(c.text);
            EXPECT_EQ(written, prefix.size() + c.text.size());
            Bytes expected = prefix;
            expected.insert(expected.end(), c.text.begin(), c.text.end());
            EXPECT_EQ(TypedStreamBytes(stream), expected);

            ASSERT_TRUE(stream->Seek(0, SeekBegin));
            auto reader = StreamReader::Create(stream, false);
            std::string back = "stale";
            EXPECT_EQ(compact ? reader->ReadCompactString(back) : reader->Read(back), written);
            EXPECT_EQ(back, c.text);
        }
    }
}

TEST(TypedStrings, RawTextFormsCarryNoLength) {
    auto stream = MemoryStream::Create("raw");
    auto writer = StreamWriter::Create(stream, false);
    EXPECT_EQ(writer->WriteCString("head-"), 5u);
    EXPECT_EQ(writer->WriteBytes(std::string("b\0dy", 4)), 4u);
    EXPECT_EQ(writer->WriteCString(""), 0u);
    const std::string big(3000, 'q');
    writer->WriteBytes(big);

    ASSERT_TRUE(stream->Seek(2, SeekBegin));
    EXPECT_EQ(StreamReader::Create(stream, false)->ReadAll(), std::string("ad-b\0dy", 7) + big);
}

TEST(TypedStrings, ShortLengthLeavesTheStringEmptyAndLogs) {
    zk::TestSupport::LogCapture log;
    auto stream = StreamOf({1, 0, 0});
    auto reader = StreamReader::Create(stream, false);
    std::string value = "stale";
    EXPECT_EQ(reader->Read(value), 3u);
    EXPECT_EQ(value, "");
    EXPECT_TRUE(log.Has('e', "Failed to read string length from input stream."));
}

TEST(TypedStrings, EmptyStreamGivesAnEmptyCompactString) {
    std::string value = "stale";
    EXPECT_EQ(StreamReader::Create(StreamOf({}), false)->ReadCompactString(value), 0u);
    EXPECT_EQ(value, "");
}

TEST(TypedStrings, FullStreamCutsTheStringAndLogs) {
    struct Case {
        uint32_t room;
        uint32_t written;
        const char* error;
    };
    const Case cases[] = {
        {2, 2, "Failed to write string length to block stream."},
        {4, 4, "Failed to write string to block stream."},
        {6, 6, "Failed to write string to block stream."},
        {7, 7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        zk::TestSupport::LogCapture log;
        std::vector<uint8_t> block(c.room);
        auto writer = StreamWriter::Create(MemoryStream::Create(block.data(), c.room, true, false, "block"), false);
        EXPECT_EQ(writer->Write(std::string("abc")), c.written);
        EXPECT_EQ(log.Messages('e'), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    }
}

TEST(TypedStrings, HugeAnnouncedLengthReadsOnlyWhatIsThere) {
    // Both forms announce about 4 GB in front of 10 bytes of text.
    const Bytes lengthPrefixed = {0xFF, 0xFF, 0xFF, 0xFF, 'o', 'n', 'l', 'y', ' ', 't', 'e', 'n', '!', '!'};
    const Bytes compact = {0xF0, 0xFF, 0xFF, 0xFF, 0xFE, 'o', 'n', 'l', 'y', ' ', 't', 'e', 'n', '!', '!'};
    for (bool isCompact : {false, true}) {
        SCOPED_TRACE(isCompact ? "compact" : "4-byte length");
        zk::TestSupport::LogCapture log;
        auto reader = StreamReader::Create(StreamOf(isCompact ? compact : lengthPrefixed), false);
        std::string value;
        const uint32_t read = isCompact ? reader->ReadCompactString(value) : reader->Read(value);
        EXPECT_EQ(read, (isCompact ? 5u : 4u) + 10u);
        EXPECT_EQ(value, "only ten!!");
        // Storage follows the data, not the announcement.
        EXPECT_LT(value.capacity(), 4096u);
        EXPECT_TRUE(log.Has('e', "Failed to read string from input stream."));
    }
}

TEST(TypedReader, SkipOnSeekableAndUnseekableStreams) {
    const Bytes ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        bool seekable;
        uint32_t first;
        uint32_t skip;
        uint32_t expected;
        int nextByte;
    };
    const Case cases[] = {
        {true, 2, 5, 5, 7},  {true, 2, 9, 0, 2},    // past the end: the seek fails, nothing moves
        {false, 2, 5, 5, 7}, {false, 2, 9, 8, -1},  // only what was left
        {false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seekable << " skip " << c.skip);
        auto memory = StreamOf(ten);
        auto stream = c.seekable ? memory : Unseekable(memory);
        auto reader = StreamReader::Create(stream, false);
        ASSERT_EQ(reader->Skip(c.first), c.first);
        EXPECT_EQ(reader->Skip(c.skip), c.expected);
        EXPECT_EQ(stream->ReadByte(), c.nextByte);
    }
}

TEST(TypedWriter, WriteAtPosPatchesAndReturnsToThePosition) {
    zk::TestSupport::LogCapture log;
    auto stream = MemoryStream::Create("patch");
    auto writer = StreamWriter::Create(stream, false);
    writer->Write(uint32_t(0));
    writer->Write("body", 4);
    const uint32_t size = 0x11223344;
    EXPECT_EQ(writer->WriteAtPos(&size, 4, 0), 4u);
    EXPECT_EQ(stream->Tell(), 8u);
    writer->Write(uint8_t(0xEE));
    EXPECT_EQ(TypedStreamBytes(stream), (Bytes{0x44, 0x33, 0x22, 0x11, 'b', 'o', 'd', 'y', 0xEE}));

    // Beyond the end of a fixed block the seek fails.
    uint8_t block[4] = {};
    auto fixed = MemoryStream::Create(block, 4, true, false, "fixed");
    EXPECT_EQ(StreamWriter::Create(fixed, false)->WriteAtPos(&size, 4, 5), 0u);
    EXPECT_TRUE(log.Has('e', "fixed: Failed to write at position. Seek failed."));

    // A stream that cannot seek is left alone.
    auto memory = MemoryStream::Create("decoded");
    memory->Write("abc", 3);
    auto unseekable = Unseekable(memory);
    EXPECT_EQ(StreamWriter::Create(unseekable, false)->WriteAtPos(&size, 4, 0), 0u);
    EXPECT_EQ(unseekable->Tell(), 3u);
    EXPECT_EQ(TypedStreamBytes(memory), (Bytes{'a', 'b', 'c'}));
    EXPECT_TRUE(log.Has('e', "decoded: Failed to write at position. Stream is not seekable."));
}

TEST(TypedFactories, RefuseAnEmptyStreamAndKnowThemselves) {
    EXPECT_EQ(StreamReader::Create(nullptr, false), nullptr);
    EXPECT_EQ(StreamWriter::Create(nullptr, true), nullptr);

    auto stream = MemoryStream::Create("self");
    auto reader = StreamReader::Create(stream, false);
    auto writer = StreamWriter::Create(stream, false);
    EXPECT_EQ(reader->GetSelf(), reader);
    EXPECT_EQ(writer->GetSelf(), writer);
    EXPECT_EQ(reader->GetStream(), stream);
    EXPECT_EQ(writer->GetStream(), stream);
}

TEST(TypedFactories, CloseStreamOnDestroyClosesTheFileForEveryone) {
    FileTest::TempFolder temp;
    const std::string path = temp / "closing.bin";
    ZarnelTest::WriteFileBytes(path, "0123456789");
    for (bool closeOnDestroy : {false, true}) {
        SCOPED_TRACE(closeOnDestroy);
        auto stream = FileStream::OpenRead(path, 0, 1);
        ASSERT_NE(stream, nullptr);
        StreamReader::Create(stream, closeOnDestroy).reset();
        char byte = 0;
        EXPECT_EQ(stream->Read(&byte, 1), closeOnDestroy ? 0u : 1u);
    }

    // The file shortcuts own their stream.
    {
        auto writer = StreamWriter::CreateForFile(path, 1, 0, 0);
        ASSERT_NE(writer, nullptr);
        writer->Write(std::string("saved"));
    }
    auto reader = StreamReader::CreateForFile(path, 0, 0, 0);
    ASSERT_NE(reader, nullptr);
    std::string back;
    EXPECT_EQ(reader->Read(back), 9u);
    EXPECT_EQ(back, "saved");
    EXPECT_EQ(StreamReader::CreateForFile(temp / "missing.bin", 0, 0, 0), nullptr);
}

// Fixed-width reads near the end, from a memory stream's block and through a
// stream without one: the same counts, values and positions. Bytes that
// arrive land in the value's first bytes, the rest keep what it held.
TEST(TypedReader, FixedWidthReadsAtTheEndMatchWithAndWithoutTheMemoryBlock) {
    struct Case {
        Bytes bytes;
        uint32_t skip;
        uint32_t got;
        uint32_t value;
        uint32_t tell;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6}, 0, 4, 0x04030201u, 4},
        {{1, 2, 3, 4, 5, 6}, 2, 4, 0x06050403u, 6},  // ends exactly at the end
        {{1, 2, 3, 4, 5, 6}, 3, 3, 0xAA060504u, 6},  // one byte short
        {{1, 2, 3, 4, 5, 6}, 5, 1, 0xAABBCC06u, 6},
        {{1, 2, 3, 4, 5, 6}, 6, 0, 0xAABBCCDDu, 6},  // nothing left
        {{}, 0, 0, 0xAABBCCDDu, 0},
    };
    for (bool inMemory : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (inMemory ? "memory" : "no block") << " skip " << c.skip);
            auto memory = StreamOf(c.bytes);
            auto stream = inMemory ? memory : Unseekable(memory);
            auto reader = StreamReader::Create(stream, false);
            ASSERT_EQ(reader->Skip(c.skip), c.skip);
            uint32_t value = 0xAABBCCDDu;
            EXPECT_EQ(reader->Read(value), c.got);
            EXPECT_EQ(value, c.value);
            EXPECT_EQ(stream->Tell(), c.tell);
        }
    }
}

// The reader reads where the stream stands, whoever moved it, and a block
// that shrinks below the position leaves nothing to read.
TEST(TypedReader, FixedWidthReadsFollowTheStreamsOwnMoves) {
    auto stream = MemoryStream::Create("moves");
    auto writer = StreamWriter::Create(stream, false);
    for (uint16_t i = 0; i < 8; ++i) writer->Write(uint16_t(0x100 * i + i));
    auto reader = StreamReader::Create(stream, false);
    uint16_t value = 0;
    ASSERT_TRUE(stream->Seek(2, SeekBegin));
    EXPECT_EQ(reader->Read(value), 2u);
    EXPECT_EQ(value, 0x0101);
    EXPECT_EQ(stream->ReadByte(), 0x02);
    EXPECT_EQ(reader->Read(value), 2u);
    EXPECT_EQ(value, 0x0302);  // the second byte of item 2, the first of item 3
    EXPECT_EQ(stream->Tell(), 7u);
    // Growing moves the block; reads go on from the same position.
    ASSERT_TRUE(stream->Seek(0, SeekEnd));
    writer->WriteBytes(std::string(4096, 'x'));
    ASSERT_TRUE(stream->Seek(14, SeekBegin));
    EXPECT_EQ(reader->Read(value), 2u);
    EXPECT_EQ(value, 0x0707);
    EXPECT_TRUE(stream->SetSize(10));
    EXPECT_EQ(reader->Read(value), 0u);
    EXPECT_EQ(value, 0x0707);
    EXPECT_EQ(stream->Tell(), 10u);
}
