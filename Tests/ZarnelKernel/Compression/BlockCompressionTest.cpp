// The block-compressed stream format, checked against the LZ4 library's own
// decoder, and its reader's behaviour on damaged and hostile input.
#include "Tests/ZarnelKernel/Compression/TestSupport.h"

#include "ZarnelKernel/Source/File/Generic/FileStream.h"

#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"
#include "ZarnelKernel/Source/IO/Compression/Lz4.h"

#include <lz4.h>

#include <algorithm>
#include <functional>
#include <random>

using namespace zk;
using namespace testsupport;

namespace {

uint32_t U32At(const Bytes& data, size_t offset) {
    return data[offset] | (data[offset + 1] << 8) | (data[offset + 2] << 16) |
           (static_cast<uint32_t>(data[offset + 3]) << 24);
}

void PutU32At(Bytes& data, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) data[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

enum class Pattern { Zeros, Text, Random };

Bytes Make(size_t size, Pattern pattern) {
    Bytes data(size);
    std::mt19937 rng(static_cast<uint32_t>(size));
    for (size_t i = 0; i < size; ++i) {
        switch (pattern) {
            case Pattern::Zeros:
                break;
            case Pattern::Text:
                data[i] = static_cast<uint8_t>("the quick brown fox "[i % 20] + (rng() % 7 == 0));
                break;
            case Pattern::Random:
                data[i] = static_cast<uint8_t>(rng());
                break;
        }
    }
    return data;
}

Bytes Compress(const Bytes& data) {
    auto compressed = CompressStream(StreamOf(data), nullptr);
    EXPECT_TRUE(compressed);
    return compressed ? Contents(*compressed) : Bytes();
}

struct Block {
    size_t offset;  // of the LZ4 data
    uint32_t compressed;
    uint32_t uncompressed;
};

// Walks the block list as the format describes it.
std::vector<Block> Blocks(const Bytes& file) {
    std::vector<Block> blocks;
    size_t offset = 12;
    while (offset + 8 <= file.size()) {
        const Block block{offset + 8, U32At(file, offset), U32At(file, offset + 4)};
        blocks.push_back(block);
        offset = block.offset + block.compressed;
    }
    EXPECT_EQ(offset, file.size()) << "blocks must end exactly at the end of the file";
    return blocks;
}

}  // namespace

TEST(BlockCompression, EmptyStreamIsTheTwelveByteHeader) {
    auto compressed = CompressStream(MemoryStream::Create("empty"), nullptr);
    ASSERT_TRUE(compressed);
    EXPECT_EQ(Contents(*compressed), Bytes({0x55, 0x5E, 0xAA, 0xC0, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(compressed->Tell(), 0u);
    auto decompressed = DecompressStream(compressed, nullptr);
    ASSERT_TRUE(decompressed);
    EXPECT_EQ(decompressed->GetSize(), 0u);
}

// Every block of a written stream is a plain LZ4 block: the library's own
// bounds-checked decoder reads it without the engine's framing code.
TEST(BlockCompression, BlocksAreSplitAtTheBlockSizeAndAreStandardLz4) {
    struct Case {
        size_t size;
        Pattern pattern;
        std::vector<uint32_t> blockSizes;
    };
    const Case cases[] = {
        {1, Pattern::Random, {1}},
        {1000, Pattern::Text, {1000}},
        {262144, Pattern::Zeros, {262144}},
        {262145, Pattern::Text, {262144, 1}},
        {262145, Pattern::Random, {262144, 1}},
        {700000, Pattern::Text, {262144, 262144, 175712}},
        // Packs so tightly that the destination grows while blocks decode.
        {2000000, Pattern::Zeros, {262144, 262144, 262144, 262144, 262144, 262144, 262144, 164992}},
    };
    for (const Case& c : cases) {
        const Bytes input = Make(c.size, c.pattern);
        const Bytes file = Compress(input);
        const std::string label = std::to_string(c.size) + " pattern " + std::to_string(int(c.pattern));
        ASSERT_GE(file.size(), 12u) << label;
        EXPECT_EQ(U32At(file, 0), 0xC0AA5E55u) << label;
        EXPECT_EQ(U32At(file, 4), 262144u) << label;
        EXPECT_EQ(U32At(file, 8), c.size) << label;

        const std::vector<Block> blocks = Blocks(file);
        ASSERT_EQ(blocks.size(), c.blockSizes.size()) << label;
        size_t position = 0;
        for (size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(blocks[i].uncompressed, c.blockSizes[i]) << label << " block " << i;
            Bytes decoded(blocks[i].uncompressed);
            const int got = LZ4_decompress_safe(
                reinterpret_cast<const char*>(file.data() + blocks[i].offset), reinterpret_cast<char*>(decoded.data()),
                static_cast<int>(blocks[i].compressed), static_cast<int>(decoded.size()));
            ASSERT_EQ(got, static_cast<int>(blocks[i].uncompressed)) << label << " block " << i;
            EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), input.begin() + position)) << label;
            position += decoded.size();
        }

        auto decompressed = DecompressStream(StreamOf(file), nullptr);
        ASSERT_TRUE(decompressed) << label;
        EXPECT_EQ(decompressed->Tell(), 0u);
        EXPECT_EQ(Contents(*decompressed), input) << label;
    }
}

// Old saves were written uncompressed: without the magic the bytes come back
// unchanged.
TEST(BlockCompression, InputWithoutTheMagicIsCopiedThrough) {
    const Bytes cases[] = {
        Bytes(),
        Bytes({0x55}),
        Bytes({0x55, 0x5E, 0xAA}),  // the magic cut short
        Bytes({0x55, 0x5E, 0xAA, 0xC1, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
        Make(5000, Pattern::Text),
    };
    for (const Bytes& input : cases) {
        auto copy = DecompressStream(StreamOf(input), nullptr);
        ASSERT_TRUE(copy) << input.size() << " bytes";
        EXPECT_EQ(copy->Tell(), 0u);
        EXPECT_EQ(Contents(*copy), input);
    }
}

TEST(BlockCompression, NamesAndSourcePosition) {
    const Bytes input = Make(3000, Pattern::Text);
    auto source = StreamOf(input, "save.bin");
    auto compressed = CompressStream(source, nullptr);
    ASSERT_TRUE(compressed);
    EXPECT_STREQ(compressed->GetName(), "Compressed save.bin");
    EXPECT_STREQ(DecompressStream(compressed, nullptr)->GetName(), "Decompressed Compressed save.bin");
    EXPECT_STREQ(DecompressStream(compressed, "given")->GetName(), "given");

    // Compression starts where the source stands; the header counts what follows.
    ASSERT_TRUE(source->Seek(1000, SeekBegin));
    auto tail = CompressStream(source, "tail");
    ASSERT_TRUE(tail);
    EXPECT_EQ(U32At(Contents(*tail), 8), 2000u);
    auto expanded = DecompressStream(tail, nullptr);
    ASSERT_TRUE(expanded);
    EXPECT_EQ(Contents(*expanded), Bytes(input.begin() + 1000, input.end()));
}

// Compressed streams come from the cloud and other machines: nothing in
// them is trusted. Each case must fail cleanly (ASan watches the buffers).
TEST(BlockCompression, DamagedStreamsAreRefused) {
    const Bytes input = Make(300000, Pattern::Text);
    const Bytes good = Compress(input);
    const std::vector<Block> blocks = Blocks(good);
    ASSERT_EQ(blocks.size(), 2u);
    const size_t first = 12;                                        // first block's sizes
    const size_t second = blocks[0].offset + blocks[0].compressed;  // second block's sizes
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    const Case cases[] = {
        {"block size 0", [](Bytes& d) { PutU32At(d, 4, 0); }},
        {"block size 262,145", [](Bytes& d) { PutU32At(d, 4, 262145); }},
        {"block size smaller than the blocks", [](Bytes& d) { PutU32At(d, 4, 65536); }},
        {"compressed size one more", [&](Bytes& d) { PutU32At(d, first, blocks[0].compressed + 1); }},
        {"compressed size one less", [&](Bytes& d) { PutU32At(d, first, blocks[0].compressed - 1); }},
        {"compressed size 0", [&](Bytes& d) { PutU32At(d, first, 0); }},
        {"compressed size beyond the input buffer", [&](Bytes& d) { PutU32At(d, first, 0xFFFFFFF0); }},
        {"last compressed size beyond the file", [&](Bytes& d) { PutU32At(d, second, blocks[1].compressed + 100); }},
        {"uncompressed size beyond the block size", [&](Bytes& d) { PutU32At(d, first + 4, 262145); }},
        {"uncompressed size smaller than the block decodes to", [&](Bytes& d) { PutU32At(d, first + 4, 1000); }},
        {"uncompressed size larger than the block decodes to",
         [&](Bytes& d) { PutU32At(d, second + 4, blocks[1].uncompressed + 1); }},
        {"total smaller than the blocks", [](Bytes& d) { PutU32At(d, 8, 299999); }},
        {"total larger than the blocks", [](Bytes& d) { PutU32At(d, 8, 300001); }},
        {"second block missing", [&](Bytes& d) { d.resize(second); }},
        {"header cut after the magic", [](Bytes& d) { d.resize(10); }},
        {"block sizes cut short", [&](Bytes& d) { d.resize(second + 5); }},
        {"LZ4 data cut short", [](Bytes& d) { d.pop_back(); }},
    };
    // From memory the reader decodes in place; from a file through its buffer.
    TempFolder folder;
    for (const Case& c : cases) {
        Bytes data = good;
        c.damage(data);
        EXPECT_FALSE(DecompressStream(StreamOf(data), nullptr)) << c.what;
        auto file = FileStream::Create(folder.Write("damaged.bin", data), FileModeRead, FileLocationExecutable,
                                       FileBufferingAuto);
        ASSERT_TRUE(file);
        EXPECT_FALSE(DecompressStream(file, nullptr)) << c.what << " (file)";
    }
}

// Files on both sides: the source is read through the buffers and the
// destination, which has no memory, is written block by block.
TEST(BlockCompression, FileToFileRoundTrip) {
    TempFolder folder;
    for (const size_t size : {size_t{0}, size_t{1}, size_t{262145}, size_t{600000}}) {
        const Bytes input = Make(size, Pattern::Text);
        const std::string plain = folder.Write("plain.bin", input);
        const std::string packedPath = plain + ".lz";
        const std::string restoredPath = plain + ".out";
        auto open = [](const std::string& path, int mode) {
            return FileStream::Create(path, mode, FileLocationExecutable, FileBufferingAuto);
        };
        {
            auto source = open(plain, FileModeRead);
            auto packed = open(packedPath, FileModeWrite);
            ASSERT_TRUE(source && packed);
            ASSERT_TRUE(WriteCompressedBlocks(source, packed)) << size;
        }
        {
            auto packed = open(packedPath, FileModeRead);
            auto restored = open(restoredPath, FileModeWrite);
            ASSERT_TRUE(packed && restored);
            ASSERT_TRUE(ReadCompressedBlocks(packed, restored)) << size;
        }
        auto restored = open(restoredPath, FileModeRead);
        ASSERT_TRUE(restored);
        EXPECT_EQ(ReadAll(*restored), input) << size;
        auto packed = open(packedPath, FileModeRead);
        auto fromMemory = CompressStream(StreamOf(input), nullptr);
        EXPECT_EQ(ReadAll(*packed), Contents(*fromMemory)) << size << ": same bytes from a file and from memory";
    }
}

// A small file claiming 3 GB must not make the reader reserve 3 GB: memory
// follows what the input can really hold.
TEST(BlockCompression, ClaimedTotalDoesNotDecideTheAllocation) {
    const Bytes input = Make(1000, Pattern::Text);
    Bytes data = Compress(input);
    PutU32At(data, 8, 3000000000u);
    auto destination = MemoryStream::Create("out");
    EXPECT_FALSE(ReadCompressedBlocks(StreamOf(data), destination));
    EXPECT_LT(destination->GetSize(), 1u << 20);
    EXPECT_FALSE(DecompressStream(StreamOf(data), nullptr));
}

TEST(BlockCompression, FixedDestinationTooSmallIsNotWrittenPast) {
    const Bytes input = Make(5000, Pattern::Text);
    const Bytes file = Compress(input);
    Bytes block(4000, 0xEE);
    auto fixed = MemoryStream::Create(block.data(), static_cast<uint32_t>(block.size()), true, false, "fixed");
    EXPECT_FALSE(ReadCompressedBlocks(StreamOf(file), fixed));
    EXPECT_EQ(fixed->GetSize(), 4000u);

    // Uncompressed input that does not fit is a failure too, not a short copy.
    auto again = MemoryStream::Create(block.data(), static_cast<uint32_t>(block.size()), true, false, "fixed");
    EXPECT_FALSE(ReadCompressedBlocks(StreamOf(input), again));

    Bytes roomy(5000);
    auto exact = MemoryStream::Create(roomy.data(), static_cast<uint32_t>(roomy.size()), true, false, "exact");
    EXPECT_TRUE(ReadCompressedBlocks(StreamOf(file), exact));
    EXPECT_EQ(roomy, input);
}

// Truncation at many offsets and byte flips through the whole file: the
// reader either refuses or yields exactly the declared size, never crashes.
TEST(BlockCompression, MutatedStreamsNeverCrash) {
    const Bytes input = Make(270000, Pattern::Text);
    const Bytes good = Compress(input);
    for (size_t cut = 0; cut < good.size(); cut += 97) {
        Bytes data(good.begin(), good.begin() + cut);
        auto result = DecompressStream(StreamOf(data), nullptr);
        if (cut < 4) {
            ASSERT_TRUE(result);  // too short for the magic: copied through
            EXPECT_EQ(Contents(*result), data);
        } else {
            EXPECT_FALSE(result) << "cut at " << cut;
        }
    }
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        Bytes data = good;
        const size_t at = 12 + rng() % (data.size() - 12);
        data[at] ^= static_cast<uint8_t>(1 + rng() % 255);
        auto result = DecompressStream(StreamOf(data), nullptr);
        if (result) {
            EXPECT_EQ(result->GetSize(), input.size()) << "flip at " << at;
        }
    }
}

TEST(Lz4, SingleBufferCallsAndTheirLimits) {
    EXPECT_EQ(Lz4CompressBound(0), 16u);
    EXPECT_EQ(Lz4CompressBound(255), 272u);
    EXPECT_EQ(Lz4CompressBound(262144), 263188u);
    EXPECT_EQ(Lz4Compress(nullptr, nullptr, 0x0FFFFFFF), -1);
    EXPECT_EQ(Lz4CompressHC(nullptr, nullptr, 0x0FFFFFFF), -1);
    EXPECT_EQ(Lz4Decompress(nullptr, nullptr, 0x0FFFFFFF), -1);

    for (const Pattern pattern : {Pattern::Zeros, Pattern::Text, Pattern::Random}) {
        const Bytes input = Make(100000, pattern);
        Bytes fast(Lz4CompressBound(100000));
        Bytes high(Lz4CompressBound(100000));
        const int fastSize = Lz4Compress(input.data(), fast.data(), 100000);
        const int highSize = Lz4CompressHC(input.data(), high.data(), 100000);
        ASSERT_GT(fastSize, 0);
        ASSERT_GT(highSize, 0);
        EXPECT_LE(highSize, fastSize);
        for (const auto& [data, size] : {std::pair{&fast, fastSize}, std::pair{&high, highSize}}) {
            Bytes decoded(100000);
            EXPECT_EQ(Lz4Decompress(data->data(), decoded.data(), 100000), size);
            EXPECT_EQ(decoded, input);
            Bytes checked(100000);
            EXPECT_EQ(Lz4DecompressSafe(data->data(), static_cast<uint32_t>(size), checked.data(), 100000), 100000);
            EXPECT_EQ(checked, input);
            // Too little room or a cut block is refused, not overrun.
            EXPECT_EQ(Lz4DecompressSafe(data->data(), static_cast<uint32_t>(size), checked.data(), 99999), -1);
            EXPECT_EQ(Lz4DecompressSafe(data->data(), static_cast<uint32_t>(size) - 1, checked.data(), 100000), -1);
            // The exact decoder takes only the whole block of exactly the size asked for.
            Bytes exact(100001);
            EXPECT_TRUE(Lz4DecompressExact(data->data(), static_cast<uint32_t>(size), exact.data(), 100000));
            EXPECT_TRUE(std::equal(input.begin(), input.end(), exact.begin()));
            EXPECT_FALSE(Lz4DecompressExact(data->data(), static_cast<uint32_t>(size), exact.data(), 100001));
            EXPECT_FALSE(Lz4DecompressExact(data->data(), static_cast<uint32_t>(size), exact.data(), 99999));
            EXPECT_FALSE(Lz4DecompressExact(data->data(), static_cast<uint32_t>(size) - 1, exact.data(), 100000));
            EXPECT_FALSE(Lz4DecompressExact(data->data(), static_cast<uint32_t>(size), exact.data(), 0x80000000u));
        }
    }
}
