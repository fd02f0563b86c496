// Deflate, zlib and gzip decoding streams over data made by other tools (the
// gzip command, Python's zlib and hand-built gzip headers; see
// Fixtures/make_fixtures.py).
#include "Tests/ZarnelKernel/Compression/TestSupport.h"

#include "ZarnelKernel/Source/IO/Compression/DeflateStream.h"
#include "ZarnelKernel/Source/IO/Compression/GZipStream.h"

#include <zlib.h>

#include <algorithm>
#include <functional>

using namespace zk;
using namespace testsupport;

namespace {

enum class Format { Zlib, Raw, GZip };

const char* FormatName(Format format) {
    switch (format) {
        case Format::Zlib:
            return "zlib";
        case Format::Raw:
            return "raw";
        default:
            return "gzip";
    }
}

std::shared_ptr<IStream> Open(Format format, const std::shared_ptr<IStream>& inner, bool keepInnerOpen = false) {
    switch (format) {
        case Format::Zlib:
            return DeflateStream::Create(inner, keepInnerOpen);
        case Format::GZip:
            return GZipStream::Create(inner, keepInnerOpen);
        case Format::Raw: {
            auto stream = std::make_shared<DeflateStreamImpl>();
            if (!stream->Initialize(inner, DeflateStreamImpl::kDecompress, 3, true, keepInnerOpen)) return nullptr;
            return stream;
        }
    }
    return nullptr;
}

struct Fixture {
    Format format;
    const char* file;
};

const Fixture kFixtures[] = {
    {Format::Zlib, "original.zlib"},    // Python zlib.compress
    {Format::Raw, "original.deflate"},  // Python zlib, wbits -15
    {Format::GZip, "gzip-tool.gz"},     // gzip command: FNAME
    {Format::GZip, "fname300.gz"},      // FNAME of 300 characters
    {Format::GZip, "fhcrc.gz"},         // FHCRC without a comment
    {Format::GZip, "all-fields.gz"},    // FEXTRA, FNAME, FCOMMENT, FHCRC
};

std::string Label(const Fixture& fixture) { return std::string(FormatName(fixture.format)) + " " + fixture.file; }

}  // namespace

TEST(DecodingStream, DecodesDataOfOtherToolsInAnyReadSize) {
    const Bytes original = ReadFixture("original.bin");
    for (const Fixture& fixture : kFixtures) {
        for (const uint32_t piece : {1u, 7u, 4095u, 4096u, 4097u, 1u << 20}) {
            auto decoder = Open(fixture.format, StreamOf(ReadFixture(fixture.file)));
            ASSERT_TRUE(decoder) << Label(fixture);
            EXPECT_FALSE(decoder->IsEOF());
            EXPECT_EQ(ReadAll(*decoder, piece), original) << Label(fixture) << " piece " << piece;
            EXPECT_TRUE(decoder->IsEOF()) << Label(fixture);
            EXPECT_EQ(decoder->Read(nullptr, 0), 0u);
            EXPECT_EQ(GetDecodeError(*decoder), DecodeError::None) << Label(fixture);
        }
    }
}

TEST(DecodingStream, ByteReadsAndCopyToMatchOneLargeRead) {
    const Bytes original = ReadFixture("original.bin");
    for (const Fixture& fixture : kFixtures) {
        auto byteWise = Open(fixture.format, StreamOf(ReadFixture(fixture.file)));
        ASSERT_TRUE(byteWise);
        Bytes bytes;
        for (int byte = byteWise->ReadByte(); byte != -1; byte = byteWise->ReadByte())
            bytes.push_back(static_cast<uint8_t>(byte));
        EXPECT_EQ(bytes, original) << Label(fixture);

        auto copied = Open(fixture.format, StreamOf(ReadFixture(fixture.file)));
        auto destination = MemoryStream::Create("copy");
        EXPECT_TRUE(copied->CopyTo(destination)) << Label(fixture);
        EXPECT_EQ(Contents(*destination), original) << Label(fixture);
    }
}

// Cut-short data: the bytes decoded so far come out, then the stream ends
// with a visible error instead of passing for complete.
TEST(DecodingStream, TruncatedDataEndsWithAVisibleError) {
    const Bytes original = ReadFixture("original.bin");
    struct Case {
        Fixture fixture;
        size_t cut;        // bytes removed from the end
        bool allBytesOut;  // the cut hit only the end code or the check value
    };
    const Case cases[] = {
        {{Format::Zlib, "original.zlib"}, 6000, false},
        {{Format::Zlib, "original.zlib"}, 5, true},  // last deflate byte and the check value
        {{Format::Zlib, "original.zlib"}, 2, true},  // half of the Adler-32 check value
        {{Format::Raw, "original.deflate"}, 6000, false},
        {{Format::Raw, "original.deflate"}, 1, true},
        {{Format::GZip, "gzip-tool.gz"}, 6000, false},
        {{Format::GZip, "all-fields.gz"}, 9, true},  // last deflate byte and the trailer
    };
    for (const Case& c : cases) {
        Bytes data = ReadFixture(c.fixture.file);
        data.resize(data.size() - c.cut);
        ZK_NS::TestSupport::LogCapture log;
        auto decoder = Open(c.fixture.format, StreamOf(data, "cut.bin"));
        ASSERT_TRUE(decoder);
        const Bytes decoded = ReadAll(*decoder, 1000);
        const std::string label = Label(c.fixture) + " cut " + std::to_string(c.cut);
        ASSERT_LE(decoded.size(), original.size()) << label;
        EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), original.begin())) << label;
        EXPECT_EQ(decoded.size() == original.size(), c.allBytesOut) << label;
        EXPECT_TRUE(decoder->IsEOF()) << label;
        EXPECT_EQ(decoder->Read(nullptr, 1), 0u) << label;
        EXPECT_EQ(GetDecodeError(*decoder), DecodeError::UnexpectedEnd) << label;
        const auto entries = ErrorLines(log);
        ASSERT_EQ(entries.size(), 1u) << label;
        EXPECT_NE(entries[0].find("cut.bin"), std::string::npos) << entries[0];

        auto copier = Open(c.fixture.format, StreamOf(data, "cut.bin"));
        auto destination = MemoryStream::Create("copy");
        EXPECT_FALSE(copier->CopyTo(destination)) << label;
        EXPECT_EQ(destination->GetSize(), decoded.size()) << label;
    }
}

TEST(DecodingStream, DamagedDataEndsWithAVisibleError) {
    const Bytes original = ReadFixture("original.bin");
    struct Case {
        Fixture fixture;
        std::function<void(Bytes&)> damage;
        const char* what;
    };
    // Block type 3 does not exist.
    auto badBlockAt = [](size_t offset) { return [offset](Bytes& data) { data[offset] |= 0x06; }; };
    const Case cases[] = {
        {{Format::Zlib, "original.zlib"}, [](Bytes& data) { data[0] = 0x00; }, "zlib header"},
        {{Format::Zlib, "original.zlib"}, badBlockAt(2), "first block"},
        {{Format::Zlib, "original.zlib"}, [](Bytes& data) { data.back() ^= 0xFF; }, "Adler-32 check"},
        {{Format::Raw, "original.deflate"}, badBlockAt(0), "first block"},
        {{Format::GZip, "gzip-tool.gz"}, badBlockAt(23), "first block after the name"},
        // zlib data read as bare deflate: its header is no valid block.
        {{Format::Raw, "original.zlib"}, [](Bytes&) {}, "zlib header read as a block"},
    };
    for (const Case& c : cases) {
        Bytes data = ReadFixture(c.fixture.file);
        c.damage(data);
        ZK_NS::TestSupport::LogCapture log;
        auto decoder = Open(c.fixture.format, StreamOf(data));
        ASSERT_TRUE(decoder) << c.what;
        const Bytes decoded = ReadAll(*decoder);
        ASSERT_LE(decoded.size(), original.size()) << c.what;
        EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), original.begin())) << c.what;
        EXPECT_TRUE(decoder->IsEOF()) << c.what;
        EXPECT_EQ(GetDecodeError(*decoder), DecodeError::CorruptData) << c.what;
        EXPECT_EQ(ErrorLines(log).size(), 1u) << c.what;
        auto copier = Open(c.fixture.format, StreamOf(data));
        EXPECT_FALSE(copier->CopyTo(MemoryStream::Create("copy"))) << c.what;
    }
}

TEST(GZipStream, RefusesHeadersThatAreNotGzip) {
    const Bytes good = ReadFixture("all-fields.gz");
    struct Case {
        const char* what;
        Bytes data;
    };
    auto with = [&](std::function<void(Bytes&)> change) {
        Bytes data = good;
        change(data);
        return data;
    };
    const Case cases[] = {
        {"first byte not 1F", with([](Bytes& d) { d[0] = 0x1E; })},
        {"second magic byte", with([](Bytes& d) { d[1] = 0x8C; })},
        {"method other than deflate", with([](Bytes& d) { d[2] = 0x07; })},
        {"fewer than 10 bytes", Bytes(good.begin(), good.begin() + 9)},
        {"empty", Bytes()},
        {"extra field length without its bytes", Bytes(good.begin(), good.begin() + 11)},
        {"extra field longer than the file", with([](Bytes& d) { d[10] = 0xFF, d[11] = 0xFF; })},
        {"header CRC cut short", Bytes({0x1F, 0x8B, 0x08, 0x02, 0, 0, 0, 0, 0, 3, 0xAB})},
    };
    for (const Case& c : cases) EXPECT_FALSE(GZipStream::Create(StreamOf(c.data), false)) << c.what;
    EXPECT_FALSE(GZipStream::Create(nullptr, false));
    EXPECT_FALSE(DeflateStream::Create(nullptr, false));
}

// The deflate stream also compresses: what it produces is read back by
// zlib itself.
TEST(DeflateStream, CompressModeProducesDataZlibReads) {
    const Bytes original = ReadFixture("original.bin");
    struct Case {
        int level;
        bool raw;
    };
    for (const Case c :
         {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, false}, Case{3, true}, Case{99, false}}) {
        auto encoder = std::make_shared<DeflateStreamImpl>();
        ASSERT_TRUE(encoder->Initialize(StreamOf(original), DeflateStreamImpl::kCompress, c.level, c.raw, false));
        const Bytes compressed = ReadAll(*encoder, 1000);
        EXPECT_TRUE(encoder->IsEOF());
        EXPECT_EQ(encoder->GetError(), DecodeError::None);

        z_stream z{};
        ASSERT_EQ(inflateInit2(&z, c.raw ? -15 : 15), Z_OK);
        Bytes decoded(original.size() + 1);
        z.next_in = const_cast<Bytef*>(compressed.data());
        z.avail_in = static_cast<uInt>(compressed.size());
        z.next_out = decoded.data();
        z.avail_out = static_cast<uInt>(decoded.size());
        EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END) << "level " << c.level << " raw " << c.raw;
        decoded.resize(z.total_out);
        inflateEnd(&z);
        EXPECT_EQ(decoded, original) << "level " << c.level << " raw " << c.raw;
        // Level 3 stores, every other level compresses this text well.
        if (c.level == 3)
            EXPECT_GT(compressed.size(), original.size());
        else
            EXPECT_LT(compressed.size(), original.size() * 3 / 4);
    }
}

TEST(DecodingStream, IsAReadOnlyStreamNamedAfterItsSource) {
    for (const Fixture& fixture : {kFixtures[0], kFixtures[1], kFixtures[2]}) {
        auto decoder = Open(fixture.format, StreamOf(ReadFixture(fixture.file), "source name"));
        ASSERT_TRUE(decoder);
        EXPECT_STREQ(decoder->GetName(), "source name");
        EXPECT_TRUE(decoder->CanRead());
        EXPECT_FALSE(decoder->CanWrite());
        EXPECT_FALSE(decoder->IsSeekable());
        EXPECT_FALSE(decoder->IsDirect());
        EXPECT_EQ(decoder->GetData(), nullptr);
        const uint8_t byte = 1;
        EXPECT_EQ(decoder->Write(&byte, 1), 0u);
        EXPECT_FALSE(decoder->Seek(0, SeekBegin));
        EXPECT_FALSE(decoder->SetSize(10));
        auto writer = StreamWriter::Create(decoder, false);
        EXPECT_EQ(writer->WriteAtPos(&byte, 1, 0), 0u);
        EXPECT_EQ(decoder->Tell(), 0u);
    }
}
