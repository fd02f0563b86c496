// Item looks as the player sees them: the definition's looks shown as an
// item widget shows them (a copy under a visible widget, scaled to fill it
// with one factor for both axes), drawn by the engine's renderer on the
// device back end (real OpenGL through Mesa in a hidden SDL window) and read
// back. Kind 0 shows the default look (red, 40 x 20), kind 2 its preset's
// (blue, 30 x 50).

#include "Tests/Core/GameObjects/Items/LookWorld.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Renderer/DevicePixelWindow.h"

#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2SimpleAppearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace looktest {
namespace {

using zk::vec2;

// The holder's corner and side on the screen.
const vec2 kLookHolderCorner{400.0f, 300.0f};
constexpr float kLookHolderSide = 100.0f;

// An offset from a point, written so that it fits in an assertion's
// arguments.
vec2 LookOffset(float x, float y) { return vec2{x, y}; }

enum class ELookInk { Red, Blue, Other };

ELookInk LookInkAt(const std::vector<uint32_t>& frame, const vec2& at) {
    const int x = int(at.x);
    const int y = int(at.y);
    if (x < 0 || y < 0 || x >= kLookLevelWidth || y >= kLookLevelHeight) return ELookInk::Other;
    const ZarnelTest::SPixelRgb p = ZarnelTest::PixelRgb(frame[size_t(y) * kLookLevelWidth + size_t(x)]);
    if (p.r > 200 && p.g < 60 && p.b < 60) return ELookInk::Red;
    if (p.b > 200 && p.r < 60 && p.g < 60) return ELookInk::Blue;
    return ELookInk::Other;
}

void LayLookPixelLevel(LookMap& map) {
    auto def = map.Definition("Def", kRedPicture);
    map.Preset(def, "Slot", 2, kBluePicture);
    projecttest::AddPlaced<zk::CWidget>(map.file, "Holder", map.scene, kLookHolderCorner,
                                        {kLookHolderSide, kLookHolderSide});
    projecttest::AddPlaced<zk::CItemV2Widget>(map.file, "Shower", map.scene, {700.0f, 300.0f},
                                              {kLookHolderSide, kLookHolderSide});
}

// The look's copy under the holder, shown at its centre and scaled to fill
// it with one factor, as the item widget shows a look with a fixed aspect
// ratio.
std::shared_ptr<zk::CItemV2SimpleAppearance> ShowLookCopy(const std::shared_ptr<zk::CItemV2Appearance>& look,
                                                          const std::shared_ptr<zk::CWidget>& holder) {
    auto copy = zk::CloneObject<zk::CItemV2SimpleAppearance>(look, holder);
    if (!copy || copy->GetWidth() <= 0.0f || copy->GetHeight() <= 0.0f) return nullptr;
    const float scale = std::min(kLookHolderSide / copy->GetWidth(), kLookHolderSide / copy->GetHeight());
    copy->SetScale({scale, scale});
    copy->SetPosition({kLookHolderSide * 0.5f, kLookHolderSide * 0.5f});
    copy->SetVisible(true);
    return copy;
}

TEST(LookPixels, EachKindsLookIsDrawnAtTheSizeTheWidgetGivesIt) {
    LookGame game(LayLookPixelLevel, {true});
    ASSERT_TRUE(game.entered);
    auto def = game.Find<zk::CItemV2Def>("Def");
    auto holder = game.Find<zk::CWidget>("Holder");
    ASSERT_TRUE(def && holder);
    const vec2 centre = kLookHolderCorner + vec2{kLookHolderSide * 0.5f, kLookHolderSide * 0.5f};

    // Kind 0: the default look, 40 x 20 scaled by 2.5 to 100 x 50.
    auto red = ShowLookCopy(def->GetAppearance(0, true), holder);
    ASSERT_TRUE(red);
    game.Frames(1);
    std::vector<uint32_t> frame = game.Pixels();
    ASSERT_EQ(frame.size(), size_t(kLookLevelWidth) * kLookLevelHeight);
    EXPECT_EQ(LookInkAt(frame, centre), ELookInk::Red);
    EXPECT_EQ(LookInkAt(frame, centre + LookOffset(-45.0f, -20.0f)), ELookInk::Red);
    EXPECT_EQ(LookInkAt(frame, centre + LookOffset(45.0f, 20.0f)), ELookInk::Red);
    EXPECT_EQ(LookInkAt(frame, centre + LookOffset(0.0f, -35.0f)), ELookInk::Other);
    EXPECT_EQ(LookInkAt(frame, centre + LookOffset(0.0f, 35.0f)), ELookInk::Other);
    // The template itself is never drawn.
    EXPECT_EQ(LookInkAt(frame, def->GetDefaultAppearance()->GetPositionAbsolute()), ELookInk::Other);

    // Kind 2: the preset's look, 30 x 50 scaled by 2 to 60 x 100.
    holder->GetHierarchyRaw()->DestroyObject(red->GetObjectSelf());
    auto blue = ShowLookCopy(def->GetAppearance(2, false), holder);
    ASSERT_TRUE(blue);
    game.Frames(1);
    frame = game.Pixels();
    ASSERT_EQ(frame.size(), size_t(kLookLevelWidth) * kLookLevelHeight);
    EXPECT_EQ(LookInkAt(frame, centre), ELookInk::Blue);
    EXPECT_EQ(LookInkAt(frame, centre + LookOffset(-25.0f, -45.0f)), ELookInk::Blue);
    EXPECT_EQ(LookInkAt(frame, centre + LookOffset(25.0f, 45.0f)), ELookInk::Blue);
    EXPECT_EQ(LookInkAt(frame, centre + LookOffset(-40.0f, 0.0f)), ELookInk::Other);
    EXPECT_EQ(LookInkAt(frame, centre + LookOffset(40.0f, 0.0f)), ELookInk::Other);
}

TEST(LookPixels, TheItemWidgetDrawsTheLookOfTheKindItShows) {
    LookGame game(LayLookPixelLevel, {true});
    ASSERT_TRUE(game.entered);
    auto def = game.Find<zk::CItemV2Def>("Def");
    auto shower = game.Find<zk::CItemV2Widget>("Shower");
    ASSERT_TRUE(def && shower);
    std::shared_ptr<zk::CItemV2Instance> item = def->CreateInstance();
    ASSERT_TRUE(item);

    ASSERT_TRUE(shower->SetInstance(item));
    ASSERT_TRUE(shower->GetAppearance());
    EXPECT_EQ(shower->GetSelectedAppearance(), 0);
    game.Frames(1);
    std::vector<uint32_t> frame = game.Pixels();
    ASSERT_EQ(frame.size(), size_t(kLookLevelWidth) * kLookLevelHeight);
    EXPECT_EQ(LookInkAt(frame, shower->GetAppearance()->GetPositionAbsolute()), ELookInk::Red);

    ASSERT_TRUE(shower->SelectAppearance(2, false));
    ASSERT_TRUE(shower->GetAppearance());
    game.Frames(1);
    frame = game.Pixels();
    ASSERT_EQ(frame.size(), size_t(kLookLevelWidth) * kLookLevelHeight);
    EXPECT_EQ(LookInkAt(frame, shower->GetAppearance()->GetPositionAbsolute()), ELookInk::Blue);
}

}  // namespace
}  // namespace looktest
