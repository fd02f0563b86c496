// Composite items in a played game: their states listed in order, the state
// a stored file names coming back with its name and texture, the zoom
// switcher the slot gets on the first arrival and the zoom it opens, the
// completion when the zoom expires, an item without states completing with
// a warning, the action-indicator links, and the texts the item prepares
// glyphs for.

#include "Tests/Core/GameObjects/Inventory/ItemWorld.h"
#include "Tests/Support/Game/FieldRoundTrip.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/CompositeItemState.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Switchers/CompositeItemZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/Widgets/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace itemtest {
namespace {

using StateLines = std::vector<std::string>;
using zk::EItemObjectState;
using zk::EItemType;

// The map's zoom scene "Zooms" as designers ready it: hidden, its display
// and cache nodes, and the template frame "ZoomFrame" without scenarios (a
// show or a hide ends at once) that its descriptor "Zoom Templates_Zoom"
// lists; the zoom takes that template.
void ReadyZoomScene(ItemMap& map, const std::shared_ptr<zk::CZoomContent>& zoom) {
    auto zooms = map.Add<zk::CZoomScene>("Zooms");
    zooms->SetVisible(false);
    zooms->m_LocationZoomingEnabled = false;
    const zk::HierarchyObjectPtr zoomsSelf = zooms->GetObjectSelf();
    auto display = map.Add<zk::CWidget>("Display", zoomsSelf);
    auto cache = map.Add<zk::CWidget>("Cache", zoomsSelf);
    cache->SetVisible(false);
    auto templates = map.Add<zk::CWidget>("Templates", zoomsSelf);
    templates->SetVisible(false);
    auto frame = map.Add<zk::CZoomFrame>("ZoomFrame", templates->GetObjectSelf());
    frame->m_ZoomRootNode = map.Add<zk::CWidget>("Root", frame->GetObjectSelf());
    auto descriptor = map.Add<zk::CZoomTemplateDescriptor>("Zoom Templates_Zoom", zoomsSelf);
    descriptor->m_Name = "Zoom";
    descriptor->m_Target = frame;
    zooms->m_ContentDisplayNode = display;
    zooms->m_ZoomsCacheNode = cache;
    zoom->m_ContentTemplate = descriptor;
}

// A composite item "Vase" with three states and the zoom "VaseZoom" it is
// built in (closed, in the map's zoom scene's template); a game object inside
// the zoom, and an item without states.
void LayOutVase(ItemMap& map) {
    auto zoom = map.Add<zk::CZoomContent>("VaseZoom");
    zoom->SetVisible(false);
    ReadyZoomScene(map, zoom);
    zoom->m_ExpiredCounter = 1;
    map.Add<zk::CGameObject>("Shard", zoom);
    auto vase = map.Add<zk::CItem>("Vase");
    vase->m_Type = static_cast<int32_t>(EItemType::Composite);
    vase->m_IconImage = "vase.png";
    vase->m_TargetZoom = zoom;
    const std::pair<const char*, const char*> states[] = {
        {"Broken vase", "broken.png"}, {"Glued vase", "glued.png"}, {"Painted vase", "painted.png"}};
    int index = 0;
    for (const auto& [name, texture] : states) {
        auto state = map.Add<zk::CCompositeItemState>("Composite Item States_" + std::to_string(index++), vase);
        state->m_StateName = name;
        state->m_StateTexture = texture;
    }
    map.Add<zk::CGameObject>("Not a state", vase);
    map.Note("OnItemCompleted_note", vase, "vase completed");
    auto bare = map.Add<zk::CItem>("Bare");
    bare->m_Type = static_cast<int32_t>(EItemType::Composite);
    map.Note("OnItemCompleted_note", bare, "bare completed");
}

TEST(CompositeItem, TheStatesAreListedInOrderAndEachAppliedStateShowsItsNameAndTexture) {
    ItemGame game(LayOutVase);
    ASSERT_TRUE(game.Entered());
    auto vase = game.In<zk::CItem>("Vase");
    ASSERT_TRUE(vase);
    EXPECT_EQ(vase->GetCompositeStateNames(), (StateLines{"Broken vase", "Glued vase", "Painted vase"}));
    EXPECT_EQ(vase->GetDisplayName(), "Broken vase") << "state 0 read at load";
    const std::vector<std::pair<const char*, const char*>> shown = {
        {"Broken vase", "broken.png"}, {"Glued vase", "glued.png"}, {"Painted vase", "painted.png"}};
    for (uint32_t index = 0; index < shown.size(); ++index) {
        vase->SetCompositeState(index);
        EXPECT_EQ(vase->GetCompositeState(), index);
        EXPECT_EQ(vase->GetDisplayName(), shown[index].first);
        EXPECT_EQ(vase->GetSlotIconImage(), shown[index].second);
    }
    vase->SetCompositeState(7);
    EXPECT_EQ(vase->GetCompositeState(), 7u);
    EXPECT_EQ(vase->GetDisplayName(), "Painted vase") << "past the list: the last shown stays";
    EXPECT_EQ(vase->GetSlotIconImage(), "painted.png");
    vase->CompleteCompositeItem(false);
    EXPECT_EQ(vase->GetSlotIconImage(), "vase.png") << "complete: its own icon";
}

TEST(CompositeItem, AnItemWithoutStatesIsCompletedSilentlyWithAWarning) {
    ItemGame game(LayOutVase);
    ASSERT_TRUE(game.Entered());
    auto bare = game.In<zk::CItem>("Bare");
    auto vase = game.In<zk::CItem>("Vase");
    ASSERT_TRUE(bare && vase);
    const std::string warning =
        "Composite Item \"" + bare->GetPath() + "\" has no states defined! It will be converted to normal item!";
    EXPECT_EQ(game.log.Count(warning), 1u);
    EXPECT_TRUE(bare->IsComplete());
    EXPECT_TRUE(bare->IsCollected());
    EXPECT_FALSE(vase->IsComplete());
    EXPECT_EQ(game.TakeNotes(), StateLines{}) << "completed without its events";
}

TEST(CompositeItem, TheFirstArrivalInASlotMakesTheZoomSwitcherThatOpensTheZoom) {
    ItemGame game(LayOutVase);
    ASSERT_TRUE(game.Entered());
    auto vase = game.In<zk::CItem>("Vase");
    auto slot = game.In<zk::CInventorySlot>("Slot1");
    auto zoom = game.In<zk::CZoomContent>("VaseZoom");
    auto bar = game.In<zk::CInventory>("Inventory");
    ASSERT_TRUE(vase && slot && zoom && bar);
    slot->SetPivot(zk::vec2{32.0f, 30.0f});
    vase->OnFlightStart();
    vase->OnFlightEnd();
    EXPECT_FALSE(vase->GetZoomSwitcher()) << "not in a slot yet";

    ASSERT_TRUE(slot->PutItem(vase));
    vase->OnFlightStart();
    vase->OnFlightEnd();
    std::shared_ptr<zk::CCompositeItemZoomSwitcher> switcher = vase->GetZoomSwitcher();
    ASSERT_TRUE(switcher);
    EXPECT_EQ(switcher->GetName(), "__Vase_CompositeItemZoomSwitcher");
    EXPECT_EQ(switcher->GetParent(), slot->GetObjectSelf());
    EXPECT_EQ(switcher->GetWidth(), 0.0f);
    EXPECT_EQ(switcher->GetHeight(), 0.0f);
    EXPECT_EQ(switcher->GetPivot(), (zk::vec2{32.0f, 30.0f}));
    EXPECT_EQ(switcher->GetPosition(), (zk::vec2{0.0f, 0.0f}));
    EXPECT_EQ(switcher->GetOwnerItem(), vase);
    EXPECT_EQ(switcher->m_Target.lock(), zoom);

    vase->OnFlightStart();
    vase->OnFlightEnd();
    EXPECT_EQ(vase->GetZoomSwitcher(), switcher) << "one switcher per item";
    EXPECT_EQ(slot->GetChildCount(), 1u + (slot->FindChild(zk::CSlotBase::kDisplayPanelName) ? 1u : 0u));

    EXPECT_FALSE(zoom->IsVisible());
    EXPECT_FALSE(bar->IsHeldOpen());
    vase->OpenCompositeView();
    EXPECT_TRUE(zoom->IsVisible());
    EXPECT_EQ(zk::CZoomScene::GetOpenedZoomContent(), zoom);
    // The bar stays open while the item's zoom is open.
    EXPECT_TRUE(bar->IsHeldOpen());
    vase->CloseTargetZoom();
    EXPECT_FALSE(zoom->IsVisible());
    EXPECT_FALSE(bar->IsHeldOpen());
}

TEST(CompositeItem, TheZoomsExpiryCompletesTheItemWithItsEventsOnce) {
    ItemGame game(LayOutVase);
    ASSERT_TRUE(game.Entered());
    auto vase = game.In<zk::CItem>("Vase");
    auto slot = game.In<zk::CInventorySlot>("Slot1");
    auto zoom = game.In<zk::CZoomContent>("VaseZoom");
    ASSERT_TRUE(vase && slot && zoom);
    ASSERT_TRUE(slot->PutItem(vase));
    vase->SetTextureName("whole vase.png");
    vase->OnFlightStart();
    vase->OnFlightEnd();
    game.TakeNotes();
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(vase, {"OnItemCompleted"}));
    zoom->DecExpiredCounter();
    EXPECT_TRUE(zoom->IsExpired());
    EXPECT_TRUE(vase->IsComplete());
    EXPECT_EQ(game.TakeNotes(), StateLines{"vase completed"});
    EXPECT_EQ(heard.Heard(), StateLines{"Vase.OnItemCompleted"});
    EXPECT_EQ(vase->GetTextureName(), "whole vase.png");
    vase->CompleteCompositeItem(true);
    EXPECT_EQ(game.TakeNotes(), StateLines{}) << "an item completes once";
    EXPECT_EQ(heard.Heard().size(), 1u);
}

TEST(CompositeItem, TheZoomsGameObjectsScheduleTheIndicatorRefreshThroughUniqueLinks) {
    ItemGame game(LayOutVase);
    ASSERT_TRUE(game.Entered());
    auto vase = game.In<zk::CItem>("Vase");
    auto slot = game.In<zk::CInventorySlot>("Slot1");
    auto shard = game.In<zk::CGameObject>("Shard");
    ASSERT_TRUE(vase && slot && shard);
    ASSERT_TRUE(slot->PutItem(vase));
    vase->ConnectActionIndicatorTriggers();
    vase->ConnectActionIndicatorTriggers();
    EXPECT_FALSE(slot->IsActionIndicatorRefreshScheduled());
    shard->FireTrigger("OnActivated");
    EXPECT_TRUE(slot->IsActionIndicatorRefreshScheduled());
    game.Game().Frames(1);
    EXPECT_FALSE(slot->IsActionIndicatorRefreshScheduled()) << "spent in the slot's update";
    vase->DisconnectActionIndicatorTriggers();
    shard->FireTrigger("OnDeactivated");
    EXPECT_FALSE(slot->IsActionIndicatorRefreshScheduled()) << "one disconnect removes the one link";
}

TEST(CompositeItem, TheProgressFieldsComeBackFromTheFileAndItsTwin) {
    projecttest::ExpectTextFieldsComeBack(zk::CItem::GetStaticTypeInfo(), {{"Type", "3"},
                                                                           {"Object state", "1"},
                                                                           {"Composite State", "2"},
                                                                           {"instances Collected", "4"},
                                                                           {"Item Counter", "2"},
                                                                           {"Is Complete", "1"},
                                                                           {"Dock Particle Spawned", "1"},
                                                                           {"Group Icon Count", "3"}});
}

TEST(CompositeItem, AMidStageItemInItsSlotLoadsWithItsStateNameAndTexture) {
    ItemGame game([](ItemMap& map) {
        LayOutVase(map);
        auto slot = zk::rtti_pointer_cast<zk::CInventorySlot>(
            zk::CHierarchyObject::From(map.inventory->FindChild("Slot2"))->GetSelf());
        for (zk::CHierarchyObject* child : zk::CHierarchyObject::From(map.scene)->GetChildren()) {
            if (child->GetName() != "Vase") continue;
            auto vase = zk::rtti_pointer_cast<zk::CItem>(child->GetSelf());
            vase->m_CompositeState = 1;
            vase->m_ObjectState = static_cast<int32_t>(EItemObjectState::InInventory);
            vase->m_OwnerSlot = slot;
            slot->m_Item = vase;
        }
    });
    ASSERT_TRUE(game.Entered());
    auto vase = game.In<zk::CItem>("Vase");
    auto slot = game.In<zk::CInventorySlot>("Slot2");
    ASSERT_TRUE(vase && slot);
    EXPECT_EQ(vase->GetOwnerSlot(), slot);
    EXPECT_EQ(vase->GetHolder(), slot);
    EXPECT_EQ(vase->GetObjectState(), EItemObjectState::InInventory);
    EXPECT_EQ(vase->GetCompositeState(), 1u);
    EXPECT_EQ(vase->GetDisplayName(), "Glued vase");
    EXPECT_EQ(vase->GetSlotIconImage(), "glued.png");
    EXPECT_TRUE(vase->IsActive());
}

TEST(ItemFonts, TheNamesUseTheCursorContextFontAndAMissingFontIsLogged) {
    ItemGame game([](ItemMap& map) {
        LayOutVase(map);
        map.Add<zk::CHUD>("HUD");
        map.Add<zk::CLabel>("CursorLabel")->SetFont("Hud Font");
    });
    ASSERT_TRUE(game.Entered());
    auto vase = game.In<zk::CItem>("Vase");
    auto hud = game.In<zk::CHUD>("HUD");
    auto label = game.In<zk::CLabel>("CursorLabel");
    ASSERT_TRUE(vase && hud && label);
    ASSERT_EQ(zk::GetActiveHUD(), hud);
    vase->m_ItemName = "Vase";
    vase->m_MultipleName = "Vases";
    std::vector<std::pair<std::string, std::string>> texts;
    game.log.Clear();
    vase->GatherFontTexts(texts);
    EXPECT_TRUE(game.log.Has(
        'e', "[GatherFontTexts] Unable to get font name for CursorContext from HUD in " + vase->GetPath() + "!"));
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const auto& text) { return text.second == "Vases"; }))
        << "no font: the names are left out";

    hud->m_CursorContextLabel = label;
    texts.clear();
    game.log.Clear();
    vase->GatherFontTexts(texts);
    EXPECT_TRUE(game.log.Messages('e').empty());
    std::vector<std::string> withHudFont;
    for (const auto& [font, text] : texts)
        if (font == "Hud Font") withHudFont.push_back(text);
    EXPECT_EQ(withHudFont, (StateLines{"Vase", "Broken vase", "Glued vase", "Painted vase", "Vases"}));

    std::vector<std::string> fonts;
    std::string extra;
    EXPECT_TRUE(vase->GetTextFontName("Item name", 0, fonts, extra));
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0].rfind("CursorContext", 0), 0u);
}

}  // namespace
}  // namespace itemtest
