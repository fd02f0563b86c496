// The hint search on the hints' game: a second-generation item lying in a
// pickup of the scene is the collect hint of its own kind, and a search
// leaves a zoom content's assume-open flag as it found it.

#include "Tests/Support/Game/HintWorld.h"

#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rstest {
namespace {

using hintworld::Describe;
using hintworld::HintList;
using hintworld::HintWorld;
using hintworld::SHintWorldFiles;
using hintworld::SHintWorldOptions;
using Strings = std::vector<std::string>;

// A with nothing but the pickup "GemPickup" (600, 400) 80 x 80 holding the
// entry "Gem", alive or not.
SHintWorldOptions PickupOnly(bool alive) {
    SHintWorldOptions options;
    options.lever = options.closeup = options.switcherToB = options.hoZoom = false;
    options.extra = [alive](SHintWorldFiles& files) {
        auto gem = files.a.Add<zk::CItemV2Instance>("Gem", files.aScene);
        ASSERT_TRUE(gem);
        ASSERT_TRUE(hintworld::SetField(gem->GetObjectSelf(), "IsAlive", alive ? "1" : "0"));
        auto pickup =
            projecttest::AddPlaced<zk::CItemV2Pickup>(files.a, "GemPickup", files.aScene, {600, 400}, {80, 80});
        ASSERT_TRUE(pickup);
        ASSERT_TRUE(hintworld::LinkField(pickup->GetObjectSelf(), "Item Instance", gem->GetObjectSelf()));
    };
    return options;
}

TEST(RsSearchPickup, ACollectablePickupIsTheLastStepsHintWithItsEntry) {
    HintWorld world(PickupOnly(true));
    ASSERT_TRUE(world.Ready());
    auto pickup = world.In<zk::CItemV2Pickup>("GemPickup");
    auto gem = world.In<zk::CItemV2Instance>("Gem");
    ASSERT_TRUE(pickup && gem);
    ASSERT_TRUE(pickup->CanCollect());
    ASSERT_EQ(pickup->GetItemInstance(), gem);

    zk::TestSupport::LogCapture log;
    HintList found;
    ASSERT_TRUE(world.Search(found));
    EXPECT_EQ(Describe(found), Strings{"14:GemPickup"});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->kind, zk::SHintData::CollectItemV2);
    EXPECT_EQ(found[0]->itemV2, gem) << "the pickup's owner entry";
    EXPECT_EQ(found[0]->target, pickup);
    EXPECT_FALSE(found[0]->item || found[0]->pickObject || found[0]->object || found[0]->hook);
    EXPECT_EQ(log.Messages('m'), Strings{"Found Hint Pick ItemObject : GemPickup(" + gem->GetItemName() + ")"});

    // The glimmering query sorts a given pickup into the pickups.
    std::vector<std::shared_ptr<zk::CHierarchyObject>> relevant;
    EXPECT_TRUE(world.Logic()->CheckHintFor({pickup}, relevant));
    EXPECT_EQ(relevant, (std::vector<std::shared_ptr<zk::CHierarchyObject>>{pickup}));
}

TEST(RsSearchPickup, APickupThatCannotBeCollectedGivesNoHint) {
    HintWorld world(PickupOnly(false));
    ASSERT_TRUE(world.Ready());
    auto pickup = world.In<zk::CItemV2Pickup>("GemPickup");
    ASSERT_TRUE(pickup);
    ASSERT_FALSE(pickup->CanCollect());
    HintList found;
    EXPECT_FALSE(world.Search(found));
    EXPECT_TRUE(found.empty());
    std::vector<std::shared_ptr<zk::CHierarchyObject>> relevant;
    EXPECT_FALSE(world.Logic()->CheckHintFor({pickup}, relevant));
    EXPECT_TRUE(relevant.empty());
}

// The scene search and the switcher walk both judge a closed zoom as open
// and give the flag back as it was, so a caller's own bracket holds.
TEST(RsSearchZoomBracket, TheAssumeOpenFlagIsAsTheSearchFoundIt) {
    HintWorld world;
    ASSERT_TRUE(world.Ready());
    auto closeup = world.In<zk::CZoomContent>("Closeup");
    ASSERT_TRUE(closeup);
    for (bool before : {false, true}) {
        SCOPED_TRACE(before ? "set before" : "clear before");
        closeup->SetAssumedOpen(before);
        HintList found;
        EXPECT_TRUE(world.Logic()->SearchHint(closeup, true, found, false, true, nullptr));
        EXPECT_EQ(Describe(found), Strings{"0:KeyObject"});
        EXPECT_EQ(closeup->IsAssumedOpen(), before);
        std::vector<std::shared_ptr<zk::CSwitcherHolder>> switchers;
        world.Logic()->CollectSwitchers(closeup, false, switchers);
        EXPECT_EQ(closeup->IsAssumedOpen(), before) << "the walk's bracket";
    }
    closeup->SetAssumedOpen(false);
}

}  // namespace
}  // namespace rstest
