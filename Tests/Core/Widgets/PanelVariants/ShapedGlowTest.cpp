// The shaped glow on the shape's default 100 x 100 square over the null
// renderer: a closed frame band 4 wide along the outline and at most five
// glow rings inside the widened outline, rebuilt only in an update while
// visible; texture changes without a rebuild; the wireframe switch; the
// colour's alpha after a colour update; hiding; the game taking no input
// from it; and settings whose rings never end, bounded with a warning.

#include "Core/Source/GameObjects/ShapedGlow.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "Tests/Core/Widgets/PanelVariants/PanelVariantWorld.h"
#include "Tests/Support/LogCapture.h"

#include <algorithm>

namespace panelvariants {
namespace {

using zk::TestSupport::LogCapture;

class ShapedGlowTest : public PanelVariantWorld {
protected:
    void SetUp() override {
        glow = Make<CShapedGlow>("CShapedGlow", "Glow", map);
        ASSERT_TRUE(glow);
    }
    CGfxCustom2D* Frame() const { return dynamic_cast<CGfxCustom2D*>(glow->GetFrameGfx().get()); }
    CGfxCustom2D* Rings() const { return dynamic_cast<CGfxCustom2D*>(glow->GetGlowGfx().get()); }
    std::shared_ptr<CShapedGlow> glow;
};

TEST_F(ShapedGlowTest, TheDefaultSquareGetsAFourWideFrameAndAtMostFiveRings) {
    EXPECT_TRUE(glow->IsDirty());
    EXPECT_FALSE(glow->GetFrameGfx()) << "nothing is built before an update";
    glow->Update(0.016f);
    EXPECT_FALSE(glow->IsDirty());
    ASSERT_TRUE(Frame() && Rings());
    EXPECT_GT(Frame()->GetPrimitiveCount(), 0);
    float low = 1e9f, high = -1e9f;
    for (const vec3& p : Frame()->GetPositions()) {
        low = std::min({low, p.x, p.y});
        high = std::max({high, p.x, p.y});
    }
    EXPECT_NEAR(low, -2.0f, 0.05f) << "half the band outside the square";
    EXPECT_NEAR(high, 102.0f, 0.05f);
    EXPECT_GE(glow->GetGlowRingCount(), 1);
    EXPECT_LE(glow->GetGlowRingCount(), 5) << "t1 = 0.2, 0.4, 0.6, 0.8, 1.0 at most";
    EXPECT_GT(Rings()->GetPrimitiveCount(), 0);
    float glowLow = 1e9f;
    for (const vec3& p : Rings()->GetPositions()) glowLow = std::min({glowLow, p.x, p.y});
    EXPECT_LT(glowLow, -20.0f) << "the rings start about 30 outside the square";
    EXPECT_EQ(Frame()->GetTextureName(), "gradient2.png");
    EXPECT_EQ(Rings()->GetTextureName(), "gradient1.png");
    EXPECT_EQ(Frame()->GetAlphaMode(), 2);

    // A texture change needs no rebuild; an outline change does.
    const int primitives = Rings()->GetPrimitiveCount();
    ASSERT_TRUE(glow->FindProperty("Glow texture", "")->SetString("soft.png"));
    EXPECT_EQ(Rings()->GetTextureName(), "soft.png");
    EXPECT_FALSE(glow->IsDirty());
    EXPECT_EQ(Rings()->GetPrimitiveCount(), primitives);
    glow->OnShapeChanged();
    EXPECT_TRUE(glow->IsDirty());
}

TEST_F(ShapedGlowTest, WireframeColourAndHiding) {
    glow->Update(0.016f);
    ASSERT_TRUE(Frame() && Rings());
    EXPECT_FLOAT_EQ(Rings()->GetColor()->a, 1.0f) << "the rebuild gives the absolute colour";
    glow->UpdateGfxColor();
    EXPECT_FLOAT_EQ(Rings()->GetColor()->a, 0.8f);
    EXPECT_FLOAT_EQ(Frame()->GetColor()->a, 0.8f);

    glow->OnPropertyChange(glow->GetClassTypeInfo()->FindField("Toggle wireframe"));
    glow->Update(0.016f);
    EXPECT_TRUE(Frame()->IsWireframe() && Rings()->IsWireframe());
    EXPECT_EQ(Rings()->GetAlphaMode(), 0);
    glow->OnPropertyChange(glow->GetClassTypeInfo()->FindField("Toggle wireframe"));
    glow->Update(0.016f);
    EXPECT_FALSE(Rings()->IsWireframe());
    EXPECT_EQ(Rings()->GetAlphaMode(), 2);

    glow->Hide();
    EXPECT_TRUE(glow->IsDirty());
    EXPECT_EQ(Rings()->GetPrimitiveCount(), 0);
    glow->Update(0.016f);
    EXPECT_TRUE(glow->IsDirty()) << "not rebuilt while hidden";
    glow->Show();
    glow->Update(0.016f);
    EXPECT_FALSE(glow->IsDirty());
    EXPECT_GT(Rings()->GetPrimitiveCount(), 0);
}

TEST_F(ShapedGlowTest, InTheGameTheGlowTakesNoInput) {
    std::shared_ptr<CHierarchy> game = SaveAndLoad(map, "glow.morlmap", false);
    ASSERT_TRUE(game);
    auto loaded = As<CShapedGlow>(game->GetRoot()->FindChild("Scene")->FindChild("Glow"));
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->IsEnabled());
    EXPECT_TRUE(loaded->FindProperty("No Input", "")->GetBool());
    std::shared_ptr<CHierarchy> editor = SaveAndLoad(map, "glow_editor.morlmap", false, true);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(As<CShapedGlow>(editor->GetRoot()->FindChild("Scene")->FindChild("Glow"))->IsEnabled())
        << "the editor keeps it enabled";
}

TEST_F(ShapedGlowTest, RingsThatNeverEndAreBoundedWithAWarning) {
    glow->m_GlowUVStep = 0.0f;
    glow->m_GlowOffsetStep = 2;
    LogCapture log;
    glow->Update(0.016f);
    EXPECT_LE(glow->GetGlowRingCount(), CShapedGlow::kMaxGlowPasses);
    EXPECT_GT(glow->GetGlowRingCount(), 0);
    const std::vector<std::string> warnings = log.Messages('w');
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("never end its rings; it stops after 64"), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace panelvariants
