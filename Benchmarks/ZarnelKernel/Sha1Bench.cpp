#include "Benchmarks/Support/BenchGuard.h"
#include "ZarnelKernel/Source/Utilities/Sha1.h"

#include <benchmark/benchmark.h>
#include <openssl/sha.h>

#include <cstring>
#include <vector>

// SHA-1 throughput of the kernel's digest against libcrypto's SHA1 on the
// same buffers (small records, file chunks, whole files).
static std::vector<uint8_t> MakeBuffer(size_t size) {
    std::vector<uint8_t> buffer(size);
    for (size_t i = 0; i < size; ++i) buffer[i] = static_cast<uint8_t>(i * 131 + 7);
    return buffer;
}

static void BM_Sha1Kernel(benchmark::State& state) {
    const auto buffer = MakeBuffer(static_cast<size_t>(state.range(0)));
    uint8_t digest[zk::Sha1::kDigestSize] = {};
    for (auto _ : state) {
        zk::Sha1Digest(digest, buffer.data(), buffer.size());
        benchmark::DoNotOptimize(digest);
    }
    uint8_t expected[SHA_DIGEST_LENGTH];
    SHA1(buffer.data(), buffer.size(), expected);
    benchguard::BenchExpect(state, std::memcmp(digest, expected, sizeof(expected)) == 0,
                            "the digest differs from libcrypto's");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Sha1Kernel)->Arg(64)->Arg(4096)->Arg(1 << 20);

static void BM_Sha1Libcrypto(benchmark::State& state) {
    const auto buffer = MakeBuffer(static_cast<size_t>(state.range(0)));
    uint8_t digest[SHA_DIGEST_LENGTH] = {};
    for (auto _ : state) {
        SHA1(buffer.data(), buffer.size(), digest);
        benchmark::DoNotOptimize(digest);
    }
    uint8_t expected[zk::Sha1::kDigestSize];
    zk::Sha1Digest(expected, buffer.data(), buffer.size());
    benchguard::BenchExpect(state, std::memcmp(digest, expected, sizeof(expected)) == 0,
                            "the digest differs from the kernel's");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Sha1Libcrypto)->Arg(64)->Arg(4096)->Arg(1 << 20);
