// Loading a particle effect kept as a hierarchy (XML text, then the curve
// blocks of mode 1) from a stream in memory, against parsing the same XML
// text alone with the engine's XML node: what building the objects and
// reading the curves add to the parse.
//
// Release figures at the time of writing (shared 8-core machine), for an
// effect of 16 emitters with 80 curves (31 KB, of which 10 KB XML): loading
// about 200 us, parsing the XML alone about 37 us. The rest is creating and
// registering the 33 objects, setting their fields and reading 80 curves.

#include "Benchmarks/Support/BenchGuard.h"
#include "Core/Source/Curves/CurveManager.h"
#include "Core/Source/Effects/Particle2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace zk;

constexpr int kEmitters = 16;

std::shared_ptr<ICurve> Ramp(float from, float to) {
    std::shared_ptr<ICurve> curve = CCurveManager::CreateCurveOfType("", "", kCurveTypeCatmullRom);
    for (int i = 0; i <= 8; ++i) curve->AddKnot(vec2{i / 8.0f, from + (to - from) * i / 8.0f});
    return curve;
}

// An effect of 16 emitters, each with a particle whose five curve
// parameters all follow curves, written by the engine's writer.
std::string WriteEffect(CMorl& root) {
    std::shared_ptr<CHierarchy> hierarchy = root.CreateHierarchy(true, false);
    HierarchyObjectPtr system = hierarchy->CreateObject("CParticleSystem", "bench", {});
    for (int e = 0; e < kEmitters; ++e) {
        const std::string name = "emitter" + std::to_string(e);
        HierarchyObjectPtr emitter = hierarchy->CreateObject("CEmitter2D", name, system);
        emitter->FindProperty("Texture", "")->SetString("fx/particle" + std::to_string(e) + ".png");
        HierarchyObjectPtr particle = hierarchy->CreateObject("CParticle2D", name, emitter);
        auto typed = rtti_pointer_cast<CParticle2D>(CHierarchyObject::From(particle)->GetSelf());
        for (int p = 0; p < typed->GetCurveParamCount(); ++p) {
            const std::string parameter = typed->GetCurveParamName(p);
            std::vector<std::shared_ptr<ICurve>> curves(typed->GetCurves(parameter).size());
            for (auto& curve : curves) curve = Ramp(0.0f, 1.0f + p);
            typed->SetCurves(parameter, curves);
            particle->FindProperty("Use Curve", parameter)->SetBool(true);
        }
    }
    std::shared_ptr<IStream> stream = MemoryStream::Create("bench.morl_effect");
    root.SaveParticleEffectToStream(hierarchy, StreamWriter::Create(stream, false));
    hierarchy->Finalize();
    stream->Seek(0, SeekBegin);
    return StreamReader::Create(stream, false)->ReadAll();
}

std::shared_ptr<IStreamReader> ReaderOf(const std::string& bytes, size_t from, size_t length) {
    return StreamReader::Create(
        MemoryStream::Create(bytes.data() + from, static_cast<uint32_t>(length), false, false, "bench.morl_effect"),
        true);
}

struct SEffectFixture {
    CMorl root;
    std::shared_ptr<CCurveManager> curves = CCurveManager::GetInstance();
    std::string bytes;
    uint32_t xmlLength = 0;
    SEffectFixture() {
        SetCurveManager(curves);
        bytes = WriteEffect(root);
        std::memcpy(&xmlLength, bytes.data(), 4);
    }
    ~SEffectFixture() { SetCurveManager(nullptr); }
};

void BM_LoadParticleEffectFromStream(benchmark::State& state) {
    SEffectFixture fixture;
    size_t objects = 0;
    for (auto _ : state) {
        std::shared_ptr<CHierarchy> effect =
            fixture.root.LoadParticleEffectFromStream(ReaderOf(fixture.bytes, 0, fixture.bytes.size()), 0, false);
        benchmark::DoNotOptimize(effect.get());
        if (!benchguard::BenchExpect(state, effect != nullptr, "the effect did not load")) break;
        objects = effect->GetObjectCount();
        effect->Finalize();
    }
    // The system, and an emitter with its particle for each of the 16.
    benchguard::BenchExpect(state, objects >= 1 + 2 * kEmitters, "the loaded effect lacks its emitters and particles");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fixture.bytes.size()));
    state.counters["effect_bytes"] = static_cast<double>(fixture.bytes.size());
}
BENCHMARK(BM_LoadParticleEffectFromStream)->Unit(benchmark::kMicrosecond);

// Baseline: the XML text of the same effect parsed into a node, nothing more.
void BM_ParseEffectXmlAlone(benchmark::State& state) {
    SEffectFixture fixture;
    bool parsed = false;
    int children = 0;
    for (auto _ : state) {
        std::shared_ptr<IXMLNode> node = CreateXMLNode();
        parsed = node->LoadFromStream(ReaderOf(fixture.bytes, 4, fixture.xmlLength), fixture.xmlLength);
        benchmark::DoNotOptimize(node.get());
        children = node->GetChildCount();
    }
    benchguard::BenchExpect(state, parsed && fixture.xmlLength > 0 && children > 0,
                            "the effect's XML text was not parsed into its nodes");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * fixture.xmlLength);
    state.counters["xml_bytes"] = static_cast<double>(fixture.xmlLength);
}
BENCHMARK(BM_ParseEffectXmlAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
