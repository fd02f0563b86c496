// Editing the arrow: the class's fields in their order with their groups,
// flags and description; the texture cut kept in [0, 1] with "Start UV" at
// most "End UV"; "Pivot UV" and the pivot-in-centre setting following each
// other; the waver's bounds; the editor's rebuild at once, with the root's
// object-creation flag given back; the run-time state saved with the arrow;
// the phases drawn from the engine's random source.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Tests/Core/GameObjects/Tutorials/TutorialArrowWorld.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tutorialarrowtest {
namespace {

float TaValue(CTutorialArrow& arrow, const std::string& field) {
    std::string text;
    FieldPtr found = arrow.GetClassTypeInfo()->FindField(field);
    EXPECT_TRUE(found && found->ToString(&arrow, text)) << field;
    return std::stof(text);
}

constexpr const char* kTaPivotText =
    "Only used if 'pivot in center' is false. <br/> Will change 'pivot in center' to false. <br />Pivot will always "
    "be moved to place where texture part with given UV is displayed. This means that this point will be treated as "
    "center point when applying scale";

TEST(TaDeclaration, TheFieldsInTheirOrder) {
    // Flags within the mask: 1 run-time state, 4 a file name, 0x40 a named value.
    actiontest::ExpectDeclaredFields({{"CTutorialArrow",
                                       {{"Widgets.Anchor", 0, ""},
                                        {"Widgets.Target", 0, ""},
                                        {"Offsets.Anchor", 0, ""},
                                        {"Offsets.Target", 0, ""},
                                        {"Texture", 0x4, ""},
                                        {"Alpha Blend Mode", 0x40, ""},
                                        {"Texture stretch.Start UV", 0, ""},
                                        {"Texture stretch.End UV", 0, ""},
                                        {"Pivot UV", 0, kTaPivotText},
                                        {"Fader Settings.Active", 0, ""},
                                        {"Fader Settings.Min Fade", 0, ""},
                                        {"Fader Settings.Max Fade", 0, ""},
                                        {"Fader Settings.Randomize", 0, ""},
                                        {"Fader Settings.Frequency", 0, ""},
                                        {"Fader Settings.Phase shift", 0, ""},
                                        {"Fader Settings.Damping time", 0, ""},
                                        {"Fader Settings.Ampl Multipler", 0x1, ""},
                                        {"Waver Settings.Active", 0, ""},
                                        {"Waver Settings.Amplitude", 0, ""},
                                        {"Waver Settings.Randomize", 0, ""},
                                        {"Waver Settings.Frequency", 0, ""},
                                        {"Waver Settings.Phase shift", 0, ""},
                                        {"Waver Settings.Auto Change Time", 0, ""},
                                        {"Waver Settings.New Frequency", 0, ""},
                                        {"Waver Settings.New Amplitude", 0, ""},
                                        {"Waver Settings.Amplitude Offset", 0, ""},
                                        {"Waver Affected Fields.X", 0, ""},
                                        {"Waver Affected Fields.Y", 0, ""},
                                        {"Waver Affected Fields.Rotation", 0, ""},
                                        {"Waver Affected Fields.Width", 0, ""},
                                        {"Waver Affected Fields.Height", 0, ""},
                                        {"Waver Affected Fields.Scale X", 0, ""},
                                        {"Waver Affected Fields.Scale Y", 0, ""},
                                        {"Affect", 0x1, ""},
                                        {"Ampl Multipler", 0x1, ""},
                                        {"Original alpha", 0x1, ""},
                                        {"Original scale", 0x1, ""},
                                        {"Original saved", 0, ""}}}},
                                     0x45);
    auto type = CTutorialArrow::GetStaticTypeInfo();
    EXPECT_EQ(type->FindField("Texture")->GetFileFilter(), kImageFileFilter);
    EXPECT_EQ(CTutorialArrow::GetStartUVField(), type->FindField("Texture stretch.Start UV"));
    EXPECT_EQ(CTutorialArrow::GetEndUVField(), type->FindField("Texture stretch.End UV"));
    EXPECT_EQ(CTutorialArrow::GetPivotUVField(), type->FindField("Pivot UV"));
    EXPECT_EQ(type->GetOwnFunctions().size(), 0u) << "no methods";
    EXPECT_EQ(type->GetOwnTriggers().size(), 0u) << "no triggers";
}

TEST(TaDeclaration, TheDefaults) {
    CTutorialArrow arrow;
    EXPECT_EQ(arrow.GetPivotUV(), -1.0f);
    EXPECT_EQ(arrow.GetStartUV(), 0.0f);
    EXPECT_EQ(arrow.GetEndUV(), 0.0f);
    EXPECT_EQ(TaValue(arrow, "Alpha Blend Mode"), 1.0f);
    EXPECT_EQ(TaValue(arrow, "Fader Settings.Max Fade"), 1.0f);
    EXPECT_EQ(TaValue(arrow, "Fader Settings.Frequency"), 1.0f);
    EXPECT_EQ(TaValue(arrow, "Waver Settings.Frequency"), 0.0f);
    EXPECT_EQ(arrow.GetOriginalAlpha(), 1.0f);
    EXPECT_EQ(arrow.GetOriginalScale(), (vec2{1, 1}));
    EXPECT_FALSE(arrow.IsOriginalSaved());
    EXPECT_FALSE(arrow.GetDrawable());
}

struct TaEditCase {
    const char* name;
    TaFields edits;  // after "Start UV" 0.3 and "End UV" 0.7
    float start;
    float end;
};

TEST_F(TaWorld, TaEditingKeepsTheTextureCutInOrder) {
    const TaEditCase cases[] = {
        {"Start UV past End UV takes End UV along",
         {{"Texture stretch.End UV", "0.5"}, {"Texture stretch.Start UV", "0.8"}},
         0.8f,
         0.8f},
        {"End UV below Start UV takes Start UV along", {{"Texture stretch.End UV", "0.2"}}, 0.2f, 0.2f},
        {"Start UV below 0", {{"Texture stretch.Start UV", "-0.5"}}, 0.0f, 0.7f},
        {"End UV above 1", {{"Texture stretch.End UV", "1.5"}}, 0.3f, 1.0f},
        {"Start UV above 1 moves End UV to 1", {{"Texture stretch.Start UV", "1.5"}}, 1.0f, 1.0f},
        {"End UV below 0 moves Start UV to 0", {{"Texture stretch.End UV", "-2"}}, 0.0f, 0.0f},
    };
    for (const TaEditCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<CHierarchy> built = NewMap("Cut");
        auto arrow = MakeArrow(*built, {100, 200}, {400, 200}, c.edits);
        ASSERT_TRUE(arrow);
        EXPECT_FLOAT_EQ(arrow->GetStartUV(), c.start);
        EXPECT_FLOAT_EQ(arrow->GetEndUV(), c.end);
    }
}

TEST_F(TaWorld, TaEditingPivotUVAndTheCentreFollowEachOther) {
    std::shared_ptr<CHierarchy> built = NewMap("Pivot");
    auto arrow = MakeArrow(*built, {100, 200}, {400, 200});
    ASSERT_TRUE(arrow);
    arrow->SetPivotInCenter(true);
    TaSetField(*arrow, "Pivot UV", "0.4");
    EXPECT_FALSE(arrow->IsPivotInCenter());
    EXPECT_FLOAT_EQ(arrow->GetPivotUV(), 0.4f);
    TaSetField(*arrow, "Pivot UV", "3");
    EXPECT_FLOAT_EQ(arrow->GetPivotUV(), 1.0f);
    // Back to the centre: "Pivot UV" gives up its place.
    TaSetField(*arrow, "Pivot In Center", "1");
    EXPECT_EQ(arrow->GetPivotUV(), -1.0f);
    // 0 and below leave the setting as it is.
    arrow->SetPivotInCenter(false);
    TaSetField(*arrow, "Pivot UV", "0");
    EXPECT_FALSE(arrow->IsPivotInCenter());
    EXPECT_EQ(arrow->GetPivotUV(), 0.0f);
}

TEST_F(TaWorld, TaEditingTheWaversBounds) {
    std::shared_ptr<CHierarchy> built = NewMap("Waver");
    auto arrow = MakeArrow(*built, {100, 200}, {400, 200}, {{"Waver Settings.Randomize", "1.5"}});
    ASSERT_TRUE(arrow);
    EXPECT_EQ(TaValue(*arrow, "Waver Settings.Randomize"), 1.0f);
    EXPECT_NEAR(TaValue(*arrow, "Ampl Multipler"), 1.0f / 3.0f, 1e-5f);
    TaSetField(*arrow, "Waver Settings.Randomize", "-1");
    EXPECT_EQ(TaValue(*arrow, "Waver Settings.Randomize"), 0.0f);
    EXPECT_EQ(TaValue(*arrow, "Ampl Multipler"), 1.0f);
    // Raw values that skipped the change rules get their multiplier at the
    // next "Amplitude".
    FieldPtr randomize = arrow->GetClassTypeInfo()->FindField("Waver Settings.Randomize");
    ASSERT_TRUE(randomize->FromString(arrow.get(), "0.5", 0));
    TaSetField(*arrow, "Waver Settings.Amplitude", "3");
    EXPECT_NEAR(TaValue(*arrow, "Ampl Multipler"), 1.0f / 1.75f, 1e-5f);
}

TEST_F(TaWorld, TaEditingTheEditorRebuildsAtOnce) {
    CMorl* root = CMorl::Instance();
    ASSERT_TRUE(root);
    for (bool flagBefore : {false, true}) {
        SCOPED_TRACE(flagBefore);
        std::shared_ptr<CHierarchy> editor = NewMap("Editor", true);
        HierarchyObjectPtr from = Place(*editor, "CWidget", "Anchor", {100, 200});
        HierarchyObjectPtr to = Place(*editor, "CWidget", "Target", {400, 200});
        auto arrow = rtti_pointer_cast<CTutorialArrow>(
            CHierarchyObject::From(editor->CreateObject("CTutorialArrow", "Arrow", editor->GetRoot()))->GetSelf());
        ASSERT_TRUE(arrow);
        root->SetObjectCreationFlag(flagBefore);
        TaLink(*arrow, "Widgets.Anchor", from);
        TaLink(*arrow, "Widgets.Target", to);
        EXPECT_FALSE(arrow->GetDrawable()) << "no texture yet";
        TaSetField(*arrow, "Texture", kTaTexture);
        ASSERT_TRUE(arrow->GetDrawable()) << "built by the change itself";
        EXPECT_EQ(root->GetObjectCreationFlag(), flagBefore) << "the flag is given back";
        // The positions come with the editor's update; the edit rebuilds
        // from them at once.
        editor->Update(0.0f);
        TaSetField(*arrow, "Texture stretch.End UV", "0.7");
        TaSetField(*arrow, "Texture stretch.Start UV", "0.3");
        EXPECT_NEAR(TaReadMesh(*arrow).positions[1].x, 30.0f, 1e-4f);
        EXPECT_NEAR(arrow->GetWidth(), 300.0f, 1e-3f);
        // No texture: the mesh goes.
        TaSetField(*arrow, "Texture", "");
        EXPECT_FALSE(arrow->GetDrawable());
        EXPECT_TRUE(arrow->GetGfx().empty());
        root->SetObjectCreationFlag(false);
    }
}

TEST_F(TaWorld, TaEditingTheRunTimeStateIsSaved) {
    std::shared_ptr<CHierarchy> built = NewMap("Saved");
    auto arrow = MakeArrow(*built, {100, 200}, {400, 200},
                           {{"Fader Settings.Randomize", "0.5"}, {"Waver Settings.Randomize", "1"}});
    ASSERT_TRUE(arrow);
    arrow->SetScale(vec2{3, 3});
    arrow->SetAlpha(0.25f);
    EXPECT_TRUE(arrow->IsOriginalSaved()) << "taken when the arrow was made";
    EXPECT_EQ(arrow->GetOriginalScale(), (vec2{1, 1}));
    TaSetField(*arrow, "Original scale", "2:0.5");
    TaSetField(*arrow, "Original alpha", "0.6");
    map = WriteAndLoad(built, "saved.morlmap");
    auto loaded = Find<CTutorialArrow>(map, "Arrow");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsOriginalSaved());
    EXPECT_EQ(loaded->GetOriginalScale(), (vec2{2, 0.5f}));
    EXPECT_FLOAT_EQ(loaded->GetOriginalAlpha(), 0.6f);
    EXPECT_FLOAT_EQ(loaded->GetColor().a, 0.6f) << "the load gives the arrow its original alpha back";
    EXPECT_EQ(loaded->GetScale(), (vec2{2, 0.5f})) << "the rebuild's scale";
    EXPECT_NEAR(TaValue(*loaded, "Fader Settings.Ampl Multipler"), 1.0f / 1.75f, 1e-5f);
    EXPECT_NEAR(TaValue(*loaded, "Ampl Multipler"), 1.0f / 3.0f, 1e-5f);
}

TEST_F(TaWorld, TaEditingPhasesComeFromTheEnginesRandomSource) {
    // The same seed gives the same pulse; the phases only matter with a
    // randomize weight.
    const TaFields fields = {{"Fader Settings.Active", "1"}, {"Fader Settings.Randomize", "1"}};
    std::vector<float> runs[3];
    for (int run = 0; run < 3; ++run) {
        SRand(run < 2 ? 77u : 78u);
        auto arrow = LoadArrow({100, 200}, {400, 200}, fields);
        ASSERT_TRUE(arrow);
        for (int frame = 0; frame < 20; ++frame) {
            map->Update(0.05f);
            runs[run].push_back(arrow->GetColor().a);
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0], runs[2]);
}

}  // namespace
}  // namespace tutorialarrowtest
