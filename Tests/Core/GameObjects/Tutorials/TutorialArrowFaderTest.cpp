// The arrow's fader: its alpha pulses within ["Min Fade", "Max Fade"] with
// the weight of the two slower terms computed at load, the mesh takes the
// same alpha, "Damping time" brings it to rest, and a frequency of 0, an
// inactive fader or an editor hierarchy leave the alpha alone.

#include "Tests/Core/GameObjects/Tutorials/TutorialArrowWorld.h"

#include "Core/Source/RTTI/ClassField.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tutorialarrowtest {
namespace {

TEST_F(TaWorld, TaFaderAlphaStaysWithinTheFades) {
    for (const char* randomize : {"0", "0.5", "1"}) {
        SCOPED_TRACE(randomize);
        auto arrow = LoadArrow({100, 200}, {400, 200},
                               {{"Fader Settings.Active", "1"},
                                {"Fader Settings.Min Fade", "0.2"},
                                {"Fader Settings.Max Fade", "0.7"},
                                {"Fader Settings.Randomize", randomize},
                                {"Fader Settings.Frequency", "1.5"}});
        ASSERT_TRUE(arrow);
        float lowest = 1.0f;
        float highest = 0.0f;
        for (int frame = 0; frame < 600; ++frame) {
            map->Update(1.0f / 60.0f);
            const float alpha = arrow->GetColor().a;
            lowest = std::min(lowest, alpha);
            highest = std::max(highest, alpha);
            ASSERT_FLOAT_EQ(arrow->GetDrawable()->GetColor()->a, alpha) << "frame " << frame;
        }
        EXPECT_GE(lowest, 0.2f - 1e-5f);
        EXPECT_LE(highest, 0.7f + 1e-5f);
        EXPECT_GT(highest - lowest, 0.3f) << "it pulses";
        EXPECT_NEAR(arrow->GetFaderTime(), 10.0f, 1e-3f);
    }
}

TEST_F(TaWorld, TaFaderDampingTimeBringsItToRest) {
    auto arrow = LoadArrow(
        {100, 200}, {400, 200},
        {{"Fader Settings.Active", "1"}, {"Fader Settings.Frequency", "3"}, {"Fader Settings.Damping time", "2"}});
    ASSERT_TRUE(arrow);
    float before = arrow->GetColor().a;
    bool moved = false;
    for (int frame = 0; frame < 100; ++frame) {  // 1.67 seconds
        map->Update(1.0f / 60.0f);
        moved = moved || arrow->GetColor().a != before;
        before = arrow->GetColor().a;
    }
    EXPECT_TRUE(moved);
    Frames(map, 30);  // past two seconds
    const float rest = arrow->GetColor().a;
    const float restTime = arrow->GetFaderTime();
    EXPECT_GT(restTime, 2.0f);
    EXPECT_LT(restTime, 2.0f + 1.5f / 60.0f) << "one step past the damping time";
    Frames(map, 120);
    EXPECT_EQ(arrow->GetColor().a, rest);
    EXPECT_EQ(arrow->GetFaderTime(), restTime);
    EXPECT_LT(rest, 0.05f) << "the range shrank toward Min Fade";
}

TEST_F(TaWorld, TaFaderRestsWithoutFrequencyActivityOrInTheEditor) {
    const struct {
        const char* name;
        TaFields fields;
    } cases[] = {
        {"frequency 0", {{"Fader Settings.Active", "1"}, {"Fader Settings.Frequency", "0"}}},
        {"inactive", {{"Fader Settings.Active", "0"}}},
        {"no range",
         {{"Fader Settings.Active", "1"}, {"Fader Settings.Min Fade", "0.6"}, {"Fader Settings.Max Fade", "0.4"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto arrow = LoadArrow({100, 200}, {400, 200}, c.fields);
        ASSERT_TRUE(arrow);
        Frames(map, 60);
        EXPECT_EQ(arrow->GetColor().a, 1.0f);
        EXPECT_EQ(arrow->GetFaderTime(), 0.0f);
    }
    std::shared_ptr<CHierarchy> editor = NewMap("Editor", true);
    auto edited = MakeArrow(*editor, {100, 200}, {400, 200}, {{"Fader Settings.Active", "1"}});
    ASSERT_TRUE(edited);
    Frames(editor, 60);
    EXPECT_EQ(edited->GetColor().a, 1.0f);
    EXPECT_EQ(edited->GetFaderTime(), 0.0f);
    EXPECT_TRUE(edited->GetDrawable()) << "the editor still draws the arrow";
}

TEST_F(TaWorld, TaFaderSettingsKeepTheirBounds) {
    std::shared_ptr<CHierarchy> built = NewMap("Bounds");
    auto arrow = MakeArrow(
        *built, {100, 200}, {400, 200},
        {{"Fader Settings.Min Fade", "-0.5"}, {"Fader Settings.Max Fade", "1.5"}, {"Fader Settings.Randomize", "2"}});
    ASSERT_TRUE(arrow);
    auto type = arrow->GetClassTypeInfo();
    std::string text;
    ASSERT_TRUE(type->FindField("Fader Settings.Min Fade")->ToString(arrow.get(), text));
    EXPECT_EQ(std::stof(text), 0.0f);
    ASSERT_TRUE(type->FindField("Fader Settings.Max Fade")->ToString(arrow.get(), text));
    EXPECT_EQ(std::stof(text), 1.0f);
    ASSERT_TRUE(type->FindField("Fader Settings.Randomize")->ToString(arrow.get(), text));
    EXPECT_EQ(std::stof(text), 1.0f);
    ASSERT_TRUE(type->FindField("Fader Settings.Ampl Multipler")->ToString(arrow.get(), text));
    EXPECT_NEAR(std::stof(text), 1.0f / 3.0f, 1e-5f) << "1 / (R² + R + 1)";
}

}  // namespace
}  // namespace tutorialarrowtest
