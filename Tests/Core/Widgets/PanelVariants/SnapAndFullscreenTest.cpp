// Snap panels stretch between their anchors side by side as their switches
// say and repeat their texture along tiled axes; full-screen panels take
// their scene's bounds, once in the game and at every load and edit in the
// editor.

#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Widgets/FullscreenPanel.h"
#include "Core/Source/Widgets/SnapPanel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/PanelVariants/PanelVariantWorld.h"
#include "Tests/Support/LogCapture.h"

#include <cmath>

namespace panelvariants {
namespace {

using zk::TestSupport::LogCapture;

struct Frame {
    vec2 position;
    float width, height;
    bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Frame& f) {
    return out << "(" << f.position.x << ", " << f.position.y << ") " << f.width << " x " << f.height;
}

Frame FrameOf(CHierarchyObject2D& object) { return Frame{object.GetPosition(), object.GetWidth(), object.GetHeight()}; }

class SnapPanelTest : public PanelVariantWorld {
protected:
    void SetUp() override {
        topLeft = Make<CHierarchyObject2D>("CHierarchyObject2D", "TopLeft", map);
        bottomRight = Make<CHierarchyObject2D>("CHierarchyObject2D", "BottomRight", map);
        ASSERT_TRUE(topLeft && bottomRight);
        topLeft->SetPosition(vec2{50.0f, 60.0f});
        bottomRight->SetPosition(vec2{400.0f, 300.0f});
        panel = Make<CSnapPanel>("CSnapPanel", "Snap", map);
        ASSERT_TRUE(panel);
        Place(*panel);
    }
    static void Place(CSnapPanel& snap) {
        snap.SetPosition(vec2{100.0f, 100.0f});
        snap.SetWidth(200.0f);
        snap.SetHeight(100.0f);
    }
    void Anchor(CSnapPanel& snap) {
        ASSERT_TRUE(snap.FindProperty("Anchor.Top left", "")->SetGuid(*topLeft->GetGuid()));
        ASSERT_TRUE(snap.FindProperty("Anchor.Bottom right", "")->SetGuid(*bottomRight->GetGuid()));
    }
    void Switches(CSnapPanel& snap, bool top, bool left, bool bottom, bool right) {
        ASSERT_TRUE(snap.FindProperty("Snap.Top", "")->SetBool(top));
        ASSERT_TRUE(snap.FindProperty("Snap.Left", "")->SetBool(left));
        ASSERT_TRUE(snap.FindProperty("Snap.Bottom", "")->SetBool(bottom));
        ASSERT_TRUE(snap.FindProperty("Snap.Right", "")->SetBool(right));
    }

    std::shared_ptr<CHierarchyObject2D> topLeft, bottomRight;
    std::shared_ptr<CSnapPanel> panel;
};

TEST_F(SnapPanelTest, AFreshPanelWithoutAnchorsNeitherMovesNorResizes) {
    for (const char* side : {"Snap.Top", "Snap.Left", "Snap.Bottom", "Snap.Right"}) {
        bool on = false;
        panel->FindProperty(side, "")->GetBool(on);
        EXPECT_TRUE(on) << side;
    }
    panel->SnapToAnchors();
    EXPECT_EQ(FrameOf(*panel), (Frame{{100.0f, 100.0f}, 200.0f, 100.0f}));
}

struct SnapCase {
    bool top, left, bottom, right;
    Frame expected;
};

TEST_F(SnapPanelTest, SnappedSidesMoveToTheAnchorsAndTheOthersStay) {
    Anchor(*panel);
    // The panel spans (100, 100)-(300, 200); the anchors stand at (50, 60)
    // and (400, 300).
    const SnapCase cases[] = {
        {true, true, true, true, {{50.0f, 60.0f}, 350.0f, 240.0f}},
        {true, true, false, false, {{50.0f, 60.0f}, 250.0f, 140.0f}},
        {false, false, true, true, {{100.0f, 100.0f}, 300.0f, 200.0f}},
        {true, false, false, false, {{100.0f, 60.0f}, 200.0f, 140.0f}},
        {false, true, false, true, {{50.0f, 100.0f}, 350.0f, 100.0f}},
        {false, false, true, false, {{100.0f, 100.0f}, 200.0f, 200.0f}},
        {false, false, false, false, {{100.0f, 100.0f}, 200.0f, 100.0f}},
    };
    for (const SnapCase& c : cases) {
        Place(*panel);
        Switches(*panel, c.top, c.left, c.bottom, c.right);
        panel->SnapToAnchors();
        EXPECT_EQ(FrameOf(*panel), c.expected) << c.top << c.left << c.bottom << c.right;
    }
}

TEST_F(SnapPanelTest, ThePivotStaysOnTheAnchorOffset) {
    Anchor(*panel);
    panel->SetPivot(vec2{10.0f, 20.0f});
    Place(*panel);
    panel->SnapToAnchors();
    // The top-left corner (position minus pivot) lies on the first anchor,
    // the far corner on the second.
    EXPECT_EQ(FrameOf(*panel), (Frame{{60.0f, 80.0f}, 350.0f, 240.0f}));
}

TEST_F(SnapPanelTest, AVanishedAnchorSkipsItsCorner) {
    Anchor(*panel);
    map->DestroyObject(topLeft);
    topLeft.reset();
    panel->SnapToAnchors();
    EXPECT_EQ(FrameOf(*panel), (Frame{{100.0f, 100.0f}, 300.0f, 200.0f}));
}

TEST_F(SnapPanelTest, TheSnapNowButtonAndLocationEntrySnap) {
    Anchor(*panel);
    // The editor's command button reports a change of its field.
    panel->OnPropertyChange(panel->GetClassTypeInfo()->FindField("Snap now"));
    EXPECT_EQ(FrameOf(*panel), (Frame{{50.0f, 60.0f}, 350.0f, 240.0f}));
    Place(*panel);
    panel->EnterLocation();
    EXPECT_EQ(FrameOf(*panel), (Frame{{50.0f, 60.0f}, 350.0f, 240.0f}));
}

TEST_F(SnapPanelTest, AWindowChangeSnapsAgainAndWiresTheSceneOnce) {
    Anchor(*panel);
    for (int i = 0; i < 2; ++i) {
        Place(*panel);
        panel->OnWindowChanged(vec2i{800, 600});
        EXPECT_EQ(FrameOf(*panel), (Frame{{50.0f, 60.0f}, 350.0f, 240.0f}));
    }
    // The method is the one the engine calls by name on a window change.
    auto method = panel->GetClassTypeInfo()->FindFunction("OnWindowChanged", nullptr);
    ASSERT_TRUE(method);
    EXPECT_EQ(method->GetArgumentCount(), 1u);
    EXPECT_EQ(method->GetFlags(), 0u);
    auto snap = panel->GetClassTypeInfo()->FindFunction("SnapToAnchors", nullptr);
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->GetArgumentCount(), 0u);
    EXPECT_EQ(snap->GetFlags(), 0u);
}

struct TilingCase {
    const char* texture;
    bool horizontal, vertical;
    float width, height;
    float u, v;
};

TEST_F(SnapPanelTest, TiledAxesRepeatTheTextureAndATextureWithoutSizeShowsOnce) {
    WritePng("brick.png", 64, 32);
    const TilingCase cases[] = {
        {"brick.png", true, false, 256.0f, 100.0f, 4.0f, 1.0f},
        {"brick.png", false, true, 256.0f, 80.0f, 1.0f, 2.5f},
        {"brick.png", true, true, 32.0f, 16.0f, 0.5f, 0.5f},
        {"brick.png", false, false, 256.0f, 80.0f, 1.0f, 1.0f},
        // The texture has no size (yet): no division by zero.
        {"missing.png", true, true, 256.0f, 80.0f, 1.0f, 1.0f},
    };
    for (const TilingCase& c : cases) {
        auto snap = Make<CSnapPanel>("CSnapPanel", "Tiled", map);
        ASSERT_TRUE(snap);
        ASSERT_TRUE(snap->FindProperty("Texture Name", "")->SetString(c.texture));
        ASSERT_TRUE(snap->FindProperty("Horizontal tiling", "")->SetBool(c.horizontal));
        ASSERT_TRUE(snap->FindProperty("Vertical tiling", "")->SetBool(c.vertical));
        snap->SetWidth(c.width);
        snap->SetHeight(c.height);
        snap->LoadResources();
        snap->SnapToAnchors();
        const std::vector<SClipVertex> v = DrawnVertices(*snap->GetImage());
        ASSERT_EQ(v.size(), 6u) << c.texture;
        EXPECT_TRUE(std::isfinite(v[4].u) && std::isfinite(v[4].v)) << c.texture;
        EXPECT_FLOAT_EQ(v[4].u, c.u) << c.texture << " " << c.width;
        EXPECT_FLOAT_EQ(v[4].v, c.v) << c.texture << " " << c.height;
        EXPECT_EQ(v[0].u, 0.0f);
        EXPECT_EQ(v[0].v, 0.0f);
        EXPECT_TRUE(snap->GetImage()->IsTiled());
        map->DestroyObject(snap);
    }
}

TEST_F(SnapPanelTest, AnchorsComeBackFromTheMapFile) {
    Anchor(*panel);
    for (bool binary : {false, true}) {
        std::shared_ptr<CHierarchy> loaded = SaveAndLoad(map, binary ? "snap.morlbin" : "snap.morlmap", binary);
        auto snap = As<CSnapPanel>(loaded->FindObjectByPath("Scene.Snap"));
        ASSERT_TRUE(snap) << binary;
        snap->SnapToAnchors();
        EXPECT_EQ(FrameOf(*snap), (Frame{{50.0f, 60.0f}, 350.0f, 240.0f})) << binary;
        loaded->Finalize();
    }
}

class FullscreenPanelTest : public PanelVariantWorld {
protected:
    // A map with a full-screen panel of the given saved state, loaded back in
    // the game or in the editor.
    std::shared_ptr<CFullscreenPanel> Loaded(bool alreadyResized, bool editor, const std::string& file) {
        std::shared_ptr<CHierarchy> source = MakeMap("Source");
        auto made = Make<CFullscreenPanel>("CFullscreenPanel", "Cover", source);
        EXPECT_TRUE(made);
        if (!made) return nullptr;
        made->SetPosition(vec2{5.0f, 6.0f});
        made->SetWidth(10.0f);
        made->SetHeight(20.0f);
        EXPECT_TRUE(made->FindProperty("Already Resized", "")->SetBool(alreadyResized));
        std::shared_ptr<CHierarchy> loaded = SaveAndLoad(source, file, false, editor);
        return As<CFullscreenPanel>(loaded->FindObjectByPath("Scene.Cover"));
    }
};

TEST_F(FullscreenPanelTest, InTheGameThePanelTakesItsSceneOnce) {
    auto fresh = Loaded(false, false, "fresh.morlmap");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(FrameOf(*fresh), (Frame{{0.0f, 0.0f}, 1024.0f, 768.0f}));
    EXPECT_TRUE(fresh->IsAlreadyResized());
    // A saved game that resized already keeps its size.
    auto saved = Loaded(true, false, "saved.morlmap");
    ASSERT_TRUE(saved);
    EXPECT_EQ(FrameOf(*saved), (Frame{{5.0f, 6.0f}, 10.0f, 20.0f}));
    EXPECT_TRUE(saved->IsAlreadyResized());
    // Edits in the game do not resize it.
    saved->SetWidth(30.0f);
    EXPECT_EQ(saved->GetWidth(), 30.0f);
}

TEST_F(FullscreenPanelTest, InTheEditorThePanelFollowsItsSceneAtEveryLoadAndEdit) {
    auto edited = Loaded(true, true, "edited.morlmap");
    ASSERT_TRUE(edited);
    EXPECT_EQ(FrameOf(*edited), (Frame{{0.0f, 0.0f}, 1024.0f, 768.0f}));
    EXPECT_FALSE(edited->IsAlreadyResized());
    edited->SetWidth(30.0f);
    EXPECT_EQ(edited->GetWidth(), 1024.0f);
    edited->SetPosition(vec2{7.0f, 7.0f});
    EXPECT_EQ(FrameOf(*edited), (Frame{{0.0f, 0.0f}, 1024.0f, 768.0f}));
}

TEST_F(FullscreenPanelTest, WithoutASceneAnErrorIsLoggedAndTheSizeKept) {
    auto loose = As<CFullscreenPanel>(map->CreateObject("CFullscreenPanel", "Loose", nullptr));
    ASSERT_TRUE(loose);
    loose->SetWidth(10.0f);
    LogCapture log;
    loose->UpdateSize();
    EXPECT_TRUE(log.Has('e', "Fullscreen panel: can not find scene"));
    EXPECT_EQ(loose->GetWidth(), 10.0f);
}

}  // namespace
}  // namespace panelvariants
