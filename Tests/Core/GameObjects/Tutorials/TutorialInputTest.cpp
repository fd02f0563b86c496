// A shown tutorial narrows the input to layer 10 of the real active-widgets
// filter: its targets, its own widgets, the HUD's menu button and its skip
// button pass, every other widget is refused; real clicks on the first
// eight of ten targets fire their "OnClickTarget" entries. An inventory
// slot stands for its item, an item definition for its live instance's
// widget.

#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/ZoomingRectangle.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Tests/Core/GameObjects/Tutorials/TutorialTestWorld.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tttest {
namespace {

using Lines = std::vector<std::string>;

zk::vec2 TtTargetAt(int i) { return {20.0f + 100.0f * static_cast<float>(i), 100.0f}; }

TEST(TtInput, WhileShownOnlyTheTargetsTheTutorialsWidgetsTheMenuAndTheSkipButtonTakeInput) {
    mgkit::World world(TtWorldOptions());
    auto tutorial = AddTutorial(world.RoomScene(), "Tutorial");
    ASSERT_TRUE(tutorial);
    auto text = mgkit::AddPanel(mgkit::Handle(*tutorial), "Text", {100, 400}, {200, 50});
    auto arrow = AddTarget(text->GetObjectSelf(), "Arrow", {0, 0}, {20, 20});
    auto skip = AddTarget(world.RoomScene(), "Skip", {600, 600});
    auto target = AddTarget(world.RoomScene(), "Target", TtTargetAt(0));
    auto outsider = AddTarget(world.RoomScene(), "Outsider", TtTargetAt(5));
    ASSERT_TRUE(text && arrow && skip && target && outsider);
    mgkit::AddReference(*tutorial, "Targets", *target);
    mgkit::SetReference(*tutorial, "Skip button", *skip);
    AddConditionBox(*tutorial, world.RoomScene(), "Ready");
    ASSERT_TRUE(world.Start());
    auto menu = world.HudPart<zk::CWidget>(mgkit::hud::kMenuButton);
    ASSERT_TRUE(menu);
    const auto admitted = [&] {
        std::string answers;
        for (const char* name : {"Target", "Text", "Arrow", "Skip", "Outsider", "Ready"})
            answers += world.IsAdmitted(*world.Find<zk::CWidget>(name)) ? '1' : '0';
        return answers + (world.IsAdmitted(*menu) ? '1' : '0');
    };
    EXPECT_EQ(admitted(), "1111111") << "no restriction before the tutorial";

    world.Find<zk::CCheckbox>("Ready")->SetChecked(true);
    world.Frames(2);
    auto live = world.Find<zk::CTutorialObject>("Tutorial");
    ASSERT_TRUE(live && live->IsVisible());
    EXPECT_EQ(world.ActiveFilterName(), "TUTORIAL");
    EXPECT_EQ(admitted(), "1111001");
    EXPECT_TRUE(world.IsAdmitted(*live)) << "the tutorial is one of its own widgets";
    EXPECT_TRUE(live->IsNoInput()) << "but takes no input itself";

    // A real click on the refused widget reaches nothing.
    auto outsiderLive = world.Find<zk::CWidget>("Outsider");
    ASSERT_TRUE(world.ListenTo(outsiderLive, {"OnClick"}));
    world.Click(*outsiderLive);
    EXPECT_EQ(Heard("Outsider"), Lines{});

    live->CloseTutorial(true);
    world.Frames(2);
    EXPECT_EQ(admitted(), "1111111") << "the layer is cleared";
    world.Click(*outsiderLive);
    EXPECT_EQ(Heard("Outsider"), (Lines{"trigger OnClick"}));
}

TEST(TtInput, OfTenTargetsOnlyTheFirstEightFireTheirClickEvents) {
    mgkit::World world(TtWorldOptions());
    auto tutorial = AddTutorial(world.RoomScene(), "Tutorial");
    ASSERT_TRUE(tutorial);
    for (int i = 0; i < 10; ++i) {
        auto target = AddTarget(world.RoomScene(), "Target" + std::to_string(i), TtTargetAt(i));
        ASSERT_TRUE(target);
        mgkit::AddReference(*tutorial, "Targets", *target);
    }
    RecordTutorial(*tutorial);
    ASSERT_TRUE(world.Start());
    auto live = world.Find<zk::CTutorialObject>("Tutorial");
    ASSERT_TRUE(live && live->IsVisible()) << "no conditions: shown on the first frame";
    ASSERT_EQ(live->CollectTargets().size(), 10u);
    mgkit::Journal::Clear();
    // Clicked from the last to the first: each click names its own entry.
    for (int i = 9; i >= 0; --i) world.Click(*world.Find<zk::CWidget>("Target" + std::to_string(i)));
    Lines expected;
    for (int i = 8; i >= 1; --i) expected.push_back("action OnClickTarget" + std::to_string(i));
    EXPECT_EQ(Heard("Tutorial"), expected);

    // Deactivated, the targets are no longer connected.
    live->DeactivateTutorial();
    mgkit::Journal::Clear();
    world.Click(*world.Find<zk::CWidget>("Target0"));
    EXPECT_EQ(Heard("Tutorial"), Lines{});
    live->ActivateTutorial();
    world.Click(*world.Find<zk::CWidget>("Target0"));
    EXPECT_EQ(Heard("Tutorial"), (Lines{"action OnTutorialActivate", "action OnClickTarget1"}));
    live->CloseTutorial(true);
}

TEST(TtInput, AnInventorySlotStandsForItsItemAndADefinitionForItsLiveInstancesWidget) {
    mgkit::World world(TtWorldOptions());
    auto tutorial = AddTutorial(world.RoomScene(), "Tutorial");
    ASSERT_TRUE(tutorial);
    auto slot = mgkit::As<zk::CInventorySlot>(
        mgkit::AddWidget(world.RoomScene(), "CInventorySlot", "Slot", {100, 500}, {80, 80}));
    auto key = mgkit::As<zk::CItem>(mgkit::AddWidget(world.RoomScene(), "CItem", "Key", {300, 500}, {80, 80}));
    auto definition = mgkit::MakeAs<zk::CItemV2Def>(world.RoomScene(), "CItemV2Def", "RingDef");
    auto home = mgkit::As<zk::CItemV2Owner>(
        mgkit::AddWidget(world.RoomScene(), "CItemV2Owner", "RingHome", {500, 500}, {80, 80}));
    ASSERT_TRUE(slot && key && definition && home);
    mgkit::SetField(*definition, "Item Name", "Ring");
    for (zk::CHierarchyObject* target :
         {static_cast<zk::CHierarchyObject*>(slot.get()), static_cast<zk::CHierarchyObject*>(definition.get())})
        mgkit::AddReference(*tutorial, "Targets", *target);
    AddConditionBox(*tutorial, world.RoomScene(), "Ready");
    ASSERT_TRUE(world.Start());
    auto live = world.Find<zk::CTutorialObject>("Tutorial");
    auto liveSlot = world.Find<zk::CInventorySlot>("Slot");
    auto liveKey = world.Find<zk::CItem>("Key");
    auto liveDefinition = world.Find<zk::CItemV2Def>("RingDef");
    ASSERT_TRUE(live && liveSlot && liveKey && liveDefinition);
    EXPECT_EQ(live->CollectTargets(), (std::vector<std::shared_ptr<zk::CWidget>>{liveSlot}))
        << "an empty slot is itself, a definition without an instance nothing";

    ASSERT_TRUE(liveSlot->PutItem(liveKey));
    std::shared_ptr<zk::CItemV2Instance> instance = liveDefinition->CreateInstance();
    ASSERT_TRUE(instance && world.Find<zk::CItemV2Owner>("RingHome")->InsertItem(instance, false));
    std::shared_ptr<zk::CWidget> ring = instance->GetWidget(false);
    ASSERT_TRUE(ring);
    EXPECT_EQ(live->CollectTargets(), (std::vector<std::shared_ptr<zk::CWidget>>{liveKey, ring}));

    world.Find<zk::CCheckbox>("Ready")->SetChecked(true);
    world.Frames(2);
    ASSERT_TRUE(live->IsVisible());
    EXPECT_TRUE(world.IsAdmitted(*liveKey));
    EXPECT_FALSE(world.IsAdmitted(*liveSlot)) << "the item, not the slot";
    EXPECT_TRUE(world.IsAdmitted(*ring));
    // Connected: the connection is there to remove, once.
    const std::shared_ptr<zk::CRttiClass> self = live->GetSelf();
    EXPECT_TRUE(liveKey->DisconnectTrigger("OnClick", self, "TargetClicked"));
    EXPECT_TRUE(ring->DisconnectTrigger("OnClick", self, "TargetClicked"));
    EXPECT_FALSE(liveSlot->DisconnectTrigger("OnClick", self, "TargetClicked"));
    live->CloseTutorial(true);
}

TEST(TtInput, WhileActiveTheSceneIsBoundToTheTutorialsZoomingRectangle) {
    mgkit::World world(TtWorldOptions());
    auto tutorial = AddTutorial(world.RoomScene(), "Tutorial");
    auto rectangle = mgkit::As<zk::CZoomingRectangle>(
        mgkit::AddWidget(world.RoomScene(), "CZoomingRectangle", "Focus", {200, 150}, {512, 384}));
    ASSERT_TRUE(tutorial && rectangle);
    mgkit::SetReference(*tutorial, "ZoomingRectangle for tutorial", *rectangle);
    AddConditionBox(*tutorial, world.RoomScene(), "Ready");
    ASSERT_TRUE(world.Start());
    auto live = world.Find<zk::CTutorialObject>("Tutorial");
    auto scene = world.Find<zk::CBaseScene2D>("RoomScene");
    auto focus = world.Find<zk::CZoomingRectangle>("Focus");
    ASSERT_TRUE(live && scene && focus);
    EXPECT_FALSE(scene->GetZoomingRectangle());
    world.Find<zk::CCheckbox>("Ready")->SetChecked(true);
    world.Frames(2);
    ASSERT_TRUE(live->IsVisible());
    EXPECT_EQ(scene->GetZoomingRectangle(), focus);
    live->CloseTutorial(true);
    world.Frames(2);
    EXPECT_FALSE(scene->GetZoomingRectangle()) << "the scene's own rectangle again";
}

TEST(TtInput, ATargetWhoseClickCannotBeConnectedIsLoggedAndTheRestGoesOn) {
    mgkit::World world(TtWorldOptions());
    auto tutorial = AddTutorial(world.RoomScene(), "Tutorial");
    auto target = AddTarget(world.RoomScene(), "Target", TtTargetAt(1));
    ASSERT_TRUE(tutorial && target);
    mgkit::AddReference(*tutorial, "Targets", *target);
    AddConditionBox(*tutorial, world.RoomScene(), "Ready");
    ASSERT_TRUE(world.Start());
    auto live = world.Find<zk::CTutorialObject>("Tutorial");
    auto liveTarget = world.Find<zk::CWidget>("Target");
    ASSERT_TRUE(live && liveTarget);
    zk::TestSupport::LogCapture log;
    // A tutorial that is not in a hierarchy any longer has no self to
    // connect to: the connection is refused.
    live->ConnectEventsToTargets(nullptr);
    EXPECT_TRUE(log.Messages('e').empty()) << "no target, nothing to say";
    std::shared_ptr<zk::CTutorialObject> loose = std::make_shared<zk::CTutorialObject>();
    loose->ConnectEventsToTargets(liveTarget);
    EXPECT_EQ(log.Count(liveTarget->GetPath() + ", target NOT connected!"), 1u);
}

}  // namespace
}  // namespace tttest
