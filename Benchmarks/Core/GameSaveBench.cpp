// Saving a game content of 10 maps x 5,000 objects in its three steps (the
// complete save stream, its compression, the package write) against raw
// LZ4_compress_default of the same bytes and fwrite + fsync of the same
// package bytes; loading it back against raw LZ4_decompress_safe; and the
// achievements queue fed by four threads against a mutex and a deque.

#include "Core/Source/FileSystem/PackageCreator.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchySaveParams.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include "Benchmarks/Support/BenchGuard.h"

#include <benchmark/benchmark.h>
#include <lz4.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace {

using namespace zk;

constexpr int kMaps = 10;
constexpr int kObjectsPerMap = 5000;

struct SaveWorld {
    CMorl root;
    std::vector<std::shared_ptr<CHierarchy>> maps;
    SaveWorld() {
        const ClassTypeInfoPtr type = CHierarchyObject::GetStaticTypeInfo();
        for (int m = 0; m < kMaps; ++m) {
            std::shared_ptr<CHierarchy> map = root.CreateHierarchy(false, false);
            HierarchyObjectPtr top = map->CreateObject(type, "Root", nullptr);
            for (int g = 0; g < kObjectsPerMap / 100; ++g) {
                HierarchyObjectPtr group = map->CreateObject(type, "Group" + std::to_string(g), top);
                for (int i = 0; i < 99; ++i) map->CreateObject(type, "Item" + std::to_string(i), group);
            }
            maps.push_back(map);
        }
    }
    ~SaveWorld() {
        for (auto& map : maps) map->Finalize();
    }
};

std::shared_ptr<IStream> WriteStream(SaveWorld& world) {
    std::shared_ptr<IStream> memory = MemoryStream::Create("complete");
    std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(memory, false);
    SHierarchySaveParams params;
    params.Saver = std::make_unique<CGameSaver>();
    params.Stream = writer;
    params.Saver->Initialize(writer);
    params.Saver->BeginChunk(kChunkSaveGame, 0, false);
    const uint32_t at = params.Saver->GetPosition();
    params.Saver->WriteDword(0);
    int m = 0;
    for (auto& map : world.maps) {
        params.Saver->BeginChunk(kChunkSaveGame, 0, false);
        params.Saver->WriteString("map" + std::to_string(m++) + ".morlmap");
        map->SaveToStream(params);
        params.Saver->EndChunk();
    }
    params.Saver->PatchDword(kMaps, at);
    params.Saver->EndChunk();
    params.Saver->Finalize();
    memory->Seek(0, SeekBegin);
    return memory;
}

// Each benchmark makes the world it saves and lets it go with its engine
// root at its end: a root kept for the whole run would have every later
// benchmark's own refused.
struct SavedWorld {
    SaveWorld world;
    std::shared_ptr<IStream> complete = WriteStream(world);
    std::shared_ptr<IStream> compressed = [this] {
        complete->Seek(0, SeekBegin);
        return CompressStream(complete, "Save_CompleteSave.bin");
    }();
};

std::string Folder() {
    static std::string folder = [] {
        std::string path = std::filesystem::temp_directory_path() / "zarnel-gamesave-bench/";
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

void BM_SaveGame_Stream(benchmark::State& state) {
    SaveWorld world;
    size_t bytes = 0;
    for (auto _ : state) bytes = WriteStream(world)->GetSize();
    benchguard::BenchExpect(state, bytes > size_t(kMaps) * kObjectsPerMap, "the save stream is too short");
    state.counters["MiB"] = static_cast<double>(bytes) / (1 << 20);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_SaveGame_Stream)->Unit(benchmark::kMillisecond);

void BM_SaveGame_Compress(benchmark::State& state) {
    SavedWorld saved;
    std::shared_ptr<IStream> compressed;
    for (auto _ : state) {
        saved.complete->Seek(0, SeekBegin);
        compressed = CompressStream(saved.complete, "c");
    }
    if (!benchguard::BenchExpect(state, compressed && compressed->GetSize() > 0, "nothing was compressed")) return;
    state.counters["ratio"] = static_cast<double>(saved.complete->GetSize()) / compressed->GetSize();
}
BENCHMARK(BM_SaveGame_Compress)->Unit(benchmark::kMillisecond);

// The same 256 KiB blocks through LZ4 directly.
void BM_SaveGame_RawLZ4Compress(benchmark::State& state) {
    SavedWorld saved;
    const uint8_t* data = saved.complete->GetData();
    const uint32_t size = saved.complete->GetSize();
    std::vector<char> out(LZ4_compressBound(kCompressedBlockSize));
    for (auto _ : state)
        for (uint32_t at = 0; at < size; at += kCompressedBlockSize) {
            const int piece = static_cast<int>(std::min(kCompressedBlockSize, size - at));
            benchmark::DoNotOptimize(LZ4_compress_default(reinterpret_cast<const char*>(data + at), out.data(), piece,
                                                          static_cast<int>(out.size())));
        }
}
BENCHMARK(BM_SaveGame_RawLZ4Compress)->Unit(benchmark::kMillisecond);

void BM_SaveGame_Package(benchmark::State& state) {
    SavedWorld saved;
    bool written = true;
    for (auto _ : state) {
        CPackageCreator package("Save_Bench01", Folder(), false, true);
        saved.compressed->Seek(0, SeekBegin);
        package.AddFile(saved.compressed);
        written = package.SavePackage() && written;
    }
    benchguard::BenchExpect(state, written, "the package was not written");
}
BENCHMARK(BM_SaveGame_Package)->Unit(benchmark::kMillisecond);

void BM_SaveGame_RawFwriteFsync(benchmark::State& state) {
    SavedWorld saved;
    const std::string path = Folder() + "raw.mor";
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(saved.compressed->GetData(), 1, saved.compressed->GetSize(), file);
        std::fflush(file);
        fsync(fileno(file));
        std::fclose(file);
    }
}
BENCHMARK(BM_SaveGame_RawFwriteFsync)->Unit(benchmark::kMillisecond);

void BM_LoadGame_FromSave(benchmark::State& state) {
    SavedWorld saved;
    size_t loaded = 0;
    for (auto _ : state) {
        saved.compressed->Seek(0, SeekBegin);
        std::shared_ptr<IStream> expanded = DecompressStream(saved.compressed, "d");
        CGameLoader loader;
        loader.InitLoader(StreamReader::Create(expanded, true));
        uint8_t version = 0;
        loader.BeginChunk(kChunkSaveGame, version);
        uint32_t count = 0;
        loader.ReadDword(count);
        for (uint32_t i = 0; i < count; ++i) {
            loader.BeginChunk(kChunkSaveGame, version);
            std::string name;
            loader.ReadString(name);
            std::shared_ptr<CHierarchy> map = saved.world.root.CreateHierarchy(false, false);
            CHierarchy::SLoadParams params;
            params.Loader = &loader;
            if (map->Load(name, true, params)) ++loaded;
            loader.EndChunk();
            map->Finalize();
        }
    }
    benchguard::BenchExpect(state, loaded == size_t(state.iterations()) * kMaps, "not every map was loaded");
}
BENCHMARK(BM_LoadGame_FromSave)->Unit(benchmark::kMillisecond);

void BM_LoadGame_RawLZ4Decompress(benchmark::State& state) {
    SavedWorld saved;
    const uint8_t* data = saved.compressed->GetData();
    const uint32_t size = saved.compressed->GetSize();
    std::vector<char> out(kCompressedBlockSize);
    for (auto _ : state)
        for (uint32_t at = 12; at + 8 <= size;) {
            uint32_t packed = 0, plain = 0;
            std::memcpy(&packed, data + at, 4);
            std::memcpy(&plain, data + at + 4, 4);
            benchmark::DoNotOptimize(LZ4_decompress_safe(reinterpret_cast<const char*>(data + at + 8), out.data(),
                                                         static_cast<int>(packed), static_cast<int>(out.size())));
            at += 8 + packed;
        }
}
BENCHMARK(BM_LoadGame_RawLZ4Decompress)->Unit(benchmark::kMillisecond);

constexpr int kThreads = 4;
constexpr int kEventsPerThread = 25000;

void BM_Achievements_FourThreads(benchmark::State& state) {
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy = root.CreateHierarchy(false, false);
    HierarchyObjectPtr top = hierarchy->CreateObject(CHierarchyObject::GetStaticTypeInfo(), "Root", nullptr);
    auto node = rtti_pointer_cast<CProject_Achievements>(std::static_pointer_cast<CRttiClass>(
        hierarchy->CreateObject(CProject_Achievements::GetStaticTypeInfo(), "Achievements", top)));
    auto container = rtti_pointer_cast<CAchievementContainer>(std::static_pointer_cast<CRttiClass>(
        hierarchy->CreateObject(CAchievementContainer::GetStaticTypeInfo(), "Container", top)));
    node->SetContainer(container);
    for (auto _ : state) {
        std::atomic<int> running{kThreads};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&] {
                SAchievementEventInfo event(nullptr, EAchievementCategory::Item, nullptr, EAchievementEvent::Collect);
                event.hasTime = true;
                for (int i = 0; i < kEventsPerThread; ++i) node->Notify(event);
                --running;
            });
        while (running.load() > 0) node->ProcessQueue();
        for (auto& thread : threads) thread.join();
        node->ProcessQueue();
    }
    benchguard::BenchExpect(state, node->GetQueuedCount() == 0, "events were left in the queue");
    benchguard::BenchExpect(state, node->GetHandledCount() == size_t(state.iterations()) * kThreads * kEventsPerThread,
                            "not every event reached the container");
    state.SetItemsProcessed(state.iterations() * kThreads * kEventsPerThread);
    node->SetContainer(nullptr);
    hierarchy->Finalize();
}
BENCHMARK(BM_Achievements_FourThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Achievements_MutexDequeBaseline(benchmark::State& state) {
    std::mutex lock;
    std::deque<SAchievementEventInfo> queue;
    size_t delivered = 0;
    for (auto _ : state) {
        std::atomic<int> running{kThreads};
        std::vector<std::thread> threads;
        auto drain = [&] {
            std::deque<SAchievementEventInfo> taken;
            {
                std::lock_guard<std::mutex> held(lock);
                taken.swap(queue);
            }
            delivered += taken.size();
        };
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&] {
                SAchievementEventInfo event(nullptr, EAchievementCategory::Item, nullptr, EAchievementEvent::Collect);
                event.hasTime = true;
                for (int i = 0; i < kEventsPerThread; ++i) {
                    std::lock_guard<std::mutex> held(lock);
                    queue.push_back(event);
                }
                --running;
            });
        while (running.load() > 0) drain();
        for (auto& thread : threads) thread.join();
        drain();
    }
    benchguard::BenchExpect(state, delivered == size_t(state.iterations()) * kThreads * kEventsPerThread,
                            "events were lost");
    state.SetItemsProcessed(state.iterations() * kThreads * kEventsPerThread);
}
BENCHMARK(BM_Achievements_MutexDequeBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
