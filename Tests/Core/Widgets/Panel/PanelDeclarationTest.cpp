// What a hierarchy file and the editor see of the panel: its own fields in
// order with groups, flags and descriptions, its functions and triggers, the
// flag word of a fresh panel; and the size operations and the editor check.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/Panel/PanelWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace paneltest {
namespace {

using zk::TestSupport::LogCapture;

const std::string kAnimated =
    "If the texture used in this object is animated (e.g. stop motion <i>.morlimage</i> file), ";

struct FieldRow {
    const char* fullName;
    const char* category;
    uint32_t flags;  // bits that must be set
    uint32_t mask;   // flag fields: their bit
    std::string description;
};

TEST(PNDeclaration, OwnFieldsInOrderWithGroupsFlagsAndDescriptions) {
    const FieldRow rows[] = {
        {"Texture Name", "Graphics", 0x4, 0, "Name of the image file to be used as a texture for this object."},
        {"Alpha Blend Mode", "Graphics", 0x40, 0,
         "The texture will blend with the background using the selected method."},
        {"Preview Frame", "Graphics", 0, 0, kAnimated + "the frame specified by this number is used for previews."},
        {"Looped", "Graphics", 0x1000, 0x80, kAnimated + "selecting this flag will make it play in an endless loop."},
        {"Autostart", "Graphics", 0x1000, 0x100, kAnimated + "selecting this flag will make it play automatically."},
        {"Autostart Once", "Graphics", 0x1000, 0x40, "Select to clear autostart flag after first invoke."},
        {"Events.OnPlay", "Graphics", 0x80 | 0x1C00, 0, ""},
        {"Events.OnEnd", "Graphics", 0x80 | 0x1C00, 0, ""},
        {"Events.OnLoop", "Graphics", 0x80 | 0x1C00, 0, ""},
        {"Duration Ratio", "", 0x1, 0, ""},
    };
    const std::vector<FieldPtr>& own = CPanel::GetStaticTypeInfo()->GetOwnFields();
    ASSERT_EQ(own.size(), std::size(rows));
    for (size_t i = 0; i < own.size(); ++i) {
        const FieldRow& row = rows[i];
        SCOPED_TRACE(row.fullName);
        EXPECT_EQ(own[i]->GetFullName(), row.fullName);
        EXPECT_EQ(own[i]->GetCategory(), row.category);
        EXPECT_EQ(own[i]->GetFlags() & row.flags, row.flags);
        if (row.mask) EXPECT_EQ(own[i]->GetMask(), row.mask);
        EXPECT_EQ(own[i]->GetDescription(), row.description);
    }
    EXPECT_EQ(own[0]->GetFileFilter(),
              "PNG (*.png);; JPG (*.jpg *.jpeg);; DDS (*.dds);; MORL image (*.morlimage);;All image formats (*.dds "
              "*.jpg *.jpeg *.png)");
    EXPECT_TRUE(own[6]->GetDropDownProvider()) << "the action-class list";
    EXPECT_FALSE(CPanel::GetStaticTypeInfo()->FindField("OnPlay")) << "found by full name only";
    EXPECT_TRUE(CPanel::GetTextureNameField() && CPanel::GetAlphaBlendModeField() && CPanel::GetLoopedField() &&
                CPanel::GetAutostartField());
}

TEST(PNDeclaration, FunctionsCarryTheConsoleFlagAndTriggersTakeNoArgument) {
    const char* const functions[] = {"Play",         "Stop",           "GetTextureName",
                                     "GetAlphaMode", "SetTextureName", "SetAlphaMode"};
    const auto& own = CPanel::GetStaticTypeInfo()->GetOwnFunctions();
    ASSERT_EQ(own.size(), std::size(functions));
    for (size_t i = 0; i < own.size(); ++i) {
        EXPECT_EQ(own[i]->GetName(), functions[i]);
        EXPECT_EQ(own[i]->GetFlags(), kFunctionTextCallable) << functions[i];
    }
    const char* const triggers[] = {"OnStart", "OnStop", "OnLoop", "OnEnd"};
    const auto& ownTriggers = CPanel::GetStaticTypeInfo()->GetOwnTriggers();
    ASSERT_EQ(ownTriggers.size(), std::size(triggers));
    for (size_t i = 0; i < ownTriggers.size(); ++i) EXPECT_EQ(ownTriggers[i]->GetName(), triggers[i]);
}

TEST(PNDeclaration, AFreshPanelSetsOnlyAutostartOnceOfItsBits) {
    CPanel panel;
    EXPECT_EQ(panel.GetBoolFields(), 0x49u) << "Visible, Enabled and Autostart Once";
    EXPECT_TRUE(panel.IsAutostartOnce());
    EXPECT_FALSE(panel.IsLooped());
    EXPECT_FALSE(panel.IsAutostart());
    EXPECT_EQ(panel.GetAlphaMode(), 0u);
    EXPECT_EQ(panel.GetPreviewFrame(), 0u);
    EXPECT_EQ(panel.GetDurationRatio(), 1.0f);
    EXPECT_FALSE(panel.IsKeepAnimation());
    const SUVRect uv = panel.GetUVRect();
    EXPECT_EQ(uv.left, 0.0f);
    EXPECT_EQ(uv.top, 0.0f);
    EXPECT_EQ(uv.right, 1.0f);
    EXPECT_EQ(uv.bottom, 1.0f);
    EXPECT_FALSE(panel.IsTextureTiled());
}

TEST(PNPanel, SettersReportOnlyChangesAndTheImageFollows) {
    PanelWorld world;
    auto panel = world.AddPanel("Wall", "");
    ASSERT_TRUE(panel);
    panel->SetTextureName("walk.morlimage");
    ASSERT_TRUE(panel->GetImage()) << "the change handler makes the image";
    std::shared_ptr<IGfxImage2D> image = panel->GetImage();
    EXPECT_EQ(image->GetTextureName(), "walk.morlimage");
    EXPECT_EQ(image->GetAnimationFrameCount(), kFrameCount);
    panel->SetAlphaMode(2);
    EXPECT_EQ(image->GetAlphaMode(), 2);
    SetField(*panel, "Preview Frame", "3");
    EXPECT_EQ(image->GetAnimationFrame(), 3);
    SetField(*panel, "Width", "40");
    EXPECT_EQ(image->GetWidth(), 40.0f);
    panel->SetTextureName("");
    EXPECT_FALSE(panel->GetImage());
    EXPECT_TRUE(panel->GetGfx().empty()) << "the image left the object";
}

TEST(PNPanel, AMovieDescriptorNamesTheImagesTexture) {
    PanelWorld world;
    world.Write("intro.zarnelmovie", "<?xml version=\"1.0\"?>\n<movie source=\"intro_hd.webm\"/>\n");
    struct Case {
        const char* texture;
        const char* shown;
    } cases[] = {
        {"intro.zarnelmovie", "intro_hd.webm"},      // the descriptor's movie
        {"outro.zarnelmovie", "outro.zarnelmovie"},  // no descriptor: as written
        {"walk.morlimage", "walk.morlimage"},
    };
    for (const Case& c : cases) {
        auto panel = world.AddPanel(c.texture, c.texture);
        ASSERT_TRUE(panel && panel->GetImage()) << c.texture;
        EXPECT_EQ(panel->GetImage()->GetTextureName(), c.shown);
        EXPECT_EQ(panel->GetTextureName(), c.texture) << "the field keeps what was written";
        panel->RefreshImage();
        EXPECT_EQ(panel->GetImage()->GetTextureName(), c.shown);
    }
}

TEST(PNPanel, CreationDefaultsTakeInputOnlyFromAPlainPanel) {
    PanelWorld world;
    auto plain = world.AddPanel("Plain", "");
    auto derived = As<CPanel>(world.map->CreateObject(CPNDerivedPanel::GetStaticTypeInfo(), "Derived", world.scene));
    ASSERT_TRUE(plain && derived);
    plain->ApplyCreationDefaults();
    derived->ApplyCreationDefaults();
    EXPECT_TRUE(plain->IsNoInput());
    EXPECT_FALSE(derived->IsNoInput());
    EXPECT_EQ(derived->GetBoolFields(), 0x49u);
}

TEST(PNPanel, TheImageHidesWhileTheHighlighterRuns) {
    PanelWorld world;
    auto panel = world.AddPanel("Walker", "walk.morlimage");
    ASSERT_TRUE(panel && panel->GetImage());
    ASSERT_TRUE(panel->GetImage()->IsVisible());
    panel->StartHighlighter(false);
    EXPECT_TRUE(panel->HasHighlighter());
    EXPECT_FALSE(panel->GetImage()->IsVisible());
    panel->EndHighlighter(true);
    EXPECT_FALSE(panel->HasHighlighter());
    EXPECT_TRUE(panel->GetImage()->IsVisible());
    // A hidden panel's image stays hidden after the highlight.
    panel->StartHighlighter(false);
    panel->SetVisible(false);
    panel->EndHighlighter(true);
    EXPECT_FALSE(panel->GetImage()->IsVisible());
}

TEST(PNPanel, SizesFollowTheTexturesAspect) {
    PanelWorld world;
    auto panel = world.AddPanel("Walker", "walk.morlimage");
    ASSERT_TRUE(panel && panel->GetImage());
    panel->FitToFrame();
    EXPECT_EQ(panel->GetWidth(), float(kFrameWidth));
    EXPECT_EQ(panel->GetHeight(), float(kFrameHeight));
    panel->SetHeightKeepingAspect(48.0f);
    EXPECT_EQ(panel->GetWidth(), 32.0f);
    EXPECT_EQ(panel->GetHeight(), 48.0f);
    panel->SetWidthKeepingAspect(8.0f);
    EXPECT_EQ(panel->GetWidth(), 8.0f);
    EXPECT_EQ(panel->GetHeight(), 12.0f);
    // Without image, or with a texture that has no size yet: nothing.
    auto bare = world.AddPanel("Bare", "");
    auto unsized = world.AddPanel("Unsized", "missing.png");
    ASSERT_TRUE(bare && unsized && unsized->GetImage());
    for (const auto& other : {bare, unsized}) {
        other->SetHeightKeepingAspect(48.0f);
        other->SetWidthKeepingAspect(8.0f);
        EXPECT_EQ(other->GetWidth(), 100.0f);
        EXPECT_EQ(other->GetHeight(), 100.0f);
    }
}

TEST(PNPanel, TheEditorCheckReportsFractionsAndSizesThenAnswersTheBase) {
    PanelWorld world;
    auto panel = world.AddPanel("Walker", "walk.morlimage");
    ASSERT_TRUE(panel && panel->GetImage());
    const std::string prefix = panel->GetPath() + " reason:";
    {
        LogCapture log;
        EXPECT_TRUE(panel->Validate(panel->GetObjectSelf()));
        EXPECT_EQ(log.Messages('w'),
                  (std::vector<std::string>{"Panel size different than texture size: " + prefix + " Width Height"}));
    }
    panel->FitToFrame();
    panel->SetPosition(vec2{10.5f, 3.0f});
    panel->SetPivot(vec2{0.0f, 0.25f});
    {
        LogCapture log;
        EXPECT_TRUE(panel->Validate(panel->GetObjectSelf()));
        EXPECT_EQ(log.Messages('w'), (std::vector<std::string>{"Non-integer values: " + prefix + " Position Pivot"}));
    }
    panel->SetPivot(vec2{0.0f, 0.0f});
    panel->SetPosition(vec2{10.0f, 3.0f});
    LogCapture log;
    EXPECT_TRUE(panel->Validate(panel->GetObjectSelf()));
    EXPECT_TRUE(log.Messages('w').empty());
}

}  // namespace
}  // namespace paneltest
