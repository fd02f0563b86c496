// Block-compressed streams against the LZ4 library called directly on the
// same data (the cost of the framing and the stream layer), and the deflate
// and gzip decoding streams against zlib's one-call uncompress.
#include "Benchmarks/Support/BenchGuard.h"
#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"
#include "ZarnelKernel/Source/IO/Compression/DeflateStream.h"
#include "ZarnelKernel/Source/IO/Compression/GZipStream.h"
#include "ZarnelKernel/Source/IO/Compression/Lz4.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <benchmark/benchmark.h>
#include <lz4.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kDataSize = 16u << 20;
constexpr size_t kBlock = zk::kCompressedBlockSize;

// Save-like data: words, numbers and line breaks; LZ4 packs it to roughly a
// third.
const Bytes& SampleData() {
    static const Bytes data = [] {
        std::mt19937 rng(2024);
        std::vector<std::string> words;
        for (int i = 0; i < 2000; ++i) {
            std::string word;
            for (int n = 2 + rng() % 8; n > 0; --n) word += static_cast<char>('a' + rng() % 26);
            words.push_back(word);
        }
        Bytes out;
        out.reserve(kDataSize);
        while (out.size() < kDataSize) {
            const std::string piece = words[rng() % words.size()] + (rng() % 5 ? " " : " 1234\n");
            out.insert(out.end(), piece.begin(), piece.end());
        }
        out.resize(kDataSize);
        return out;
    }();
    return data;
}

std::shared_ptr<zk::IStream> StreamOver(const Bytes& bytes) {
    return zk::MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, false, "bench");
}

// The same data as independent LZ4 blocks of the stream's block size.
struct RawBlocks {
    std::vector<Bytes> blocks;
    size_t compressedBytes = 0;
};

const RawBlocks& SampleRawBlocks() {
    static const RawBlocks raw = [] {
        RawBlocks out;
        const Bytes& data = SampleData();
        for (size_t at = 0; at < data.size(); at += kBlock) {
            const int length = static_cast<int>(std::min(kBlock, data.size() - at));
            Bytes block(LZ4_compressBound(length));
            const int size =
                LZ4_compress_default(reinterpret_cast<const char*>(data.data() + at),
                                     reinterpret_cast<char*>(block.data()), length, static_cast<int>(block.size()));
            block.resize(size);
            out.compressedBytes += block.size();
            out.blocks.push_back(std::move(block));
        }
        return out;
    }();
    return raw;
}

Bytes Deflate(const Bytes& data, int windowBits) {
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    Bytes out(deflateBound(&z, data.size()));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// True when the stream holds exactly the sample data.
bool HoldsSampleData(const std::shared_ptr<zk::IStream>& stream) {
    const Bytes& data = SampleData();
    return stream && stream->GetSize() == data.size() && std::memcmp(stream->GetData(), data.data(), data.size()) == 0;
}

// The raw blocks decoded into one buffer, for checking the baseline's decoding.
Bytes DecodedRawBlocks() {
    const RawBlocks& raw = SampleRawBlocks();
    Bytes out(SampleData().size());
    size_t at = 0;
    for (const Bytes& block : raw.blocks) {
        const int got =
            LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(out.data() + at),
                                static_cast<int>(block.size()), static_cast<int>(out.size() - at));
        if (got < 0) return {};
        at += static_cast<size_t>(got);
    }
    out.resize(at);
    return out;
}

void SetBytes(benchmark::State& state, size_t perIteration) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * perIteration));
}

}  // namespace

// --- LZ4 block stream: compression ----------------------------------------

static void BM_CompressStream(benchmark::State& state) {
    const Bytes& data = SampleData();
    size_t compressed = 0;
    for (auto _ : state) {
        auto source = StreamOver(data);
        auto result = zk::CompressStream(source, "out");
        compressed = result->GetSize();
        benchmark::DoNotOptimize(result->GetData());
    }
    benchguard::BenchExpect(state, compressed > 0 && compressed < data.size(), "the stream was not compressed");
    benchguard::BenchExpect(state,
                            HoldsSampleData(zk::DecompressStream(zk::CompressStream(StreamOver(data), "out"), "back")),
                            "the compressed stream does not read back as the data");
    SetBytes(state, data.size());
    state.counters["ratio"] = static_cast<double>(compressed) / data.size();
}
BENCHMARK(BM_CompressStream)->Unit(benchmark::kMillisecond);

// Baseline: the library on the same 256 KiB blocks into a new buffer (the
// stream too makes a new one each time), no framing and no streams.
static void BM_RawLz4CompressBlocks(benchmark::State& state) {
    const Bytes& data = SampleData();
    size_t compressed = 0;
    for (auto _ : state) {
        Bytes out(LZ4_compressBound(static_cast<int>(data.size())) + 64 * (data.size() / kBlock + 1));
        compressed = 0;
        for (size_t at = 0; at < data.size(); at += kBlock) {
            const int length = static_cast<int>(std::min(kBlock, data.size() - at));
            compressed += LZ4_compress_default(reinterpret_cast<const char*>(data.data() + at),
                                               reinterpret_cast<char*>(out.data() + compressed), length,
                                               LZ4_compressBound(length));
        }
        benchmark::DoNotOptimize(out.data());
    }
    benchguard::BenchExpect(state, compressed == SampleRawBlocks().compressedBytes,
                            "the blocks did not compress to the library's own sizes");
    SetBytes(state, data.size());
    state.counters["ratio"] = static_cast<double>(compressed) / data.size();
}
BENCHMARK(BM_RawLz4CompressBlocks)->Unit(benchmark::kMillisecond);

// --- LZ4 block stream: decompression --------------------------------------

static void BM_DecompressStream(benchmark::State& state) {
    const Bytes& data = SampleData();
    auto compressed = zk::CompressStream(StreamOver(data), "compressed");
    const Bytes file(compressed->GetData(), compressed->GetData() + compressed->GetSize());
    size_t decompressed = 0;
    for (auto _ : state) {
        auto result = zk::DecompressStream(StreamOver(file), "out");
        decompressed = result->GetSize();
        benchmark::DoNotOptimize(result->GetData());
    }
    benchguard::BenchExpect(state, decompressed == data.size(), "the stream did not decompress to the data's size");
    benchguard::BenchExpect(state, HoldsSampleData(zk::DecompressStream(StreamOver(file), "back")),
                            "the decompressed stream is not the data");
    SetBytes(state, data.size());
}
BENCHMARK(BM_DecompressStream)->Unit(benchmark::kMillisecond);

// Baseline: the library's bounds-checked decoder on the same blocks into
// one output buffer of the known total.
static void BM_RawLz4DecompressSafeBlocks(benchmark::State& state) {
    const Bytes& data = SampleData();
    const RawBlocks& raw = SampleRawBlocks();
    size_t decoded = 0;
    for (auto _ : state) {
        Bytes out(data.size());
        size_t at = 0;
        for (const Bytes& block : raw.blocks) {
            at += LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()),
                                      reinterpret_cast<char*>(out.data() + at), static_cast<int>(block.size()),
                                      static_cast<int>(out.size() - at));
        }
        benchmark::DoNotOptimize(out.data());
        decoded = at;
    }
    benchguard::BenchExpect(state, decoded == data.size(), "the blocks did not decode to the data's size");
    benchguard::BenchExpect(state, DecodedRawBlocks() == data, "the decoded blocks are not the data");
    SetBytes(state, data.size());
}
BENCHMARK(BM_RawLz4DecompressSafeBlocks)->Unit(benchmark::kMillisecond);

// --- One picture of known size ---------------------------------------------

// A 1024 x 1024 RGBA picture as the player presentation gets them: soft
// gradients with some noise, one LZ4 block.
struct SPictureBlock {
    Bytes pixels;
    Bytes block;
};
const SPictureBlock& PictureBlock() {
    static const SPictureBlock picture = [] {
        SPictureBlock made;
        constexpr int kSide = 1024;
        made.pixels.resize(size_t(kSide) * kSide * 4);
        std::mt19937 rng(77);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                uint8_t* p = &made.pixels[(size_t(y) * kSide + size_t(x)) * 4];
                p[0] = uint8_t(x / 4);
                p[1] = uint8_t(y / 4);
                p[2] = uint8_t((rng() % 16 == 0) ? rng() : 128);
                p[3] = 255;
            }
        made.block.resize(size_t(LZ4_compressBound(int(made.pixels.size()))));
        const int size = LZ4_compress_default(reinterpret_cast<const char*>(made.pixels.data()),
                                              reinterpret_cast<char*>(made.block.data()), int(made.pixels.size()),
                                              int(made.block.size()));
        made.block.resize(size > 0 ? size_t(size) : 0);
        return made;
    }();
    return picture;
}

// The kernel's exact-size decoder, as the player presentation calls it.
// Release build, three repetitions: 1.68 ms a picture (2.3 GB/s) for both
// this and the library's own decoder below.
static void BM_Lz4DecompressExactPicture(benchmark::State& state) {
    const SPictureBlock& picture = PictureBlock();
    Bytes out(picture.pixels.size());
    bool decoded = true;
    for (auto _ : state) {
        decoded &= zk::Lz4DecompressExact(picture.block.data(), uint32_t(picture.block.size()), out.data(),
                                          uint32_t(out.size()));
        benchmark::DoNotOptimize(out.data());
    }
    benchguard::BenchExpect(state, decoded && out == picture.pixels, "the picture did not decode exactly");
    SetBytes(state, out.size());
}
BENCHMARK(BM_Lz4DecompressExactPicture)->Unit(benchmark::kMicrosecond);

// Baseline: the library's bounds-checked decoder on the same block.
static void BM_RawLz4DecompressSafePicture(benchmark::State& state) {
    const SPictureBlock& picture = PictureBlock();
    Bytes out(picture.pixels.size());
    bool decoded = true;
    for (auto _ : state) {
        decoded &= LZ4_decompress_safe(reinterpret_cast<const char*>(picture.block.data()),
                                       reinterpret_cast<char*>(out.data()), int(picture.block.size()),
                                       int(out.size())) == int(out.size());
        benchmark::DoNotOptimize(out.data());
    }
    benchguard::BenchExpect(state, decoded && out == picture.pixels, "the picture did not decode exactly");
    SetBytes(state, out.size());
}
BENCHMARK(BM_RawLz4DecompressSafePicture)->Unit(benchmark::kMicrosecond);

// --- Deflate and gzip decoding streams ------------------------------------

static void BM_GZipStreamRead(benchmark::State& state) {
    const Bytes& data = SampleData();
    const Bytes gzip = Deflate(data, 15 + 16);  // zlib writes the gzip wrapping
    Bytes out(data.size());
    size_t read = 0;
    for (auto _ : state) {
        auto stream = zk::GZipStream::Create(StreamOver(gzip), false);
        size_t at = 0;
        while (const uint32_t got = stream->Read(out.data() + at, 65536)) at += got;
        benchmark::DoNotOptimize(out.data());
        read = at;
    }
    benchguard::BenchExpect(state, read == data.size() && out == data, "the stream did not read back the data");
    SetBytes(state, data.size());
}
BENCHMARK(BM_GZipStreamRead)->Unit(benchmark::kMillisecond);

static void BM_DeflateStreamRead(benchmark::State& state) {
    const Bytes& data = SampleData();
    const Bytes zlibData = Deflate(data, 15);
    Bytes out(data.size());
    size_t read = 0;
    for (auto _ : state) {
        auto stream = zk::DeflateStream::Create(StreamOver(zlibData), false);
        size_t at = 0;
        while (const uint32_t got = stream->Read(out.data() + at, 65536)) at += got;
        benchmark::DoNotOptimize(out.data());
        read = at;
    }
    benchguard::BenchExpect(state, read == data.size() && out == data, "the stream did not read back the data");
    SetBytes(state, data.size());
}
BENCHMARK(BM_DeflateStreamRead)->Unit(benchmark::kMillisecond);

// Baseline: zlib's one call over the whole buffer with the size known.
static void BM_ZlibUncompress(benchmark::State& state) {
    const Bytes& data = SampleData();
    const Bytes zlibData = Deflate(data, 15);
    Bytes out(data.size());
    int result = Z_DATA_ERROR;
    uLongf size = 0;
    for (auto _ : state) {
        size = out.size();
        result = uncompress(out.data(), &size, zlibData.data(), zlibData.size());
        benchmark::DoNotOptimize(out.data());
    }
    benchguard::BenchExpect(state, result == Z_OK && size == data.size() && out == data,
                            "zlib did not uncompress the data");
    SetBytes(state, data.size());
}
BENCHMARK(BM_ZlibUncompress)->Unit(benchmark::kMillisecond);

// Baseline of the gzip stream: zlib's inflate over the same gzip bytes in one
// call, its header and trailer handled by zlib.
static void BM_ZlibGZipInflate(benchmark::State& state) {
    const Bytes& data = SampleData();
    const Bytes gzip = Deflate(data, 15 + 16);
    Bytes out(data.size());
    int result = Z_DATA_ERROR;
    for (auto _ : state) {
        z_stream z{};
        inflateInit2(&z, 15 + 16);
        z.next_in = const_cast<Bytef*>(gzip.data());
        z.avail_in = uInt(gzip.size());
        z.next_out = out.data();
        z.avail_out = uInt(out.size());
        result = inflate(&z, Z_FINISH);
        benchmark::DoNotOptimize(result);
        inflateEnd(&z);
        benchmark::DoNotOptimize(out.data());
    }
    benchguard::BenchExpect(state, result == Z_STREAM_END && out == data, "zlib did not inflate the gzip data");
    SetBytes(state, data.size());
}
BENCHMARK(BM_ZlibGZipInflate)->Unit(benchmark::kMillisecond);
