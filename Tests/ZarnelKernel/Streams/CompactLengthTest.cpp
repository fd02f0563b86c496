// The compact length code: exact bytes for the boundary values, decoding of
// the same bytes, and round trips of random values through a real stream.

#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace zk;

namespace {

using Bytes = std::vector<uint8_t>;

struct CodeCase {
    uint32_t value;
    uint32_t minimumLength;
    Bytes bytes;
};

const CodeCase kCodes[] = {
    {0, 0, {0x00}},
    {5, 0, {0x05}},
    {127, 0, {0x7F}},
    {128, 0, {0x80, 0x80}},
    {16383, 0, {0xBF, 0xFF}},
    {16384, 0, {0xC0, 0x40, 0x00}},
    {0x12345, 0, {0xC1, 0x23, 0x45}},
    {2097151, 0, {0xDF, 0xFF, 0xFF}},
    {2097152, 0, {0xE0, 0x20, 0x00, 0x00}},
    {268435455, 0, {0xEF, 0xFF, 0xFF, 0xFF}},
    {268435456, 0, {0xF0, 0x10, 0x00, 0x00, 0x00}},
    {0xFFFFFFFF, 0, {0xF0, 0xFF, 0xFF, 0xFF, 0xFF}},
    // A minimum length reserves room for a value patched in later.
    {5, 1, {0x05}},
    {5, 2, {0x80, 0x05}},
    {5, 3, {0xC0, 0x00, 0x05}},
    {5, 4, {0xE0, 0x00, 0x00, 0x05}},
    {5, 5, {0xF0, 0x00, 0x00, 0x00, 0x05}},
    {300, 1, {0x81, 0x2C}},
};

Bytes StreamBytes(const std::shared_ptr<IStream>& stream) {
    return Bytes(stream->GetData(), stream->GetData() + stream->GetSize());
}

}  // namespace

TEST(CompactLength, EncodesDecodesAndStreamsTheTabledBytes) {
    for (const CodeCase& c : kCodes) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " minimum " << c.minimumLength);
        uint8_t out[kMaxVarUIntLength] = {};
        const uint32_t length = EncodeVarUInt(c.value, c.minimumLength, out);
        EXPECT_EQ(Bytes(out, out + length), c.bytes);

        EXPECT_EQ(GetVarUIntLength(c.bytes[0]), c.bytes.size());
        uint32_t decoded = 0xDEAD;
        EXPECT_EQ(DecodeVarUInt(decoded, static_cast<uint32_t>(c.bytes.size()), c.bytes.data()), c.bytes.size());
        EXPECT_EQ(decoded, c.value);

        auto stream = MemoryStream::Create("code");
        auto writer = StreamWriter::Create(stream, false);
        EXPECT_EQ(WriteVarUInt(c.value, *writer, c.minimumLength), c.bytes.size());
        EXPECT_EQ(StreamBytes(stream), c.bytes);
        ASSERT_TRUE(stream->Seek(0, SeekBegin));
        auto reader = StreamReader::Create(stream, false);
        uint32_t read = 0xDEAD;
        EXPECT_EQ(ReadVarUInt(read, *reader), c.bytes.size());
        EXPECT_EQ(read, c.value);
    }
}

TEST(CompactLength, InvalidFirstByteAnnouncesSixBytesAndDecodesAsZero) {
    EXPECT_EQ(GetVarUIntLength(0xF8), 6u);
    EXPECT_EQ(GetVarUIntLength(0xFF), 6u);
    EXPECT_EQ(GetVarUIntLength(0xF7), 5u);

    const uint8_t bytes[] = {0xF8, 1, 2, 3, 4, 5};
    uint32_t value = 77;
    EXPECT_EQ(DecodeVarUInt(value, 6, bytes), 0u);
    EXPECT_EQ(value, 0u);
    value = 77;
    EXPECT_EQ(DecodeVarUInt(value, 0, bytes), 0u);
    EXPECT_EQ(value, 0u);

    auto reader = StreamReader::Create(MemoryStream::Create(bytes, sizeof bytes, false, false), false);
    value = 77;
    EXPECT_EQ(ReadVarUInt(value, *reader), 0u);
    EXPECT_EQ(value, 0u);

    // The string reader consumes all six bytes of the invalid code and reads
    // no characters.
    const uint8_t text[] = {0xF8, 9, 9, 9, 9, 9, 'a', 'b'};
    auto stream = MemoryStream::Create(text, sizeof text, false, false);
    std::string result = "stale";
    EXPECT_EQ(StreamReader::Create(stream, false)->ReadCompactString(result), 6u);
    EXPECT_EQ(result, "");
    EXPECT_EQ(stream->Tell(), 6u);
}

TEST(CompactLength, RandomValuesRoundTripThroughOneStream) {
    std::mt19937 random(20240611);
    std::vector<std::pair<uint32_t, uint32_t>> written;
    auto stream = MemoryStream::Create("random");
    auto writer = StreamWriter::Create(stream, false);
    uint32_t expectedSize = 0;
    for (int i = 0; i < 100000; ++i) {
        // Spread over every bit width so each code length is well covered.
        const uint32_t bits = random() % 33;
        const uint32_t value = bits == 0 ? 0 : static_cast<uint32_t>(random()) >> (32 - bits);
        const uint32_t minimum = random() % 5;
        written.emplace_back(value, minimum);
        const uint32_t length = WriteVarUInt(value, *writer, minimum);
        ASSERT_GE(length, std::max<uint32_t>(minimum, 1)) << value;
        expectedSize += length;
    }
    ASSERT_EQ(stream->GetSize(), expectedSize);

    ASSERT_TRUE(stream->Seek(0, SeekBegin));
    auto reader = StreamReader::Create(stream, false);
    for (const auto& [value, minimum] : written) {
        uint32_t read = 0;
        ASSERT_GT(ReadVarUInt(read, *reader), 0u);
        ASSERT_EQ(read, value) << "minimum " << minimum;
    }
    EXPECT_TRUE(reader->IsEOF());
}
