// The text, texture and full-screen black overlays on a map file of a real
// project: the texture rectangle as drawn, the legacy colour texture, the
// colour check, the black cover's size from the native resolution, its own
// shown flag, and the link's fields coming back unchanged.

#include "Tests/Core/Objects/Overlays/OverlayScreenWorld.h"

#include "Core/Source/Morl.h"
#include "Core/Source/Objects/FullScreenBlackOverlay.h"
#include "Core/Source/Objects/Link.h"
#include "Core/Source/Objects/TextOverlay.h"
#include "Core/Source/Objects/TextureOverlay.h"
#include "Core/Source/RTTI/Property.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <cmath>

namespace overlaystest {
namespace {

using namespace zk;

bool SetText(const std::shared_ptr<CRttiClass>& object, const std::string& field, const std::string& text) {
    std::shared_ptr<IProperty> property = object->FindProperty(field, "");
    return property && property->SetString(text);
}

std::string TextOf(const std::shared_ptr<CRttiClass>& object, const std::string& field) {
    std::string text;
    if (std::shared_ptr<IProperty> property = object->FindProperty(field, "")) property->GetString(text);
    return text;
}

TEST(Overlays, ALeftHalfRectangleShowsTheLeftHalfOfTheTextureOverTheWholeObject) {
    OverlayScreenGame game("{}", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto half = map.Add<CTextureOverlay>("Half", scene);
        ASSERT_TRUE(half);
        half->SetWidth(200.0f);
        half->SetHeight(100.0f);
        ASSERT_TRUE(SetText(half, "Coords (Right)", "0.5"));
        ASSERT_TRUE(SetText(half, "Alpha Blend Mode", "2"));
        ASSERT_TRUE(SetText(half, "Texture Name", "stripes.png"));
    });
    ASSERT_TRUE(game.project);
    auto half = game.Find<CTextureOverlay>("Half");
    ASSERT_TRUE(half && half->GetImage());
    const float* coords = half->GetCoords();
    EXPECT_EQ((std::vector<float>{coords[0], coords[1], coords[2], coords[3]}),
              (std::vector<float>{0.0f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(half->GetImage()->GetTextureName(), "stripes.png");
    EXPECT_EQ(half->GetImage()->GetAlphaMode(), 2);
    EXPECT_EQ(half->GetImage()->GetWidth(), 200.0f);
    EXPECT_EQ(half->GetImage()->GetHeight(), 100.0f);
    const SDrawnImage drawn = DrawImage(*half->GetImage());
    ASSERT_GT(drawn.vertices, 0u);
    EXPECT_FLOAT_EQ(drawn.minU, 0.0f);
    EXPECT_FLOAT_EQ(drawn.maxU, 0.5f);
    EXPECT_FLOAT_EQ(drawn.minV, 0.0f);
    EXPECT_FLOAT_EQ(drawn.maxV, 1.0f);
    // An edited side reaches the drawable with the whole rectangle.
    ASSERT_TRUE(SetText(half, "Coords (Left)", "0.25"));
    EXPECT_FLOAT_EQ(DrawImage(*half->GetImage()).minU, 0.25f);
    EXPECT_FLOAT_EQ(DrawImage(*half->GetImage()).maxU, 0.5f);
}

TEST(Overlays, TheColourTextureIsKeptButOnlyLogs) {
    OverlayScreenGame game("{}", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto overlay = map.Add<CTextureOverlay>("Tinted", scene);
        ASSERT_TRUE(SetText(overlay, "Texture Name", "base.png"));
    });
    ASSERT_TRUE(game.project);
    auto overlay = game.Find<CTextureOverlay>("Tinted");
    ASSERT_TRUE(overlay && overlay->GetImage());
    LogCapture log;
    ASSERT_TRUE(SetText(overlay, "Color texture", "tint.png"));
    EXPECT_EQ(log.Messages('w'), (std::vector<std::string>{"SetColorTexture is deprecated!"}));
    EXPECT_EQ(TextOf(overlay, "Color texture"), "tint.png");
    EXPECT_EQ(overlay->GetImage()->GetTextureName(), "base.png");
}

TEST(Overlays, FadeTestSetsEveryComponentToTheSineOfASharedPhase) {
    OverlayScreenGame game("{}", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        map.Add<CTextureOverlay>("First", scene);
        map.Add<CTextureOverlay>("Second", scene);
    });
    ASSERT_TRUE(game.project);
    auto first = game.Find<CTextureOverlay>("First");
    auto second = game.Find<CTextureOverlay>("Second");
    ASSERT_TRUE(first && second);
    first->FadeTest();
    const float once = std::fabs(std::sin(0.05f));
    EXPECT_NEAR(first->GetColor().r, once, 1e-6);
    EXPECT_NEAR(first->GetColor().a, once, 1e-6);
    EXPECT_NEAR(first->GetImage()->GetColor()->g, once, 1e-6);
    // The phase is shared: the other overlay's calls move it on.
    for (int call = 2; call <= 31; ++call) second->FadeTest();
    EXPECT_NEAR(second->GetColor().b, 0.9998, 1e-4);
    EXPECT_NEAR(second->GetColor().a, std::fabs(std::sin(31 * 0.05f)), 1e-5);
}

TEST(Overlays, TheBlackCoverSpansTheNativeResolutionWithTenUnitsToSpare) {
    const struct {
        uint32_t native;
        float width, height;
    } cases[] = {{2, 1386, 788}, {0, 1044, 788}};
    for (const auto& c : cases) {
        OverlayScreenGame game(
            "{}",
            [](FileBuilder& map, const HierarchyObjectPtr&) {
                // On the map's root, where the absolute place is the place.
                auto cover = map.Add<CFullScreenBlackOverlay>("Cover");
                map.Add<COverlayVisibilityProbe>("Probe", cover);
            },
            c.native);
        ASSERT_TRUE(game.project);
        auto cover = game.Find<CFullScreenBlackOverlay>("Cover");
        auto probe = game.Find<COverlayVisibilityProbe>("Probe");
        ASSERT_TRUE(cover && cover->GetImage() && probe);
        EXPECT_EQ(cover->GetWidth(), c.width) << c.native;
        EXPECT_EQ(cover->GetHeight(), c.height) << c.native;
        EXPECT_EQ(cover->GetPositionAbsolute(), (vec2{-10.0f, -10.0f}));
        EXPECT_EQ(cover->GetImage()->GetTextureName(), "_blackTex.png");
        EXPECT_EQ(cover->GetImage()->GetWidth(), c.width);
        EXPECT_TRUE(cover->GetImage()->IsTiled());
        // Loaded hidden, whatever "Visible" says.
        EXPECT_FALSE(cover->IsShown());
        EXPECT_FALSE(cover->IsVisible());
        EXPECT_FALSE(cover->GetImage()->IsVisible());
        const int before = probe->notices;
        cover->Show();
        cover->SetVisible(true);
        EXPECT_TRUE(cover->IsShown());
        EXPECT_TRUE(cover->GetImage()->IsVisible());
        EXPECT_EQ(probe->notices, before + 1) << "a second SetVisible(true) tells nobody";
        cover->SetVisible(false);
        EXPECT_FALSE(cover->GetImage()->IsVisible());
        EXPECT_EQ(probe->notices, before + 2);
    }
}

TEST(Overlays, ABlackCoverOutsideAProjectGetsItsImageAndPlaceOnly) {
    OverlayScreenGame game("{}", [](FileBuilder&, const HierarchyObjectPtr&) {});
    ASSERT_TRUE(game.project);
    std::shared_ptr<CHierarchy> loose = CMorl::Morl()->CreateHierarchy(false, false);
    auto made = CHierarchyObject::From(
        loose->CreateObject(CFullScreenBlackOverlay::GetStaticTypeInfo(), "Cover", loose->GetRoot()));
    auto cover = made ? rtti_pointer_cast<CFullScreenBlackOverlay>(made->GetSelf()) : nullptr;
    ASSERT_TRUE(cover);
    ASSERT_TRUE(cover->GetImage());
    EXPECT_EQ(cover->GetPositionAbsolute(), (vec2{-10.0f, -10.0f}));
    EXPECT_EQ(cover->GetWidth(), 100.0f);
    EXPECT_EQ(cover->GetImage()->GetTextureName(), "");
    EXPECT_FALSE(cover->IsShown()) << "a new cover starts hidden";
    loose->Finalize();
}

TEST(Overlays, ATextOverlayTakesItsSizeFromTheTextAndKeepsItsSpaceWidth) {
    OverlayScreenGame game("{}", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto text = map.Add<CTextOverlay>("Title", scene);
        ASSERT_TRUE(SetText(text, "Caption", "TITLE_KEY"));
        ASSERT_TRUE(SetText(text, "Space Width", "3"));
        text->SetWidth(500.0f);
    });
    ASSERT_TRUE(game.project);
    auto text = game.Find<CTextOverlay>("Title");
    ASSERT_TRUE(text && text->GetText());
    EXPECT_EQ(text->GetSpaceWidth(), 3.0f);
    EXPECT_EQ(text->GetText()->GetFontName(), "Default");
    // A key the dictionary does not hold shows its own name.
    EXPECT_EQ(text->GetText()->GetText(), "TITLE_KEY");
    EXPECT_EQ(text->GetWidth(), text->GetText()->GetTextWidth());
    EXPECT_EQ(text->GetHeight(), text->GetText()->GetTextHeight());
    // An edited width does not stick past the next frame.
    text->SetWidth(text->GetWidth() + 77.0f);
    game.Frames(1);
    EXPECT_EQ(text->GetWidth(), text->GetText()->GetTextWidth());
    ASSERT_TRUE(SetText(text, "Font Name", "Big"));
    EXPECT_EQ(text->GetText()->GetFontName(), "Big");
    text->Hide();
    EXPECT_FALSE(text->GetText()->IsVisible());
}

TEST(Overlays, ALinkComesBackFromTheMapUnchanged) {
    OverlayScreenGame game("{}", [](FileBuilder& map, const HierarchyObjectPtr& scene) {
        auto link = map.Add<CLink>("Link", scene);
        ASSERT_TRUE(SetText(link, "Shared", "1"));
        ASSERT_TRUE(SetText(link, "Target", "Door_Left"));
    });
    ASSERT_TRUE(game.project);
    auto link = game.Find<CLink>("Link");
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->IsShared());
    EXPECT_EQ(link->GetTarget(), "Door_Left");
}

}  // namespace
}  // namespace overlaystest
