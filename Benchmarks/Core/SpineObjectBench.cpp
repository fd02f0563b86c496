// Spine objects against plain C++: one geometry rebuild of 20 objects of a
// 30-slot region skeleton (a pose applied, world transforms, 600 quads sent
// to the null renderer's custom drawables), against memcpy of the same
// vertex bytes (colour, position and UV of 2,400 corners).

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

}  // namespace
