// The diary's objectives page generator: every added objective rebuilds all
// pages, so adding grows with the entries already listed. Measured: 300
// objectives added one by one, and the time of one add at 50, 150 and 300
// entries, against one layout of the same entries' labels (the baseline,
// in the same run); and the save and load of a 1,000-entry custom-data
// chunk against an fwrite and fread of its 84,000 record bytes.
// Release build only; the labels have no font, so their layout is the
// entries' stacking and positioning without text shaping.
//
// Release build, this machine (shared with other builds), one run: 300 adds
// take 119 ms; one add costs 136 us at 50 entries, 270 us at 150 and 516 us
// at 300, about one full layout of the listed entries (575 us for the 300,
// the baseline): the rebuild on every add makes the total quadratic. The
// 1,000-entry chunk saves and loads in 161 us against 239 us for the fwrite
// and fread of its 84,000 bytes.

#include "Benchmarks/Support/BenchObjects.h"
#include "Benchmarks/Support/NullRendererHost.h"
#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerationArea.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/RendererFactory.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

// A generator with two page areas of ten entries each and the objectives
// to give it, unsorted so that the last page is the one shown.
struct SGeneratorBenchWorld {
    explicit SGeneratorBenchWorld(int objectives) {
        SetRendererFactory(&benchguard::CreateNullBenchRenderer);
        CreateRenderer(&host, nullptr);
        map = root.CreateHierarchy(false, false);
        HierarchyObjectPtr scene = map->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Level", map->GetRoot());
        generator = benchguard::MakeObject<CDiaryPageGenerator>(*map, "Generator", scene);
        if (!generator) return;
        generator->m_SortObjectives = false;
        for (const char* name : {"AreaA", "AreaB"}) {
            auto area = benchguard::MakeObject<CDiaryPageGenerationArea>(*map, name, generator->GetObjectSelf());
            area->SetWidth(400.0f);
            area->SetHeight(2001.0f);  // ten entries of two 100-high labels
        }
        HierarchyObjectPtr quests = map->CreateObject(CWidget::GetStaticTypeInfo(), "Quests", scene);
        for (int i = 0; i < objectives; ++i)
            this->objectives.push_back(benchguard::MakeObject<CDiaryObjective>(*map, "Quest" + std::to_string(i), quests));
        generator->OnLoad();
    }
    ~SGeneratorBenchWorld() {
        generator.reset();
        objectives.clear();
        map->Finalize();
        ReleaseRenderer();
    }
    void Add(int index) { generator->AddObjective(objectives[static_cast<size_t>(index)]); }

    benchguard::CNullBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CDiaryPageGenerator> generator;
    std::vector<std::shared_ptr<CDiaryObjective>> objectives;
};

void BM_DiaryAdd300ObjectivesOneByOne(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            SGeneratorBenchWorld world(300);
            if (!world.generator) {
                state.SkipWithError("no generator");
                return;
            }
            state.ResumeTiming();
            for (int i = 0; i < 300; ++i) world.Add(i);
            state.PauseTiming();
            if (world.generator->GetEntries().size() != 300) state.SkipWithError("an objective was not listed");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DiaryAdd300ObjectivesOneByOne)->Unit(benchmark::kMillisecond);

// One add with range(0) - 1 entries listed already.
void BM_DiaryAddOneAt(benchmark::State& state) {
    const int listed = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            SGeneratorBenchWorld world(listed);
            if (!world.generator) {
                state.SkipWithError("no generator");
                return;
            }
            for (int i = 0; i + 1 < listed; ++i) world.Add(i);
            state.ResumeTiming();
            world.Add(listed - 1);
            state.PauseTiming();
            if (world.generator->GetEntries().size() != static_cast<size_t>(listed))
                state.SkipWithError("the objective was not listed");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DiaryAddOneAt)->Arg(50)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);

// The baseline: the 300 entries' labels laid out once (the pages cut anew).
void BM_DiaryBaselineLayoutOnce(benchmark::State& state) {
    SGeneratorBenchWorld world(300);
    if (!world.generator) {
        state.SkipWithError("no generator");
        return;
    }
    for (int i = 0; i < 300; ++i) world.Add(i);
    const auto entries = world.generator->GetEntries();
    for (auto _ : state) world.generator->PrepareNewEntry(entries.back());
    if (world.generator->GetPageCount() != 15) state.SkipWithError("the entries were not cut into 15 pages");
}
BENCHMARK(BM_DiaryBaselineLayoutOnce)->Unit(benchmark::kMicrosecond);

constexpr uint32_t kSavedEntries = 1000;

// A chunk of kSavedEntries records with identities that name nothing.
std::vector<uint8_t> EntriesChunk() {
    std::vector<uint8_t> bytes(8 + 4 + kSavedEntries * CDiaryPageGenerator::kSavedEntryBytes);
    const uint32_t header[3] = {4 + kSavedEntries * CDiaryPageGenerator::kSavedEntryBytes,
                                CDiaryPageGenerator::kEntriesChunkTag, kSavedEntries};
    std::memcpy(bytes.data(), header, sizeof(header));
    for (size_t i = sizeof(header); i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
    return bytes;
}

void BM_DiarySaveLoad1000Entries(benchmark::State& state) {
    SGeneratorBenchWorld world(0);
    if (!world.generator) {
        state.SkipWithError("no generator");
        return;
    }
    std::vector<uint8_t> chunk = EntriesChunk();
    {
        std::shared_ptr<IStream> stream = MemoryStream::Create(chunk.data(), static_cast<uint32_t>(chunk.size()), false, true);
        SLoadContext context;
        world.generator->LoadCustomData(StreamReader::Create(stream, false), context);
    }
    if (world.generator->GetEntries().size() != kSavedEntries) {
        state.SkipWithError("the chunk did not load");
        return;
    }
    auto reader = benchguard::MakeObject<CDiaryPageGenerator>(*world.map, "Reader", world.map->GetRoot());
    SLoadContext context;
    for (auto _ : state) {
        std::shared_ptr<IStream> stream = MemoryStream::Create();
        world.generator->SaveCustomData(StreamWriter::Create(stream, false));
        stream->Seek(0, SeekBegin);
        reader->LoadCustomData(StreamReader::Create(stream, false), context);
        state.PauseTiming();
        if (reader->GetEntries().size() != kSavedEntries) state.SkipWithError("the saved chunk did not load");
        reader->Uninitialize();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(chunk.size()));
}
BENCHMARK(BM_DiarySaveLoad1000Entries)->Unit(benchmark::kMicrosecond);

void BM_DiaryBaselineFwriteFread84000(benchmark::State& state) {
    std::vector<uint8_t> out(kSavedEntries * CDiaryPageGenerator::kSavedEntryBytes, 0x5A);
    std::vector<uint8_t> in(out.size());
    const std::string path = "/tmp/zarnel-diary-bench-" + std::to_string(reinterpret_cast<uintptr_t>(&out)) + ".bin";
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) {
            state.SkipWithError("no file");
            return;
        }
        std::fwrite(out.data(), 1, out.size(), file);
        std::fclose(file);
        file = std::fopen(path.c_str(), "rb");
        if (!file || std::fread(in.data(), 1, in.size(), file) != in.size()) state.SkipWithError("short read");
        if (file) std::fclose(file);
    }
    std::remove(path.c_str());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(out.size()));
}
BENCHMARK(BM_DiaryBaselineFwriteFread84000)->Unit(benchmark::kMicrosecond);

}  // namespace
