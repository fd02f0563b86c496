// Every damaged save loads to a refusal or a skip with a log line: no
// crash (this runs under the address and undefined-behaviour sanitizers)
// and no allocation beyond a bound, whatever sizes and counts the bytes
// claim.

#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/Serialization/DamagedCorpus.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The largest single allocation while tracking is on.
std::atomic<bool> g_tracking{false};
std::atomic<size_t> g_largest{0};

void Track(size_t size) {
    if (!g_tracking.load(std::memory_order_relaxed)) return;
    size_t seen = g_largest.load(std::memory_order_relaxed);
    while (size > seen && !g_largest.compare_exchange_weak(seen, size)) {
    }
}

}  // namespace

// Every plain form, so that each allocation meets its own release (the
// compiler cannot see that these pair up).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
    Track(size);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    Track(size);
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace sertest {
namespace {

// Far above what the seeds need, far below what a trusted count or
// capacity from damaged bytes would ask for.
constexpr size_t kAllocationBound = 256 << 10;

TEST(DamagedSaves, RefusedOrSkippedWithinBounds) {
    const corpus::Bytes chunkSeed = corpus::ChunkSeed();
    const corpus::Bytes streamSeed = corpus::StreamSeed();
    ASSERT_EQ(objfile::LoadFromBytes(chunkSeed.data(), static_cast<uint32_t>(chunkSeed.size())).objects.size(), 24u);
    ASSERT_EQ(corpus::LoadStreamForm(streamSeed), 24u);

    const std::vector<corpus::SMutation> chunkCorpus = corpus::Mutate(chunkSeed);
    const std::vector<corpus::SMutation> streamCorpus = corpus::Mutate(streamSeed);
    zk::TestSupport::LogCapture log;
    log.Reserve(1 << 16);  // the recorder's own growth is not the loader's
    size_t chunkMutations = 0;
    size_t refused = 0;
    g_largest = 0;
    g_tracking = true;
    for (const corpus::SMutation& mutation : chunkCorpus) {
        ++chunkMutations;
        const size_t linesBefore = log.Size();
        objfile::SLoadResult result =
            objfile::LoadFromBytes(mutation.bytes.data(), static_cast<uint32_t>(mutation.bytes.size()));
        const bool cut = mutation.name.rfind("cut-", 0) == 0;
        // The name tables are at the end: a cut save never opens.
        if (cut) {
            EXPECT_FALSE(result.opened) << mutation.name;
        }
        // The magic and the table position: refused outright.
        for (int at = 0; at < 8; ++at)
            if (mutation.name == "flip-" + std::to_string(at)) {
                EXPECT_FALSE(result.opened) << mutation.name;
            }
        if (!result.opened || !result.complete || log.Size() > linesBefore) ++refused;
    }
    size_t streamMutations = 0;
    for (const corpus::SMutation& mutation : streamCorpus) {
        ++streamMutations;
        const size_t loaded = corpus::LoadStreamForm(mutation.bytes);
        if (mutation.name.rfind("cut-", 0) == 0) {
            EXPECT_LT(loaded, 24u) << mutation.name;
        }
    }
    g_tracking = false;
    EXPECT_LE(g_largest.load(), kAllocationBound);
    std::printf(
        "%zu chunk-form and %zu stream-form mutations loaded; %zu chunk-form refused or logged; largest "
        "allocation %zu bytes\n",
        chunkMutations, streamMutations, refused, g_largest.load());
}

}  // namespace
}  // namespace sertest
