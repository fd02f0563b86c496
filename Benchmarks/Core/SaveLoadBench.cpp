// Saving and loading 100,000 reflected objects in the chunk form and the
// stream form, next to a hand-written fwrite/fread of the same field values.
// Every variant goes through a temporary file; counters give objects per
// second and bytes per object.

#include "Benchmarks/Core/BenchRecord.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/RTTI/Serialization/GameSaver.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace savebench {

using namespace zk;

using benchrecord::CBenchRecord;

namespace {

constexpr uint32_t kObjects = 100000;

std::vector<std::shared_ptr<CRttiClass>> MakeObjects() {
    return benchrecord::MakeBenchRecords(kObjects, "record ", "");
}

const std::vector<std::shared_ptr<CRttiClass>>& Objects() {
    static const std::vector<std::shared_ptr<CRttiClass>> objects = MakeObjects();
    return objects;
}

void WriteWhole(const std::shared_ptr<IStream>& stream, FILE* file) {
    std::rewind(file);
    std::fwrite(stream->GetData(), 1, stream->GetSize(), file);
    std::fflush(file);
}

std::shared_ptr<IStream> ReadWhole(FILE* file) {
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::rewind(file);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::fread(bytes.data(), 1, bytes.size(), file);
    return MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, "bench");
}

std::shared_ptr<IStream> SaveChunks() {
    std::shared_ptr<IStream> stream = MemoryStream::Create("bench");
    CGameSaver saver;
    saver.Initialize(StreamWriter::Create(stream, false));
    saver.BeginChunk(kChunkSaveGame, 0, false);
    for (const auto& object : Objects()) {
        saver.BeginChunk(kChunkHierarchyNode, 1, true);
        saver.WriteClassRef(object->GetClassTypeInfoRaw());
        saver.WriteGuid(*object->GetGuid());
        object->Save(saver);
        saver.EndChunk();
    }
    saver.EndChunk();
    saver.Finalize();
    return stream;
}

std::shared_ptr<IStream> SaveRecords() {
    std::shared_ptr<IStream> stream = MemoryStream::Create("bench");
    std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(stream, false);
    for (const auto& object : Objects()) {
        writer->Write(object->GetGuid());
        uint32_t count = 0;
        object->Save(*writer, count);
    }
    return stream;
}

void Report(benchmark::State& state, uint64_t bytes) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kObjects);
    state.counters["bytes_per_object"] = static_cast<double>(bytes) / kObjects;
}

// Saves all objects with `save` and writes the result to a temporary file.
void MeasureSave(benchmark::State& state, std::shared_ptr<IStream> (*save)()) {
    Objects();
    FILE* file = std::tmpfile();
    uint64_t bytes = 0;
    for (auto _ : state) {
        std::shared_ptr<IStream> stream = save();
        WriteWhole(stream, file);
        bytes = stream->GetSize();
    }
    std::fclose(file);
    Report(state, bytes);
}

void BM_ChunkFormSave(benchmark::State& state) { MeasureSave(state, SaveChunks); }
BENCHMARK(BM_ChunkFormSave)->Unit(benchmark::kMillisecond);

void BM_ChunkFormLoad(benchmark::State& state) {
    FILE* file = std::tmpfile();
    std::shared_ptr<IStream> saved = SaveChunks();
    WriteWhole(saved, file);
    size_t loaded = 0;
    for (auto _ : state) {
        std::shared_ptr<IStream> stream = ReadWhole(file);
        CGameLoader loader;
        loader.InitLoader(StreamReader::Create(stream, false));
        uint8_t version = 0;
        loader.BeginChunk(kChunkSaveGame, version);
        std::vector<std::shared_ptr<CRttiClass>> objects;
        objects.reserve(kObjects);
        SLoadContext context;
        while (loader.GetBytesLeftInChunk() > 0 && loader.BeginChunk(kChunkHierarchyNode, version)) {
            ClassTypeInfoPtr type = loader.ReadClassRef();
            MORL_GUID id;
            loader.ReadGuid(id);
            std::shared_ptr<CRttiClass> object;
            type->CreateInstance(object, id, "");
            object->Load(loader, context);
            objects.push_back(std::move(object));
            loader.EndChunk();
        }
        loaded = objects.size();
    }
    std::fclose(file);
    if (loaded != kObjects) state.SkipWithError("not every object loaded");
    Report(state, saved->GetSize());
}
BENCHMARK(BM_ChunkFormLoad)->Unit(benchmark::kMillisecond);

void BM_StreamFormSave(benchmark::State& state) { MeasureSave(state, SaveRecords); }
BENCHMARK(BM_StreamFormSave)->Unit(benchmark::kMillisecond);

void BM_StreamFormLoad(benchmark::State& state) {
    FILE* file = std::tmpfile();
    std::shared_ptr<IStream> saved = SaveRecords();
    WriteWhole(saved, file);
    const ClassTypeInfoPtr type = CBenchRecord::GetStaticTypeInfo();
    size_t loaded = 0;
    for (auto _ : state) {
        std::shared_ptr<IStreamReader> reader = StreamReader::Create(ReadWhole(file), true);
        std::vector<std::shared_ptr<CRttiClass>> objects;
        objects.reserve(kObjects);
        SLoadContext context;
        for (uint32_t i = 0; i < kObjects; ++i) {
            MORL_GUID id;
            reader->Read(&id);
            std::shared_ptr<CRttiClass> object;
            type->CreateInstance(object, id, "");
            uint32_t count = 0;
            if (!object->Load(*reader, context, count)) break;
            objects.push_back(std::move(object));
        }
        loaded = objects.size();
    }
    std::fclose(file);
    if (loaded != kObjects) state.SkipWithError("not every object loaded");
    Report(state, saved->GetSize());
}
BENCHMARK(BM_StreamFormLoad)->Unit(benchmark::kMillisecond);

// The baseline: the same values (identity, bool word and the five fields),
// written and read field by field with stdio.
struct SPlainRecord {
    MORL_GUID id;
    uint32_t bools = 0;
    int32_t count = 0;
    float weight = 0.0f;
    std::string label;
    vec2 position{0.0f, 0.0f};
    uint32_t flags = 0;
};

void BM_HandWrittenFwrite(benchmark::State& state) {
    Objects();
    FILE* file = std::tmpfile();
    uint64_t bytes = 0;
    for (auto _ : state) {
        std::rewind(file);
        for (const auto& object : Objects()) {
            const auto* record = static_cast<const CBenchRecord*>(object.get());
            const uint32_t bools = record->GetBoolFields();
            const uint32_t length = static_cast<uint32_t>(record->m_Label.size());
            std::fwrite(record->GetGuid(), 20, 1, file);
            std::fwrite(&bools, 4, 1, file);
            std::fwrite(&record->m_Count, 4, 1, file);
            std::fwrite(&record->m_Weight, 4, 1, file);
            std::fwrite(&length, 4, 1, file);
            std::fwrite(record->m_Label.data(), 1, length, file);
            std::fwrite(&record->m_Position, 8, 1, file);
            std::fwrite(&record->m_RecordFlags, 4, 1, file);
        }
        std::fflush(file);
        bytes = static_cast<uint64_t>(std::ftell(file));
    }
    std::fclose(file);
    Report(state, bytes);
}
BENCHMARK(BM_HandWrittenFwrite)->Unit(benchmark::kMillisecond);

void BM_HandWrittenFread(benchmark::State& state) {
    FILE* file = std::tmpfile();
    for (const auto& object : Objects()) {
        const auto* record = static_cast<const CBenchRecord*>(object.get());
        const uint32_t bools = record->GetBoolFields();
        const uint32_t length = static_cast<uint32_t>(record->m_Label.size());
        std::fwrite(record->GetGuid(), 20, 1, file);
        std::fwrite(&bools, 4, 1, file);
        std::fwrite(&record->m_Count, 4, 1, file);
        std::fwrite(&record->m_Weight, 4, 1, file);
        std::fwrite(&length, 4, 1, file);
        std::fwrite(record->m_Label.data(), 1, length, file);
        std::fwrite(&record->m_Position, 8, 1, file);
        std::fwrite(&record->m_RecordFlags, 4, 1, file);
    }
    const uint64_t bytes = static_cast<uint64_t>(std::ftell(file));
    for (auto _ : state) {
        std::rewind(file);
        std::vector<SPlainRecord> records(kObjects);
        for (SPlainRecord& record : records) {
            uint32_t length = 0;
            std::fread(&record.id, 20, 1, file);
            std::fread(&record.bools, 4, 1, file);
            std::fread(&record.count, 4, 1, file);
            std::fread(&record.weight, 4, 1, file);
            std::fread(&length, 4, 1, file);
            record.label.resize(length);
            std::fread(record.label.data(), 1, length, file);
            std::fread(&record.position, 8, 1, file);
            std::fread(&record.flags, 4, 1, file);
        }
        benchmark::DoNotOptimize(records.data());
    }
    std::fclose(file);
    Report(state, bytes);
}
BENCHMARK(BM_HandWrittenFread)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace savebench
