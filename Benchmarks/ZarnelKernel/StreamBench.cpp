// Streams against the plain calls they are built on: buffered file streams
// against fread, unbuffered ones against read(2), typed reads from a memory
// stream against a memcpy loop, and CopyTo against an fread/fwrite loop.

#include "Benchmarks/Support/BenchGuard.h"
#include "ZarnelKernel/Source/File/Generic/FileStream.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr size_t kFileSize = 16 * 1024 * 1024;

// One file of random bytes shared by the file benchmarks, removed at exit.
class BenchFile {
public:
    BenchFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zk-streambench-XXXXXX").string();
        const int fd = mkstemp(pattern.data());
        path = pattern;
        copyPath = path + ".copy";
        bytes.resize(kFileSize);
        std::mt19937 random(1);
        for (char& b : bytes) b = static_cast<char>(random());
        if (fd >= 0) {
            if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) path.clear();
            close(fd);
        }
    }
    ~BenchFile() {
        std::remove(path.c_str());
        std::remove(copyPath.c_str());
    }
    std::string path;
    std::string copyPath;
    // What the file holds, for checking what the benchmarks read and copy.
    std::vector<char> bytes;
};

const BenchFile& File() {
    static BenchFile file;
    return file;
}

// True when the file at the path holds exactly the bench file's bytes.
bool HoldsFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return read == File().bytes;
}

// The bench file read whole through a kernel file stream of the given
// buffering, in pieces of the given size.
std::vector<char> ReadThroughStream(int buffering, size_t piece) {
    std::vector<char> read;
    auto stream = zk::FileStream::OpenRead(File().path, 0, buffering);
    if (!stream) return read;
    std::vector<char> buffer(piece);
    while (const uint32_t got = stream->Read(buffer.data(), static_cast<uint32_t>(buffer.size())))
        read.insert(read.end(), buffer.begin(), buffer.begin() + got);
    return read;
}

// The sum a loop of typed reads over the words must reach.
uint32_t SumOfWords(const std::vector<uint32_t>& words) {
    uint32_t sum = 0;
    for (uint32_t word : words) sum += word;
    return sum;
}

void FileStreamRead(benchmark::State& state, int buffering) {
    const std::string& path = File().path;
    std::vector<char> buffer(static_cast<size_t>(state.range(0)));
    size_t total = 0;
    for (auto _ : state) {
        auto stream = zk::FileStream::OpenRead(path, 0, buffering);
        uint32_t got;
        total = 0;
        while ((got = stream->Read(buffer.data(), static_cast<uint32_t>(buffer.size()))) != 0) {
            benchmark::DoNotOptimize(buffer.data());
            total += got;
        }
    }
    benchguard::BenchExpect(state, total == kFileSize, "the stream did not read the whole file");
    benchguard::BenchExpect(state, ReadThroughStream(buffering, buffer.size()) == File().bytes,
                            "the stream's bytes are not the file's");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileSize));
}

void BM_FileStreamBufferedRead(benchmark::State& state) { FileStreamRead(state, zk::FileBufferingBuffered); }
BENCHMARK(BM_FileStreamBufferedRead)->Arg(64)->Arg(4096);

void BM_FreadBaseline(benchmark::State& state) {
    const std::string& path = File().path;
    std::vector<char> buffer(static_cast<size_t>(state.range(0)));
    size_t total = 0;
    for (auto _ : state) {
        FILE* file = std::fopen(path.c_str(), "rb");
        total = 0;
        size_t got;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) != 0) {
            benchmark::DoNotOptimize(buffer.data());
            total += got;
        }
        std::fclose(file);
    }
    benchguard::BenchExpect(state, total == kFileSize, "fread did not read the whole file");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileSize));
}
BENCHMARK(BM_FreadBaseline)->Arg(64)->Arg(4096);

void BM_FileStreamUnbufferedRead(benchmark::State& state) { FileStreamRead(state, zk::FileBufferingUnbuffered); }
BENCHMARK(BM_FileStreamUnbufferedRead)->Arg(4096)->Arg(65536);

void BM_ReadSyscallBaseline(benchmark::State& state) {
    const std::string& path = File().path;
    std::vector<char> buffer(static_cast<size_t>(state.range(0)));
    size_t total = 0;
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        total = 0;
        ssize_t got;
        while ((got = read(fd, buffer.data(), buffer.size())) > 0) {
            benchmark::DoNotOptimize(buffer.data());
            total += static_cast<size_t>(got);
        }
        close(fd);
    }
    benchguard::BenchExpect(state, total == kFileSize, "read(2) did not read the whole file");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileSize));
}
BENCHMARK(BM_ReadSyscallBaseline)->Arg(4096)->Arg(65536);

constexpr uint32_t kWords = 1 << 20;

std::vector<uint32_t> Words() {
    std::vector<uint32_t> words(kWords);
    for (uint32_t i = 0; i < kWords; ++i) words[i] = i * 2654435761u;
    return words;
}

void BM_MemoryStreamTypedU32Reads(benchmark::State& state) {
    const std::vector<uint32_t> words = Words();
    auto stream = zk::MemoryStream::Create(words.data(), kWords * 4, false, false);
    auto reader = zk::StreamReader::Create(stream, false);
    uint32_t lastSum = 0;
    for (auto _ : state) {
        stream->Seek(0, zk::SeekBegin);
        uint32_t sum = 0;
        uint32_t value = 0;
        for (uint32_t i = 0; i < kWords; ++i) {
            reader->Read(value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
        lastSum = sum;
    }
    benchguard::BenchExpect(state, lastSum == SumOfWords(words), "the typed reads did not read the words");
    state.SetItemsProcessed(int64_t(state.iterations()) * kWords);
}
BENCHMARK(BM_MemoryStreamTypedU32Reads);

void BM_MemcpyU32LoopBaseline(benchmark::State& state) {
    const std::vector<uint32_t> words = Words();
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(words.data());
    uint32_t lastSum = 0;
    for (auto _ : state) {
        uint32_t sum = 0;
        for (uint32_t i = 0; i < kWords; ++i) {
            uint32_t value;
            std::memcpy(&value, bytes + size_t(i) * 4, 4);
            benchmark::DoNotOptimize(value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
        lastSum = sum;
    }
    benchguard::BenchExpect(state, lastSum == SumOfWords(words), "the copies did not read the words");
    state.SetItemsProcessed(int64_t(state.iterations()) * kWords);
}
BENCHMARK(BM_MemcpyU32LoopBaseline);

void BM_FileCopyTo(benchmark::State& state) {
    const BenchFile& file = File();
    int64_t copied = 0;
    std::remove(file.copyPath.c_str());
    for (auto _ : state) {
        auto source = zk::FileStream::OpenRead(file.path, 0, zk::FileBufferingBuffered);
        auto target = zk::FileStream::OpenWrite(file.copyPath, 0, zk::FileBufferingBuffered);
        const bool done = source->CopyTo(target);
        benchmark::DoNotOptimize(done);
        copied += done;
    }
    benchguard::BenchExpect(state, copied == state.iterations(), "CopyTo reported a failed copy");
    benchguard::BenchExpect(state, HoldsFileBytes(file.copyPath), "the copy does not hold the file's bytes");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileSize));
}
BENCHMARK(BM_FileCopyTo);

void BM_FreadFwriteCopyBaseline(benchmark::State& state) {
    const BenchFile& file = File();
    char buffer[4096];
    std::remove(file.copyPath.c_str());
    for (auto _ : state) {
        FILE* in = std::fopen(file.path.c_str(), "rb");
        FILE* out = std::fopen(file.copyPath.c_str(), "wb");
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, in)) != 0) std::fwrite(buffer, 1, got, out);
        std::fclose(in);
        std::fclose(out);
    }
    benchguard::BenchExpect(state, HoldsFileBytes(file.copyPath), "the copy does not hold the file's bytes");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileSize));
}
BENCHMARK(BM_FreadFwriteCopyBaseline);

}  // namespace
