// Streams against the plain calls they are built on: buffered file streams
// against fread, unbuffered ones against read(2), typed reads from a memory
// stream against a memcpy loop, and CopyTo against an fread/fwrite loop.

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
        std::vector<char> bytes(kFileSize);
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
};

const BenchFile& File() {
    static BenchFile file;
    return file;
}

void FileStreamRead(benchmark::State& state, int buffering) {
    const std::string& path = File().path;
    std::vector<char> buffer(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        auto stream = zk::FileStream::OpenRead(path, 0, buffering);
        uint32_t got;
        while ((got = stream->Read(buffer.data(), static_cast<uint32_t>(buffer.size()))) != 0)
            benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileSize));
}

void BM_FileStreamBufferedRead(benchmark::State& state) { FileStreamRead(state, zk::FileBufferingBuffered); }
BENCHMARK(BM_FileStreamBufferedRead)->Arg(64)->Arg(4096);

void BM_FreadBaseline(benchmark::State& state) {
    const std::string& path = File().path;
    std::vector<char> buffer(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        FILE* file = std::fopen(path.c_str(), "rb");
        while (std::fread(buffer.data(), 1, buffer.size(), file) != 0) benchmark::DoNotOptimize(buffer.data());
        std::fclose(file);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileSize));
}
BENCHMARK(BM_FreadBaseline)->Arg(64)->Arg(4096);

void BM_FileStreamUnbufferedRead(benchmark::State& state) { FileStreamRead(state, zk::FileBufferingUnbuffered); }
BENCHMARK(BM_FileStreamUnbufferedRead)->Arg(4096)->Arg(65536);

void BM_ReadSyscallBaseline(benchmark::State& state) {
    const std::string& path = File().path;
    std::vector<char> buffer(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        while (read(fd, buffer.data(), buffer.size()) > 0) benchmark::DoNotOptimize(buffer.data());
        close(fd);
    }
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
    for (auto _ : state) {
        stream->Seek(0, zk::SeekBegin);
        uint32_t sum = 0;
        uint32_t value = 0;
        for (uint32_t i = 0; i < kWords; ++i) {
            reader->Read(value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kWords);
}
BENCHMARK(BM_MemoryStreamTypedU32Reads);

void BM_MemcpyU32LoopBaseline(benchmark::State& state) {
    const std::vector<uint32_t> words = Words();
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(words.data());
    for (auto _ : state) {
        uint32_t sum = 0;
        for (uint32_t i = 0; i < kWords; ++i) {
            uint32_t value;
            std::memcpy(&value, bytes + size_t(i) * 4, 4);
            benchmark::DoNotOptimize(value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kWords);
}
BENCHMARK(BM_MemcpyU32LoopBaseline);

void BM_FileCopyTo(benchmark::State& state) {
    const BenchFile& file = File();
    for (auto _ : state) {
        auto source = zk::FileStream::OpenRead(file.path, 0, zk::FileBufferingBuffered);
        auto target = zk::FileStream::OpenWrite(file.copyPath, 0, zk::FileBufferingBuffered);
        benchmark::DoNotOptimize(source->CopyTo(target));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileSize));
}
BENCHMARK(BM_FileCopyTo);

void BM_FreadFwriteCopyBaseline(benchmark::State& state) {
    const BenchFile& file = File();
    char buffer[4096];
    for (auto _ : state) {
        FILE* in = std::fopen(file.path.c_str(), "rb");
        FILE* out = std::fopen(file.copyPath.c_str(), "wb");
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, in)) != 0) std::fwrite(buffer, 1, got, out);
        std::fclose(in);
        std::fclose(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileSize));
}
BENCHMARK(BM_FreadFwriteCopyBaseline);

}  // namespace
