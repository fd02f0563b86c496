// Saving and loading 10,000 reflected objects in the XML form (each object
// one element, written to and parsed from memory), next to the bare print
// and parse of the very same document, which is the floor the object work
// sits on.

#include "Benchmarks/Core/BenchRecord.h"
#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace xmlformbench {

using namespace zk;

namespace {

constexpr uint32_t kXmlFormObjects = 10000;

std::vector<std::shared_ptr<CRttiClass>> MakeXmlFormObjects() {
    return benchrecord::MakeBenchRecords(kXmlFormObjects, "record <", "> & co");
}

const std::vector<std::shared_ptr<CRttiClass>>& XmlFormObjects() {
    static const std::vector<std::shared_ptr<CRttiClass>> objects = MakeXmlFormObjects();
    return objects;
}

std::shared_ptr<IStream> Print(const std::shared_ptr<IXMLNode>& root) {
    std::shared_ptr<IStream> stream = MemoryStream::Create("bench");
    root->SaveToStream(StreamWriter::Create(stream, false));
    return stream;
}

std::shared_ptr<IXMLNode> Parse(const std::shared_ptr<IStream>& stream) {
    stream->Seek(0, SeekBegin);
    return LoadXMLNode(StreamReader::Create(stream, false), 0);
}

std::shared_ptr<IStream> SaveDocument() {
    std::shared_ptr<IXMLNode> root = CreateXMLNode();
    root->SetName("OBJECTS");
    for (const auto& object : XmlFormObjects()) {
        std::shared_ptr<IXMLNode> element = root->AddChild();
        element->SetName("OBJECT");
        object->Save(element);
    }
    return Print(root);
}

void XmlFormReport(benchmark::State& state, uint64_t bytes) {
    state.counters["objects/s"] =
        benchmark::Counter(static_cast<double>(kXmlFormObjects), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["bytes/object"] = static_cast<double>(bytes) / kXmlFormObjects;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_XmlFormSave(benchmark::State& state) {
    uint64_t bytes = 0;
    for (auto _ : state) bytes = SaveDocument()->GetSize();
    const std::shared_ptr<IStream> saved = SaveDocument();
    benchguard::BenchExpect(state,
                            bytes > 0 && bytes == saved->GetSize() && Parse(saved)->GetChildCount() == kXmlFormObjects,
                            "the save did not write one element per object");
    XmlFormReport(state, bytes);
}
BENCHMARK(BM_XmlFormSave)->Unit(benchmark::kMillisecond);

// Baseline: printing the same tree without asking the objects.
void BM_XmlPrintOnly(benchmark::State& state) {
    std::shared_ptr<IXMLNode> tree = Parse(SaveDocument());
    uint64_t bytes = 0;
    for (auto _ : state) bytes = Print(tree)->GetSize();
    benchguard::BenchExpect(state, bytes > 0 && bytes == SaveDocument()->GetSize(),
                            "the printed tree's bytes differ from the saved document's");
    XmlFormReport(state, bytes);
}
BENCHMARK(BM_XmlPrintOnly)->Unit(benchmark::kMillisecond);

void BM_XmlFormLoad(benchmark::State& state) {
    const std::shared_ptr<IStream> document = SaveDocument();
    const SLoadContext context;
    int loaded = 0;
    for (auto _ : state) {
        std::shared_ptr<IXMLNode> root = Parse(document);
        for (int i = 0; i < root->GetChildCount(); ++i) XmlFormObjects()[i]->Load(root->GetChild(i), context);
        loaded = root->GetChildCount();
    }
    // The loaded objects write back the very document they were loaded from.
    benchguard::BenchExpect(
        state, loaded == static_cast<int>(kXmlFormObjects) && SaveDocument()->GetSize() == document->GetSize(),
        "the load did not bring back every object");
    XmlFormReport(state, document->GetSize());
}
BENCHMARK(BM_XmlFormLoad)->Unit(benchmark::kMillisecond);

// Baseline: parsing the same document into a tree without loading objects.
void BM_XmlParseOnly(benchmark::State& state) {
    const std::shared_ptr<IStream> document = SaveDocument();
    std::shared_ptr<IXMLNode> parsed;
    for (auto _ : state) {
        parsed = Parse(document);
        benchmark::DoNotOptimize(parsed);
    }
    benchguard::BenchExpect(state, parsed && parsed->GetChildCount() == static_cast<int>(kXmlFormObjects),
                            "the parse did not give one element per object");
    XmlFormReport(state, document->GetSize());
}
BENCHMARK(BM_XmlParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace xmlformbench
