// Memory streams: owned growable streams and fixed streams over a caller's
// block.

#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

using namespace zk;

namespace {
using Bytes = std::vector<uint8_t>;

Bytes Contents(const std::shared_ptr<IStream>& stream) {
    return stream->GetSize() ? Bytes(stream->GetData(), stream->GetData() + stream->GetSize()) : Bytes();
}

const uint8_t kTen[10] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
}  // namespace

TEST(MemoryStream, WriteThenReadBackOnAGrowableStream) {
    auto stream = MemoryStream::Create("grow");
    EXPECT_EQ(stream->GetData(), nullptr);
    EXPECT_EQ(stream->Write(kTen, 10), 10u);
    EXPECT_EQ(stream->GetSize(), 10u);
    EXPECT_EQ(stream->Tell(), 10u);
    ASSERT_TRUE(stream->Seek(0, SeekBegin));
    uint8_t back[20] = {};
    EXPECT_EQ(stream->Read(back, 20), 10u);
    EXPECT_EQ(std::memcmp(back, kTen, 10), 0);

    // Writing past the end grows the stream; the gap is zero.
    ASSERT_TRUE(stream->Seek(-2, SeekEnd));
    EXPECT_EQ(stream->Write(kTen, 5), 5u);
    EXPECT_EQ(Contents(stream), (Bytes{10, 11, 12, 13, 14, 15, 16, 17, 10, 11, 12, 13, 14}));
    EXPECT_TRUE(stream->SetSize(16));
    EXPECT_EQ(Contents(stream), (Bytes{10, 11, 12, 13, 14, 15, 16, 17, 10, 11, 12, 13, 14, 0, 0, 0}));
}

TEST(MemoryStream, FixedBlockClampsWritesAndHonoursCanWrite) {
    uint8_t block[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    auto writable = MemoryStream::Create(block, 8, true, false, "block");
    EXPECT_EQ(writable->GetData(), block);
    ASSERT_TRUE(writable->Seek(5, SeekBegin));
    EXPECT_EQ(writable->Write(kTen, 10), 3u);
    EXPECT_EQ(writable->GetSize(), 8u);
    EXPECT_EQ(Bytes(block, block + 8), (Bytes{0, 1, 2, 3, 4, 10, 11, 12}));
    EXPECT_FALSE(writable->SetSize(4));
    EXPECT_EQ(writable->GetSize(), 8u);

    // A block lent read-only is never written through.
    const uint8_t constant[4] = {1, 2, 3, 4};
    auto readOnly = MemoryStream::Create(constant, 4, false, false, "constant");
    EXPECT_FALSE(readOnly->CanWrite());
    EXPECT_EQ(readOnly->Write(kTen, 2), 0u);
    EXPECT_EQ(readOnly->WriteByte(9), 0);
    EXPECT_EQ(readOnly->Tell(), 0u);
    EXPECT_EQ(Bytes(constant, constant + 4), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(readOnly->ReadByte(), 1);
}

TEST(MemoryStream, SeekTable) {
    struct Case {
        int32_t offset;
        int origin;
        bool succeeds;
        uint32_t position;  // afterwards, starting from 3
    };
    const Case cases[] = {
        {0, SeekBegin, true, 0},     {10, SeekBegin, true, 10}, {11, SeekBegin, false, 3},
        {-1, SeekBegin, false, 3},   {4, SeekCurrent, true, 7}, {-3, SeekCurrent, true, 0},
        {-4, SeekCurrent, false, 3}, {0, SeekEnd, true, 10},    {1, SeekEnd, false, 3},
        {-10, SeekEnd, true, 0},     {0, 3, false, 3},          {0, -1, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " from " << c.origin);
        // Owned and lent streams behave alike.
        for (bool copy : {true, false}) {
            auto stream = MemoryStream::Create(kTen, 10, false, copy);
            ASSERT_TRUE(stream->Seek(3, SeekBegin));
            EXPECT_EQ(stream->Seek(c.offset, c.origin), c.succeeds);
            EXPECT_EQ(stream->Tell(), c.position);
        }
    }
}

TEST(MemoryStream, SetSizeClampsThePosition) {
    auto stream = MemoryStream::Create(kTen, 10, true, true, "copy");
    ASSERT_TRUE(stream->Seek(9, SeekBegin));
    EXPECT_TRUE(stream->SetSize(4));
    EXPECT_EQ(stream->Tell(), 4u);
    EXPECT_EQ(Contents(stream), (Bytes{10, 11, 12, 13}));
    EXPECT_FALSE(stream->CanRead());
    EXPECT_TRUE(stream->IsEOF());
    EXPECT_EQ(stream->ReadByte(), -1);
    EXPECT_TRUE(stream->SetSize(0));
    EXPECT_EQ(stream->GetData(), nullptr);
    EXPECT_EQ(stream->Tell(), 0u);
}

TEST(MemoryStream, FactoriesOwnCopyOrLendAsAsked) {
    uint8_t source[4] = {1, 2, 3, 4};
    struct Case {
        const char* what;
        std::function<std::shared_ptr<IStream>()> make;
        Bytes contents;
        bool canWrite;
        bool seesSourceChanges;
        const char* name;
    };
    const Case cases[] = {
        {"sized", [] { return MemoryStream::Create(3u, false, "sized"); }, {0, 0, 0}, false, false, "sized"},
        {"copy",
         [&] { return MemoryStream::Create(source, 4, true, true, "copy"); },
         {1, 2, 3, 4},
         true,
         false,
         "copy"},
        {"lent", [&] { return MemoryStream::Create(source, 4, true, false, nullptr); }, {1, 2, 3, 4}, true, true, ""},
        {"null data",
         [] { return MemoryStream::Create(nullptr, 2, true, false, "null"); },
         {0, 0},
         true,
         false,
         "null"},
        {"named", [] { return MemoryStream::Create("named"); }, {}, true, false, "named"},
        {"unnamed", [] { return MemoryStream::Create(); }, {}, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source[0] = 1;
        auto stream = c.make();
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(Contents(stream), c.contents);
        EXPECT_EQ(stream->CanWrite(), c.canWrite);
        EXPECT_STREQ(stream->GetName(), c.name);
        EXPECT_TRUE(stream->IsSeekable());
        EXPECT_TRUE(stream->IsDirect());
        EXPECT_EQ(stream->Tell(), 0u);
        source[0] = 42;
        EXPECT_EQ(stream->GetSize() && stream->GetData()[0] == 42, c.seesSourceChanges);
        // Closing keeps the data.
        stream->Close();
        EXPECT_EQ(stream->GetSize(), c.contents.size());
    }
}
