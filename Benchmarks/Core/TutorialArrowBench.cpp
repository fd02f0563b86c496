// The tutorial arrow's per-frame cost while its anchor moves, against the
// least a frame can do to its mesh, in the same run:
//
// - The arrow updated once a frame with its anchor one pixel further each
//   time: the ends resolved and compared, then the rebuild (the layout
//   between the ends, the widget's size, pivot, position, rotation and
//   scale set, the eight vertices with their texture coordinates and three
//   quads laid into its custom drawable).
// - Baseline: the same 8-vertex drawable rewritten in place from vertices
//   computed beforehand (two sets in turn), without any layout.
//
// The 100 x 40 texture lies in a game folder read through the engine's file
// system; the drawable is the null back end's.
//
// Release build (clang 14, -O3), this machine (shared with other builds,
// load 3-5), pinned to one core, medians of five in three runs: the rebuild
// 1.3-2.0 us a frame against 42-88 ns for the in-place rewrite (about 20x
// to 45x). The layout itself is a handful of operations; the rebuild also
// sets the widget's size, pivot, position, rotation and scale, each with its
// property-change report and the transformation it marks stale, and starts
// the mesh afresh instead of rewriting it.

#include "Benchmarks/Support/BenchGuard.h"
#include "Benchmarks/Support/BenchObjects.h"
#include "Benchmarks/Support/NullRendererHost.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Tutorials/TutorialArrow.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Renderer/NullRenderer.h"
#include "Tests/Support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tutorialarrowbench {
namespace {

using namespace zk;
using benchguard::BenchExpect;
using benchguard::MakeObject;

constexpr const char* kTabTexture = "arrow.png";

bool TabSet(CHierarchyObject& object, const std::string& field, const std::string& text) {
    FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    if (!found || !found->FromString(&object, text, 0)) return false;
    object.OnPropertyChange(found);
    return true;
}

// An arrow from "Anchor" at (100, 200) to "Target" at (500, 320), the
// texture cut at 0.3 and 0.7, on the null back end over the game folder.
struct STabWorld {
    ZarnelTest::TempFolder folder{"zarnel-arrow-bench"};
    benchguard::CNullBenchHost host;
    CMorl root;
    std::shared_ptr<CConfig> config;
    std::shared_ptr<CFileSystem> files;
    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CWidget> anchor;
    std::shared_ptr<CTutorialArrow> arrow;
    bool ready = false;

    STabWorld() {
        folder.Write(kTabTexture, ZarnelTest::SolidPng(100, 40, 0xFF00C0FFu));
        config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        files = std::make_shared<CFileSystem>(config);
        if (!files->Initialize(false, false)) return;
        SetDataServices(config, files);
        SetRendererFactory(&ZarnelTest::CreateNullRendererOverEngineFiles);
        if (!CreateRenderer(&host, &root)) return;
        hierarchy = root.CreateHierarchy(false, false);
        anchor = MakeObject<CWidget>(*hierarchy, "Anchor", nullptr);
        std::shared_ptr<CWidget> target = MakeObject<CWidget>(*hierarchy, "Target", nullptr);
        arrow = MakeObject<CTutorialArrow>(*hierarchy, "Arrow", nullptr);
        if (!anchor || !target || !arrow) return;
        anchor->SetPosition(vec2{100, 200});
        target->SetPosition(vec2{500, 320});
        hierarchy->LoadResources();
        ready = TabSet(*arrow, "Widgets.Anchor", MORL_GUID::ToString(*anchor->GetGuid())) &&
                TabSet(*arrow, "Widgets.Target", MORL_GUID::ToString(*target->GetGuid())) &&
                TabSet(*arrow, "Texture", kTabTexture) && TabSet(*arrow, "Texture stretch.End UV", "0.7") &&
                TabSet(*arrow, "Texture stretch.Start UV", "0.3");
        if (ready) arrow->Update(0.0f);
        ready = ready && Mesh() && Mesh()->GetPositions().size() == 8;
    }
    ~STabWorld() {
        anchor.reset();
        arrow.reset();
        if (hierarchy) hierarchy->Finalize();
        hierarchy.reset();
        ReleaseRenderer();
        SetDataServices(nullptr, nullptr);
        files.reset();
    }
    STabWorld(const STabWorld&) = delete;
    STabWorld& operator=(const STabWorld&) = delete;

    CGfxCustom2D* Mesh() const { return dynamic_cast<CGfxCustom2D*>(arrow->GetDrawable().get()); }
};

void BM_TutorialArrowRebuildWhileTheAnchorMoves(benchmark::State& state) {
    STabWorld world;
    if (!BenchExpect(state, world.ready, "the arrow did not build its mesh")) return;
    float x = 100.0f;
    for (auto _ : state) {
        x = x < 200.0f ? x + 1.0f : 100.0f;
        world.anchor->SetPosition(vec2{x, 200.0f});
        world.arrow->Update(1.0f / 60.0f);
    }
    const float length = std::sqrt((500.0f - x) * (500.0f - x) + 120.0f * 120.0f);
    BenchExpect(
        state, world.arrow->GetAnchorPosition().x == x && std::fabs(world.Mesh()->GetPositions()[5].x - length) < 0.01f,
        "the last frame did not rebuild the arrow to its anchor");
    state.counters["vertices"] = 8;
}
BENCHMARK(BM_TutorialArrowRebuildWhileTheAnchorMoves)->Unit(benchmark::kNanosecond);

// Baseline: the same drawable rewritten in place from two vertex sets
// computed beforehand.
void BM_TutorialArrowMeshRewriteBaseline(benchmark::State& state) {
    STabWorld world;
    if (!BenchExpect(state, world.ready, "the arrow did not build its mesh")) return;
    CGfxCustom2D& mesh = *world.Mesh();
    const std::vector<vec3> sets[2] = {mesh.GetPositions(), [&] {
                                           std::vector<vec3> moved = mesh.GetPositions();
                                           for (vec3& p : moved) p.x += 1.0f;
                                           return moved;
                                       }()};
    const std::vector<float> uvs = mesh.GetUVs();
    int frame = 0;
    for (auto _ : state) {
        const std::vector<vec3>& positions = sets[frame++ & 1];
        mesh.BeginEdit();
        for (size_t i = 0; i < positions.size(); ++i) {
            mesh.AddVertex(positions[i].x, positions[i].y);
            mesh.AddUV(uvs[2 * i], uvs[2 * i + 1]);
        }
        mesh.EndEdit();
        benchmark::ClobberMemory();
    }
    BenchExpect(state, mesh.GetPositions()[0].x == sets[(frame - 1) & 1][0].x && !mesh.IsBuilding(),
                "the rewrite did not land in the drawable");
    state.counters["vertices"] = 8;
}
BENCHMARK(BM_TutorialArrowMeshRewriteBaseline)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace tutorialarrowbench
