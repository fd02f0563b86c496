// UV panels show the part of the texture their coordinates name, tiled on
// request; scrolling UV panels move it at their speed; skew panels slant the
// drawn image about the pivot.

#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/SkewPanel.h"
#include "Core/Source/Widgets/UVPanelEx.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"
#include "Tests/Core/Widgets/PanelVariants/PanelVariantWorld.h"

#include <cmath>

namespace panelvariants {
namespace {

class UVPanelTest : public PanelVariantWorld {
protected:
    void SetUp() override { WritePng("tex.png", 64, 32); }
    template <class T>
    std::shared_ptr<T> Textured(const std::string& className) {
        auto panel = Make<T>(className, className, map);
        EXPECT_TRUE(panel);
        if (!panel) return nullptr;
        EXPECT_TRUE(panel->FindProperty("Texture Name", "")->SetString("tex.png"));
        EXPECT_TRUE(panel->GetImage());
        return panel;
    }
    // The u and v of the drawn top-left and bottom-right corners.
    static std::array<float, 4> DrawnUV(const std::shared_ptr<CPanel>& panel) {
        const std::vector<SClipVertex> v = DrawnVertices(*panel->GetImage());
        if (v.size() != 6) return {-1, -1, -1, -1};
        return {v[0].u, v[0].v, v[4].u, v[4].v};
    }
};

TEST_F(UVPanelTest, AFreshPanelShowsTheWholeTexture) {
    auto panel = Textured<CUVPanel>("CUVPanel");
    ASSERT_TRUE(panel);
    const SUVRect rect = panel->GetUVRect();
    EXPECT_EQ((std::array<float, 4>{rect.left, rect.top, rect.right, rect.bottom}),
              (std::array<float, 4>{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(panel->IsTextureTiled());
    EXPECT_EQ(DrawnUV(panel), (std::array<float, 4>{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(panel->GetImage()->IsTiled());
}

struct CoordinateCase {
    const char* field;
    float value;
    std::array<float, 4> drawn;
};

TEST_F(UVPanelTest, EachCoordinateReachesTheImageAtOnce) {
    auto panel = Textured<CUVPanel>("CUVPanel");
    ASSERT_TRUE(panel);
    const CoordinateCase cases[] = {
        {"Coords (Right)", 2.0f, {0.0f, 0.0f, 2.0f, 1.0f}},
        {"Coords (Left)", 0.5f, {0.5f, 0.0f, 2.0f, 1.0f}},
        {"Coords (Bottom)", 0.75f, {0.5f, 0.0f, 2.0f, 0.75f}},
        {"Coords (Top)", 0.25f, {0.5f, 0.25f, 2.0f, 0.75f}},
    };
    for (const CoordinateCase& c : cases) {
        ASSERT_TRUE(panel->FindProperty(c.field, "")->SetFloat(c.value)) << c.field;
        EXPECT_EQ(DrawnUV(panel), c.drawn) << c.field;
    }
    // Without the flag the edge texels stretch; with it the texture repeats.
    EXPECT_FALSE(panel->GetImage()->IsTiled());
    ASSERT_TRUE(panel->FindProperty("No Texture Clamp", "")->SetBool(true));
    EXPECT_TRUE(panel->GetImage()->IsTiled());
    EXPECT_TRUE(panel->IsTextureTiled());
    ASSERT_TRUE(panel->FindProperty("No Texture Clamp", "")->SetBool(false));
    EXPECT_FALSE(panel->GetImage()->IsTiled());
}

TEST_F(UVPanelTest, CoordinatesSetBeforeTheTextureApplyWhenTheImageIsMade) {
    auto panel = Make<CUVPanel>("CUVPanel", "Late", map);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->FindProperty("Coords (Right)", "")->SetFloat(2.0f));
    ASSERT_TRUE(panel->FindProperty("No Texture Clamp", "")->SetBool(true));
    EXPECT_FALSE(panel->GetImage());
    ASSERT_TRUE(panel->FindProperty("Texture Name", "")->SetString("tex.png"));
    ASSERT_TRUE(panel->GetImage());
    EXPECT_EQ(DrawnUV(panel), (std::array<float, 4>{0.0f, 0.0f, 2.0f, 1.0f}));
    EXPECT_TRUE(panel->GetImage()->IsTiled());
}

TEST_F(UVPanelTest, ASpeedOfHalfAWidthPerSecondMovesOneWidthInTwoSeconds) {
    auto panel = Textured<CUVPanelEx>("CUVPanelEx");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->FindProperty("UV Speed", "")->SetVec2(vec2{0.5f, 0.0f}));
    panel->Update(1.0f);
    EXPECT_EQ(DrawnUV(panel), (std::array<float, 4>{0.5f, 0.0f, 1.5f, 1.0f}));
    panel->Update(1.0f);
    EXPECT_EQ(DrawnUV(panel), (std::array<float, 4>{1.0f, 0.0f, 2.0f, 1.0f}));
    // The offset is never wrapped.
    panel->Update(2.0f);
    EXPECT_EQ(panel->GetUVOffset(), (vec2{2.0f, 0.0f}));
    // A coordinate change shows the raw coordinates until the next update.
    ASSERT_TRUE(panel->FindProperty("Coords (Left)", "")->SetFloat(0.25f));
    EXPECT_EQ(DrawnUV(panel), (std::array<float, 4>{0.25f, 0.0f, 1.0f, 1.0f}));
    panel->Update(0.0f);
    EXPECT_EQ(DrawnUV(panel), (std::array<float, 4>{2.25f, 0.0f, 3.0f, 1.0f}));
}

TEST_F(UVPanelTest, WithoutSpeedOrImageNothingScrolls) {
    auto still = Textured<CUVPanelEx>("CUVPanelEx");
    ASSERT_TRUE(still);
    still->Update(5.0f);
    EXPECT_EQ(still->GetUVOffset(), (vec2{}));
    EXPECT_EQ(DrawnUV(still), (std::array<float, 4>{0.0f, 0.0f, 1.0f, 1.0f}));
    auto bare = Make<CUVPanelEx>("CUVPanelEx", "Bare", map);
    ASSERT_TRUE(bare);
    ASSERT_TRUE(bare->FindProperty("UV Speed", "")->SetVec2(vec2{1.0f, 1.0f}));
    bare->Update(1.0f);
    EXPECT_EQ(bare->GetUVOffset(), (vec2{}));
}

struct SkewCase {
    float skewX, skewY;
    vec2 pivot;
    vec2 corner;    // in the panel's corner-based frame
    vec2 expected;  // where it is drawn, same frame
};

TEST_F(UVPanelTest, SkewSlantsTheDrawnCornersAboutThePivot) {
    auto panel = Textured<CSkewPanel>("CSkewPanel");
    ASSERT_TRUE(panel);
    panel->SetPosition(vec2{300.0f, 200.0f});
    // 45 degrees in X: one unit right for every unit below the pivot.
    const SkewCase cases[] = {
        {45.0f, 0.0f, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {45.0f, 0.0f, {0.0f, 0.0f}, {100.0f, 0.0f}, {100.0f, 0.0f}},
        {45.0f, 0.0f, {0.0f, 0.0f}, {0.0f, 100.0f}, {100.0f, 100.0f}},
        {45.0f, 0.0f, {0.0f, 0.0f}, {100.0f, 100.0f}, {200.0f, 100.0f}},
        {45.0f, 0.0f, {50.0f, 50.0f}, {0.0f, 0.0f}, {-50.0f, 0.0f}},
        {45.0f, 0.0f, {50.0f, 50.0f}, {0.0f, 100.0f}, {50.0f, 100.0f}},
        {0.0f, 45.0f, {0.0f, 0.0f}, {100.0f, 0.0f}, {100.0f, 100.0f}},
        {-45.0f, 0.0f, {0.0f, 0.0f}, {0.0f, 100.0f}, {-100.0f, 100.0f}},
        {0.0f, 0.0f, {50.0f, 50.0f}, {100.0f, 100.0f}, {100.0f, 100.0f}},
    };
    auto* drawn = dynamic_cast<CGfxImage2D*>(panel->GetImage().get());
    ASSERT_TRUE(drawn);
    for (const SkewCase& c : cases) {
        ASSERT_TRUE(panel->FindProperty("Skew.X", "")->SetFloat(c.skewX));
        ASSERT_TRUE(panel->FindProperty("Skew.Y", "")->SetFloat(c.skewY));
        panel->SetPivot(c.pivot);
        // The unit square's corner, drawn on the scene, brought back into
        // the panel's corner-based frame.
        const vec2 unit{c.corner.x / panel->GetWidth(), c.corner.y / panel->GetHeight()};
        const vec2 local = panel->GlobalToLocal(Transform(drawn->GetWorldTransform(), unit), true);
        EXPECT_NEAR(local.x, c.expected.x, 1e-3f)
            << c.skewX << "/" << c.skewY << " corner " << c.corner.x << "," << c.corner.y;
        EXPECT_NEAR(local.y, c.expected.y, 1e-3f)
            << c.skewX << "/" << c.skewY << " corner " << c.corner.x << "," << c.corner.y;
    }
}

TEST_F(UVPanelTest, ResizingKeepsTheSkewOnTheNewSize) {
    auto panel = Textured<CSkewPanel>("CSkewPanel");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->FindProperty("Skew.X", "")->SetFloat(45.0f));
    panel->SetHeight(40.0f);
    auto* drawn = dynamic_cast<CGfxImage2D*>(panel->GetImage().get());
    ASSERT_TRUE(drawn);
    const vec2 bottomLeft = panel->GlobalToLocal(Transform(drawn->GetWorldTransform(), vec2{0.0f, 1.0f}), true);
    EXPECT_NEAR(bottomLeft.x, 40.0f, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, 40.0f, 1e-3f);
}

}  // namespace
}  // namespace panelvariants
