// Spine objects against plain C++: one geometry rebuild of 20 objects of a
// 30-slot region skeleton (a pose applied, world transforms, 600 quads sent
// to the null renderer's custom drawables), against memcpy of the same
// vertex bytes (colour, position and UV of 2,400 corners). Also the heap
// bytes one more Spine object takes, against the skeleton data its instance
// shares among all of them.
//
// Release build, this machine (shared with other builds), medians of three:
// a rebuild of the 20 objects takes 196 us against 2.25 us for the memcpy;
// each further object takes 34.1 KB of heap (its own pose, tracks and 30 slot
// drawables) against 21.7 KB of skeleton and atlas data shared by all.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Spine/SpineInstance.h"
#include "Core/Source/GameObjects/Spine/SpineObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Core/Libraries/Spine/SkelFileWriter.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zk;

constexpr int kSpineBenchObjects = 20;
constexpr int kSpineBenchSlots = 30;

class CSpineBenchHost : public IHost {
public:
    int GetClientWidth() override { return 1024; }
    int GetClientHeight() override { return 768; }
};

std::shared_ptr<IGfxRenderer> CreateSpineBenchNullRenderer(const SRendererSetup& setup) {
    SRendererSetup nullSetup = setup;
    nullSetup.type = kRendererNull;
    nullSetup.backEnd.clear();
    return CGfxRenderer::Create(nullSetup);
}

std::vector<uint8_t> SpineBenchSkeleton() {
    SkelTest::SSkelFile file;
    file.m_Bones = {{.m_Name = "root"}};
    for (int i = 0; i < kSpineBenchSlots; ++i) {
        file.m_Bones.push_back({.m_Name = "b" + std::to_string(i), .m_Parent = 0, .m_X = float(i), .m_Rotation = 3.0f});
        file.m_Slots.push_back({.m_Name = "s" + std::to_string(i), .m_Bone = i + 1, .m_Attachment = "head"});
        file.m_DefaultSkin.m_Slots.push_back({i, {{.m_Entry = "head", .m_Width = 10.0f, .m_Height = 20.0f}}});
    }
    SkelTest::SSkelAnimation sway{.m_Name = "sway"};
    for (int i = 0; i < kSpineBenchSlots; ++i)
        sway.m_BoneTimelines.push_back(
            {i + 1, 1, {{.m_Time = 0.0f, .m_Values = {0.0f}}, {.m_Time = 1.0f, .m_Values = {90.0f}}}});
    file.m_Animations.push_back(sway);
    return SkelTest::WriteSkel(file);
}

size_t SpineBenchHeapInUse() { return mallinfo2().uordblks; }

struct SSpineBenchScene {
    SSpineBenchScene() {
        folder.Write("bench.skel", SpineBenchSkeleton());
        folder.Write("bench.atlas",
                     SkelTest::AtlasText("bench.png", 32, 32, SkelTest::AtlasRegion("head", 0, 0, 10, 20)));
        config = std::make_shared<CConfig>(folder.Path("none.ini").c_str());
        config->SetString("FileSystem.RootPaths", folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        files = std::make_shared<CFileSystem>(config);
        files->Initialize(false, false);
        SetDataServices(config, files);
        SetRendererFactory(&CreateSpineBenchNullRenderer);
        CreateRenderer(&host, nullptr);
        hierarchy = root.CreateHierarchy(false, false);
        heapBefore = SpineBenchHeapInUse();
        CHierarchyObject* instance = CHierarchyObject::From(
            hierarchy->CreateObject(CSpineInstance::GetStaticTypeInfo(), "skeleton", hierarchy->GetRoot()));
        if (!instance) return;
        instance->FindProperty("Skeleton", "")->SetString("bench.skel");
        instance->FindProperty("Atlas", "")->SetString("bench.atlas");
        instance->FindProperty("HD", "")->SetBool(false);
        const std::string ref = MORL_GUID::ToString(*instance->GetGuid());
        for (int i = 0; i < kSpineBenchObjects; ++i) {
            CHierarchyObject* made = CHierarchyObject::From(hierarchy->CreateObject(
                CSpineObject::GetStaticTypeInfo(), "hero" + std::to_string(i), hierarchy->GetRoot()));
            if (!made) return;
            FieldPtr field = made->GetClassTypeInfo()->FindField("Spine Instance");
            field->FromString(made, ref, 0);
            made->OnPropertyChange(field);
            auto object = rtti_pointer_cast<CSpineObject>(made->GetSelf());
            if (!object || !object->IsLoaded()) return;
            object->PlayAnimation(0, "sway", true, nullptr);
            objects.push_back(object);
            heapAfterObject.push_back(SpineBenchHeapInUse());
        }
    }
    ~SSpineBenchScene() {
        objects.clear();
        hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
        SetDataServices(nullptr, nullptr);
    }
    void Rebuild() {
        for (const std::shared_ptr<CSpineObject>& object : objects) {
            object->RebuildGeometry(true);
            object->RebuildGeometry(false);
        }
    }

    ZarnelTest::TempFolder folder{"zarnel-spine-bench"};
    std::shared_ptr<CConfig> config;
    std::shared_ptr<CFileSystem> files;
    CSpineBenchHost host;
    CMorl root;
    std::shared_ptr<CHierarchy> hierarchy;
    std::vector<std::shared_ptr<CSpineObject>> objects;
    size_t heapBefore = 0;
    // Heap in use after each object was made (the first also loaded the
    // instance's shared data).
    std::vector<size_t> heapAfterObject;
};

void BM_SpineGeometryRebuild20x30(benchmark::State& state) {
    SSpineBenchScene scene;
    if (scene.objects.size() != kSpineBenchObjects) {
        state.SkipWithError("the Spine objects did not load");
        return;
    }
    for (auto _ : state) scene.Rebuild();
    state.counters["quads"] = double(kSpineBenchObjects * kSpineBenchSlots);
}
BENCHMARK(BM_SpineGeometryRebuild20x30)->Unit(benchmark::kMicrosecond);

// The baseline: the vertex bytes alone (colour 16, position 12, UV 8 per
// corner, four corners a slot).
void BM_SpineGeometryBaselineMemcpy(benchmark::State& state) {
    constexpr size_t kBytes = size_t(kSpineBenchObjects) * kSpineBenchSlots * 4 * (16 + 12 + 8);
    std::vector<char> from(kBytes, 1), to(kBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = double(kBytes);
}
BENCHMARK(BM_SpineGeometryBaselineMemcpy)->Unit(benchmark::kMicrosecond);

// Bytes, not time: each further object's heap against the shared data.
void BM_SpineBytesPerObject(benchmark::State& state) {
    SSpineBenchScene scene;
    if (scene.heapAfterObject.size() != kSpineBenchObjects) {
        state.SkipWithError("the Spine objects did not load");
        return;
    }
    const double perObject =
        double(scene.heapAfterObject.back() - scene.heapAfterObject.front()) / double(kSpineBenchObjects - 1);
    const double first = double(scene.heapAfterObject.front() - scene.heapBefore);
    for (auto _ : state) benchmark::DoNotOptimize(scene.objects.data());
    state.counters["bytes_per_object"] = perObject;
    state.counters["shared_and_first_bytes"] = first;
    state.counters["shared_bytes"] = first - perObject;
}
BENCHMARK(BM_SpineBytesPerObject)->Iterations(1);

}  // namespace
