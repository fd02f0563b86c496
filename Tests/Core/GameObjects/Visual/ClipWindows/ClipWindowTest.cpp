// Clip windows in a 2D scene over the null renderer: the crop of a panel
// through the window as a table of placements, the image copies that follow
// it frame by frame, the colour and zero-alpha rule of the list window, the
// surplus images of removed entries, and the clip polygon handed to every
// drawable of a subtree (in the editor only while previewing).

#include "Core/Source/GameObjects/Visual/ClipWindows.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace cliptest {
namespace {

using namespace zk;

template <class T>
std::shared_ptr<T> MakeIn(CHierarchy& map, const char* className, const char* name, const HierarchyObjectPtr& parent) {
    CHierarchyObject* made = CHierarchyObject::From(map.CreateObject(className, name, parent));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// A map whose scene holds the window "Window" at (100, 100), 200 x 100.
class ClipScene : public ::testing::Test {
protected:
    void Build(bool editorMode, const char* windowClass) {
        map = CMorl::Morl()->CreateHierarchy(editorMode, false);
        scene = MakeIn<CBaseScene2D>(*map, "CBaseScene2D", "Scene", map->GetRoot());
        ASSERT_TRUE(scene);
        window = MakeIn<CPanel>(*map, windowClass, "Window", scene->GetObjectSelf());
        ASSERT_TRUE(window);
        window->SetPosition(vec2{100.0f, 100.0f});
        window->SetWidth(200.0f);
        window->SetHeight(100.0f);
    }
    std::shared_ptr<CPanel> Panel(const std::string& name, const vec2& position, float rotation = 0.0f) {
        auto panel = MakeIn<CPanel>(*map, "CPanel", name.c_str(), scene->GetObjectSelf());
        if (!panel) return panel;
        panel->SetPosition(position);
        panel->SetWidth(100.0f);
        panel->SetHeight(50.0f);
        panel->SetRotation(rotation);
        return panel;
    }
    void TearDown() override {
        if (map) map->Finalize();
    }

    ZarnelTest::NullRendererGameFolder game{"ClipGame", 1024, 768};
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CBaseScene2D> scene;
    std::shared_ptr<CPanel> window;
};

std::vector<float> Translation(const std::shared_ptr<IGfxImage2D>& image) {
    const matrix4* m = image->GetTransform();
    return m ? std::vector<float>{m->m[12], m->m[13]} : std::vector<float>{};
}

TEST_F(ClipScene, PlacementsOfAPanelGiveTheirCropsAndTheImageFollows) {
    Build(false, "CClipWindow");
    auto clip = rtti_pointer_cast<CClipWindow>(window->GetSelf());
    const struct {
        const char* what;
        vec2 position;
        float rotation;
        bool shown;
        float left, top, width, height;
        SUVRect uv;
    } cases[] = {
        {"inside", {150, 120}, 0.0f, true, 50, 20, 100, 50, {0, 0, 1, 1}},
        {"partly left and above", {60, 80}, 0.0f, true, 0, 0, 60, 30, {0.4f, 0.4f, 1, 1}},
        {"partly right and below", {250, 170}, 0.0f, true, 150, 70, 50, 30, {0, 0, 0.5f, 0.6f}},
        {"touching the right edge", {300, 120}, 0.0f, false, 0, 0, 0, 0, {}},
        {"touching the top edge", {150, 50}, 0.0f, false, 0, 0, 0, 0, {}},
        {"outside", {600, 500}, 0.0f, false, 0, 0, 0, 0, {}},
        {"rotated", {150, 120}, 0.25f, false, 0, 0, 0, 0, {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto panel = Panel("P" + std::to_string(n++), c.position, c.rotation);
        ASSERT_TRUE(panel);
        clip->SetPanels(panel, nullptr);
        const std::shared_ptr<IGfxImage2D> image = clip->GetFirstImage();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->GetWidth(), 200.0f) << "a built image takes the window's size";
        map->Update(0.0f);
        EXPECT_EQ(image->IsVisible(), c.shown);
        if (c.rotation == 0.0f) {
            const SClipWindowCrop crop = CClipWindow::ComputeCrop(*clip, *panel);
            EXPECT_EQ(crop.visible, c.shown);
            // A panel touching an edge overlaps along a line of no area.
            if (!c.shown) EXPECT_EQ(crop.width * crop.height, 0.0f);
        }
        if (!c.shown) continue;
        EXPECT_NEAR(image->GetWidth(), c.width, 1e-4f);
        EXPECT_NEAR(image->GetHeight(), c.height, 1e-4f);
        EXPECT_EQ(Translation(image), (std::vector<float>{c.left, c.top}));
        const SClipWindowCrop crop = CClipWindow::ComputeCrop(*clip, *panel);
        EXPECT_NEAR(crop.uv.left, c.uv.left, 1e-5f);
        EXPECT_NEAR(crop.uv.top, c.uv.top, 1e-5f);
        EXPECT_NEAR(crop.uv.right, c.uv.right, 1e-5f);
        EXPECT_NEAR(crop.uv.bottom, c.uv.bottom, 1e-5f);
        panel->SetVisible(false);
    }
    // No second panel: its image exists and stays hidden.
    ASSERT_TRUE(clip->GetSecondImage());
    EXPECT_FALSE(clip->GetSecondImage()->IsVisible());
}

TEST_F(ClipScene, AHiddenWindowHidesItsCopiesAndASizeChangeResizesThem) {
    Build(false, "CClipWindow");
    auto clip = rtti_pointer_cast<CClipWindow>(window->GetSelf());
    auto panel = Panel("Door", {150, 120});
    clip->SetPanels(panel, panel);
    window->SetVisible(false);
    EXPECT_FALSE(clip->GetFirstImage()->IsVisible());
    map->Update(0.0f);
    EXPECT_FALSE(clip->GetFirstImage()->IsVisible());
    window->SetVisible(true);
    EXPECT_TRUE(clip->GetSecondImage()->IsVisible());
    window->SetWidth(120.0f);
    EXPECT_EQ(clip->GetFirstImage()->GetWidth(), 120.0f);
    EXPECT_EQ(clip->GetSecondImage()->GetHeight(), 100.0f);
}

TEST_F(ClipScene, TheListWindowFollowsColourAndHidesAtZeroAlpha) {
    Build(false, "CClipWindow2");
    auto clip = rtti_pointer_cast<CClipWindow2>(window->GetSelf());
    auto a = Panel("A", {150, 120});
    auto b = Panel("B", {120, 110});
    for (const auto& panel : {a, b}) clip->GetPanels().push_back(std::static_pointer_cast<CRttiClass>(panel));
    clip->OnPropertyChange(clip->GetClassTypeInfo()->FindField("Panels"));
    ASSERT_EQ(clip->GetImages().size(), 2u);
    b->SetColor(color{1.0f, 0.5f, 0.25f, 0.0f});
    map->Update(0.0f);
    EXPECT_TRUE(clip->GetImages()[0]->IsVisible());
    EXPECT_FALSE(clip->GetImages()[1]->IsVisible()) << "zero alpha hides the copy";
    b->SetColor(color{1.0f, 0.5f, 0.25f, 0.5f});
    map->Update(0.0f);
    ASSERT_TRUE(clip->GetImages()[1]->IsVisible());
    EXPECT_EQ(clip->GetImages()[1]->GetColor()->g, 0.5f);
    EXPECT_EQ(clip->GetImages()[1]->GetColor()->a, 0.5f);
}

TEST_F(ClipScene, ImagesOfRemovedPanelsEntriesAreHidden) {
    Build(false, "CClipWindow2");
    auto clip = rtti_pointer_cast<CClipWindow2>(window->GetSelf());
    for (const char* name : {"A", "B", "C"})
        clip->GetPanels().push_back(std::static_pointer_cast<CRttiClass>(Panel(name, {150, 120})));
    const FieldPtr panels = clip->GetClassTypeInfo()->FindField("Panels");
    clip->OnPropertyChange(panels);
    map->Update(0.0f);
    ASSERT_EQ(clip->GetImages().size(), 3u);
    for (const auto& image : clip->GetImages()) EXPECT_TRUE(image->IsVisible());
    clip->GetPanels().pop_back();
    clip->OnPropertyChange(panels);
    map->Update(0.0f);
    ASSERT_EQ(clip->GetImages().size(), 3u) << "the list only grows";
    EXPECT_TRUE(clip->GetImages()[1]->IsVisible());
    EXPECT_FALSE(clip->GetImages()[2]->IsVisible()) << "no ghost copy stays on screen";
}

// --- The polygon clip ---

class PolygonClip : public ClipScene {
protected:
    void BuildTree(bool editorMode) {
        Build(editorMode, "CPanel");
        polygon = MakeIn<CClipWindow3>(*map, "CClipWindow3", "Clip", scene->GetObjectSelf());
        ASSERT_TRUE(polygon);
        polygon->SetPosition(vec2{50.0f, 40.0f});
        auto child = MakeIn<CHierarchyObject2D>(*map, "CHierarchyObject2D", "Child", polygon->GetObjectSelf());
        auto holder = MakeIn<CHierarchyObject>(*map, "CHierarchyObject", "Logic", child->GetObjectSelf());
        auto grandchild = MakeIn<CHierarchyObject2D>(*map, "CHierarchyObject2D", "Deep", holder->GetObjectSelf());
        ASSERT_TRUE(child && grandchild);
        for (const auto& object : {std::static_pointer_cast<CHierarchyObject2D>(polygon), child, grandchild,
                                   std::static_pointer_cast<CHierarchyObject2D>(window)}) {
            ASSERT_TRUE(object->AddImage2D());
            ASSERT_TRUE(object->AddImage2D());
        }
        subtree = {std::static_pointer_cast<CHierarchyObject2D>(polygon), child, grandchild};
    }
    // How many drawables of the subtree are clipped with the window's quad.
    int ClippedInSubtree() {
        int clipped = 0;
        for (const auto& object : subtree)
            for (const auto& gfx : object->GetGfx()) {
                if (!gfx->IsClipped()) continue;
                auto drawable = std::dynamic_pointer_cast<CGfxObject2D>(gfx);
                EXPECT_TRUE(drawable);
                if (!drawable) continue;
                const vec2* quad = drawable->GetClipQuad();
                EXPECT_EQ(quad[0], (vec2{50, 40}));
                EXPECT_EQ(quad[1], (vec2{150, 40}));
                EXPECT_EQ(quad[2], (vec2{150, 140}));
                EXPECT_EQ(quad[3], (vec2{50, 140}));
                EXPECT_EQ(drawable->GetClipEdgeCount(), polygon->GetClipLinesCount());
                ++clipped;
            }
        return clipped;
    }
    bool OutsiderClipped() {
        for (const auto& gfx : window->GetGfx())
            if (gfx->IsClipped()) return true;
        return false;
    }

    std::shared_ptr<CClipWindow3> polygon;
    std::vector<std::shared_ptr<CHierarchyObject2D>> subtree;
};

TEST_F(PolygonClip, InTheGameEveryDrawableOfTheSubtreeIsClippedEachFrame) {
    BuildTree(false);
    EXPECT_EQ(polygon->CollectClippedObjects().size(), 3u);
    map->PreRender();
    EXPECT_EQ(ClippedInSubtree(), 6);
    EXPECT_FALSE(OutsiderClipped());
}

TEST_F(PolygonClip, InTheEditorOnlyWhilePreviewIsOn) {
    BuildTree(true);
    const FieldPtr toggle = polygon->GetClassTypeInfo()->FindField("Toggle Clipping");
    ASSERT_TRUE(toggle);
    map->PreRender();
    EXPECT_EQ(ClippedInSubtree(), 0);
    polygon->OnPropertyChange(toggle);
    ASSERT_TRUE(polygon->IsPreviewOn());
    map->PreRender();
    EXPECT_EQ(ClippedInSubtree(), 6);
    EXPECT_FALSE(OutsiderClipped());
    polygon->OnPropertyChange(toggle);
    EXPECT_FALSE(polygon->IsPreviewOn());
    EXPECT_EQ(ClippedInSubtree(), 0) << "switching preview off unclips at once";
    map->PreRender();
    EXPECT_EQ(ClippedInSubtree(), 0);
}

TEST_F(PolygonClip, TheEditorKeepsTheEdgeCountWithinOneToFour) {
    BuildTree(true);
    const FieldPtr count = polygon->GetClassTypeInfo()->FindField("Clip Lines Count");
    ASSERT_TRUE(count);
    const struct {
        const char* text;
        int32_t kept;
    } cases[] = {{"7", 4}, {"0", 1}, {"-3", 1}, {"2", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(polygon->FindProperty("Clip Lines Count", "")->SetString(c.text));
        EXPECT_EQ(polygon->GetClipLinesCount(), c.kept);
    }
}

}  // namespace
}  // namespace cliptest
