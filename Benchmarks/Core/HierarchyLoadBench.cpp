// Loading a 50,000-object hierarchy from its three stored forms: the XML map,
// the compressed binary twin and the plain stream. Each load starts from the
// file on disk and ends with every object created, its fields read and its
// references fixed. Baselines next to them: reading the same files with
// fread, and a bare rapidxml parse of the map. Peak memory is the rise of the
// process's resident high-water mark during one load (reset before it).

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/File/Generic/FileStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <benchmark/benchmark.h>
#include <rapidxml/rapidxml.hpp>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace loadbench {

using namespace zk;

// A scene object with a few fields of common types and a reference.
class CLoadBenchProp : public CHierarchyObject {
    ZK_RTTI_CLASS(CLoadBenchProp)
public:
    int32_t m_Count = 0;
    float m_Weight = 0.0f;
    std::string m_Label;
    reference_ptr<CHierarchyObject> m_Link;
};

ZK_RTTI_IMPLEMENT(CLoadBenchProp, CHierarchyObject, 0)

bool CLoadBenchProp::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CLoadBenchProp> fields(type);
    fields.Field("Count", &CLoadBenchProp::m_Count);
    fields.Field("Weight", &CLoadBenchProp::m_Weight);
    fields.Field("Label", &CLoadBenchProp::m_Label);
    fields.Field("Link", &CLoadBenchProp::m_Link);
    return true;
}

namespace {

// 250 groups of 199 props under the root: 50,001 objects with the root.
constexpr int kLoadBenchGroups = 250;
constexpr int kPropsPerGroup = 199;
constexpr size_t kLoadBenchObjects = 1 + kLoadBenchGroups * (1 + kPropsPerGroup);

struct Files {
    std::string folder;
    std::string map;
    std::string twin;
    std::string plain;
    ~Files() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
};

size_t CountObjects(IHierarchyObject* object) {
    size_t count = 1;
    for (uint32_t i = 0; i < object->GetChildCount(); ++i) count += CountObjects(object->GetChild(i).get());
    return count;
}

void Build(CHierarchy& hierarchy) {
    HierarchyObjectPtr root = hierarchy.GetRoot();
    int serial = 0;
    for (int g = 0; g < kLoadBenchGroups; ++g) {
        HierarchyObjectPtr group = hierarchy.CreateObject("CLoadBenchProp", "Group_" + std::to_string(g), root);
        std::shared_ptr<CLoadBenchProp> previous;
        for (int p = 0; p < kPropsPerGroup; ++p, ++serial) {
            auto prop = rtti_pointer_cast<CLoadBenchProp>(
                CHierarchyObject::From(hierarchy.CreateObject("CLoadBenchProp", "Prop_" + std::to_string(p), group))
                    ->GetSelf());
            prop->m_Count = serial;
            prop->m_Weight = static_cast<float>(serial) * 0.5f;
            prop->m_Label = "prop number " + std::to_string(serial);
            if (previous) prop->m_Link = previous;
            previous = prop;
        }
    }
}

// The three files, written once by a hierarchy that is then let go (so
// every load finds the identities free).
const Files& SampleFiles() {
    static Files files;
    static std::once_flag once;
    std::call_once(once, [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarnel-loadbench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        files.folder = pattern;
        files.map = files.folder + "/bench.morlmap";
        files.twin = files.folder + "/bench.morlbin";
        files.plain = files.folder + "/bench.plain";
        std::shared_ptr<CHierarchy> hierarchy = CMorl::Morl()->CreateHierarchy(true, false);
        Build(*hierarchy);
        hierarchy->Save(files.map, "");
        hierarchy->SaveToStream(files.twin);
        std::shared_ptr<IStreamWriter> writer =
            StreamWriter::CreateForFile(files.plain, FileModeWrite, FileLocationExecutable, FileBufferingAuto);
        hierarchy->SaveObjectToPlainStream(writer, hierarchy->GetRoot());
        writer->Close();
        hierarchy->Finalize();
    });
    return files;
}

long StatusKilobytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.compare(0, prefix.size(), prefix) == 0) return std::atol(line.c_str() + prefix.size());
    return -1;
}

// Peak resident memory of one measured step, in MiB: the high-water mark is
// reset to the current resident size before it.
class PeakMemory {
public:
    void Begin() {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        m_Start = StatusKilobytes("VmRSS");
    }
    void End() {
        const long peak = StatusKilobytes("VmHWM");
        if (peak >= 0 && m_Start >= 0 && peak - m_Start > m_Worst) m_Worst = peak - m_Start;
    }
    double MiB() const { return static_cast<double>(m_Worst) / 1024.0; }

private:
    long m_Start = 0;
    long m_Worst = 0;
};

std::string ReadWhole(const std::string& path) {
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fseek(file, 0, SEEK_END);
        bytes.resize(static_cast<size_t>(std::ftell(file)));
        std::fseek(file, 0, SEEK_SET);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
    }
    return bytes;
}

enum Form { kMap, kTwin, kPlain };

const std::string& PathOf(const Files& files, int form) {
    return form == kMap ? files.map : form == kTwin ? files.twin : files.plain;
}

bool LoadForm(CHierarchy& hierarchy, const Files& files, int form) {
    switch (form) {
        case kMap:
            return hierarchy.Load(files.map, true);
        case kTwin:
            return hierarchy.LoadFromStream(files.twin, true);
        default: {
            std::shared_ptr<IStreamReader> reader =
                StreamReader::CreateForFile(files.plain, FileModeRead, FileLocationExecutable, FileBufferingAuto);
            return hierarchy.LoadObjectsFromPlainStream(reader, HierarchyObjectPtr());
        }
    }
}

void BM_HierarchyLoad(benchmark::State& state) {
    CMorl root;
    const Files& files = SampleFiles();
    const int form = static_cast<int>(state.range(0));
    PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        // Editor mode, so the map load reads the map itself and not its twin.
        std::shared_ptr<CHierarchy> hierarchy = CMorl::Morl()->CreateHierarchy(true, false);
        memory.Begin();
        state.ResumeTiming();
        const bool loaded = LoadForm(*hierarchy, files, form);
        state.PauseTiming();
        memory.End();
        if (!loaded || !hierarchy->HasRoot() || CountObjects(hierarchy->GetRoot().get()) != kLoadBenchObjects)
            state.SkipWithError("the hierarchy did not load whole");
        hierarchy->Finalize();
        hierarchy.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(kLoadBenchObjects);
    state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(PathOf(files, form))) / 1048576.0;
    state.counters["peak_MiB"] = memory.MiB();
}
BENCHMARK(BM_HierarchyLoad)
    ->ArgName("map0_twin1_plain2")
    ->Arg(kMap)
    ->Arg(kTwin)
    ->Arg(kPlain)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same file read whole with fread.
void BM_HierarchyFileFread(benchmark::State& state) {
    CMorl root;
    const std::string& path = PathOf(SampleFiles(), static_cast<int>(state.range(0)));
    PeakMemory memory;
    for (auto _ : state) {
        memory.Begin();
        std::string bytes = ReadWhole(path);
        benchmark::DoNotOptimize(bytes.data());
        memory.End();
    }
    state.counters["peak_MiB"] = memory.MiB();
}
BENCHMARK(BM_HierarchyFileFread)
    ->ArgName("map0_twin1_plain2")
    ->Arg(kMap)
    ->Arg(kTwin)
    ->Arg(kPlain)
    ->Unit(benchmark::kMillisecond);

// Baseline: fread of the map and a bare rapidxml parse of it (no objects).
void BM_HierarchyMapRapidXml(benchmark::State& state) {
    CMorl root;
    const std::string& path = SampleFiles().map;
    PeakMemory memory;
    size_t elements = 0;
    for (auto _ : state) {
        memory.Begin();
        std::string bytes = ReadWhole(path);
        rapidxml::xml_document<> document;
        document.parse<0>(bytes.data());
        elements = 0;
        for (rapidxml::xml_node<>* node = document.first_node(); node; node = node->next_sibling()) ++elements;
        benchmark::DoNotOptimize(elements);
        memory.End();
    }
    state.counters["peak_MiB"] = memory.MiB();
}
BENCHMARK(BM_HierarchyMapRapidXml)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loadbench
