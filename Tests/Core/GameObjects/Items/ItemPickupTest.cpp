// Pickups in a played room: their declaration and stored fields, their own
// image, the item spawned on entering the location, and collections by a
// click through the input queue on the item's widget: the lamp goes to the
// bag, the events, trigger and sounds come in their order, the next lamp
// spawns, the count runs down (or never, when negative) and an empty
// pickup fades out over half a second and stays disabled. A collection the
// bag refuses changes nothing.

#include "Tests/Core/GameObjects/Items/SlotWorld.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/FieldRoundTrip.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace slottest {
namespace {

using projecttest::HeldAs;

// Whether the lines hold the entries in this order (others may come
// between).
::testing::AssertionResult SlotPickupInOrder(const SlotLines& lines, const SlotLines& entries) {
    auto at = lines.begin();
    for (const std::string& entry : entries) {
        at = std::find(at, lines.end(), entry);
        if (at == lines.end()) {
            ::testing::AssertionResult failure = ::testing::AssertionFailure();
            failure << "no " << entry << " in order; heard:";
            for (const std::string& line : lines) failure << " " << line;
            return failure;
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

bool SlotPickupHeard(const SlotLines& lines, const std::string& entry) {
    return std::find(lines.begin(), lines.end(), entry) != lines.end();
}

// A pickup made while the game runs (not loaded) in the room's scene.
std::shared_ptr<zk::CItemV2Pickup> SlotPickupMadeInRoom(SlotGame& game, const std::string& name) {
    std::shared_ptr<zk::CHierarchy> room = game.Current();
    if (!room) return nullptr;
    return HeldAs<zk::CItemV2Pickup>(
        room->CreateObject(zk::CItemV2Pickup::GetStaticTypeInfo(), name, game.In<zk::CHierarchyObject>("Scene")));
}

// --- Declaration ---

TEST(SlotPickupDeclaration, TheFieldsTheEventAndTheTriggerAreDeclaredInOrder) {
    actiontest::ExpectDeclaredFields({{"CItemV2Pickup",
                                       {{"Texture Name", zk::kFieldResourceName, ""},
                                        {"Definition", 0, ""},
                                        {"Pickups Count", 0, ""},
                                        {"Show Item", 0, ""},
                                        {"Auto Fade Out", 0, ""},
                                        {"Events.OnPick", zk::kFieldDropDown, ""}}}},
                                     zk::kFieldResourceName | zk::kFieldDropDown);
    const zk::ClassTypeInfoPtr type = zk::CItemV2Pickup::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_TRUE(type->FindField("Events.OnPick")->GetDropDownProvider());
    EXPECT_TRUE(type->FindTriggerDef("OnCollect"));
    EXPECT_TRUE(projecttest::IsResourceNameField(type, "Texture Name"));
    EXPECT_EQ(type->GetBaseClass(), zk::CItemV2Owner::GetStaticTypeInfo());
}

TEST(SlotPickupDeclaration, ANewPickupHasItsDefaults) {
    SlotGame game;
    std::shared_ptr<zk::CItemV2Pickup> fresh = SlotPickupMadeInRoom(game, "Fresh");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(ZarnelTest::FieldText(*fresh, "Texture Name"), "");
    EXPECT_EQ(ZarnelTest::FieldText(*fresh, "Pickups Count"), "1");
    EXPECT_EQ(ZarnelTest::FieldText(*fresh, "Show Item"), "0");
    EXPECT_EQ(ZarnelTest::FieldText(*fresh, "Auto Fade Out"), "1");
    EXPECT_FALSE(fresh->GetItemDefinition());
    EXPECT_FALSE(fresh->HasItemInstance()) << "made, not entered: nothing spawned";
}

TEST(SlotPickupDeclaration, TheStoredFieldsComeBackFromTheFileAndItsTwin) {
    projecttest::ExpectTextFieldsComeBack(
        zk::CItemV2Pickup::GetStaticTypeInfo(),
        {{"Texture Name", "Pickups/chest.png"}, {"Pickups Count", "-1"}, {"Show Item", "1"}, {"Auto Fade Out", "0"}});
}

// --- The pickup's image ---

TEST(SlotPickupImage, APickupMadeInTheGameHasAHundredSquareBlendedImage) {
    SlotGame game;
    std::shared_ptr<zk::CItemV2Pickup> fresh = SlotPickupMadeInRoom(game, "Fresh");
    ASSERT_TRUE(fresh);
    const std::shared_ptr<zk::IGfxImage2D>& image = fresh->GetImage();
    ASSERT_TRUE(image) << "the game runs with a renderer";
    EXPECT_FLOAT_EQ(image->GetWidth(), 100.0f);
    EXPECT_FLOAT_EQ(image->GetHeight(), 100.0f);
    EXPECT_EQ(image->GetAlphaMode(), 1);
    EXPECT_EQ(image->GetTextureName(), "");
    EXPECT_FALSE(image->IsVisible()) << "placed in the scene without a texture, nothing is shown";
    ZarnelTest::SetField(*fresh, "Texture Name", "pickup.png");
    EXPECT_TRUE(image->IsVisible());
    EXPECT_EQ(image->GetTextureName(), "pickup.png");
    EXPECT_FLOAT_EQ(image->GetWidth(), 100.0f) << "a new texture keeps the size";
    ASSERT_TRUE(image->GetColor());
    EXPECT_EQ(*image->GetColor(), fresh->GetColorAbsolute());
    EXPECT_EQ(std::count(fresh->GetGfx().begin(), fresh->GetGfx().end(), image), 1) << "one of the pickup's drawables";
}

TEST(SlotPickupImage, ALoadedPickupShowsItsTextureAtItsOwnSize) {
    SlotGame game;
    std::shared_ptr<zk::CItemV2Pickup> pickup = game.Pickup();
    ASSERT_TRUE(pickup && pickup->GetImage());
    EXPECT_EQ(pickup->GetImage()->GetTextureName(), "pickup.png");
    EXPECT_FLOAT_EQ(pickup->GetImage()->GetWidth(), 80.0f);
    EXPECT_FLOAT_EQ(pickup->GetImage()->GetHeight(), 80.0f);
    EXPECT_TRUE(pickup->GetImage()->IsVisible());
}

TEST(SlotPickupImage, SizeTextureAndVisibilityFollowThePickup) {
    SlotGame game;
    std::shared_ptr<zk::CItemV2Pickup> pickup = game.Pickup();
    ASSERT_TRUE(pickup && pickup->GetImage());
    const std::shared_ptr<zk::IGfxImage2D> image = pickup->GetImage();
    struct SCase {
        const char* what;
        std::function<void()> step;
        float width;
        float height;
        const char* texture;
        bool visible;
    };
    const std::vector<SCase> cases = {
        {"wider", [&] { pickup->SetWidth(120.0f); }, 120.0f, 80.0f, "pickup.png", true},
        {"lower", [&] { pickup->SetHeight(50.0f); }, 120.0f, 50.0f, "pickup.png", true},
        {"no texture", [&] { ZarnelTest::SetField(*pickup, "Texture Name", ""); }, 120.0f, 50.0f, "", false},
        {"hidden", [&] { pickup->SetVisible(false); }, 120.0f, 50.0f, "", false},
        {"shown without texture", [&] { pickup->SetVisible(true); }, 120.0f, 50.0f, "", false},
        {"another texture", [&] { ZarnelTest::SetField(*pickup, "Texture Name", "lamp.png"); }, 120.0f, 50.0f,
         "lamp.png", true},
        {"hidden again", [&] { pickup->SetVisible(false); }, 120.0f, 50.0f, "lamp.png", false},
        {"texture while hidden", [&] { ZarnelTest::SetField(*pickup, "Texture Name", "pickup.png"); }, 120.0f, 50.0f,
         "pickup.png", false},
        {"shown", [&] { pickup->SetVisible(true); }, 120.0f, 50.0f, "pickup.png", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.step();
        EXPECT_FLOAT_EQ(image->GetWidth(), c.width);
        EXPECT_FLOAT_EQ(image->GetHeight(), c.height);
        EXPECT_EQ(image->GetTextureName(), c.texture);
        EXPECT_EQ(image->IsVisible(), c.visible);
    }
    EXPECT_EQ(pickup->GetImage(), image) << "one image for the pickup's life";
}

// --- Spawning ---

TEST(SlotPickupSpawn, EnteringTheLocationSpawnsOneLampWithItsLookHidden) {
    SlotGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CItemV2Pickup> pickup = game.Pickup();
    ASSERT_TRUE(pickup);
    std::shared_ptr<zk::CItemV2Instance> item = pickup->GetItemInstance();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetDefinition(), game.Lamp());
    EXPECT_EQ(item->GetOwner(), pickup);
    EXPECT_EQ(pickup->GetPickupsCount(), 0) << "the only lamp is out";
    EXPECT_EQ(pickup->GetItemDefinition(), game.Lamp());
    std::shared_ptr<zk::CItemV2Widget> widget = pickup->GetItemWidget();
    ASSERT_TRUE(widget);
    EXPECT_FALSE(widget->IsAppearanceVisible()) << "\"Show Item\" off: only the pickup's texture shows";
    EXPECT_FALSE(widget->IsFlying()) << "spawned without a flight";
    EXPECT_TRUE(SlotPickupInOrder(game.TakeJournal(), {"Pickup.OnItemWidgetAnimationStart", "Pickup.OnItemInserted",
                                                       "Pickup.OnItemWidgetAnimationEnd"}));
    EXPECT_FALSE(pickup->IsUsed());

    pickup->EnterLocation();
    EXPECT_EQ(pickup->GetItemInstance(), item) << "a pickup that holds an item spawns none";
    EXPECT_TRUE(game.TakeJournal().empty());
}

TEST(SlotPickupSpawn, WithShowItemTheSpawnedLampIsSeen) {
    SlotGame game(SSlotWorldOptions{.showItem = true});
    std::shared_ptr<zk::CItemV2Pickup> pickup = game.Pickup();
    ASSERT_TRUE(pickup && pickup->GetItemWidget());
    EXPECT_TRUE(pickup->GetItemWidget()->IsAppearanceVisible());
}

TEST(SlotPickupSpawn, NoDefinitionOrARefusingOneSpawnsNothingAndKeepsTheCount) {
    SlotGame game;
    struct SCase {
        const char* what;
        std::function<void(zk::CItemV2Pickup&)> prepare;
    };
    const std::vector<SCase> cases = {
        {"no definition", [](zk::CItemV2Pickup&) {}},
        {"a definition at its cap",
         [&](zk::CItemV2Pickup& pickup) {
             std::shared_ptr<zk::CItemV2Def> lamp = game.Lamp();
             ASSERT_TRUE(lamp);
             ZarnelTest::SetField(*lamp, "Max Instances", std::to_string(lamp->GetCreatedInstances()));
             ZarnelTest::SetField(pickup, "Definition", zk::MORL_GUID::ToString(*lamp->GetGuid()));
         }},
    };
    int made = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<zk::CItemV2Pickup> pickup = SlotPickupMadeInRoom(game, "Fresh" + std::to_string(made++));
        ASSERT_TRUE(pickup);
        c.prepare(*pickup);
        const size_t live = zk::CItemV2Instance::GetLiveInstances().size();
        pickup->SpawnItem();
        EXPECT_FALSE(pickup->HasItemInstance());
        EXPECT_EQ(pickup->GetPickupsCount(), 1);
        EXPECT_TRUE(pickup->IsEnabled());
        EXPECT_EQ(zk::CItemV2Instance::GetLiveInstances().size(), live);
    }
}

TEST(SlotPickupSpawn, ClickCollectAndGlimmerTestsFollowThePickupAndItsItem) {
    SlotGame game;
    std::shared_ptr<zk::CItemV2Pickup> pickup = game.Pickup();
    ASSERT_TRUE(pickup && pickup->HasItemInstance());
    struct SCase {
        const char* what;
        std::function<void()> step;
        bool answer;
    };
    const std::vector<SCase> cases = {
        {"holding a live item", [] {}, true},
        {"inactive", [&] { pickup->SetActive(false); }, false},
        {"active again", [&] { pickup->SetActive(true); }, true},
        {"hidden", [&] { pickup->SetVisible(false); }, false},
        {"shown", [&] { pickup->SetVisible(true); }, true},
        {"its item destroyed", [&] { zk::DestroyItemV2Instance(pickup->GetItemInstance()); }, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.step();
        EXPECT_EQ(pickup->IsClickable(), c.answer);
        EXPECT_EQ(pickup->CanCollect(), c.answer);
        EXPECT_EQ(pickup->IsCollectable(), c.answer);
        EXPECT_EQ(pickup->CanGlimmer(), c.answer) << "glimmering follows the pickability";
    }
    EXPECT_FALSE(pickup->Collect(true)) << "nothing to collect";
    // Plain owners and slots never glimmer, holding an item or not.
    std::shared_ptr<zk::CItemV2Slot> stand = game.Stand();
    ASSERT_TRUE(stand && stand->InsertItem(game.NewLamp(), false));
    EXPECT_FALSE(stand->CanGlimmer());
    ASSERT_TRUE(game.Slot(0));
    EXPECT_FALSE(game.Slot(0)->CanGlimmer());
}

// --- Collecting ---

TEST(SlotPickupCollect, TheOnlyLampIsCollectedByAClickThenThePickupFadesOutAndIsDisabled) {
    SlotGame game;
    std::shared_ptr<zk::CItemV2Pickup> pickup = game.Pickup();
    ASSERT_TRUE(pickup && pickup->HasItemInstance());
    std::shared_ptr<zk::CItemV2Instance> lamp = pickup->GetItemInstance();
    game.TakeJournal();
    game.ClickPickup();
    const SlotLines heard = game.TakeJournal();
    EXPECT_TRUE(SlotPickupInOrder(heard, {"Pickup.OnPick", "Pickup.OnCollect"}));
    EXPECT_EQ(lamp->GetOwner(), game.Slot(0)) << "the lamp went to the bag's first slot";
    EXPECT_FALSE(pickup->HasItemInstance());
    EXPECT_EQ(pickup->GetPickupsCount(), 0);
    EXPECT_TRUE(pickup->IsUsed());
    EXPECT_TRUE(pickup->IsFading());
    EXPECT_FALSE(pickup->IsEnabled());

    // The click's own frame may have taken the first step already.
    const float start = pickup->GetColor().a;
    EXPECT_GE(start, 0.85f);
    game.Frames(5, 0.05);
    EXPECT_NEAR(pickup->GetColor().a, start - 0.5f, 0.01f) << "half the way in a quarter of a second";
    EXPECT_TRUE(pickup->IsVisible());
    game.Frames(7, 0.05);
    EXPECT_FLOAT_EQ(pickup->GetColor().a, 0.0f);
    EXPECT_FALSE(pickup->IsFading());
    EXPECT_FALSE(pickup->IsVisible()) << "faded out";
    EXPECT_FALSE(pickup->IsEnabled()) << "and switched off for good";
    ASSERT_TRUE(pickup->GetImage());
    EXPECT_FALSE(pickup->GetImage()->IsVisible());
    EXPECT_FALSE(SlotPickupHeard(game.TakeJournal(), "Pickup.OnItemInserted")) << "nothing left to spawn";
}

TEST(SlotPickupCollect, WithoutAutoFadeOutTheEmptyPickupSimplyStays) {
    SlotGame game(SSlotWorldOptions{.autoFadeOut = false});
    std::shared_ptr<zk::CItemV2Pickup> pickup = game.Pickup();
    ASSERT_TRUE(pickup && pickup->HasItemInstance());
    game.ClickPickup();
    EXPECT_TRUE(SlotPickupInOrder(game.TakeJournal(), {"Pickup.OnPick", "Pickup.OnCollect"}));
    EXPECT_FALSE(pickup->HasItemInstance());
    game.Frames(20, 0.05);
    EXPECT_FALSE(pickup->IsFading());
    EXPECT_TRUE(pickup->IsEnabled());
    EXPECT_TRUE(pickup->IsVisible());
    EXPECT_FLOAT_EQ(pickup->GetColor().a, 1.0f);
    EXPECT_EQ(pickup->GetPickupsCount(), 0);
    pickup->EnterLocation();
    EXPECT_FALSE(pickup->HasItemInstance()) << "none left";
}

TEST(SlotPickupCollect, ANegativeCountSpawnsANewLampAfterEveryCollection) {
    SlotGame game(SSlotWorldOptions{.pickupsCount = -1, .flights = false, .slots = 3});
    std::shared_ptr<zk::CItemV2Pickup> pickup = game.Pickup();
    ASSERT_TRUE(pickup && pickup->HasItemInstance());
    std::set<std::shared_ptr<zk::CItemV2Instance>> seen;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        std::shared_ptr<zk::CItemV2Instance> lamp = pickup->GetItemInstance();
        ASSERT_TRUE(lamp);
        EXPECT_TRUE(seen.insert(lamp).second) << "a new lamp each time";
        game.ClickPickup();
        EXPECT_EQ(lamp->GetOwner(), game.Slot(i));
        EXPECT_EQ(pickup->GetPickupsCount(), -1);
        EXPECT_TRUE(pickup->HasItemInstance());
        EXPECT_NE(pickup->GetItemInstance(), lamp);
        EXPECT_TRUE(pickup->IsEnabled());
    }
    EXPECT_EQ(game.Lamp()->GetCreatedInstances(), 4);
}

TEST(SlotPickupCollect, ACollectionTheBagRefusesFiresNothingAndKeepsTheLamp) {
    SlotGame game(SSlotWorldOptions{.pickupsCount = 3, .flights = false, .slots = 1});
    std::shared_ptr<zk::CItemV2Pickup> pickup = game.Pickup();
    std::shared_ptr<zk::CItemV2InvSlot> slot = game.Slot(0);
    ASSERT_TRUE(pickup && slot && pickup->HasItemInstance());
    std::shared_ptr<zk::CItemV2Instance> filler = game.NewLamp();
    ASSERT_TRUE(slot->InsertItem(filler, false));
    std::shared_ptr<zk::CItemV2Instance> lamp = pickup->GetItemInstance();
    game.TakeJournal();
    game.played.Clear();

    game.ClickPickup();
    EXPECT_FALSE(pickup->Collect(true));
    const SlotLines heard = game.TakeJournal();
    for (const char* entry : {"Pickup.OnPick", "Pickup.OnCollect", "Pickup.OnItemTransfered",
                              "Pickup.OnItemTransferedToInventory", "Slot0.OnItemInserted"})
        EXPECT_FALSE(SlotPickupHeard(heard, entry)) << entry;
    EXPECT_EQ(pickup->GetItemInstance(), lamp);
    EXPECT_EQ(lamp->GetOwner(), pickup);
    EXPECT_EQ(slot->GetItemInstance(), filler);
    EXPECT_EQ(pickup->GetPickupsCount(), 2) << "one spawned on entry, none since";
    EXPECT_FALSE(pickup->IsUsed());
    EXPECT_TRUE(pickup->IsEnabled());
    const SlotLines sounds = game.played.Names();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Item_Finding.snd"), 0);
}

TEST(SlotPickupCollect, OneCollectionRunsItsStepsInOrder) {
    SlotGame game(SSlotWorldOptions{.pickupsCount = 2, .flights = false});
    std::shared_ptr<zk::CItemV2Pickup> pickup = game.Pickup();
    ASSERT_TRUE(game.audio && game.played.IsListening());
    ASSERT_TRUE(pickup && pickup->HasItemInstance());
    std::shared_ptr<zk::CItemV2Instance> lamp = pickup->GetItemInstance();
    const std::string item = lamp->GetName();
    const std::string widget = SlotNameOf(lamp->GetWidget(false));
    game.TakeJournal();
    game.played.Clear();
    zk::TestSupport::LogCapture log;

    game.ClickPickup();
    EXPECT_EQ(game.TakeJournal(),
              (SlotLines{"Slot0.OnItemWidgetAnimationStart", "Bag.OnItemWidgetAnimationStart(Slot0," + widget + ")",
                         "Slot0.OnItemInserted", "Bag.OnItemInserted(Slot0," + item + ")",
                         "Slot0.OnItemWidgetAnimationEnd", "Bag.OnItemWidgetAnimationEnd(Slot0," + widget + ")",
                         "Bag.OnItemArrived(" + item + ")", "Pickup.OnItemTransfered",
                         "Pickup.OnItemTransferedToInventory", "Pickup.OnPick", "Pickup.OnItemWidgetAnimationStart",
                         "Pickup.OnItemInserted", "Pickup.OnItemWidgetAnimationEnd", "Pickup.OnCollect"}))
        << "the slot's insert, the pickup's transfer, \"OnPick\", the next lamp, \"OnCollect\"";
    EXPECT_EQ(game.played.Names(),
              (SlotLines{"lamp_insert.snd", "Item_Putting_in_Inventory.snd", "Item_Finding.snd", "lamp_insert.snd"}));
    SlotLines transfers;
    for (const std::string& line : log.Messages('w'))
        if (line.rfind("Item '", 0) == 0) transfers.push_back(line);
    EXPECT_EQ(transfers, (SlotLines{"Item 'Lamp' transfered from 'Pickup' , to 'Slot0'"}));
    EXPECT_EQ(pickup->GetPickupsCount(), 0);
    EXPECT_TRUE(pickup->HasItemInstance()) << "the second lamp";
}

TEST(SlotPickupCollect, ACollectedLampFliesToTheBagAndDocksThere) {
    SlotGame game;
    std::shared_ptr<zk::CItemV2Pickup> pickup = game.Pickup();
    std::shared_ptr<zk::CItemV2InvSlot> slot = game.Slot(0);
    ASSERT_TRUE(pickup && slot && pickup->HasItemInstance());
    ZarnelTest::SetField(*pickup, "Active Area Offset", "6:6");
    std::shared_ptr<zk::CItemV2Instance> lamp = pickup->GetItemInstance();
    std::shared_ptr<zk::CItemV2Widget> widget = pickup->GetItemWidget();
    ASSERT_TRUE(widget);
    widget->SetActiveAreaOffset(zk::vec2{6.0f, 6.0f});
    game.TakeJournal();

    ASSERT_TRUE(pickup->Collect(true));
    EXPECT_TRUE(widget->IsFlying());
    EXPECT_EQ(widget->GetActiveAreaOffset(), (zk::vec2{0.0f, 0.0f})) << "the flying widget's area is its own";
    const SlotLines atOnce = game.TakeJournal();
    EXPECT_TRUE(SlotPickupInOrder(atOnce, {"Slot0.OnItemInserted", "Pickup.OnItemTransfered",
                                           "Pickup.OnItemTransferedToInventory", "Pickup.OnPick", "Pickup.OnCollect"}));
    EXPECT_FALSE(SlotPickupHeard(atOnce, "Slot0.OnItemWidgetAnimationEnd")) << "still flying";
    EXPECT_EQ(slot->GetItemInstance(), lamp) << "the slot holds the lamp from the start of the flight";

    ASSERT_TRUE(game.FinishFlights());
    EXPECT_TRUE(SlotPickupInOrder(game.TakeJournal(),
                                  {"Slot0.OnItemWidgetAnimationEnd", "Bag.OnItemArrived(" + lamp->GetName() + ")"}));
    EXPECT_EQ(widget->GetParentRaw(), slot.get());
    EXPECT_TRUE(widget->IsAppearanceVisible()) << "docked in the slot, the lamp is seen";
    EXPECT_EQ(widget->GetSelectedAppearance(), zk::CItemV2InvSlot::kInventoryAppearance);
}

}  // namespace
}  // namespace slottest
