// A template frame filling a content's show parameters, on a map written
// and loaded by the engine: the widget "Switcher" that opens the content
// stands at (30, 40) in "Holder", a widget at (100, 50) of scale 0.5, so it
// stands at (115, 70) on the screen; the zoom scene has scale 2, so the
// content's offset (5, -5) is (10, -10) on the screen. Custom positions are
// taken in Holder's frame. Also the gamepad declarations of frames and
// contents, as the real gamepad input object takes them up.

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zcontenttest {
namespace {

using namespace zk;
using actiontest::ActionWorld;

constexpr vec2 kOffset{5.0f, -5.0f};
constexpr vec2 kAtSwitcher{125.0f, 60.0f};  // (115, 70) + (10, -10)

struct FrameMap {
    FrameMap() {
        // Already in the template layout: loading converts nothing.
        EXPECT_TRUE(world.Set(world.Add("CZoomScene", "Zooms"), "ZoomSceneMigratedFlag", "1"));
        world.Add("CZoomFrame", "Frame");
        auto holder = world.Add("CWidget", "Holder");
        world.Add("CWidget", "Switcher", holder);
        world.Add("CHierarchyObject", "NotAWidget");
        map = world.SaveAndLoad("frame.morlmap");
        scene = world.FindAs<CZoomScene>("Zooms");
        frame = world.FindAs<CZoomFrame>("Frame");
        auto held = world.FindAs<CWidget>("Holder");
        source = world.FindAs<CWidget>("Switcher");
        if (!scene || !frame || !held || !source) return;
        scene->SetScale({2.0f, 2.0f});
        held->SetPosition({100.0f, 50.0f});
        held->SetScale({0.5f, 0.5f});
        source->SetPosition({30.0f, 40.0f});
    }
    bool Ready() const { return scene && frame && source; }

    ActionWorld world;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CZoomScene> scene;
    std::shared_ptr<CZoomFrame> frame;
    std::shared_ptr<CWidget> source;
};

using E = EZoomPositionSource;

struct SPositionCase {
    const char* name;
    std::function<void(CZoomFrame&)> setUp;
    bool withSource;
    bool withScene;
    bool hasStart;
    vec2 start;
    bool hasShow;
    vec2 show;
    bool hasHide;
    vec2 hide;
};

void PrintTo(const SPositionCase& row, std::ostream* out) { *out << row.name; }

void Sources(CZoomFrame& frame, E start, E show, E hide) {
    frame.m_ContentStartPosition = static_cast<int32_t>(start);
    frame.m_ContentShowPosition = static_cast<int32_t>(show);
    frame.m_ContentHidePosition = static_cast<int32_t>(hide);
    frame.m_StartPosition = {20.0f, 30.0f};
    frame.m_ShowPosition = {200.0f, 100.0f};
    frame.m_HidePosition = {40.0f, 60.0f};
}

// What a custom point of Holder's frame is on the screen.
vec2 InHolder(vec2 point) { return {100.0f + 0.5f * point.x, 50.0f + 0.5f * point.y}; }

std::vector<SPositionCase> PositionCases() {
    const vec2 kUntouched{0.0f, 0.0f};
    const vec2 kDefaultShow{512.0f, 384.0f};
    const vec2 customStart = InHolder({30.0f, 20.0f});  // (20, 30) + the offset
    return {
        {"Defaults", [](CZoomFrame&) {}, true, true, true, kAtSwitcher, false, kDefaultShow, true, kAtSwitcher},
        {"CustomStart", [](CZoomFrame& f) { Sources(f, E::Custom, E::Scenario, E::Source); }, true, true, true,
         customStart, false, kDefaultShow, true, kAtSwitcher},
        {"ShowAtCustomStart", [](CZoomFrame& f) { Sources(f, E::Custom, E::Start, E::Source); }, true, true, true,
         customStart, true, customStart, true, kAtSwitcher},
        {"ShowAtSourceStart", [](CZoomFrame& f) { Sources(f, E::Source, E::Start, E::Source); }, true, true, true,
         kAtSwitcher, true, kAtSwitcher, true, kAtSwitcher},
        {"ShowAtSource", [](CZoomFrame& f) { Sources(f, E::Source, E::Source, E::Scenario); }, true, true, true,
         kAtSwitcher, true, kAtSwitcher, false, kUntouched},
        {"CustomShowHiddenThere", [](CZoomFrame& f) { Sources(f, E::Source, E::Custom, E::Show); }, true, true, true,
         kAtSwitcher, true, InHolder({200.0f, 100.0f}), true, InHolder({200.0f, 100.0f})},
        {"HiddenAtSourceShow", [](CZoomFrame& f) { Sources(f, E::Source, E::Source, E::Show); }, true, true, true,
         kAtSwitcher, true, kAtSwitcher, true, kAtSwitcher},
        {"CustomHide", [](CZoomFrame& f) { Sources(f, E::Scenario, E::Scenario, E::Custom); }, true, true, false,
         kUntouched, false, kDefaultShow, true, InHolder({40.0f, 60.0f})},
        {"HiddenAtCustomStart", [](CZoomFrame& f) { Sources(f, E::Custom, E::Scenario, E::Start); }, true, true, true,
         customStart, false, kDefaultShow, true, customStart},
        {"StartFromShowOrStartIsLeft", [](CZoomFrame& f) { Sources(f, E::Show, E::Scenario, E::Source); }, true, true,
         true, kUntouched, false, kDefaultShow, true, kAtSwitcher},
        {"AnUnknownSourceIsLeft",
         [](CZoomFrame& f) {
             Sources(f, E::Source, E::Source, E::Source);
             f.m_ContentStartPosition = 7;
         },
         true, true, true, kUntouched, true, kAtSwitcher, true, kAtSwitcher},
        {"NoSourceLeavesSourcePositions", [](CZoomFrame&) {}, false, true, true, kUntouched, false, kDefaultShow, true,
         kUntouched},
        // Without a source there is no frame to convert custom points from.
        {"NoSourceKeepsCustomPointsGlobal",
         [](CZoomFrame& f) { Sources(f, E::Custom, E::Custom, E::Custom); },
         false,
         true,
         true,
         {30.0f, 20.0f},
         true,
         {200.0f, 100.0f},
         true,
         {40.0f, 60.0f}},
        {"NoSceneLeavesTheOffsetAsItIs",
         [](CZoomFrame&) {},
         true,
         false,
         true,
         {120.0f, 65.0f},
         false,
         kDefaultShow,
         true,
         {120.0f, 65.0f}},
    };
}

void ExpectNear(const vec2& actual, const vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class ZContentFramePositions : public ::testing::TestWithParam<SPositionCase> {};

TEST_P(ZContentFramePositions, EachSourceGivesItsPosition) {
    const SPositionCase& row = GetParam();
    FrameMap map;
    ASSERT_TRUE(map.Ready());
    ExpectNear(map.source->GetPositionAbsolute(), {115.0f, 70.0f}, "the switcher on the screen");
    row.setUp(*map.frame);
    SZoomShowParams params;
    const std::shared_ptr<CHierarchyObject> source = row.withSource
                                                         ? std::static_pointer_cast<CHierarchyObject>(map.source)
                                                         : map.world.FindAs<CHierarchyObject>("NotAWidget");
    map.frame->FillShowParameters(params, source, kOffset, row.withScene ? map.scene : nullptr);
    EXPECT_EQ(params.SourceWidget.lock(), row.withSource ? map.source : nullptr);
    EXPECT_EQ(params.HasStartPosition, row.hasStart);
    ExpectNear(params.StartPosition, row.start, "start");
    EXPECT_EQ(params.HasShowPosition, row.hasShow);
    ExpectNear(params.ShowPosition, row.show, "show");
    EXPECT_EQ(params.HasHidePosition, row.hasHide);
    ExpectNear(params.HidePosition, row.hide, "hide");
}

INSTANTIATE_TEST_SUITE_P(ZContent, ZContentFramePositions, ::testing::ValuesIn(PositionCases()),
                         [](const ::testing::TestParamInfo<SPositionCase>& info) { return info.param.name; });

struct SLookCase {
    const char* name;
    bool useCustomSize;
    bool sameAsSource;
    float rotation;
    bool fit;
    bool animateSize;
    bool startSizeGiven;
    bool hasRotation;
};

void PrintTo(const SLookCase& row, std::ostream* out) { *out << row.name; }

class ZContentFrameLooks : public ::testing::TestWithParam<SLookCase> {};

TEST_P(ZContentFrameLooks, SizeRotationAndFitFollowTheFrameAndTheRestIsCleared) {
    const SLookCase& row = GetParam();
    FrameMap map;
    ASSERT_TRUE(map.Ready());
    map.frame->m_UseCustomStartSize = row.useCustomSize;
    map.frame->m_UseSameAsSource = row.sameAsSource;
    map.frame->m_ContentStartSize = {64.0f, 48.0f};
    map.frame->m_StartRotation = row.rotation;
    map.frame->m_FitShowPosition = row.fit;
    SZoomShowParams params;
    params.HideSource = params.ShowSourceAfterHiding = params.PopUp = params.ContainsHOInstance = true;
    map.frame->FillShowParameters(params, map.source, kOffset, map.scene);
    EXPECT_EQ(params.AnimateSize, row.animateSize);
    EXPECT_EQ(params.StartSizeGiven, row.startSizeGiven);
    EXPECT_EQ(params.SizeFlag, row.animateSize);
    ExpectNear(params.StartSize, {64.0f, 48.0f}, "start size");
    EXPECT_EQ(params.HasStartRotation, row.hasRotation);
    EXPECT_FLOAT_EQ(params.StartRotation, row.rotation);
    EXPECT_EQ(params.FitShowPosition, row.fit);
    EXPECT_FALSE(params.HideSource);
    EXPECT_FALSE(params.ShowSourceAfterHiding);
    EXPECT_FALSE(params.PopUp);
    EXPECT_FALSE(params.ContainsHOInstance);
}

INSTANTIATE_TEST_SUITE_P(ZContent, ZContentFrameLooks,
                         ::testing::Values(SLookCase{"Plain", false, false, 0.0f, false, false, false, false},
                                           SLookCase{"CustomSize", true, false, 0.0f, false, true, true, false},
                                           SLookCase{"SizeOfTheSource", true, true, 0.0f, false, true, false, false},
                                           SLookCase{"SameAsSourceAlone", false, true, 0.0f, false, false, false,
                                                     false},
                                           SLookCase{"Rotated", false, false, 15.0f, true, false, false, true}),
                         [](const ::testing::TestParamInfo<SLookCase>& info) { return info.param.name; });

TEST(ZContentFrameScene, AVisibleZoomSceneWithoutInputWritesNothing) {
    FrameMap map;
    ASSERT_TRUE(map.Ready());
    map.scene->SetEnabled(false);
    ASSERT_TRUE(map.scene->IsVisible());
    map.frame->m_UseCustomStartSize = true;
    map.frame->m_StartRotation = 15.0f;
    SZoomShowParams params;
    params.StartPosition = {1.0f, 2.0f};
    params.HasHidePosition = true;
    params.HideSource = true;
    map.frame->FillShowParameters(params, map.source, kOffset, map.scene);
    EXPECT_FALSE(params.SourceWidget.lock());
    EXPECT_TRUE(params.HasShowPosition) << "the record's own value";
    ExpectNear(params.StartPosition, {1.0f, 2.0f}, "start");
    ExpectNear(params.ShowPosition, {512.0f, 384.0f}, "show");
    EXPECT_TRUE(params.HasHidePosition);
    EXPECT_TRUE(params.HideSource);
    EXPECT_FALSE(params.AnimateSize);
    EXPECT_FALSE(params.HasStartRotation);
    // A hidden scene without input is no reason to keep anything.
    map.scene->SetVisible(false);
    map.frame->FillShowParameters(params, map.source, kOffset, map.scene);
    EXPECT_TRUE(params.AnimateSize);
    ExpectNear(params.StartPosition, kAtSwitcher, "start");
}

// The gamepad input object under the activation object takes up its
// declaration when it loads: the triggers it connects and the input type
// it adopts.
struct SGamepadCase {
    const char* className;
    int32_t inputType;
    const char* activating;
    const char* deactivating;
};

void PrintTo(const SGamepadCase& row, std::ostream* out) { *out << row.className; }

class ZContentGamepad : public ::testing::TestWithParam<SGamepadCase> {};

TEST_P(ZContentGamepad, TheGamepadInputTakesUpTheDeclaration) {
    const SGamepadCase& row = GetParam();
    ActionWorld world;
    auto owner = world.Add(row.className, "Owner");
    auto input = world.Add("CGamepadInput", "Gamepad", owner);
    ASSERT_TRUE(world.Link(input, "Activation Object", owner));
    ASSERT_TRUE(world.SaveAndLoad("gamepad.morlmap"));
    auto loaded = world.FindAs<CHierarchyObject>("Owner");
    auto gamepad = world.FindAs<CGamepadInput>("Gamepad");
    ASSERT_TRUE(loaded && gamepad);
    EXPECT_EQ(gamepad->GetInputType(), row.inputType);
    std::vector<std::pair<int32_t, std::string>> declared;
    EXPECT_EQ(loaded->GetGamepadInputTriggers(declared, 0), row.inputType);
    EXPECT_EQ(declared, (std::vector<std::pair<int32_t, std::string>>{{0, row.activating}, {1, row.deactivating}}));
    // Connected when it loaded: the declared triggers switch it on and off.
    ASSERT_FALSE(gamepad->IsActive());
    loaded->FireTrigger(row.deactivating);
    EXPECT_FALSE(gamepad->IsActive());
    loaded->FireTrigger(row.activating);
    EXPECT_TRUE(gamepad->IsActive());
    loaded->FireTrigger(row.deactivating);
    EXPECT_FALSE(gamepad->IsActive());
}

INSTANTIATE_TEST_SUITE_P(ZContent, ZContentGamepad,
                         ::testing::Values(SGamepadCase{"CZoomContent", 1, "AfterShow", "OnHiding"},
                                           SGamepadCase{"CPopUpContent", 1, "AfterShow", "OnHiding"},
                                           SGamepadCase{"CZoomFrame", 2, "OnShowing", "OnHiding"},
                                           SGamepadCase{"CZoomContentNode", 2, "OnShowing", "OnHiding"}),
                         [](const ::testing::TestParamInfo<SGamepadCase>& info) {
                             return std::string(info.param.className);
                         });

}  // namespace
}  // namespace zcontenttest
