// A steady frame of a 2D scene allocates nothing once warm: the update walk,
// the pre-render numbering with the scene's render pass, gathering the
// drawables into a sorted list, and clearing the frame's passes. A process of
// its own, because the allocation count replaces operator new.

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderList.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "Tests/NewRenderer/Object2DDrawables/DrawableProbes.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include "Tests/Support/AllocationCount.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace drawtest {
namespace {

using namespace zk;

TEST(FrameAllocations, NoneOnceTheSceneIsWarm) {
    CEngineRenderer engine;
    ASSERT_TRUE(engine.IsCreated());
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    auto* facade = dynamic_cast<CGfxRenderer*>(renderer.get());
    ASSERT_NE(facade, nullptr);
    std::shared_ptr<CHierarchy> hierarchy = ZarnelTest::MakeHierarchy("Frame");
    auto scene = rtti_pointer_cast<CBaseScene2D>(
        std::static_pointer_cast<CRttiClass>(hierarchy->CreateObject("CBaseScene2D", "Scene", nullptr)));
    ASSERT_TRUE(scene);
    std::shared_ptr<IGfxScene2D> created = renderer->CreateScene2D();
    auto gfxScene = std::dynamic_pointer_cast<CGfxScene2D>(created);
    ASSERT_TRUE(gfxScene);
    scene->SetGfxScene(created);
    // 5 groups of 20 objects, one drawable each.
    for (int g = 0; g < 5; ++g) {
        HierarchyObjectPtr group = hierarchy->CreateObject("CHierarchyObject2D", "G" + std::to_string(g), scene);
        CHierarchyObject::From(group)->GetObject2DLink()->CreateCustom2D();
        for (int c = 0; c < 19; ++c)
            CHierarchyObject::From(hierarchy->CreateObject("CHierarchyObject2D", "C" + std::to_string(c), group))
                ->GetObject2DLink()
                ->CreateCustom2D();
    }
    // Drawables are gathered once their resources are loaded.
    hierarchy->LoadResources();
    CGfxRenderList list;
    size_t passes = 0;
    auto frame = [&] {
        hierarchy->Update(1.0f / 60.0f);
        renderer->SetOrderNumber(1);
        hierarchy->PreRender();
        passes = facade->GetRenderPasses().size();
        list.Clear();
        gfxScene->GatherObjects(list);
        list.Sort();
        renderer->ClearRenderPasses();
    };
    // The first frames size the walk records, the pass lists and the render list.
    // The frame runs on this thread alone; the engine's own threads may
    // allocate meanwhile and are not counted.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(ZarnelTest::ThreadAllocationsDuring([&] {
                  for (int i = 0; i < 10; ++i) frame();
              }),
              0);
    // The frame did its work: one pass for the scene, every drawable gathered.
    EXPECT_EQ(passes, 1u);
    EXPECT_EQ(list.GetEntries().size(), 100u);
    hierarchy->Finalize();
}

}  // namespace
}  // namespace drawtest
