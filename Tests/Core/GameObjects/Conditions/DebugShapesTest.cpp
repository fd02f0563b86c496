// Debug shapes read back from the null renderer's debug lines: no drawer
// outside an editor; then, with an editor attached, outlined and plain
// lines, the outline colour's threshold, rectangles, ellipses, arrows, an
// owner's transformation and the transform stack. Its own program: an
// attached editor marks the engine root as running in an editor for good.

#include "Core/Source/GameObjects/Conditions/DebugShapes.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Services/EditorModeListener.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zk;

class DsEditor : public IEditorModeListner {
public:
    void ShowMessage(int32_t, const std::string&, const std::string&) override {}
    void OnObjectAdded(const HierarchyObjectPtr&) override {}
    void OnObjectRemoved(const HierarchyObjectPtr&) override {}
    void OnParentChanged(const HierarchyObjectPtr&, const HierarchyObjectPtr&,
                         const std::shared_ptr<CHierarchy>&) override {}
    void OnPropertyChanged(const HierarchyObjectPtr&, const std::shared_ptr<IProperty>&) override {}
    void OnObjectMovedUp(const HierarchyObjectPtr&) override {}
    void OnObjectMovedDown(const HierarchyObjectPtr&) override {}
    void OnObjectRenamed(const HierarchyObjectPtr&) override {}
};

using Lines = std::vector<CGfxRenderer::SDebugLine>;

class DebugShapesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!CDebugShapes::Create(nullptr)) {
            // The first test of the program sees the game as it runs.
            s_NoDrawerOutsideEditor = true;
            CMorl::Instance()->AddEditorModeListener(s_Editor);
        }
        renderer = std::dynamic_pointer_cast<CGfxRenderer>(GetRenderer());
        ASSERT_TRUE(renderer);
        map = ZarnelTest::MakeHierarchy("shapes");
        owner = map->CreateObject("CHierarchyObject2D", "Owner", map->GetRoot());
        ASSERT_TRUE(owner);
    }
    void TearDown() override {
        if (map && map->IsInitialized()) map->Finalize();
    }
    // The lines queued by the call.
    template <class Call>
    Lines Queued(const Call& call) {
        const size_t before = renderer->GetDebugLines().size();
        call();
        const Lines& all = renderer->GetDebugLines();
        return Lines(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
    CHierarchyObject2D& Owner() { return *CHierarchyObject::From(owner)->GetObject2DLink(); }

    static inline bool s_NoDrawerOutsideEditor = false;
    static inline std::shared_ptr<DsEditor> s_Editor = std::make_shared<DsEditor>();
    ZarnelTest::NullRendererGameFolder ground{"zarnel-debug-shapes", 1024, 768};
    std::shared_ptr<CGfxRenderer> renderer;
    std::shared_ptr<CHierarchy> map;
    HierarchyObjectPtr owner;
};

TEST_F(DebugShapesTest, OutlinesFiveLinesPerLineAndPlainLinesOnce) {
    EXPECT_TRUE(s_NoDrawerOutsideEditor);
    std::shared_ptr<CDebugShapes> shapes =
        CDebugShapes::Create(rtti_pointer_cast<CHierarchyObject>(CHierarchyObject::From(owner)->GetSelf()));
    ASSERT_TRUE(shapes);
    Owner().SetPosition(vec2{100.0f, 50.0f});
    const Lines outlined = Queued([&] { shapes->AddLine({0, 0}, {10, 0}, color{1, 1, 1, 0.5f}); });
    ASSERT_EQ(outlined.size(), 5u);
    // Four outline passes shifted by one pixel, then the shape; every point
    // at its pixel's centre, in screen space through the owner.
    const float shifts[5][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(outlined[i].from.x, 100.5f + shifts[i][0]);
        EXPECT_FLOAT_EQ(outlined[i].from.y, 50.5f + shifts[i][1]);
        EXPECT_FLOAT_EQ(outlined[i].to.x, 110.5f + shifts[i][0]);
        const float shade = i < 4 ? 0.0f : 1.0f;
        EXPECT_EQ(outlined[i].lineColor.r, shade);
        EXPECT_EQ(outlined[i].lineColor.a, 0.5f);
    }
    shapes->SetOutline(false);
    EXPECT_EQ(Queued([&] { shapes->AddLine({0, 0}, {10, 0}, color{1, 0, 0, 1}); }).size(), 1u);
    EXPECT_EQ(Queued([&] { shapes->AddRect({0, 0}, {10, 20}, color{1, 0, 0, 1}); }).size(), 4u);
    const Lines ellipse = Queued([&] { shapes->AddEllipse({0, 0}, {20, 10}, color{1, 0, 0, 1}); });
    ASSERT_EQ(ellipse.size(), 32u);
    EXPECT_FLOAT_EQ(ellipse.front().from.x, 120.5f);
    EXPECT_FLOAT_EQ(ellipse.back().to.x, 120.5f);
    EXPECT_EQ(Queued([&] { shapes->AddShape({0, 0}, 5, color{1, 0, 0, 1}); }).size(), 32u);
}

TEST_F(DebugShapesTest, OutlineColourFlipsAboveLuminanceNought27) {
    // 0.3 r + 0.59 g + 0.11 b: exactly 0.27 is still dark.
    const std::pair<color, float> cases[] = {{color{0.9f, 0, 0, 1}, 1.0f},
                                             {color{0, 0, 0.1f, 1}, 1.0f},
                                             {color{1, 1, 1, 1}, 0.0f},
                                             {color{0, 0.5f, 0, 1}, 0.0f},
                                             {color{0.9f, 0.001f, 0, 1}, 0.0f}};
    for (const auto& [shape, shade] : cases) {
        SCOPED_TRACE(testing::Message() << shape.r << " " << shape.g << " " << shape.b);
        const color outline = CDebugShapes::OutlineColor(shape);
        EXPECT_EQ(outline.r, shade);
        EXPECT_EQ(outline.g, shade);
        EXPECT_EQ(outline.b, shade);
    }
}

TEST_F(DebugShapesTest, ArrowsDrawTwoBarbsAndTheShaftUnlessThePointsCoincide) {
    std::shared_ptr<CDebugShapes> shapes =
        CDebugShapes::Create(rtti_pointer_cast<CHierarchyObject>(CHierarchyObject::From(owner)->GetSelf()));
    ASSERT_TRUE(shapes);
    EXPECT_TRUE(Queued([&] { shapes->AddArrow({5, 5}, {5, 5}, 4, color{1, 0, 0, 1}); }).empty());
    shapes->SetOutline(false);
    const Lines arrow = Queued([&] { shapes->AddArrow({0, 0}, {100, 0}, 10, color{1, 0, 0, 1}); });
    ASSERT_EQ(arrow.size(), 3u);
    // Head 10 long and 6.18 wide: barbs from (90, -3.09) and (90, 3.09).
    EXPECT_FLOAT_EQ(arrow[0].from.x, std::floor(90.0f) + 0.5f);
    EXPECT_FLOAT_EQ(arrow[0].from.y, std::floor(-3.09017f) + 0.5f);
    EXPECT_FLOAT_EQ(arrow[1].from.y, std::floor(3.09017f) + 0.5f);
    EXPECT_FLOAT_EQ(arrow[2].from.x, 0.5f);
    EXPECT_FLOAT_EQ(arrow[2].to.x, 100.5f);
}

TEST_F(DebugShapesTest, TransformStackAndOwnerlessDrawing) {
    std::shared_ptr<CDebugShapes> shapes =
        CDebugShapes::Create(rtti_pointer_cast<CHierarchyObject>(CHierarchyObject::From(owner)->GetSelf()));
    ASSERT_TRUE(shapes);
    shapes->SetOutline(false);
    Owner().SetPosition(vec2{100.0f, 0.0f});
    matrix4 shift;
    shift.m[12] = 20.0f;
    shapes->SetTransform(shift);
    auto firstX = [&] { return Queued([&] { shapes->AddLine({0, 0}, {1, 0}, color{1, 1, 1, 1}); }).at(0).from.x; };
    EXPECT_FLOAT_EQ(firstX(), 120.5f);  // the shift first, then the owner
    shapes->PushTransform();
    shapes->SetTransform(matrix4());
    EXPECT_FLOAT_EQ(firstX(), 100.5f);  // the identity: the owner's alone
    shapes->PopTransform();
    // Only SetTransform decides the identity flag, so the restored shift is
    // not applied until it is set again.
    EXPECT_FLOAT_EQ(firstX(), 100.5f);
    shapes->SetTransform(shift);
    EXPECT_FLOAT_EQ(firstX(), 120.5f);
    shapes->PopTransform();  // empty stack: back to the identity
    shapes->SetTransform(shift);
    // Without a living owner the current transform alone is used.
    map->Finalize();
    owner.reset();
    map.reset();
    EXPECT_FLOAT_EQ(firstX(), 20.5f);
}

}  // namespace
