// The extended highlight in a played game: hidden and under its holder
// after the load (map file and binary twin), shown under the HUD over the
// whole screen with the inventory bar locked, its fades over real frames,
// "OnShow", "OnStepForward" on clicks and "OnHLFinished", closing by request,
// by "Show time" and by click, the busy answer, and fast-forward.

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Highlight/HighLightEx.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Property.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "Tests/Core/GameObjects/HighlightEx/HxGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hxtest {
namespace {

using zk::CHighLightEx;
using Notes = std::vector<std::string>;

std::string HxParentName(const std::shared_ptr<CHighLightEx>& highlight) {
    return highlight && highlight->GetParentRaw() ? highlight->GetParentRaw()->GetName() : "(none)";
}

class HighlightExLoadTest : public ::testing::TestWithParam<bool> {};

TEST_P(HighlightExLoadTest, ALoadedHighlightStartsHiddenUnderItsParent) {
    HxGame game(
        [](HxMap& map) {
            map.highlight->m_ShowTime = 2.5f;
            map.highlight->m_MaxAlpha = 128;
            map.highlight->m_HideOnClick = true;
            map.highlight->m_FadeTime = 0.5f;
            map.highlight->m_SpotTexture = "round.png";
            map.Spot("LampSpot", map.lamp, 40.0f, 5.0f, -5.0f);
        },
        GetParam());
    ASSERT_TRUE(game.Entered());
    auto highlight = game.Highlight();
    ASSERT_TRUE(highlight);
    EXPECT_FALSE(highlight->IsVisible());
    EXPECT_FALSE(highlight->IsHighlightActive());
    EXPECT_EQ(HxParentName(highlight), "Holder");
    EXPECT_EQ(highlight->m_ParentObject.lock().get(), highlight->GetParentRaw());
    EXPECT_FLOAT_EQ(highlight->m_ShowTime, 2.5f);
    EXPECT_EQ(highlight->m_MaxAlpha, 128);
    EXPECT_TRUE(highlight->m_HideOnClick);
    EXPECT_FLOAT_EQ(highlight->m_FadeTime, 0.5f);
    ASSERT_EQ(highlight->GetSpots().size(), 1u);
    EXPECT_FLOAT_EQ(highlight->GetSpots()[0]->GetCenter().x, 305.0f);
    EXPECT_FLOAT_EQ(highlight->GetSpots()[0]->GetCenter().y, 195.0f);
    auto* overlay = dynamic_cast<zk::CGfxCustom2D*>(highlight->GetOverlay().get());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->GetTextureName(), "round.png");
    EXPECT_FALSE(overlay->IsVisible());
    float busy = 0.0f;
    EXPECT_FALSE(highlight->IsBusy(busy));
}

INSTANTIATE_TEST_SUITE_P(Forms, HighlightExLoadTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Twin" : "MapFile"; });

TEST(HighlightExLifecycle, ShowsUnderTheHudFadesStepsAndCloses) {
    HxGame game([](HxMap& map) { map.Spot("LampSpot", map.lamp, 50.0f); });
    ASSERT_TRUE(game.Entered());
    auto highlight = game.Highlight();
    auto inventory = zk::CInventory::GetInstance();
    ASSERT_TRUE(highlight && inventory);

    highlight->Invoke();
    EXPECT_EQ(HxParentName(highlight), "HUD");
    EXPECT_TRUE(highlight->IsVisible());
    EXPECT_TRUE(highlight->IsFadingIn());
    EXPECT_EQ(highlight->GetPositionAbsolute(), (zk::vec2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(highlight->GetWidth(), 1024.0f);
    EXPECT_FLOAT_EQ(highlight->GetHeight(), 768.0f);
    EXPECT_TRUE(inventory->IsLocked());
    float busy = 0.0f;
    EXPECT_TRUE(highlight->IsBusy(busy));
    EXPECT_FLOAT_EQ(busy, 1000.0f);

    game.Frames(3, 0.05);  // half of the 0.3 s fade
    EXPECT_NEAR(highlight->GetAlpha(), highlight->GetTargetAlpha() * 0.5f, 1e-4f);
    EXPECT_NEAR(highlight->GetColor().a, 0.5f, 1e-4f);
    auto* overlay = dynamic_cast<zk::CGfxCustom2D*>(highlight->GetOverlay().get());
    ASSERT_TRUE(overlay);
    EXPECT_NEAR(overlay->GetColor()->a, highlight->GetTargetAlpha() * 0.5f, 1e-4f);
    EXPECT_TRUE(overlay->IsVisible());
    EXPECT_EQ(game.TakeNotes(), Notes{});
    game.Frames(4, 0.05);
    EXPECT_EQ(game.TakeNotes(), Notes{"show"});
    EXPECT_FLOAT_EQ(highlight->GetAlpha(), 200.0f / 255.0f);
    EXPECT_FALSE(highlight->IsFadingIn());

    highlight->MouseClick(0, zk::vec2{10.0f, 10.0f});
    highlight->MouseClick(3, zk::vec2{10.0f, 10.0f});
    highlight->MouseClick(1, zk::vec2{10.0f, 10.0f});
    game.Frames(20, 0.05);
    EXPECT_EQ(game.TakeNotes(), (Notes{"step", "step"})) << "no show time, no hide on click: it stays";
    EXPECT_TRUE(highlight->IsHighlightActive());

    highlight->RequestClose();
    EXPECT_TRUE(highlight->IsFadingOut());
    EXPECT_TRUE(highlight->IsBusy(busy));
    EXPECT_FLOAT_EQ(busy, 1000.0f) << "busy during the fade-out too";
    game.Frames(7, 0.05);
    EXPECT_EQ(game.TakeNotes(), Notes{"finished"});
    EXPECT_FALSE(highlight->IsHighlightActive());
    EXPECT_FALSE(highlight->IsVisible());
    EXPECT_FALSE(overlay->IsVisible());
    EXPECT_EQ(HxParentName(highlight), "Holder");
    EXPECT_FALSE(inventory->IsLocked());
    EXPECT_FALSE(highlight->IsBusy(busy));
}

struct SHxCloseCase {
    const char* name;
    float showTime;
    bool hideOnClick;
    bool click;   // a left click once shown
    Notes notes;  // after 2 s
    bool active;  // after 2 s
};

class HighlightExCloseTest : public ::testing::TestWithParam<SHxCloseCase> {};

TEST_P(HighlightExCloseTest, ClosesByTimeOrClickOrStays) {
    const SHxCloseCase& c = GetParam();
    HxGame game([&c](HxMap& map) {
        map.highlight->m_ShowTime = c.showTime;
        map.highlight->m_HideOnClick = c.hideOnClick;
    });
    ASSERT_TRUE(game.Entered());
    auto highlight = game.Highlight();
    ASSERT_TRUE(highlight);
    highlight->Invoke();
    game.Frames(8, 0.05);
    if (c.click) highlight->MouseClick(0, zk::vec2{1.0f, 1.0f});
    game.Frames(32, 0.05);
    EXPECT_EQ(game.TakeNotes(), c.notes);
    EXPECT_EQ(highlight->IsHighlightActive(), c.active);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HighlightExCloseTest,
    ::testing::Values(SHxCloseCase{"StaysWithoutShowTime", 0.0f, false, false, {"show"}, true},
                      SHxCloseCase{"ShowTimeRunsOut", 0.5f, false, false, {"show", "finished"}, false},
                      SHxCloseCase{"ClickOnlyStepsWithoutHideOnClick", 0.0f, false, true, {"show", "step"}, true},
                      SHxCloseCase{
                          "ClickClosesWithHideOnClick", 0.0f, true, true, {"show", "step", "finished"}, false}),
    [](const ::testing::TestParamInfo<SHxCloseCase>& info) { return std::string(info.param.name); });

TEST(HighlightExLifecycle, FadesTurnBackAndInvokeWaitsForTheFadeOut) {
    HxGame game;
    ASSERT_TRUE(game.Entered());
    auto highlight = game.Highlight();
    ASSERT_TRUE(highlight);
    highlight->Invoke();
    game.Frames(2, 0.05);
    const float reached = highlight->GetAlpha();
    EXPECT_GT(reached, 0.0f);
    highlight->RequestClose();
    EXPECT_FALSE(highlight->IsFadingIn());
    EXPECT_TRUE(highlight->IsFadingOut());
    highlight->Invoke();  // ignored while fading out
    EXPECT_TRUE(highlight->IsFadingOut());
    game.Frames(1, 0.05);
    EXPECT_LT(highlight->GetAlpha(), reached) << "it fades out from the alpha reached";
    game.Frames(4, 0.05);
    EXPECT_EQ(game.TakeNotes(), Notes{"finished"}) << "no show for a showing that turned back";
    highlight->Invoke();
    EXPECT_TRUE(highlight->IsFadingIn()) << "once faded out it can be invoked again";
}

TEST(HighlightExLifecycle, AFadeTimeOfZeroJumps) {
    HxGame game([](HxMap& map) { map.highlight->m_FadeTime = 0.0f; });
    ASSERT_TRUE(game.Entered());
    auto highlight = game.Highlight();
    ASSERT_TRUE(highlight);
    highlight->Invoke();
    game.Frames(1, 0.05);
    EXPECT_FLOAT_EQ(highlight->GetAlpha(), highlight->GetTargetAlpha());
    highlight->RequestClose();
    game.Frames(1, 0.05);
    EXPECT_EQ(game.TakeNotes(), (Notes{"show", "finished"}));
    EXPECT_FALSE(highlight->IsHighlightActive());
}

struct SHxFastForwardCase {
    const char* name;
    float showTime;
    bool hideOnClick;
    Notes notes;
    bool active;
};

class HighlightExFastForwardTest : public ::testing::TestWithParam<SHxFastForwardCase> {};

TEST_P(HighlightExFastForwardTest, StepsUntilClosedOrAHundredTimes) {
    const SHxFastForwardCase& c = GetParam();
    HxGame game([&c](HxMap& map) {
        map.highlight->m_ShowTime = c.showTime;
        map.highlight->m_HideOnClick = c.hideOnClick;
    });
    ASSERT_TRUE(game.Entered());
    auto highlight = game.Highlight();
    ASSERT_TRUE(highlight);
    highlight->Invoke();
    highlight->FastForward();
    EXPECT_EQ(game.TakeNotes(), c.notes);
    EXPECT_EQ(highlight->IsHighlightActive(), c.active);
}

Notes HxShowThenSteps(int steps) {
    Notes notes{"show"};
    notes.insert(notes.end(), static_cast<size_t>(steps), "step");
    return notes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HighlightExFastForwardTest,
    ::testing::Values(SHxFastForwardCase{"HideOnClick", 0.0f, true, {"show", "step", "finished", "step"}, false},
                      SHxFastForwardCase{"ShowTime", 0.5f, false, {"show", "step", "step", "finished", "step"}, false},
                      SHxFastForwardCase{"NeitherStaysAfterAHundredSteps", 0.0f, false, HxShowThenSteps(100), true}),
    [](const ::testing::TestParamInfo<SHxFastForwardCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hxtest

namespace hxtest {
namespace {

TEST(HighlightExLifecycle, WithoutHudOrInventoryItStaysUnderItsParentQuietly) {
    HxGame game;
    ASSERT_TRUE(game.Entered());
    auto highlight = game.Highlight();
    std::shared_ptr<zk::CHierarchy> map = game.Game().Current();
    ASSERT_TRUE(highlight && map);
    map->DestroyObject(game.In<zk::CHUD>("HUD")->GetObjectSelf());
    map->DestroyObject(game.In<zk::CInventory>("Inventory")->GetObjectSelf());
    game.Frames(1);
    ASSERT_FALSE(zk::GetActiveHUD());
    ASSERT_FALSE(zk::CInventory::GetInstance());
    game.log.Clear();

    highlight->Invoke();
    EXPECT_EQ(HxParentName(highlight), "Holder");
    EXPECT_TRUE(highlight->IsVisible());
    game.Frames(8, 0.05);
    highlight->RequestClose();
    game.Frames(8, 0.05);
    EXPECT_EQ(HxParentName(highlight), "Holder");
    EXPECT_FALSE(highlight->IsVisible());
    EXPECT_EQ(game.log.Messages('e'), Notes{}) << "no move is tried, so none is refused";
    EXPECT_EQ(game.TakeNotes(), (Notes{"show", "finished"}));
}

TEST(HighlightExLifecycle, AMaxAlphaOfZeroShowsNothingAndStillCompletes) {
    HxGame game([](HxMap& map) { map.highlight->m_MaxAlpha = 0; });
    ASSERT_TRUE(game.Entered());
    auto highlight = game.Highlight();
    ASSERT_TRUE(highlight);
    highlight->Invoke();
    game.Frames(1, 0.05);
    EXPECT_EQ(game.TakeNotes(), Notes{"show"});
    EXPECT_FLOAT_EQ(highlight->GetColor().a, 0.0f) << "no division of 0 by 0";
    auto* overlay = dynamic_cast<zk::CGfxCustom2D*>(highlight->GetOverlay().get());
    ASSERT_TRUE(overlay);
    EXPECT_FLOAT_EQ(overlay->GetColor()->a, 0.0f);
}

}  // namespace
}  // namespace hxtest
