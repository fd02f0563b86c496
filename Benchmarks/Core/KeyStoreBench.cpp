// Track key stores read from memory against copying the same bytes: a float
// store and a string store of 10,000 keys each, read by the store reader
// from a memory stream (what loading a binary hierarchy or a save game does
// per track), against memcpy of the chunk's bytes into a buffer.
//
// Release build, shared machine, medians of three in one run: the float
// store (120 kB) reads in 12.6 us (9.0 GB/s) against 3.3 us for its memcpy
// (the two arrays are read as blocks; what remains is sizing them); the
// string store (209 kB) in 374 us (560 MB/s, about 37 ns a string: each
// takes its length, a bound check and its bytes) against 6.7 us.

#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/TrackData.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kStoreKeys = 10000;

// The saved chunk of a store built from key objects of the class.
std::vector<uint8_t> KeyChunk(const char* className, int32_t typeId) {
    CMorl root;
    const ClassTypeInfoPtr type = CRTTISystem::FindType(className, false);
    std::vector<std::shared_ptr<CRttiClass>> objects(kStoreKeys);
    std::vector<CKey*> keys;
    for (int i = 0; i < kStoreKeys; ++i) {
        type->CreateInstance(objects[static_cast<size_t>(i)], NewGuid(), "Key");
        auto key = rtti_pointer_cast<CKey>(objects[static_cast<size_t>(i)]);
        key->SetTimeOffset(static_cast<float>(i) * 0.1f);
        if (typeId == 6)
            key->FindProperty("State", std::string())->SetString("state " + std::to_string(i));
        else
            key->FindProperty("Position", std::string())->SetFloat(static_cast<float>(i));
        keys.push_back(key.get());
    }
    std::shared_ptr<CTrackData> store = CreateTrackData(typeId, keys);
    std::shared_ptr<IStream> stream = MemoryStream::Create("key chunk");
    store->Save(*StreamWriter::Create(stream, false));
    return std::vector<uint8_t>(stream->GetData(), stream->GetData() + stream->GetSize());
}

void LoadFromMemory(benchmark::State& state, const std::vector<uint8_t>& chunk) {
    for (auto _ : state) {
        std::shared_ptr<IStream> stream =
            MemoryStream::Create(chunk.data(), static_cast<uint32_t>(chunk.size()), false, false);
        std::shared_ptr<IStreamReader> reader = StreamReader::Create(stream, false);
        std::string error;
        std::shared_ptr<CTrackData> store = LoadTrackData(*reader, error);
        if (!store || store->GetCount() != kStoreKeys) {
            state.SkipWithError("the store did not load");
            return;
        }
        benchmark::DoNotOptimize(store);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(chunk.size()));
}

void BM_KeyStoreLoadFloat10000(benchmark::State& state) { LoadFromMemory(state, KeyChunk("CKeyFloat", 3)); }
BENCHMARK(BM_KeyStoreLoadFloat10000)->Unit(benchmark::kMicrosecond);

void BM_KeyStoreLoadString10000(benchmark::State& state) { LoadFromMemory(state, KeyChunk("CKeyString", 6)); }
BENCHMARK(BM_KeyStoreLoadString10000)->Unit(benchmark::kMicrosecond);

// The baseline: the same bytes copied into a buffer of their size.
void CopyBytes(benchmark::State& state, const std::vector<uint8_t>& chunk) {
    std::vector<uint8_t> copy(chunk.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), chunk.data(), chunk.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(chunk.size()));
}

void BM_KeyStoreFloatBytesMemcpy(benchmark::State& state) { CopyBytes(state, KeyChunk("CKeyFloat", 3)); }
BENCHMARK(BM_KeyStoreFloatBytesMemcpy)->Unit(benchmark::kMicrosecond);

void BM_KeyStoreStringBytesMemcpy(benchmark::State& state) { CopyBytes(state, KeyChunk("CKeyString", 6)); }
BENCHMARK(BM_KeyStoreStringBytesMemcpy)->Unit(benchmark::kMicrosecond);

}  // namespace
