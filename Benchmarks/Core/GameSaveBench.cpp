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

SaveWorld& World() {
    static SaveWorld world;
    return world;
}

std::shared_ptr<IStream> WriteStream() {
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
    for (auto& map : World().maps) {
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

const std::shared_ptr<IStream>& Complete() {
    static std::shared_ptr<IStream> stream = WriteStream();
    return stream;
}

const std::shared_ptr<IStream>& Compressed() {
    static std::shared_ptr<IStream> stream = [] {
        Complete()->Seek(0, SeekBegin);
        return CompressStream(Complete(), "Save_CompleteSave.bin");
    }();
    return stream;
}

std::string Folder() {
    static std::string folder = [] {
        std::string path = std::filesystem::temp_directory_path() / "zarnel-gamesave-bench/";
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

void BM_SaveGame_Stream(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) bytes = WriteStream()->GetSize();
    state.counters["MiB"] = static_cast<double>(bytes) / (1 << 20);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_SaveGame_Stream)->Unit(benchmark::kMillisecond);

void BM_SaveGame_Compress(benchmark::State& state) {
    for (auto _ : state) {
        Complete()->Seek(0, SeekBegin);
        benchmark::DoNotOptimize(CompressStream(Complete(), "c"));
    }
    state.counters["ratio"] = static_cast<double>(Complete()->GetSize()) / Compressed()->GetSize();
}
BENCHMARK(BM_SaveGame_Compress)->Unit(benchmark::kMillisecond);

// The same 256 KiB blocks through LZ4 directly.
void BM_SaveGame_RawLZ4Compress(benchmark::State& state) {
    const uint8_t* data = Complete()->GetData();
    const uint32_t size = Complete()->GetSize();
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
    for (auto _ : state) {
        CPackageCreator package("Save_Bench01", Folder(), false, true);
        Compressed()->Seek(0, SeekBegin);
        package.AddFile(Compressed());
        benchmark::DoNotOptimize(package.SavePackage());
    }
}
BENCHMARK(BM_SaveGame_Package)->Unit(benchmark::kMillisecond);

void BM_SaveGame_RawFwriteFsync(benchmark::State& state) {
    const std::string path = Folder() + "raw.mor";
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(Compressed()->GetData(), 1, Compressed()->GetSize(), file);
        std::fflush(file);
        fsync(fileno(file));
        std::fclose(file);
    }
}
BENCHMARK(BM_SaveGame_RawFwriteFsync)->Unit(benchmark::kMillisecond);

void BM_LoadGame_FromSave(benchmark::State& state) {
    for (auto _ : state) {
        Compressed()->Seek(0, SeekBegin);
        std::shared_ptr<IStream> expanded = DecompressStream(Compressed(), "d");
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
            std::shared_ptr<CHierarchy> map = World().root.CreateHierarchy(false, false);
            CHierarchy::SLoadParams params;
            params.Loader = &loader;
            map->Load(name, true, params);
            loader.EndChunk();
            map->Finalize();
        }
    }
}
BENCHMARK(BM_LoadGame_FromSave)->Unit(benchmark::kMillisecond);

void BM_LoadGame_RawLZ4Decompress(benchmark::State& state) {
    const uint8_t* data = Compressed()->GetData();
    const uint32_t size = Compressed()->GetSize();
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
    std::shared_ptr<CHierarchy> hierarchy = World().root.CreateHierarchy(false, false);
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
    benchmark::DoNotOptimize(delivered);
    state.SetItemsProcessed(state.iterations() * kThreads * kEventsPerThread);
}
BENCHMARK(BM_Achievements_MutexDequeBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
