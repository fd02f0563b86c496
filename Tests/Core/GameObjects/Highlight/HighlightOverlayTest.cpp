// The highlight's declaration and its overlay on loaded maps: the fields in
// order with their defaults and flags, the round trip through both file
// forms, the eight vertices and five quads with the exact texture
// coordinates read back from the null back end, the target alpha, and the
// stay under the HUD with the background rectangle it gives.

#include "Tests/Core/GameObjects/Highlight/HighlightWorld.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/FieldRoundTrip.h"

namespace highlighttest {
namespace {

const char kNoReference[] = "0:0:0:0:0:0:0:0:0:0:0";

struct SFieldRow {
    const char* name;
    const char* defaultText;
    uint32_t flags;
};

TEST(HighlightDeclaration, FieldsInOrderWithTheirDefaultsAndFlags) {
    actiontest::ActionWorld world;
    auto object = world.Add("CHighLight", "HL");
    ASSERT_TRUE(object);
    auto held = std::static_pointer_cast<CRttiClass>(object);
    ClassTypeInfoPtr type = CRTTISystem::FindType("CHighLight", false);
    ASSERT_TRUE(type);
    const SFieldRow rows[] = {
        {"Target", kNoReference, 0},
        {"Offset", "0:0", 0},
        {"Radius", "100", 0},
        {"Show Speed", "50", 0},
        {"Text enter delay", "0", 0},
        {"Show time", "7", 0},
        {"Max alpha", "200", 0},
        {"Delay time", "0", 0},
        {"Label", kNoReference, 0},
        {"Background texture", "", kFieldResourceName},
        {"Spot texture", "spot.png", kFieldResourceName},
        {"Fade time", "0.3", 0},
        {"Follow the cursor", "0", 0},
        {"Move HL to HUD", "1", 0},
        {"Flashlight Spot", kNoReference, 0},
        {"Catch input", "1", 0},
        {"Flashlight follow Speed", "1100", 0},
        {"HL Active", "0", kFieldFlag1},
        {"ParentObject", kNoReference, kFieldFlag1},
    };
    std::vector<std::string> own;
    for (const auto& field : type->GetOwnFields()) own.push_back(field->GetName());
    ASSERT_GE(own.size(), std::size(rows) + 6);
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(own[i], rows[i].name);
        auto field = type->FindField(rows[i].name);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetFlags(), rows[i].flags);
        auto property = held->FindProperty(rows[i].name, "");
        ASSERT_TRUE(property);
        std::string text;
        property->GetString(text);
        EXPECT_EQ(text, rows[i].defaultText);
    }
    const char* events[] = {"DoFlashlightDrop",
                            "OnShow",
                            "OnHLFinished",
                            "OnDropFlashlight",
                            "OnFlashlightReachTarget",
                            "OnFlashlightTargetOutOfReach"};
    for (size_t i = 0; i < std::size(events); ++i) {
        auto field = type->FindField(std::string("Events.") + events[i]);
        ASSERT_TRUE(field) << events[i];
        EXPECT_NE(field->GetFlags() & kFieldDropDown, 0u) << events[i];
        EXPECT_EQ(own[std::size(rows) + i], events[i]);
    }
    EXPECT_EQ(type->FindField("Spot texture")->GetFileFilter(),
              "PNG (*.png);; JPG (*.jpg *.jpeg);; DDS (*.dds);; MORL image (*.morlimage);;All image formats (*.dds "
              "*.jpg *.jpeg *.png)");
    EXPECT_TRUE(type->FindFunction("OnAnyItemSelected", nullptr));
}

TEST(HighlightDeclaration, ItsFieldsComeBackThroughBothFileForms) {
    projecttest::ExpectTextFieldsComeBack(CRTTISystem::FindType("CHighLight", false),
                                          {{"Offset", "3:4"},
                                           {"Radius", "55"},
                                           {"Show Speed", "12"},
                                           {"Text enter delay", "0.5"},
                                           {"Show time", "3"},
                                           {"Max alpha", "99"},
                                           {"Delay time", "1.5"},
                                           {"Background texture", "paper.png"},
                                           {"Spot texture", "round.png"},
                                           {"Fade time", "0.7"},
                                           {"Follow the cursor", "1"},
                                           {"Move HL to HUD", "0"},
                                           {"Catch input", "0"},
                                           {"Flashlight follow Speed", "900"},
                                           {"HL Active", "1"}});
}

class HighlightOverlay : public HighlightWorld {};

TEST_F(HighlightOverlay, EightVerticesAndFiveQuadsWithTheExactCoordinates) {
    Load({.fields = {{"Radius", "30"}, {"Fade time", "0"}}});
    EXPECT_FALSE(hl->IsVisible()) << "hidden at load while not active";
    hl->Invoke();
    ASSERT_TRUE(hl->IsActive());
    Frame(0.01f);
    const vec2 design = scene->GetDesignResolution();
    EXPECT_FLOAT_EQ(hl->GetWidth(), design.x);
    EXPECT_FLOAT_EQ(hl->GetHeight(), design.y);
    const vec2 centre = hl->GlobalToLocal(target->GetPositionAbsolute(), true);
    const float w = design.x, h = design.y, r = 30.0f;
    const std::vector<uint16_t> expectedIndices = {0, 1, 3, 0, 3, 2, 3, 1, 7, 3, 7, 5, 4, 5, 7,
                                                   4, 7, 6, 0, 2, 4, 0, 4, 6, 2, 3, 5, 2, 5, 4};
    EXPECT_EQ(OverlayIndices(), expectedIndices);
    const std::vector<CGfxCustom2D::SVertex> vertices = OverlayVertices();
    ASSERT_EQ(vertices.size(), 8u);
    struct SExpected {
        float x, y, u, v;
    };
    const SExpected expected[8] = {
        {0, 0, 0.05f, 0.05f},
        {w, 0, 0.95f, 0.05f},
        {centre.x - r, centre.y - r, 0.1f, 0.1f},
        {centre.x + r, centre.y - r, 0.9f, 0.1f},
        {centre.x - r, centre.y + r, 0.1f, 0.9f},
        {centre.x + r, centre.y + r, 0.9f, 0.9f},
        {0, h, 0.05f, 0.95f},
        {w, h, 0.95f, 0.95f},
    };
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(vertices[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(vertices[i].y, expected[i].y);
        EXPECT_FLOAT_EQ(vertices[i].u, expected[i].u);
        EXPECT_FLOAT_EQ(vertices[i].v, expected[i].v);
        // The background rectangle is the whole texture here: its
        // coordinates follow the positions.
        EXPECT_FLOAT_EQ(vertices[i].u2, expected[i].x / w);
        EXPECT_FLOAT_EQ(vertices[i].v2, expected[i].y / h);
    }
    EXPECT_FLOAT_EQ(centre.x, 300.0f) << "the spot sits on the target";
    EXPECT_FLOAT_EQ(centre.y, 200.0f);
    // The darkness: white at "Max alpha" / 255 once faded in.
    auto* mesh = dynamic_cast<CGfxCustom2D*>(hl->GetOverlay().get());
    ASSERT_TRUE(mesh);
    EXPECT_FLOAT_EQ(mesh->GetColor()->a, 200.0f / 255.0f);
    EXPECT_EQ(mesh->GetTextureName(), "spot.png");
    EXPECT_FALSE(mesh->GetTexture2Enabled());

    // The spot follows its target in place: the same eight vertices.
    target->SetPosition(vec2{500.0f, 300.0f});
    Frame(0.01f);
    const std::vector<CGfxCustom2D::SVertex> moved = OverlayVertices();
    ASSERT_EQ(moved.size(), 8u);
    EXPECT_FLOAT_EQ(moved[2].x, 470.0f);
    EXPECT_FLOAT_EQ(moved[5].y, 330.0f);
    EXPECT_EQ(OverlayIndices(), expectedIndices);
}

TEST_F(HighlightOverlay, ABackgroundTextureTakesTheSecondStageAndFullAlpha) {
    Load({.fields = {{"Background texture", "paper.png"}, {"Max alpha", "17"}, {"Fade time", "0"}}});
    auto* mesh = dynamic_cast<CGfxCustom2D*>(hl->GetOverlay().get());
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->GetTexture2Enabled());
    EXPECT_EQ(mesh->GetTexture2AlphaOp(), 0);
    EXPECT_EQ(mesh->GetTexture2ColorOp(), 3);
    EXPECT_FLOAT_EQ(hl->GetTargetAlpha(), 1.0f) << "whatever \"Max alpha\" holds";
    hl->Invoke();
    EXPECT_FLOAT_EQ(hl->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(mesh->GetColor()->a, 1.0f);
    EXPECT_FLOAT_EQ(hl->GetColor().a, 1.0f);
}

TEST_F(HighlightOverlay, WhileShownItLivesUnderTheHudAndComesBackAfter) {
    Load({.fields = {{"Fade time", "0"}, {"Show Speed", "0"}}, .withHud = true});
    auto hud = world.FindAs<CHUD>("HUD");
    auto parent = world.FindAs<CWidget>("HLParent");
    ASSERT_TRUE(hud && parent && hud->IsActive());
    EXPECT_EQ(CHierarchyObject::From(CHUD::GetHighlightParent()), parent.get());
    hl->Invoke();
    EXPECT_EQ(CHierarchyObject::From(hl->GetParent()), parent.get());
    EXPECT_EQ(hl->m_ParentObject.lock().get(), scene.get());
    // The stretched highlight's place on the background: its old place
    // (0, 0) in the scene is (-50, 0) under the parent at (50, 0).
    const vec2 design = scene->GetDesignResolution();
    EXPECT_FLOAT_EQ(hl->GetBackgroundRect()[0], -50.0f / design.x);
    EXPECT_FLOAT_EQ(hl->GetBackgroundRect()[1], 0.0f);
    EXPECT_FLOAT_EQ(hl->GetBackgroundRect()[2], -50.0f / design.x + 1.0f);
    EXPECT_FLOAT_EQ(hl->GetBackgroundRect()[3], 1.0f);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});

    hl->RequestClose();
    EXPECT_FALSE(hl->IsActive()) << "outside the current map the fade-out ends within the call";
    EXPECT_EQ(Heard("OnHLFinished"), 1u);
    EXPECT_EQ(CHierarchyObject::From(hl->GetParent()), scene.get());
    EXPECT_FLOAT_EQ(hl->GetBackgroundRect()[0], 0.0f);
    EXPECT_FLOAT_EQ(hl->GetBackgroundRect()[2], 1.0f);
    EXPECT_FALSE(hl->IsVisible());
}

TEST_F(HighlightOverlay, WithTheMoveSwitchedOffItStaysUnderItsParent) {
    Load({.fields = {{"Move HL to HUD", "false"}}, .withHud = true});
    hl->Invoke();
    EXPECT_EQ(CHierarchyObject::From(hl->GetParent()), scene.get());
    EXPECT_TRUE(hl->IsVisible());
}

}  // namespace
}  // namespace highlighttest
