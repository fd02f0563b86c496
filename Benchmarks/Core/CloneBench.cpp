// Copying a 1,000-object subtree at run time, through an XML node and
// through a memory stream: time per copy, and the bytes of the intermediate
// form (the XML node as text, the plain stream). Baseline next to them: the
// same subtree built object by object with CreateObject and its fields set
// by hand, which is the least any copy has to do.
//
// Release build, this machine: XML node 10.4 ms per copy (375 KB of XML
// text), memory stream 5.6 ms (210 KB); building it directly 2.0 ms.
// A later Release run (shared machine, load about 11): XML node 7.6 ms
// (377 KB), memory stream 4.2 ms (210 KB), directly 1.6 ms.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace clonebench {

using namespace zk;

class CCloneBenchPiece : public CHierarchyObject {
    ZK_RTTI_CLASS(CCloneBenchPiece)
public:
    int32_t m_Count = 0;
    float m_Weight = 0.0f;
    std::string m_Label;
    reference_ptr<CHierarchyObject> m_Link;
};

ZK_RTTI_IMPLEMENT(CCloneBenchPiece, CHierarchyObject, 0)

bool CCloneBenchPiece::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CCloneBenchPiece> fields(type);
    fields.Field("Count", &CCloneBenchPiece::m_Count);
    fields.Field("Weight", &CCloneBenchPiece::m_Weight);
    fields.Field("Label", &CCloneBenchPiece::m_Label);
    fields.Field("Link", &CCloneBenchPiece::m_Link);
    return true;
}

namespace {

// A board with 10 rows of 99 pieces: 1,001 objects with the board. Each
// piece links to its row, so every copy must redirect 990 links.
constexpr int kRows = 10;
constexpr int kPiecesPerRow = 99;
constexpr int kObjects = 1 + kRows * (1 + kPiecesPerRow);

std::shared_ptr<CCloneBenchPiece> MakeClonePiece(CHierarchy& hierarchy, const HierarchyObjectPtr& parent,
                                                 const std::string& name, int serial) {
    auto piece = rtti_pointer_cast<CCloneBenchPiece>(
        CHierarchyObject::From(hierarchy.CreateObject("CCloneBenchPiece", name, parent))->GetSelf());
    piece->m_Count = serial;
    piece->m_Weight = static_cast<float>(serial) * 0.5f;
    piece->m_Label = "piece " + std::to_string(serial);
    return piece;
}

HierarchyObjectPtr BuildBoard(CHierarchy& hierarchy, const HierarchyObjectPtr& parent) {
    auto board = MakeClonePiece(hierarchy, parent, "Board", 0);
    int serial = 1;
    for (int row = 0; row < kRows; ++row) {
        auto line = MakeClonePiece(hierarchy, board->GetObjectSelf(), "Row" + std::to_string(row), serial++);
        for (int i = 0; i < kPiecesPerRow; ++i)
            MakeClonePiece(hierarchy, line->GetObjectSelf(), "P" + std::to_string(i), serial++)->m_Link = line;
    }
    return board->GetObjectSelf();
}

size_t CountClonedObjects(CHierarchyObject* object) {
    size_t count = 1;
    for (CHierarchyObject* child : object->GetChildren()) count += CountClonedObjects(child);
    return count;
}

uint64_t IntermediateBytes(CHierarchy& hierarchy, const HierarchyObjectPtr& board, bool stream) {
    std::shared_ptr<IStream> memory = MemoryStream::Create("bytes");
    std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(memory, false);
    if (stream) return hierarchy.SaveObjectToPlainStream(writer, board);
    std::shared_ptr<IXMLNode> node = CreateXMLNode();
    hierarchy.SaveObjectToNode(node, board, true);
    node->SaveToStream(writer);
    return memory->GetSize();
}

// Argument 0: through an XML node; 1: through a memory stream.
void BM_CloneSubtree(benchmark::State& state) {
    CMorl root;
    const bool stream = state.range(0) == 1;
    std::shared_ptr<CHierarchy> hierarchy = CMorl::Morl()->CreateHierarchy(false, false);
    HierarchyObjectPtr board = BuildBoard(*hierarchy, hierarchy->GetRoot());
    HierarchyObjectPtr target = hierarchy->CreateObject("CHierarchyObject", "Target", hierarchy->GetRoot());
    for (auto _ : state) {
        HierarchyObjectPtr copy =
            stream ? hierarchy->CloneObjectThroughStream(board, target) : hierarchy->CloneObject(board, target);
        state.PauseTiming();
        if (!copy || CountClonedObjects(CHierarchyObject::From(copy)) != static_cast<size_t>(kObjects))
            state.SkipWithError("the copy is not whole");
        hierarchy->DestroyObject(copy);
        state.ResumeTiming();
    }
    state.counters["objects"] = kObjects;
    state.counters["bytes"] = static_cast<double>(IntermediateBytes(*hierarchy, board, stream));
    hierarchy->Finalize();
}
BENCHMARK(BM_CloneSubtree)->ArgName("xml0_stream1")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Baseline: the same subtree built directly.
void BM_BuildSubtreeDirectly(benchmark::State& state) {
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy = CMorl::Morl()->CreateHierarchy(false, false);
    HierarchyObjectPtr target = hierarchy->CreateObject("CHierarchyObject", "Target", hierarchy->GetRoot());
    for (auto _ : state) {
        HierarchyObjectPtr board = BuildBoard(*hierarchy, target);
        state.PauseTiming();
        hierarchy->DestroyObject(board);
        state.ResumeTiming();
    }
    state.counters["objects"] = kObjects;
    hierarchy->Finalize();
}
BENCHMARK(BM_BuildSubtreeDirectly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace clonebench
