// A list of 100,000 references saved and loaded through its field (its
// count, then one 20-byte record per link, into and out of a real file)
// against fwrite/fread of the same records; and the same list through the
// object's whole chunk record in memory (the compact size patched in after
// the value) against a memcpy of its bytes.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace benchclasses {

using namespace zk;

class KitFieldBenchHolder : public CRttiClass {
    ZK_RTTI_CLASS(KitFieldBenchHolder)
public:
    std::vector<reference_ptr<CRttiClass>> m_Links;
};

ZK_RTTI_IMPLEMENT(KitFieldBenchHolder, CRttiClass, 0)

bool KitFieldBenchHolder::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<KitFieldBenchHolder> fields(type);
    fields.Field("Links", &KitFieldBenchHolder::m_Links);
    return true;
}

}  // namespace benchclasses

namespace {

using namespace zk;
using benchclasses::KitFieldBenchHolder;

constexpr uint32_t kReferenceLinks = 100000;
constexpr int64_t kReferenceListBytes = 4 + int64_t{kReferenceLinks} * 20;

struct ReferenceListScene {
    ReferenceListScene() {
        std::shared_ptr<CRttiClass> object;
        KitFieldBenchHolder::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), "holder");
        holder = std::static_pointer_cast<KitFieldBenchHolder>(object);
        holder->m_Links.resize(kReferenceLinks);
        records.resize(kReferenceLinks);
        for (uint32_t i = 0; i < kReferenceLinks; ++i) {
            records[i] = NewGuid();
            holder->m_Links[i].SetGuid(records[i]);
        }
        field = KitFieldBenchHolder::GetStaticTypeInfo()->FindField("Links");
        path = "/tmp/zarnel-reference-list-bench-" + std::to_string(getpid()) + ".bin";
    }
    ~ReferenceListScene() { std::remove(path.c_str()); }

    CMorl root;  // registers the classes
    std::shared_ptr<KitFieldBenchHolder> holder;
    std::vector<MORL_GUID> records;
    FieldPtr field;
    std::string path;
};


void BM_ReferenceListSaveToFile(benchmark::State& state) {
    // Its own scene and root, gone when the benchmark ends.
    ReferenceListScene scene;
    for (auto _ : state) {
        std::shared_ptr<IStreamWriter> writer =
            StreamWriter::CreateForFile(scene.path, FileModeWrite, FileLocationExecutable, FileBufferingAuto);
        benchmark::DoNotOptimize(scene.field->Save(scene.holder.get(), *writer));
        writer->Close();
    }
    state.SetBytesProcessed(state.iterations() * kReferenceListBytes);
}
BENCHMARK(BM_ReferenceListSaveToFile)->Unit(benchmark::kMillisecond);

void BM_FwriteRecords(benchmark::State& state) {
    // Its own scene and root, gone when the benchmark ends.
    ReferenceListScene scene;
    for (auto _ : state) {
        FILE* file = std::fopen(scene.path.c_str(), "wb");
        const uint32_t count = kReferenceLinks;
        std::fwrite(&count, sizeof(count), 1, file);
        std::fwrite(scene.records.data(), sizeof(MORL_GUID), kReferenceLinks, file);
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * kReferenceListBytes);
}
BENCHMARK(BM_FwriteRecords)->Unit(benchmark::kMillisecond);

void BM_ReferenceListLoadFromFile(benchmark::State& state) {
    // Its own scene and root, gone when the benchmark ends.
    ReferenceListScene scene;
    {
        std::shared_ptr<IStreamWriter> writer =
            StreamWriter::CreateForFile(scene.path, FileModeWrite, FileLocationExecutable, FileBufferingAuto);
        scene.field->Save(scene.holder.get(), *writer);
        writer->Close();
    }
    std::shared_ptr<CRttiClass> object;
    KitFieldBenchHolder::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), "loaded");
    auto* loaded = static_cast<KitFieldBenchHolder*>(object.get());
    for (auto _ : state) {
        std::shared_ptr<IStreamReader> reader =
            StreamReader::CreateForFile(scene.path, FileModeRead, FileLocationExecutable, FileBufferingAuto);
        benchmark::DoNotOptimize(scene.field->Load(loaded, *reader));
    }
    if (loaded->m_Links.size() != kReferenceLinks || loaded->m_Links.back().GetGuid() != scene.records.back())
        state.SkipWithError("the list did not load whole");
    state.SetBytesProcessed(state.iterations() * kReferenceListBytes);
}
BENCHMARK(BM_ReferenceListLoadFromFile)->Unit(benchmark::kMillisecond);

void BM_FreadRecords(benchmark::State& state) {
    // Its own scene and root, gone when the benchmark ends.
    ReferenceListScene scene;
    {
        FILE* file = std::fopen(scene.path.c_str(), "wb");
        const uint32_t count = kReferenceLinks;
        std::fwrite(&count, sizeof(count), 1, file);
        std::fwrite(scene.records.data(), sizeof(MORL_GUID), kReferenceLinks, file);
        std::fclose(file);
    }
    std::vector<MORL_GUID> loaded;
    for (auto _ : state) {
        FILE* file = std::fopen(scene.path.c_str(), "rb");
        uint32_t count = 0;
        if (std::fread(&count, sizeof(count), 1, file) != 1) state.SkipWithError("short file");
        loaded.resize(count);
        if (std::fread(loaded.data(), sizeof(MORL_GUID), count, file) != count) state.SkipWithError("short file");
        std::fclose(file);
        benchmark::DoNotOptimize(loaded.data());
    }
    state.SetBytesProcessed(state.iterations() * kReferenceListBytes);
}
BENCHMARK(BM_FreadRecords)->Unit(benchmark::kMillisecond);

// The whole object record in memory: scratch value, patched compact size,
// framing; loading checks the count against the stored size first.
void BM_ReferenceListObjectRecordRoundTrip(benchmark::State& state) {
    // Its own scene and root, gone when the benchmark ends.
    ReferenceListScene scene;
    std::shared_ptr<CRttiClass> object;
    KitFieldBenchHolder::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), "loaded");
    for (auto _ : state) {
        std::shared_ptr<IStream> stream = MemoryStream::Create("bench");
        {
            CGameSaver saver;
            saver.Initialize(StreamWriter::Create(stream, false));
            scene.holder->Save(saver);
            saver.Finalize();
        }
        stream->Seek(0, SeekBegin);
        CGameLoader loader;
        loader.InitLoader(StreamReader::Create(stream, false));
        object->Load(loader, SLoadContext());
    }
    if (static_cast<KitFieldBenchHolder*>(object.get())->m_Links.size() != kReferenceLinks)
        state.SkipWithError("the list did not load whole");
    state.SetBytesProcessed(state.iterations() * kReferenceListBytes * 2);
}
BENCHMARK(BM_ReferenceListObjectRecordRoundTrip)->Unit(benchmark::kMillisecond);

void BM_MemcpyRecordsBothWays(benchmark::State& state) {
    // Its own scene and root, gone when the benchmark ends.
    ReferenceListScene scene;
    std::vector<uint8_t> bytes(kReferenceListBytes);
    std::vector<MORL_GUID> loaded(kReferenceLinks);
    for (auto _ : state) {
        const uint32_t count = kReferenceLinks;
        std::memcpy(bytes.data(), &count, 4);
        std::memcpy(bytes.data() + 4, scene.records.data(), kReferenceLinks * sizeof(MORL_GUID));
        std::memcpy(loaded.data(), bytes.data() + 4, kReferenceLinks * sizeof(MORL_GUID));
        benchmark::DoNotOptimize(loaded.data());
    }
    state.SetBytesProcessed(state.iterations() * kReferenceListBytes * 2);
}
BENCHMARK(BM_MemcpyRecordsBothWays)->Unit(benchmark::kMillisecond);

}  // namespace
