// The running hidden-object game's list follows the zooms, in the played
// zoom world: a full-screen inventory "HOInv" in Level1Scene lists "Clock"
// (on the location) and "Ring" (inside the zoom Desk) of the scene "Hunt".
// The inventory lies outside every zoom, so only the word of the game's
// features reaches it: when a zoom is shown, starts to close and has
// closed, its labels are placed again (a caption changed meanwhile is
// written anew); without a running game nothing is placed.

#include "Tests/Core/GameObjects/Zoom/ZContentGame.h"

#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zcontenttest {
namespace {

using namespace zk;
using zoomtest::ZoomWorldMap;
using zoomtest::ZoomWorldOptions;

ZoomWorldOptions HuntOptions() {
    ZoomWorldOptions options;
    options.extra = [](ZoomWorldMap& written) {
        auto inventory = written.map.Add<CHOInventory>("HOInv", written.levelScene);
        ASSERT_TRUE(inventory);
        inventory->m_LabelsArea = written.map.Add<CPanel>("Labels", inventory->GetObjectSelf());
        auto hunt = written.map.Add<CHOInstance>("Hunt", written.levelScene);
        auto root = written.map.Add<CPanel>("HuntRoot", written.levelScene);
        ASSERT_TRUE(hunt && root);
        auto clock = written.map.Add<CHOItem>("Clock", root->GetObjectSelf());
        clock->m_ItemName = "Clock";
        clock->SetInstanceOwner(hunt);
        auto ring = written.map.Add<CHOItem>("Ring", Written(written, "Desk"));
        ring->m_ItemName = "Ring";
        ring->SetInstanceOwner(hunt);
    };
    return options;
}

struct HuntInZoomWorld {
    HuntInZoomWorld() : game(HuntOptions()) {}
    // Enters Level1 and starts the scene with its two items.
    ::testing::AssertionResult Start() {
        if (!game.InLevel1()) return ::testing::AssertionFailure() << "not in Level1";
        auto hunt = game.In<CHOInstance>("Hunt");
        if (!hunt) return ::testing::AssertionFailure() << "no scene";
        hunt->m_HOSceneRoot = game.In<CPanel>("HuntRoot");
        hunt->m_ItemsAssigned = true;
        hunt->m_RealHoItemsToFound = 2;
        for (const char* item : {"Clock", "Ring"}) hunt->m_ItemsToCollect.emplace_back(game.In<CHOItem>(item));
        hunt->StartHoGame();
        if (CHOInventory::GetActiveInventory() != game.In<CHOInventory>("HOInv"))
            return ::testing::AssertionFailure() << "the inventory runs no game";
        if (!ClockLabel()) return ::testing::AssertionFailure() << "Clock has no label";
        return ::testing::AssertionSuccess();
    }
    std::shared_ptr<CLabel> ClockLabel() const {
        auto clock = game.In<CHOItem>("Clock");
        return clock ? rtti_pointer_cast<CLabel>(clock->GetLabel()) : nullptr;
    }
    // Marks the label, so that a new placement shows.
    void Stale() { ClockLabel()->SetCaption("stale"); }
    std::string Caption() const { return ClockLabel()->GetCaption(); }

    ZContentGame game;
};

TEST(ZContentHO, TheInventoryPlacesItsLabelsWhenAZoomShowsStartsToCloseAndCloses) {
    HuntInZoomWorld world;
    ASSERT_TRUE(world.Start());
    ASSERT_EQ(world.Caption(), "Clock");
    world.Stale();
    world.game.Frames(3);
    ASSERT_EQ(world.Caption(), "stale") << "nothing places the labels on its own";

    world.game.Open("Desk");
    EXPECT_EQ(world.Caption(), "Clock") << "shown";
    world.game.Settle();
    world.Stale();
    world.game.Content("Desk")->Hide();
    EXPECT_EQ(world.Caption(), "Clock") << "starting to close";
    world.Stale();
    world.game.Settle();
    EXPECT_EQ(world.Caption(), "Clock") << "closed";
    EXPECT_FALSE(world.game.Content("Desk")->IsVisible());
}

TEST(ZContentHO, WithoutARunningGameTheLabelsStayAsTheyAre) {
    HuntInZoomWorld world;
    ASSERT_TRUE(world.Start());
    world.game.In<CHOInventory>("HOInv")->StopHoGame();
    ASSERT_FALSE(CHOInventory::GetActiveInventory());
    world.Stale();
    world.game.OpenAndSettle("Desk");
    world.game.CloseAndSettle("Desk");
    EXPECT_EQ(world.Caption(), "stale");
}

}  // namespace
}  // namespace zcontenttest
