// The arrow's waver: "Affect" follows the flag word's "Waver Affected
// Fields" bits; each output it drives moves the arrow (offset of the mesh,
// rotation, width, scale over "Original scale"), with the partner output of
// a lone X or a lone scale axis held at 0; scheduled changes move the
// frequency and amplitude linearly after their delay; a new amplitude is
// blended in without a jump; a fast-forward advances the waver but keeps
// its outputs; the editor and empty steps leave it alone.

#include "Tests/Core/GameObjects/Tutorials/TutorialArrowWorld.h"

#include "Core/Source/RTTI/ClassField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tutorialarrowtest {
namespace {

// A waver swaying X by 10 at 0.5 Hz without randomize: its sine tops out
// after a second.
const TaFields kTaSwayX = {{"Waver Settings.Active", "1"},
                           {"Waver Settings.Frequency", "0.5"},
                           {"Waver Settings.Amplitude", "10"},
                           {"Waver Affected Fields.X", "1"}};

float TaFieldValue(CTutorialArrow& arrow, const std::string& field) {
    std::string text;
    FieldPtr found = arrow.GetClassTypeInfo()->FindField(field);
    EXPECT_TRUE(found && found->ToString(&arrow, text)) << field;
    return text.empty() ? NAN : std::stof(text);
}

TEST_F(TaWorld, TaWaverAffectFollowsTheFlagWord) {
    const struct {
        const char* field;
        uint32_t flag;
        uint32_t affect;
    } bits[] = {
        {"Waver Affected Fields.X", 0x4000, 0x01},         {"Waver Affected Fields.Y", 0x8000, 0x02},
        {"Waver Affected Fields.Rotation", 0x10000, 0x04}, {"Waver Affected Fields.Width", 0x20000, 0x08},
        {"Waver Affected Fields.Height", 0x40000, 0x10},   {"Waver Affected Fields.Scale X", 0x80000, 0x20},
        {"Waver Affected Fields.Scale Y", 0x100000, 0x40},
    };
    std::shared_ptr<CHierarchy> built = NewMap("Affect");
    auto arrow = MakeArrow(*built, {100, 200}, {400, 200});
    ASSERT_TRUE(arrow);
    uint32_t all = 0;
    for (const auto& bit : bits) {
        SCOPED_TRACE(bit.field);
        TaSetField(*arrow, bit.field, "1");
        EXPECT_NE(arrow->GetBoolFields() & bit.flag, 0u);
        EXPECT_EQ(arrow->GetAffect(), all | bit.affect);
        all |= bit.affect;
    }
    EXPECT_EQ(all, 0x7Fu);
    // The one bit without a field of its own reaches "Affect" all the same.
    arrow->SetBoolFields(arrow->GetBoolFields() | CTutorialArrow::kWaverExtraBit);
    TaSetField(*arrow, "Waver Affected Fields.X", "0");
    EXPECT_EQ(arrow->GetAffect(), 0xFEu);
    EXPECT_FALSE(arrow->IsFitWidescreen()) << "a change leaves the widget's \"FitWidescreen\" as it was";
    // Saved and loaded: the bits with fields come back, and the first
    // change after the load rebuilds "Affect" from them.
    map = WriteAndLoad(built, "affect.morlmap");
    auto loaded = Find<CTutorialArrow>(map, "Arrow");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetAffect(), 0x7Eu);
    EXPECT_EQ(loaded->GetBoolFields() & 0x1FC000u, 0x1F8000u);
}

struct TaOutputCase {
    const char* name;
    TaFields bits;
};

TEST_F(TaWorld, TaWaverOutputsMoveTheArrow) {
    const TaOutputCase cases[] = {
        {"X alone", {{"Waver Affected Fields.X", "1"}}},
        {"Y alone", {{"Waver Affected Fields.Y", "1"}}},
        {"X and Y", {{"Waver Affected Fields.X", "1"}, {"Waver Affected Fields.Y", "1"}}},
        {"rotation", {{"Waver Affected Fields.Rotation", "1"}}},
        {"width", {{"Waver Affected Fields.Width", "1"}}},
        {"height", {{"Waver Affected Fields.Height", "1"}}},
        {"scale X alone", {{"Waver Affected Fields.Scale X", "1"}}},
        {"scale Y alone", {{"Waver Affected Fields.Scale Y", "1"}}},
    };
    for (const TaOutputCase& c : cases) {
        SCOPED_TRACE(c.name);
        TaFields fields = {{"Waver Settings.Active", "1"},
                           {"Waver Settings.Frequency", "0.5"},
                           {"Waver Settings.Amplitude", "0.4"},
                           {"Waver Settings.Amplitude Offset", "0.1"},
                           {"Original scale", "2:1.5"}};
        fields.insert(fields.end(), c.bits.begin(), c.bits.end());
        auto arrow = LoadArrow({100, 200}, {400, 200}, fields);
        ASSERT_TRUE(arrow);
        Frames(map, 20);
        const uint32_t affect = arrow->GetAffect();
        const float a = arrow->GetWaverValue(arrow->GetWaverTime(), 0.4f);
        EXPECT_GT(std::fabs(a), 0.05f);
        const CTutorialArrow::SWaverOutputs& out = arrow->GetWaverOutputs();
        const auto expected = [&](uint32_t bit) { return (affect & bit) != 0 ? a : 0.0f; };
        EXPECT_FLOAT_EQ(out.x, expected(CTutorialArrow::kAffectX));
        EXPECT_FLOAT_EQ(out.y, expected(CTutorialArrow::kAffectY));
        EXPECT_FLOAT_EQ(out.rotation, expected(CTutorialArrow::kAffectRotation) * 0.017444445f);
        EXPECT_FLOAT_EQ(out.width, expected(CTutorialArrow::kAffectWidth));
        EXPECT_FLOAT_EQ(out.height, expected(CTutorialArrow::kAffectHeight));
        EXPECT_FLOAT_EQ(out.scaleX, expected(CTutorialArrow::kAffectScaleX));
        EXPECT_FLOAT_EQ(out.scaleY, expected(CTutorialArrow::kAffectScaleY));
        // What the arrow shows.
        EXPECT_NEAR(arrow->GetScale().x, 2.0f + out.scaleX, 1e-5f);
        EXPECT_NEAR(arrow->GetScale().y, 1.5f + out.scaleY, 1e-5f);
        EXPECT_NEAR(arrow->GetRotationAbsolute(), out.rotation, 1e-5f);
        EXPECT_NEAR(arrow->GetWidth(), 300.0f + out.width, 1e-3f);
        EXPECT_NEAR(arrow->GetHeight(), 40.0f, 1e-5f) << "the height output draws nothing";
        const TaMesh mesh = TaReadMesh(*arrow);
        ASSERT_EQ(mesh.positions.size(), 8u);
        EXPECT_NEAR(mesh.positions[0].x, out.x, 1e-4f);
        EXPECT_NEAR(mesh.positions[0].y, out.y, 1e-4f);
        EXPECT_NEAR(mesh.positions[6].x, out.x + 300.0f + out.width, 1e-3f);
    }
}

TEST_F(TaWorld, TaWaverScheduledChangeMovesFrequencyAndAmplitude) {
    // Loaded with "Auto Change Time" 1: one change to 3 and 8 after a delay
    // of 1 second, over 1 second. Steps of 1/8 second add up exactly.
    auto arrow = LoadArrow({100, 200}, {400, 200},
                           {{"Waver Settings.Active", "1"},
                            {"Waver Settings.Frequency", "1"},
                            {"Waver Settings.Amplitude", "2"},
                            {"Waver Settings.Auto Change Time", "1"},
                            {"Waver Settings.New Frequency", "3"},
                            {"Waver Settings.New Amplitude", "8"}});
    ASSERT_TRUE(arrow);
    ASSERT_EQ(arrow->GetWaverChanges().size(), 1u);
    const CTutorialArrow::SWaverChange& change = arrow->GetWaverChanges().front();
    EXPECT_EQ(change.remainingTime, 1.0f);
    EXPECT_EQ(change.delay, 1.0f);
    EXPECT_EQ(change.mask, 3u);
    EXPECT_FALSE(change.started);
    const struct {
        int frames;  // in all
        float frequency;
        float amplitude;
    } steps[] = {{7, 1, 2}, {8, 1, 2}, {9, 1.25f, 2.75f}, {12, 2, 5}, {15, 2.75f, 7.25f}, {16, 3, 8}, {20, 3, 8}};
    int done = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.frames);
        Frames(map, step.frames - done, 0.125f);
        done = step.frames;
        EXPECT_FLOAT_EQ(TaFieldValue(*arrow, "Waver Settings.Frequency"), step.frequency);
        EXPECT_FLOAT_EQ(TaFieldValue(*arrow, "Waver Settings.Amplitude"), step.amplitude);
    }
    EXPECT_TRUE(arrow->GetWaverChanges().empty()) << "the finished change is gone";

    // A change of the frequency alone, of no time, lands at once.
    arrow->AddWaverChange(0.0f, 0.5f, 99.0f, CTutorialArrow::kChangeFrequency, 0.0f);
    Frames(map, 2, 0.125f);
    EXPECT_FLOAT_EQ(TaFieldValue(*arrow, "Waver Settings.Frequency"), 0.5f);
    EXPECT_FLOAT_EQ(TaFieldValue(*arrow, "Waver Settings.Amplitude"), 8.0f);
    EXPECT_TRUE(arrow->GetWaverChanges().empty());
}

TEST_F(TaWorld, TaWaverANewAmplitudeIsBlendedIn) {
    // Frequency 0.5 and no randomize: after 30 frames the sine is at its top.
    auto arrow = LoadArrow({100, 200}, {400, 200}, kTaSwayX);
    ASSERT_TRUE(arrow);
    Frames(map, 30);
    const float before = arrow->GetWaverOutputs().x;
    EXPECT_NEAR(before, 10.0f, 0.01f);
    TaSetField(*arrow, "Waver Settings.Amplitude", "40");
    map->Update(1.0f / 60.0f);
    const float plain = arrow->GetWaverValue(arrow->GetWaverTime(), 40.0f);
    const float blended = arrow->GetWaverOutputs().x;
    EXPECT_GT(std::fabs(plain - before), 25.0f) << "the plain value would jump";
    EXPECT_LT(std::fabs(blended - before), 0.1f) << "the blend goes on from where the waver stood";
    EXPECT_NEAR(TaReadMesh(*arrow).positions[0].x, blended, 1e-4f);
    // It keeps moving with the new curve.
    Frames(map, 15);
    EXPECT_LT(arrow->GetWaverOutputs().x, blended - 1.0f);
}

TEST_F(TaWorld, TaWaverAFastForwardKeepsTheOutputs) {
    auto arrow = LoadArrow({100, 200}, {400, 200}, kTaSwayX);
    ASSERT_TRUE(arrow);
    Frames(map, 10);
    const float kept = arrow->GetWaverOutputs().x;
    const float time = arrow->GetWaverTime();
    const float drawnAt = TaReadMesh(*arrow).positions[0].x;
    ASSERT_NE(kept, 0.0f);
    auto probe = rtti_pointer_cast<CTaFastForwardProbe>(
        CHierarchyObject::From(map->CreateObject("CTaFastForwardProbe", "Probe", map->GetRoot()))->GetSelf());
    ASSERT_TRUE(probe);
    probe->arrow = arrow;
    probe->step = 0.25f;
    map->FastForward(1);
    EXPECT_TRUE(probe->forwardingSeen);
    EXPECT_NEAR(arrow->GetWaverTime(), time + 0.125f, 1e-5f) << "the waver's clock runs on";
    EXPECT_EQ(arrow->GetWaverOutputs().x, kept);
    EXPECT_EQ(TaReadMesh(*arrow).positions[0].x, drawnAt);
    // The next frame shows the waver where its clock stands.
    map->Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(arrow->GetWaverOutputs().x, arrow->GetWaverValue(arrow->GetWaverTime(), 10.0f));
    EXPECT_NE(arrow->GetWaverOutputs().x, kept);
}

TEST_F(TaWorld, TaWaverRestsInTheEditorAndOnEmptySteps) {
    std::shared_ptr<CHierarchy> editor = NewMap("Editor", true);
    auto edited = MakeArrow(*editor, {100, 200}, {400, 200}, kTaSwayX);
    ASSERT_TRUE(edited);
    Frames(editor, 30);
    EXPECT_EQ(edited->GetWaverTime(), 0.0f);
    EXPECT_EQ(edited->GetWaverOutputs().x, 0.0f);
    EXPECT_FALSE(edited->UpdateWaver(0.5f));

    auto arrow = LoadArrow({100, 200}, {400, 200}, kTaSwayX);
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->UpdateWaver(0.0f));
    EXPECT_FALSE(arrow->UpdateWaver(-0.5f));
    EXPECT_EQ(arrow->GetWaverTime(), 0.0f);
    EXPECT_TRUE(arrow->UpdateWaver(0.5f));
    EXPECT_FLOAT_EQ(arrow->GetWaverTime(), 0.25f);
}

}  // namespace
}  // namespace tutorialarrowtest
